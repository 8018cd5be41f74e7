/*
 * Tests the records window. Records or a raw file are written to the settings store before the
 * main window starts; the window is then opened with Ctrl+H, and its list, its empty text and its
 * Effacer button are checked. The cases cover row order and formatting, clearing that removes only
 * the records, Esc in every state, scrolling and column widths with a hundred records, and a
 * damaged records section that must still open quickly and write little to stderr. The fixture
 * adds helpers for writing records, replacing the store file and reading the list's rows.
 */
#include "tests/support/CaseNames.h"
#include "tests/windows/SecondaryWindowFixture.h"
#include "windows/RecordsWindow.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <optional>
#include <ostream>
#include <vector>

namespace orbivane {
namespace {

class RecordsWindowTest : public testing_support::SecondaryWindowFixture {
protected:
    RecordsWindow* openRecords() { return open<RecordsWindow>(SecondaryWindow::Records); }

    // This writes through a temporary RecordStore on the fixture's store; each test calls it
    // before startWithWindows.
    void keep(RecordKey key, Record record) { RecordStore(*store).write(key, record); }

    // Puts the text in place of the store's file, before the window starts.
    void replaceStoreFile(const QByteArray& text)
    {
        // The store is dropped before the file is rewritten and rebuilt afterwards, so the store
        // the window uses reads the new text.
        store.reset();
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        file.close();
        store = std::make_unique<SettingsStore>(path());
    }

    // This collects the text of every column of each top-level row, in the order the list shows
    // them, so a whole table can be compared at once.
    static std::vector<QStringList> rowsOf(const RecordsWindow& w)
    {
        std::vector<QStringList> rows;
        for (int i = 0; i < w.list()->topLevelItemCount(); ++i) {
            QStringList texts;
            for (int column = 0; column < w.list()->columnCount(); ++column)
                texts << w.list()->topLevelItem(i)->text(column);
            rows.push_back(texts);
        }
        return rows;
    }

