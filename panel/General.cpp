/*
 * Builds a property page of fixed-position fields from three tables (texts, lists, check boxes)
 * and moves values between those fields and a selection of panels. setSelectedPanels copies the
 * first panel's properties into the fields in ReadingOrder, while a reading flag keeps those
 * programmatic updates from counting as edits. A user edit marks the page changed once and emits
 * changedMarked. apply then writes the fields back through the PropertyWriter and clears the mark.
 * Panels are held as guarded pointers, so a panel deleted in between drops out of the selection.
 */
#include "General.h"

#include "PanelPainting.h"
#include "ZibColors.h"
#include "ZibPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMetaEnum>
#include <QPointer>

#include <array>

namespace zibpanel {

namespace {

// Layout coordinates in the tables are in twips, at 15 twips to one pixel.
constexpr int TwipsPerPixel = 15;
// Each label stands this far above its field, at the same left edge.
constexpr int LabelRise = 250;

// Rounds to the nearest pixel, half up for non-negative values: pixels(370) is (370 + 7) / 15 =
// 25, and pixels(7) is 0.
int pixels(int twips)
{
    return (twips + TwipsPerPixel / 2) / TwipsPerPixel;
}

QRect pixelRect(int left, int top, int width, int height)
{
    return {pixels(left), pixels(top), pixels(width), pixels(height)};
}

// One field of the page: what is needed to create its control, place it, label it and tie it to a
// panel property.
struct Field {
    const char* label;     // the label's name, null for a check box
    const char* caption;   // the label's or the check box's text, before translation
    const char* name;      // the field's name
    QRect twips;           // the field's place and size
    // The panel property the field reads and writes; for a list it also names the enumeration
    // whose keys fill it.
    const char* property;
};

// Texts, lists and check boxes, each kind in the order applying writes it.
constexpr std::array<Field, 3> TextFields{{
    {"lblURLPicture", QT_TRANSLATE_NOOP("General", "&URLPicture:"), "txtURLPicture", {90, 3060, 2700, 330}, "URLPicture"},
    {"lblToolTip", QT_TRANSLATE_NOOP("General", "&ToolTipText:"), "txtToolTipText", {90, 2415, 2700, 330}, "ToolTipText"},
    {"lblCaption", QT_TRANSLATE_NOOP("General", "&Caption:"), "txtCaption", {90, 370, 2700, 330}, "Caption"},
}};
constexpr std::array<Field, 4> ListFields{{
    {"Label1", QT_TRANSLATE_NOOP("General", "&BorderStyle:"), "cmbBorderStyle", {3030, 390, 2745, 315}, "BorderStyle"},
    {"Label2", QT_TRANSLATE_NOOP("General", "Caption&Align:"), "cmbCaptionAlign", {90, 1050, 2700, 315}, "CaptionAlign"},
    {"Label3", QT_TRANSLATE_NOOP("General", "Caption&Sens (True Type Font):"), "cmbCaptionSens", {90, 1710, 2700, 315},
     "CaptionSens"},
    {"Label4", QT_TRANSLATE_NOOP("General", "G&radientSens:"), "cmbGradientSens", {3030, 1710, 2745, 315}, "GradientSens"},
}};
constexpr std::array<Field, 3> CheckFields{{
    {nullptr, QT_TRANSLATE_NOOP("General", "U&seMaskColor"), "chkUseMaskColor", {3030, 3135, 2700, 285}, "UseMaskColor"},
    {nullptr, QT_TRANSLATE_NOOP("General", "&GradientBackColor"), "chkGradientBackColor", {3030, 1065, 2700, 285},
     "GradientBackColor"},
    {nullptr, QT_TRANSLATE_NOOP("General", "&Enabled"), "chkEnabled", {3030, 2745, 2700, 285}, "Enabled"},
}};

// Translates at run time in the "General" context, the same context the tables mark their captions
// in, so the marked texts are found.
QString shownCaption(const Field& field)
{
    return QCoreApplication::translate("General", field.caption);
}

// The name a screen reader gives a field: its label's text, or the check box's own, without
// the access-key marker and the colon.
QString spokenName(const Field& field)
{
    // For example "Caption&Sens (True Type Font):" becomes "CaptionSens (True Type Font)".
    QString name = DisplayText(shownCaption(field));
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    return name.trimmed();
}

enum class Kind { Text, List, Check };
// Points into the table of its kind: {Kind::List, 2} is ListFields[2], CaptionSens.
struct FieldRef {
    Kind kind;
    std::size_t index;
};
// The order in which the page reads the first panel: UseMaskColor, URLPicture, ToolTipText,
// GradientBackColor, Enabled, Caption, BorderStyle, CaptionAlign, CaptionSens, GradientSens.
constexpr std::array<FieldRef, 10> ReadingOrder{{
    {Kind::Check, 0}, {Kind::Text, 0}, {Kind::Text, 1}, {Kind::Check, 1}, {Kind::Check, 2},
    {Kind::Text, 2}, {Kind::List, 0}, {Kind::List, 1}, {Kind::List, 2}, {Kind::List, 3},
}};

// "0 - Raised" and so on: each value of the property's enumeration, then its member's name.
QStringList listEntries(const char* property)
{
    const QMetaObject& meta = ZibPanel::staticMetaObject;
    const QMetaEnum values = meta.property(meta.indexOfProperty(property)).enumerator();
    QStringList entries;
    for (int i = 0; i < values.keyCount(); ++i)
        entries << QStringLiteral("%1 - %2").arg(values.value(i)).arg(QLatin1String(values.key(i)));
    return entries;
}

// A boolean is ticked when its value AND 1 is 1, so that True kept as -1 ticks too.
bool ticked(const QVariant& value)
{
    return (value.toInt() & 1) == 1;
}

} // namespace

// Holds the page's controls, indexed like the tables they came from, plus the selection and change
// state that the public methods share.
class GeneralPrivate {
public:
    explicit GeneralPrivate(General* page) : q(page) {}

