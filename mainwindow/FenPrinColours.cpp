// The main window's colour commands: the interface colours and the hedge colour presets.
#include "mainwindow/FenPrin.h"

#include "mainwindow/MenuMark.h"
#include "panel/ZibColors.h"
#include "settings/SettingValues.h"

#include <array>

namespace orbivane {

namespace {

// The divisors of the eight hedge colour presets, in the order of their buttons.
constexpr std::array<RampDivisors, 8> PresetDivisors{{
    {2, 2, 1}, {2, 1, 1}, {1, 1, 1}, {1, 1, 3}, {1, 2, 1}, {1, 2, 4}, {1, 4, 4}, {2, 1, 3},
}};

// Indexed by InterfaceColour order. It must match general_.Colours and the command pairs in
// connectColourCommands.
constexpr std::array<Setting, InterfaceColourCount> ColourSettings{
    Setting::GradStart, Setting::GradEnd,    Setting::ButtonText, Setting::ButtonLight,
    Setting::OtherText, Setting::WindowBack, Setting::DisplayBack,
};

} // namespace

void FenPrin::readInterfaceColours()
{
    for (std::size_t i = 0; i < InterfaceColourCount; ++i) {
        ColourSlot& slot = general_.Colours[i];
        // The value comes from the store, while the text is kept only if it reads as a colour;
        // otherwise the default text is used.
        slot.Value = store_.colour(ColourSettings[i]);
        const QString stored = store_.text(ColourSettings[i]);
        slot.Text = setting_text::toColour(stored) ? stored : SettingsStore::defaultText(ColourSettings[i]);
    }
}

// The divisors are compared exactly with each preset, and the first match is marked. For example,
// (1,2,4) marks the sixth button. With no match, the captions are left as they are.
void FenPrin::markPreset()
{
    const RampDivisors& d = view_->state().Divisors;
    for (std::size_t i = 0; i < PresetDivisors.size(); ++i) {
        const RampDivisors& p = PresetDivisors[i];
        if (p.R == d.R && p.G == d.G && p.B == d.B) {
            captionPresets(i);
            return;
        }
    }
}

void FenPrin::captionPresets(std::size_t marked)
{
    for (std::size_t k = 0; k < c_.Presets.size(); ++k)
        c_.Presets[k]->setCaption(FenPrinText(PresetNames[k]) + (k == marked ? MenuMark : QString()));
}

void FenPrin::ProcCoulDefUtil()
{
    ApplyColourRoles(general_, roles_);
    // After the roles are coloured, the window background is passed on to the picture.
    showWindowBackInPicture();
}

void FenPrin::showWindowBackInPicture()
{
    // The window's background shows around the maze: a new colour draws the picture again on
    // it at once rather than leaving the old one until the next run.
    const Rgb back = windowBack();
    // An unchanged background does nothing. The first one set only reaches the view, with no
    // redraw.
    if (pictureBack_ == back)
        return;
    const bool shownBefore = pictureBack_.has_value();
    pictureBack_ = back;
    view_->setBackground(back);
    if (shownBefore)
        paintHandler();
}

void FenPrin::changeInterfaceColour(InterfaceColour colour)
{
    c_.PopUpInfos->hide();
    ColourSlot& slot = general_.slot(colour);
    // Editing marks the slot so editedSlot finds it; Backup is what a cancel brings back.
    slot.Editing = true;
    slot.Backup = slot.Value;
    ProcChangeCoul();
    // After a cancel the text is unchanged, so the store gets back the same text.
    store_.setText(ColourSettings[static_cast<std::size_t>(colour)], slot.Text);
    ProcCoulDefUtil();
}

void FenPrin::ProcChangeCoul()
{
    ColourSlot& slot = general_.editedSlot();
    // Starts from the colour picked last in this run, or else from the slot's own value.
    const std::optional<std::uint32_t> picked = pickColour(lastPicked_.value_or(slot.Value));
    if (picked) {
        slot.Value = *picked;
        slot.Text = setting_text::fromColour(*picked);
        lastPicked_ = picked;
    } else {
        slot.Value = slot.Backup;
    }
    // Every slot's flag is cleared, so no earlier edit stays marked.
    for (ColourSlot& s : general_.Colours)
        s.Editing = false;
}

std::optional<std::uint32_t> FenPrin::pickColour(std::uint32_t start)
{
    // Whatever goes wrong in the chooser counts as a cancel.
    std::optional<std::uint32_t> picked;
    // While the chooser runs, keyPressEvent passes every key on.
    choosing_ = true;
    try {
        picked = chooser_->choose(start, *this);
    } catch (...) {
        picked.reset();
    }
    choosing_ = false;
    // A value wider than 24 bits counts as a cancel.
    if (picked && *picked > 0xFFFFFFu)
        return std::nullopt;
    return picked;
}

void FenPrin::resetInterfaceColours()
{
    c_.PopUpInfos->hide();
    for (std::size_t i = 0; i < InterfaceColourCount; ++i) {
        ColourSlot& slot = general_.Colours[i];
        // Each default text is parsed and written again in its canonical form before it is stored.
        slot.Value = *setting_text::toColour(SettingsStore::defaultText(ColourSettings[i]));
        slot.Text = setting_text::fromColour(slot.Value);
    }
    for (std::size_t i = 0; i < InterfaceColourCount; ++i)
        store_.setText(ColourSettings[i], general_.Colours[i].Text);
    ProcCoulDefUtil();
}

void FenPrin::setColourChooser(std::unique_ptr<ColourChooser> chooser)
{
    chooser_ = std::move(chooser);
}

void FenPrin::choosePreset(std::size_t preset)
{
    view_->setDivisors(PresetDivisors[preset]); // the palette is rebuilt with them
    captionPresets(preset);
    c_.PopUpCoulLab->hide();
    // Redraws from phase 0 and stores the new divisors.
    ChangeCouleur();
}

void FenPrin::ChangeCouleur()
{
    const RampDivisors& d = view_->state().Divisors;
    // The picture restarts with the same maze; only the palette differs.
    paintHandler();
    store_.setReal(Setting::RampDivR, d.R);
    store_.setReal(Setting::RampDivG, d.G);
    store_.setReal(Setting::RampDivB, d.B);
}

Rgb FenPrin::windowBack() const
{
    const QColor c = zibpanel::TranslateColor(general_.colour(InterfaceColour::WindowBack));
    // The stored window colour, translated to an RGB triple for the picture.
    return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()), static_cast<std::uint8_t>(c.blue())};
}

void FenPrin::connectColourCommands()
{
    for (std::size_t i = 0; i < c_.Presets.size(); ++i)
        connect(c_.Presets[i], &ZibBttn::Click, this, [this, i] { choosePreset(i); });
    const std::array<std::pair<ZibBttn*, InterfaceColour>, InterfaceColourCount> commands{{
        {c_.CmdCoulDeb, InterfaceColour::GradStart},
        {c_.CmdCoulFin, InterfaceColour::GradEnd},
        {c_.CmdCoulTxt, InterfaceColour::ButtonText},
        {c_.CmdLumiere, InterfaceColour::ButtonLight},
        {c_.CmdAutrTxt, InterfaceColour::OtherText},
        {c_.CmdCoulFondFen, InterfaceColour::WindowBack},
        {c_.CmdCoulVisu, InterfaceColour::DisplayBack},
    }};
    for (const auto& [command, colour] : commands)
        connect(command, &ZibBttn::Click, this, [this, colour = colour] { changeInterfaceColour(colour); });
    connect(c_.CmdReset, &ZibBttn::Click, this, &FenPrin::resetInterfaceColours);
}

} // namespace orbivane