    // This is the empty state: the list is hidden, "Aucun record" shows in its place, and Effacer
    // is hidden.
    static void expectEmptyShown(const RecordsWindow& w)
    {
        EXPECT_FALSE(w.list()->isVisible());
        EXPECT_TRUE(w.emptyText()->isVisible());
        EXPECT_EQ(w.emptyText()->text(), QStringLiteral("Aucun record"));
        EXPECT_FALSE(w.clearButton()->isVisible()) << "nothing to clear";
    }
};

TEST_F(RecordsWindowTest, ShowsEachRecordOnARowTheLatestSizeOnTop)
{
    // The fields are the time in milliseconds, two counts and a date. The time is cut, not
    // rounded: 59999 ms shows as "0:59.9" and 83450 ms as "1:23.4". Dates show as day/month/year.
    keep({'C', 24, 18}, {59999, 80, 75, "2026-11-30"});
    keep({'N', 15, 10}, {83450, 61, 57, "2026-12-13"});
    // 360,000,000 ms shows as "6000:00.0", and the style keeps its bare letter "Z" as its name.
    keep({'Z', 9, 9}, {360'000'000, 10'000'000, 1, "2026-01-05"}); // a style this copy does not know
    keep({'C', 40, 30}, {125000, 300, 288, "2026-11-30"});
    startWithWindows();
    RecordsWindow* w = openRecords();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(rowsOf(*w), (std::vector<QStringList>{
                              {"Nid d'abeilles", "15 x 10", "1:23.4", "61", "57", "13/12/2026"},
                              {"Classique", "40 x 30", "2:05.0", "300", "288", "30/11/2026"},
                              {"Classique", "24 x 18", "0:59.9", "80", "75", "30/11/2026"},
                              {"Z", "9 x 9", "6000:00.0", "10000000", "1", "05/01/2026"},
                          }));
    EXPECT_TRUE(w->list()->isVisible());
    EXPECT_FALSE(w->emptyText()->isVisible());
    EXPECT_TRUE(w->clearButton()->isVisible());
}

TEST_F(RecordsWindowTest, SaysAucunRecordWhenThereIsNone)
{
    startWithWindows();
    RecordsWindow* w = openRecords();
    ASSERT_NE(w, nullptr);
    expectEmptyShown(*w);
}

TEST_F(RecordsWindowTest, EffacerClearsEveryRecordFromTheStoreAndTheList)
{
    keep({'C', 24, 18}, {83450, 61, 57, "2026-12-13"});
    keep({'N', 15, 10}, {83450, 61, 57, "2026-12-13"});
    // This is a setting outside the records; it must survive Effacer.
    store->setText(Setting::Style, QStringLiteral("N"));
    startWithWindows();
    RecordsWindow* w = openRecords();
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w->clearButton(), Qt::LeftButton);
    expectEmptyShown(*w);
    EXPECT_TRUE(w->isVisible()) << "the window stays open";
    // A fresh SettingsStore on the same path shows what Effacer actually left in the file, not
    // what the window's store holds in memory.
    SettingsStore restarted(path());
    EXPECT_TRUE(RecordStore(restarted).all().empty());
    EXPECT_EQ(restarted.text(Setting::Style), QStringLiteral("N")) << "only the records are cleared";
}

// Whether the window has records when Esc is pressed.
struct EscCase {
    const char* name;
    bool withRecords;
    bool clearedFirst;
    friend void PrintTo(const EscCase& c, std::ostream* os) { *os << c.name; }
};

class EscTest : public RecordsWindowTest, public testing::WithParamInterface<EscCase> {};

TEST_P(EscTest, ClosesItAsItsCloseButtonDoes)
{
    if (GetParam().withRecords)
        keep({'C', 24, 18}, {83450, 61, 57, "2026-12-13"});
    startWithWindows();
    RecordsWindow* w = openRecords();
    ASSERT_NE(w, nullptr);
    if (GetParam().clearedFirst)
        QTest::mouseClick(w->clearButton(), Qt::LeftButton);
    const QPointer<QWidget> alive(w);
    // Esc goes to the window handle rather than to a focused control, so it is tested the same way
    // after Effacer has hidden the list and its button.
    QTest::keyClick(w->windowHandle(), Qt::Key_Escape);
    EXPECT_TRUE(destroyed(alive));
    // No modal window may remain once it is gone.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Windows, EscTest,
                         testing::Values(EscCase{"WithRecords", true, false}, EscCase{"Empty", false, false},
                                         EscCase{"AfterEffacer", true, true}),
                         testing_support::PrintedCaseName());

// A hundred records, one of them maybe at the bounds of what a record may hold.
struct HundredCase {
    const char* name;
    std::optional<KeptRecord> extreme;
    bool fitsTheWidth; // every column shows without scrolling sideways
    friend void PrintTo(const HundredCase& c, std::ostream* os) { *os << c.name; }
};

class HundredRecordsTest : public RecordsWindowTest, public testing::WithParamInterface<HundredCase> {};

TEST_P(HundredRecordsTest, ScrollAndShowEveryTextWhole)
{
    // One hundred records have distinct sizes of 100+i by 90+i, alternating C and N by parity,
    // each with 3,599,999 ms and five-digit counts, so the list has to scroll.
    for (int i = 0; i < 100; ++i)
        keep({i % 2 ? 'N' : 'C', 100 + i, 90 + i}, {3'599'999, 99999, 99999, "2026-12-31"});
    if (const auto& extreme = GetParam().extreme)
        keep(extreme->key, extreme->record);
    startWithWindows();
    RecordsWindow* w = openRecords();
    ASSERT_NE(w, nullptr);
    QTreeWidget* list = w->list();
    ASSERT_GE(list->topLevelItemCount(), 100);
    EXPECT_GT(list->verticalScrollBar()->maximum(), 0) << "the list scrolls";
    // The ordinary records fit the window's width, while the record at the bounds widens its
    // columns past it, so a horizontal scroll bar is expected only then.
    EXPECT_EQ(list->horizontalScrollBar()->maximum() == 0, GetParam().fitsTheWidth);
    const QAbstractItemView* view = list;
    for (int column = 0; column < list->columnCount(); ++column) {
        // A column shows its texts whole when its section is at least as wide as its widest cell
        // and as its header.
        const int needed = std::max(view->sizeHintForColumn(column), list->header()->sectionSizeHint(column));
        EXPECT_GE(list->header()->sectionSize(column), needed) << "column " << column << " cuts its texts";
    }
    // End sent to the window must scroll the list to its last row.
    QTest::keyClick(w->windowHandle(), Qt::Key_End);
    EXPECT_EQ(list->verticalScrollBar()->value(), list->verticalScrollBar()->maximum()) << "the keyboard scrolls the list";
}

INSTANTIATE_TEST_SUITE_P(
    Lists, HundredRecordsTest,
    testing::Values(HundredCase{"Ordinary", std::nullopt, true},
                    HundredCase{"OneAtTheBounds",
                                KeptRecord{{'N', MaxRecordSide, MaxRecordSide}, {MaxRecordMs, MaxRecordSteps, MaxRecordSteps, "2026-12-31"}},
                                false}),
    testing_support::PrintedCaseName());

// A damaged records section, as an editor or a broken disk may leave it.
struct DamagedCase {
    const char* name;
    QByteArray lines;
    friend void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }
};

