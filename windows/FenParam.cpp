/*
 * Builds the maze settings dialog and turns slider moves into a change of maze parameters. The
 * constructor first makes the background panel. On it, each of the three rows gets a label, a
 * bordered frame, a slider and a value label, and then come the three buttons. The widgets are
 * coloured, and each slider is set from the stored parameters, with its opening position recorded.
 * OK builds a change that holds only the sliders moved away from their opening positions, turns
 * hundredths back into sizes, passes the change to apply_ and stores its result. Défauts only
 * moves the sliders, and Annuler closes without storing.
 */
#include "windows/FenParam.h"

#include "widgets/FocusShownStyle.h"
#include "widgets/SliderKeys.h"
#include "widgets/Twips.h"

#include "panel/ZibPanel.h"
#include "panel/ZibPanelFactory.h"

#include <QCoreApplication>

#include <cmath>

namespace orbivane {

namespace {

constexpr QSize DialogSize(392, 240);

// One slider row; the tops and the slider's place are in twips on the background panel. The
// slider runs over the preference's range in hundredths.
struct SliderRow {
    const char* labelName;
    const char* caption;
    const char* frameName;
    const char* sliderName;
    int top;
    Setting setting;
    int largeStep;

    int minimum() const { return hundredths(Preferences::range(setting).minimum); }
    int maximum() const { return hundredths(Preferences::range(setting).maximum); }
    int defaultPosition() const { return hundredths(Preferences::range(setting).defaultValue); }
    // lround rounds to the nearest integer, halves away from zero; e.g. 1.5 gives 150.
    static int hundredths(double value) { return static_cast<int>(std::lround(value * 100.0)); }
};

// The row order is also the order of sliders(), of readPositions' values and of applyAndClose's
// changes; all of them must stay aligned.
constexpr std::array<SliderRow, 3> Rows{{
    {"Label1", QT_TRANSLATE_NOOP("FenParam", "Largeur du passage"), "Label5", "hsbAbsWallLength", 270, Setting::CellSize, 5},
    {"Label2", QT_TRANSLATE_NOOP("FenParam", "Epaisseur des troènes"), "Label4", "hsbRelWallThickness", 750, Setting::HedgeThickness, 5},
    {"Label3", QT_TRANSLATE_NOOP("FenParam", "Hauteur des troènes"), "Label6", "hsbRelWallHeight", 1290, Setting::HedgeHeight, 38},
}};

constexpr int SliderLeft = 2370;
constexpr int SliderWidth = 2115;
constexpr int SliderHeight = 255;
// Example for the row at 270: the frame starts at 2340 across and 240 down, and is 2175 by 315
// twips, leaving 30 twips around the slider on every side.
constexpr int FrameMargin = 30; // the bordered label around each slider
constexpr int LabelLeft = 60;
// The position shown under the right end of its slider's frame, in the gap before the next row:
// the label's text leaves no room beside the slider in the dialog's width.
constexpr int ValueWidth = 600;
// Example: the value label starts at 2370 + 2115 + 30 − 600 = 1915, so its right edge at 2515
// meets the frame's right edge. For the first row it spans 555 to 720 twips from the top, and 720
// is the top of the second row's frame (750 − 30).
constexpr int ValueHeight = 165;

QString translated(const char* source)
{
    return QCoreApplication::translate("FenParam", source);
}

QFont boldVerdana()
{
    QFont font(QStringLiteral("Verdana"), 8);
    font.setBold(true);
    return font;
}

// The slider position of a size: its hundredfold rounded down, kept inside the slider's range
// so that a value edited by hand in the store cannot put the slider anywhere else.
int OpeningPosition(double value, const SliderRow& row)
{
    const double hundredfold = std::floor(value * 100.0);
    // Written as a negation so that a NaN, which fails every comparison, also opens at the
    // minimum. Example: 1.239 gives floor(123.9) = 123.
    if (!(hundredfold >= row.minimum()))
        return row.minimum();
    if (hundredfold > row.maximum())
        return row.maximum();
    return static_cast<int>(hundredfold);
}

} // namespace

FenParam::FenParam(QWidget& owner, Preferences preferences, const General& general, ApplySizes apply)
    : FramedWindow(owner, general, "FenParam", DialogSize, translated(QT_TRANSLATE_NOOP("FenParam", "Orbivane - Réglage des paramètres"))),
      preferences_(preferences), apply_(std::move(apply))
{
    setWindowTitle(translated(QT_TRANSLATE_NOOP("FenParam", "Paramètres du labyrinthe")));
    ColourRoles roles;
    addSevenPieceFrame(roles);
    // The panel is built first because the labels, sliders and buttons are made as its children.
    buildPanel();
    buildSliders();
    buildButtons();
    roles.panels = {c_.FondParam};
    roles.items = {c_.CmdCancel, c_.CmdDefaults, c_.CmdOK};
    roles.texts.assign(c_.Labels.begin(), c_.Labels.end());
    roles.texts.insert(roles.texts.end(), c_.Values.begin(), c_.Values.end());
    // Colours are applied only after every widget named in the roles exists.
    applyColours(roles);
    setDefaultButton(c_.CmdOK);
    setCancelButton(c_.CmdCancel);
    // Runs last: setting each slider fires valueChanged, which updates the value label connected
    // in buildSliders.
    readPositions();
}

void FenParam::buildPanel()
{
    QWidget* created = zibpanel::CreateControl(QString::fromLatin1(zibpanel::ZibPanel::TypeName), this,
                                               QStringLiteral("FondParam"));
    // The cast relies on the factory having made a ZibPanel for that type name.
    c_.FondParam = static_cast<zibpanel::ZibPanel*>(created);
    c_.FondParam->setGeometry(innerArea());
    c_.FondParam->setCaption(QString());
    c_.FondParam->setBorderStyle(zibpanel::Flat);
    c_.FondParam->setGradientBackColor(true);
    // setWindowTitle ran earlier in the constructor, so the panel is named by the dialog's title.
    c_.FondParam->setAccessibleName(windowTitle());
}

void FenParam::buildSliders()
{
    // A widget does not own the style it is given: the dialog does, and outlives its sliders.
    auto* sliderStyle = new FocusShownStyle;
    sliderStyle->setParent(this);
    // Pointers to the three slider members of c_, in Rows order, so that the loop can fill each
    // one.
    const std::array<QScrollBar**, 3> made{&c_.hsbAbsWallLength, &c_.hsbRelWallThickness, &c_.hsbRelWallHeight};
    for (std::size_t i = 0; i < Rows.size(); ++i) {
        const SliderRow& row = Rows[i];
        auto* label = new QLabel(translated(row.caption), c_.FondParam);
        label->setObjectName(QString::fromLatin1(row.labelName));
        label->setFont(boldVerdana());
        // Example: the label is 2370 − 30 − 60 = 2280 twips wide and ends where the slider's frame
        // begins.
        label->setGeometry(QRect(TwipsToPixels(LabelLeft), TwipsToPixels(row.top), TwipsToPixels(SliderLeft - FrameMargin - LabelLeft), TwipsToPixels(SliderHeight)));
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        c_.Labels[i] = label;

        auto* frame = new QLabel(c_.FondParam);
        frame->setObjectName(QString::fromLatin1(row.frameName));
        frame->setFrameStyle(QFrame::Box | QFrame::Plain);
        frame->setGeometry(TwipsRect(SliderLeft - FrameMargin, row.top - FrameMargin, SliderWidth + 2 * FrameMargin,
                                     SliderHeight + 2 * FrameMargin));

        auto* slider = new QScrollBar(Qt::Horizontal, c_.FondParam);
        slider->setObjectName(QString::fromLatin1(row.sliderName));
        slider->setGeometry(TwipsRect(SliderLeft, row.top, SliderWidth, SliderHeight));
        // After setRange the slider sits inside its range at the minimum until readPositions moves
        // it.
        slider->setRange(row.minimum(), row.maximum());
        slider->setSingleStep(1);
        slider->setPageStep(row.largeStep);
        slider->setFocusPolicy(Qt::StrongFocus);
        slider->setStyle(sliderStyle);
        new SliderKeys(*slider);
        // The accessible name is the translated caption that the label shows.
        slider->setAccessibleName(label->text());
        *made[i] = slider;

        auto* value = new QLabel(c_.FondParam);
        value->setObjectName(QString::fromLatin1(row.sliderName) + QStringLiteral("Value"));
        value->setFont(boldVerdana());
        value->setGeometry(TwipsRect(SliderLeft + SliderWidth + FrameMargin - ValueWidth, row.top + SliderHeight + FrameMargin,
                                     ValueWidth, ValueHeight));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        connect(slider, &QScrollBar::valueChanged, value, [value](int position) { value->setNum(position); });
        // Shows the current position now; the connection above keeps the label up to date
        // afterwards.
        value->setNum(slider->value());
        c_.Values[i] = value;
    }
}

void FenParam::buildButtons()
{
    const int top = 124;
    const QSize size(80, 22);
    c_.CmdOK = dialogButton(c_.FondParam, "CmdOK", QRect(QPoint(20, top), size), translated(QT_TRANSLATE_NOOP("FenParam", "OK")));
    c_.CmdDefaults = dialogButton(c_.FondParam, "CmdDefaults", QRect(QPoint(116, top), size), translated(QT_TRANSLATE_NOOP("FenParam", "Défauts")));
    c_.CmdCancel = dialogButton(c_.FondParam, "CmdCancel", QRect(QPoint(212, top), size), translated(QT_TRANSLATE_NOOP("FenParam", "Annuler")));
    connect(c_.CmdOK, &ZibBttn::Click, this, &FenParam::applyAndClose);
    connect(c_.CmdDefaults, &ZibBttn::Click, this, &FenParam::putDefaults);
    // Cancel closes the window with nothing stored.
    connect(c_.CmdCancel, &ZibBttn::Click, this, &QWidget::close);
}

void FenParam::readPositions()
{
    const MazeParameters p = preferences_.mazeParameters();
    const std::array<double, 3> values{p.CellSize, p.HedgeThickness, p.HedgeHeight};
    const std::array<std::int16_t*, 3> opening{&PosInitLargeur, &PosInitEpaisseur, &PosInitHauteur};
    for (std::size_t i = 0; i < Rows.size(); ++i) {
        // The recorded opening position is read back from the slider after setValue, so it is the
        // position the slider actually shows.
        sliders()[i]->setValue(OpeningPosition(values[i], Rows[i]));
        *opening[i] = static_cast<std::int16_t>(sliders()[i]->value());
    }
}

void FenParam::applyAndClose()
{
    // The positions read at opening decide, not the values: a slider moved away and back is
    // unchanged, and a value between two hundredths stays as it was.
    MazeParameterChange change;
    const std::array<std::int16_t, 3> opening{PosInitLargeur, PosInitEpaisseur, PosInitHauteur};
    const std::array<std::optional<double>*, 3> changes{&change.CellSize, &change.HedgeThickness, &change.HedgeHeight};
    for (std::size_t i = 0; i < Rows.size(); ++i)
        if (sliders()[i]->value() != opening[i])
            *changes[i] = sliders()[i]->value() / 100.0;
    // The result of apply_ is what gets stored, not the change itself.
    preferences_.setMazeParameters(apply_(change));
    close();
}

std::array<QScrollBar*, 3> FenParam::sliders() const
{
    // The same order as Rows.
    return {c_.hsbAbsWallLength, c_.hsbRelWallThickness, c_.hsbRelWallHeight};
}

void FenParam::putDefaults()
{
    for (std::size_t i = 0; i < Rows.size(); ++i)
        sliders()[i]->setValue(Rows[i].defaultPosition());
}

} // namespace orbivane