    // Creates one control as a child of the page and places it by converting its twips to pixels.
    // It also gives the control its spoken name and, when the field has a label name, adds a label
    // above it.
    template <typename Control>
    Control* add(const Field& field)
    {
        auto* control = new Control(q);
        control->setObjectName(QLatin1String(field.name));
        const QRect place = pixelRect(field.twips.x(), field.twips.y(), field.twips.width(), field.twips.height());
        control->setGeometry(place);
        control->setAccessibleName(spokenName(field));
        if (field.label)
            addLabel(field, control);
        return control;
    }

    void addLabel(const Field& field, QWidget* buddy)
    {
        auto* label = new QLabel(shownCaption(field), q);
        label->setObjectName(QLatin1String(field.label));
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, TranslateColor(0x000080));
        label->setPalette(palette);
        // With the buddy set, the label's access key moves focus to the field.
        label->setBuddy(buddy);
        // The label is sized to its text before it is moved, so only its top-left corner comes
        // from the table; the caption field's label lands at pixels(370 - 250) = 8.
        label->adjustSize();
        label->move(pixels(field.twips.x()), pixels(field.twips.y() - LabelRise));
    }

    // Copies one property of the given panel into its control; a list's current index is set
    // straight from the property's integer value.
    void read(const ZibPanel& panel, FieldRef field)
    {
        switch (field.kind) {
        case Kind::Text:
            texts[field.index]->setText(panel.property(TextFields[field.index].property).toString());
            break;
        case Kind::List:
            lists[field.index]->setCurrentIndex(panel.property(ListFields[field.index].property).toInt());
            break;
        case Kind::Check:
            checks[field.index]->setChecked(ticked(panel.property(CheckFields[field.index].property)));
            break;
        }
    }

    // Emits changedMarked only on the step from unchanged to changed, and not at all while
    // setSelectedPanels is filling the fields.
    void mark()
    {
        if (changed || reading)
            return;
        changed = true;
        Q_EMIT q->changedMarked();
    }

