/*
 * Shows the kept records as a table of six columns, or a centred "Aucun record" label when there
 * are none. The constructor builds the panel with its button, then the list and label over the
 * same area, and then fills them from the record store. Filling rebuilds every row and sizes each
 * column to fit both its heading and the widest text it could show. Clearing empties the store and
 * fills again.
 */
#include "windows/RecordsWindow.h"

#include "widgets/ScrollBarNames.h"

#include "game/StyleKits.h"
#include "mainwindow/StyleMenu.h"
#include "widgets/TooltipSwitch.h"

#include "panel/ZibPanel.h"
#include "panel/ZibPanelFactory.h"

#include <QCoreApplication>
#include <QDate>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>

#include <algorithm>
#include <array>

namespace orbivane {

namespace {

constexpr QSize WindowSize(560, 300);
constexpr int Margin = 8;
constexpr QSize ButtonSize(96, 22);
constexpr int CellPadding = 14;

const char* const Context = "RecordsWindow";

QString translated(const char* source)
{
    return QCoreApplication::translate(Context, source);
}

const std::array<const char*, 6> Headings{
    QT_TRANSLATE_NOOP("RecordsWindow", "Style"),
    QT_TRANSLATE_NOOP("RecordsWindow", "Grille"),
    QT_TRANSLATE_NOOP("RecordsWindow", "Temps"),
    QT_TRANSLATE_NOOP("RecordsWindow", "Pas"),
    QT_TRANSLATE_NOOP("RecordsWindow", "Moins de pas"),
    QT_TRANSLATE_NOOP("RecordsWindow", "Date"),
};

QFont verdana(int points, bool bold)
{
    QFont font(QStringLiteral("Verdana"), points);
    font.setBold(bold);
    return font;
}

// A letter that matches no kit is shown as the letter itself.
QString styleCaption(char letter)
{
    const StyleKit* kit = KitByStoredLetter(letter);
    if (!kit)
        return QString(QLatin1Char(letter));
    return StyleMenu::caption(*kit);
}

// Every kit's caption is measured in the list font, and the widest one sizes the style column
// whatever the records hold.
QString longestStyleCaption(const QFontMetrics& metrics)
{
    QString longest;
    for (const StyleKit* kit : AllKits()) {
        const QString caption = styleCaption(kit->storedLetter());
        if (metrics.horizontalAdvance(caption) > metrics.horizontalAdvance(longest))
            longest = caption;
    }
    return longest;
}

// A text as wide as any of its length, with every digit a 9.
QString nines(QString text)
{
    for (QChar& c : text)
        if (c.isDigit())
            c = QLatin1Char('9');
    return text;
}

// A time as minutes, seconds and tenths: "1:23.4".
QString timeText(std::int64_t ms)
{
    // Sub-tenth milliseconds are dropped. For example, 83450 ms gives 834 tenths, which is 1
    // minute, (834 / 10) % 60 = 23 seconds and 4 tenths, so the text is "1:23.4".
    const std::int64_t tenths = ms / 100;
    return QStringLiteral("%1:%2.%3").arg(tenths / 600).arg((tenths / 10) % 60, 2, 10, QLatin1Char('0')).arg(tenths % 10);
}

// A stored day the French way, "13/12/2026".
QString dateText(const std::string& stored)
{
    const QString iso = QString::fromStdString(stored);
    const QDate date = QDate::fromString(iso, Qt::ISODate);
    // A stored text that is not an ISO day is shown unchanged.
    return date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : iso;
}

QString gridText(int cols, int rows)
{
    return QStringLiteral("%1 x %2").arg(cols).arg(rows);
}

// For each column, a text as wide as the widest it shows.
std::array<QString, 6> widestTexts(const std::vector<KeptRecord>& records, const QFontMetrics& metrics)
{
    // Each field keeps the largest value among the floor and every record. The resulting texts,
    // with their digits turned to 9s, then give each column its worst-case width.
    KeptRecord most{{'C', 99, 99}, {0, 9999, 9999, {}}}; // a list of small records keeps ordinary columns
    for (const KeptRecord& r : records) {
        most.key.cols = std::max(most.key.cols, r.key.cols);
        most.key.rows = std::max(most.key.rows, r.key.rows);
        most.record.bestMs = std::max(most.record.bestMs, r.record.bestMs);
        most.record.stepsOfBest = std::max(most.record.stepsOfBest, r.record.stepsOfBest);
        most.record.fewestSteps = std::max(most.record.fewestSteps, r.record.fewestSteps);
    }
    return {longestStyleCaption(metrics),
            nines(gridText(most.key.cols, most.key.rows)),
            nines(timeText(most.record.bestMs)),
            nines(QString::number(most.record.stepsOfBest)),
            nines(QString::number(most.record.fewestSteps)),
            nines(dateText("2000-01-01"))};
}

QTreeWidgetItem* rowOf(const KeptRecord& kept)
{
    auto* row = new QTreeWidgetItem(QStringList{
        styleCaption(kept.key.letter),
        gridText(kept.key.cols, kept.key.rows),
        timeText(kept.record.bestMs),
        QString::number(kept.record.stepsOfBest),
        QString::number(kept.record.fewestSteps),
        dateText(kept.record.date),
    });
    // Column 0, the style caption, stays left aligned, and all the other columns are centred.
    for (int column = 1; column < static_cast<int>(Headings.size()); ++column)
        row->setTextAlignment(column, Qt::AlignCenter);
    return row;
}

} // namespace

RecordsWindow::RecordsWindow(QWidget& owner, const General& general, RecordStore records)
    : FramedWindow(owner, general, "RecordsWindow", WindowSize, translated(QT_TRANSLATE_NOOP("RecordsWindow", "Orbivane - Meilleurs résultats"))),
      records_(records)
{
    setWindowTitle(translated(QT_TRANSLATE_NOOP("RecordsWindow", "Meilleurs résultats")));
    CmdFermer_ = addCloseButton();
    ColourRoles roles;
    roles.windowButtons = {CmdFermer_};
    addSevenPieceFrame(roles);
    // The panel comes first because the list, the label and the button are its children. Filling
    // comes last because it needs every widget.
    buildPanel();
    buildList();
    roles.panels = {FondRecords_};
    roles.items = {CmdEffacer_};
    roles.texts = {List_, Empty_};
    roles.displays = {List_};
    applyColours(roles);
    fill();
}

void RecordsWindow::buildPanel()
{
    QWidget* created = zibpanel::CreateControl(QString::fromLatin1(zibpanel::ZibPanel::TypeName), this,
                                               QStringLiteral("FondRecords"));
    FondRecords_ = static_cast<zibpanel::ZibPanel*>(created);
    FondRecords_->setGeometry(innerArea());
    FondRecords_->setCaption(QString());
    FondRecords_->setAccessibleName(windowTitle());
    FondRecords_->setBorderStyle(zibpanel::Flat);
    FondRecords_->setGradientBackColor(true);

    const QRect buttonPlace(QPoint((innerArea().width() - ButtonSize.width()) / 2,
                                   innerArea().height() - Margin - ButtonSize.height()),
                            ButtonSize);
    CmdEffacer_ = dialogButton(FondRecords_, "CmdEffacer", buttonPlace, translated(QT_TRANSLATE_NOOP("RecordsWindow", "Effacer")));
    FollowTooltipSwitch(*CmdEffacer_, translated(QT_TRANSLATE_NOOP("RecordsWindow", "Effacer tous les records")), general_);
    connect(CmdEffacer_, &ZibBttn::Click, this, &RecordsWindow::clearAll);
}

void RecordsWindow::buildList()
{
    // The height leaves three margins, above the list, between the list and the button, and under
    // the button. For example, an inner height of 270 gives 270 - 24 - 22 = 224.
    const QRect place(Margin, Margin, innerArea().width() - 2 * Margin,
                      innerArea().height() - 3 * Margin - ButtonSize.height());
    List_ = new QTreeWidget(FondRecords_);
    List_->setObjectName(QStringLiteral("List"));
    List_->setGeometry(place);
    List_->setFont(verdana(8, false));
    List_->header()->setFont(verdana(8, true));
    List_->setRootIsDecorated(false);
    List_->setAccessibleName(windowTitle());
    NameScrollBars(*List_);
    List_->setUniformRowHeights(true);
    List_->setSelectionMode(QAbstractItemView::NoSelection);
    List_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    List_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    List_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    QStringList headings;
    for (const char* heading : Headings)
        headings << translated(heading);
    List_->setHeaderLabels(headings);
    List_->headerItem()->setTextAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
    List_->header()->setStretchLastSection(true);

    Empty_ = new QLabel(translated(QT_TRANSLATE_NOOP("RecordsWindow", "Aucun record")), FondRecords_);
    Empty_->setObjectName(QStringLiteral("Empty"));
    // The label takes the list's exact place, and fill shows exactly one of the two.
    Empty_->setGeometry(place);
    Empty_->setAlignment(Qt::AlignCenter);
    Empty_->setFont(verdana(10, true));
}

void RecordsWindow::fill()
{
    // The whole table is rebuilt from the store each time, so after a clear it reflects the now
    // empty store.
    List_->clear();
    const std::vector<KeptRecord> records = records_.all();
    QList<QTreeWidgetItem*> rows;
    rows.reserve(static_cast<qsizetype>(records.size()));
    for (const KeptRecord& kept : records)
        rows.append(rowOf(kept));
    List_->addTopLevelItems(rows);
    if (!rows.isEmpty())
        List_->setCurrentItem(rows.front()); // the first key moves down the list, not onto it
    fitColumns(records);
    const bool empty = rows.isEmpty();
    List_->setVisible(!empty);
    Empty_->setVisible(empty);
    CmdEffacer_->setVisible(!empty); // disabled, the button would show as a bare bar
}

void RecordsWindow::fitColumns(const std::vector<KeptRecord>& records)
{
    const QFontMetrics cells(List_->font());
    const QFontMetrics heads(List_->header()->font());
    const std::array<QString, 6> widest = widestTexts(records, cells);
    for (int i = 0; i < static_cast<int>(Headings.size()); ++i) {
        const int text = cells.horizontalAdvance(widest[i]);
        const int heading = heads.horizontalAdvance(List_->headerItem()->text(i));
        // The padding keeps the text from touching the column edges.
        List_->setColumnWidth(i, std::max(text, heading) + CellPadding);
    }
}

void RecordsWindow::clearAll()
{
    // After the store is cleared, the refill hides the list and the button and shows the empty
    // label.
    records_.clear();
    fill();
}

void RecordsWindow::showEvent(QShowEvent* event)
{
    FramedWindow::showEvent(event);
    // An empty list is hidden, so it is given no focus.
    if (List_->isVisible())
        List_->setFocus(); // the keyboard scrolls the list at once
}

} // namespace orbivane