// Ten thousand lines such as "C0x=0", with no row count in their key, must each be rejected
// without slowing the window.
QByteArray TenThousandDamagedLines()
{
    QByteArray lines;
    for (int i = 0; i < 10000; ++i)
        lines += "C" + QByteArray::number(i) + "x=" + QByteArray::number(i) + "\n";
    return lines;
}

// Ten thousand well-formed records, N1x1 to N100x100, make a large section with nothing damaged.
QByteArray TenThousandRecords()
{
    QByteArray lines;
    for (int cols = 1; cols <= 100; ++cols)
        for (int rows = 1; rows <= 100; ++rows)
            lines += "N" + QByteArray::number(cols) + "x" + QByteArray::number(rows) + "=1000 5 4 2026-01-01\n";
    return lines;
}

class DamagedRecordsTest : public RecordsWindowTest, public testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedRecordsTest, OpensQuicklyWithTheGoodRecordOnTopAndFewLinesOnStderr)
{
    // The good C24x18 record comes first and the case's lines follow it; that record must come out
    // on top.
    replaceStoreFile("[Records]\nC24x18=83450 61 57 2026-12-13\n" + GetParam().lines);
    startWithWindows();
    // Stderr is captured only around the opening of the window, not around the start of the main
    // window.
    testing::internal::CaptureStderr();
    QElapsedTimer timer;
    timer.start();
    RecordsWindow* w = openRecords();
    const qint64 took = timer.elapsed();
    const std::string err = testing::internal::GetCapturedStderr();
    ASSERT_NE(w, nullptr);
    EXPECT_LT(took, 3000) << "opening stays quick";
    ASSERT_GE(w->list()->topLevelItemCount(), 1);
    EXPECT_EQ(w->list()->topLevelItem(0)->text(1), QStringLiteral("24 x 18"));
    // However many lines are damaged, at most NamedDamagedLines lines plus one may reach stderr.
    EXPECT_LE(std::count(err.begin(), err.end(), '\n'), RecordStore::NamedDamagedLines + 1) << err;
    EXPECT_LT(err.size(), 1000u) << err;
}

// A megabyte-long value of nines tests one huge line, where the other cases test many lines.
INSTANTIATE_TEST_SUITE_P(Sections, DamagedRecordsTest,
                         testing::Values(DamagedCase{"TenThousandDamagedLines", TenThousandDamagedLines()},
                                         DamagedCase{"AValueOfAMegabyte", "N15x10=" + QByteArray(1'000'000, '9') + "\n"},
                                         DamagedCase{"TenThousandRecords", TenThousandRecords()}),
                         testing_support::PrintedCaseName());

} // namespace
} // namespace orbivane