    General* const q;
    std::array<QLineEdit*, TextFields.size()> texts{};
    std::array<QComboBox*, ListFields.size()> lists{};
    std::array<QCheckBox*, CheckFields.size()> checks{};
    // A panel deleted after selection becomes null here instead of dangling.
    QList<QPointer<ZibPanel>> panels;
    // The default writer sets the named property through the Qt property system.
    General::PropertyWriter write = [](ZibPanel& panel, const char* name, const QVariant& value) {
        panel.setProperty(name, value);
    };
    bool changed = false;
    // True only during the read loop in setSelectedPanels, where setText and setCurrentIndex still
    // emit their change signals.
    bool reading = false;
};

General::General(QWidget* parent) : QWidget(parent), d(std::make_unique<GeneralPrivate>(this))
{
    setObjectName(QStringLiteral("General"));
    setWindowTitle(QStringLiteral("General"));
    // The fields stand at fixed places: the page is never smaller than its design size.
    setMinimumSize(sizeHint());
    resize(sizeHint());
    for (std::size_t i = 0; i < TextFields.size(); ++i) {
        d->texts[i] = d->add<QLineEdit>(TextFields[i]);
        // textChanged also fires on a programmatic setText, which is why mark() checks the reading
        // flag.
        connect(d->texts[i], &QLineEdit::textChanged, this, [this] { d->mark(); });
    }
    for (std::size_t i = 0; i < ListFields.size(); ++i) {
        d->lists[i] = d->add<QComboBox>(ListFields[i]);
        // The list is filled before its signal is connected, so adding the entries does not mark
        // the page.
        d->lists[i]->addItems(listEntries(ListFields[i].property));
        connect(d->lists[i], &QComboBox::currentIndexChanged, this, [this] { d->mark(); });
    }
    for (std::size_t i = 0; i < CheckFields.size(); ++i) {
        d->checks[i] = d->add<QCheckBox>(CheckFields[i]);
        // A check box shows its caption itself; add() gave it only the spoken name, because its
        // field has no label.
        d->checks[i]->setText(shownCaption(CheckFields[i]));
        // clicked fires only on user interaction, not on the setChecked calls made while reading.
        connect(d->checks[i], &QCheckBox::clicked, this, [this] { d->mark(); });
    }
}

General::~General() = default;

QSize General::sizeHint() const
{
    return {pixels(5925), pixels(3495)};
}

QSize General::minimumSizeHint() const
{
    return sizeHint();
}

void General::setPropertyWriter(PropertyWriter writer)
{
    d->write = std::move(writer);
}

QList<ZibPanel*> General::selectedPanels() const
{
    QList<ZibPanel*> alive;
    for (const QPointer<ZibPanel>& panel : d->panels)
        if (panel)
            alive << panel.data();
    return alive;
}

bool General::isChanged() const
{
    return d->changed;
}

void General::setSelectedPanels(const QList<ZibPanel*>& panels)
{
    d->panels.clear();
    for (ZibPanel* panel : panels)
        d->panels << panel;
    // With an empty selection the fields keep what they showed, but the page still ends unchanged.
    if (!panels.isEmpty()) {
        d->reading = true;
        // Reads from the first pointer passed in, in the order ReadingOrder lists.
        for (const FieldRef field : ReadingOrder)
            d->read(*panels.first(), field);
        d->reading = false;
    }
    d->changed = false;
}

void General::apply()
{
    // Nothing is written while the page is unchanged, so applying twice in a row writes only once.
    if (!d->changed)
        return;
    // Only panels still alive are written; the first of them receives the texts.
    const QList<ZibPanel*> panels = selectedPanels();
    for (ZibPanel* panel : panels) {
        for (std::size_t i = 0; i < CheckFields.size(); ++i)
            d->write(*panel, CheckFields[i].property, d->checks[i]->checkState() == Qt::Checked);
        for (std::size_t i = 0; i < ListFields.size(); ++i)
            d->write(*panel, ListFields[i].property, d->lists[i]->currentIndex());
    }
    // Texts go to the first panel only, after every panel has received the switches and lists.
    if (!panels.isEmpty())
        for (std::size_t i = 0; i < TextFields.size(); ++i)
            d->write(*panels.first(), TextFields[i].property, d->texts[i]->text());
    d->changed = false;
}

} // namespace zibpanel
