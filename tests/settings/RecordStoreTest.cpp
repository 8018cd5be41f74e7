/*
 * Checks RecordStore, which keeps records in the [Records] section of a SettingsStore file under
 * keys such as C24x18 (a style letter, then columns x rows). A record written again for the same
 * key replaces the old one, records survive a restart, and clear removes only them. Damaged lines
 * are skipped and reported on stderr with control and direction characters escaped and long text
 * cut short. Past NamedDamagedLines they are only counted, and reading never changes the file.
 * Large files must read within three seconds. The fixture's readAll opens a fresh store, so every
 * read goes to the file.
 */
#include "settings/RecordStore.h"
#include "tests/support/StoreFileFixture.h"
#include "settings/SettingsStore.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace orbivane {
namespace {

// Splits captured stderr into lines. A last line without a newline still counts, and empty text
// gives no lines.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

class RecordStoreTest : public testing_support::StoreFileFixture {
protected:
    // Gives an empty array when the file cannot be opened.
    QByteArray fileText() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The records of a fresh store on the file, and what reading them said on stderr.
    std::pair<std::vector<KeptRecord>, std::string> readAll() const
    {
        // The store is built before the capture starts, so only messages from all() are returned.
        SettingsStore store(path());
        testing::internal::CaptureStderr();
        std::vector<KeptRecord> records = RecordStore(store).all();
        return {std::move(records), testing::internal::GetCapturedStderr()};
    }
};

const Record Fast{83450, 61, 57, "2026-12-13"};
const Record Slow{125000, 90, 70, "2026-11-02"};

TEST_F(RecordStoreTest, WrittenRecordsAreReadBackAfterARestartAndClearedTogether)
{
    {
        SettingsStore store(path());
        RecordStore records(store);
        records.write({'C', 24, 18}, Slow);
        records.write({'C', 24, 18}, Fast); // a better walk replaces it
        records.write({'N', 15, 10}, Slow);
        // A setting outside the records, used below to show that clear leaves it alone.
        store.setText(Setting::Style, QStringLiteral("N"));
    }
    SettingsStore store(path());
    RecordStore records(store);
    // The two keys have different grid sizes. C24x18's date is later than N15x10's, so it comes
    // first.
    EXPECT_EQ(records.all(), (std::vector<KeptRecord>{{{'C', 24, 18}, Fast}, {{'N', 15, 10}, Slow}}));
    EXPECT_EQ(records.find({'C', 24, 18}), Fast);
    // The same grid under another letter is not found, so the letter is part of the key.
    EXPECT_EQ(records.find({'N', 24, 18}), std::nullopt);
    // A record is kept in the file as one line: the key, '=', then the record's four fields
    // separated by spaces.
    EXPECT_TRUE(fileText().contains("C24x18=83450 61 57 2026-12-13")) << fileText().toStdString();

    records.clear();
    EXPECT_TRUE(records.all().empty());
    // A fresh store finds no records, which shows the clear reached the file.
    SettingsStore restarted(path());
    EXPECT_TRUE(RecordStore(restarted).all().empty());
    EXPECT_EQ(restarted.text(Setting::Style), QStringLiteral("N")) << "only the records are cleared";
}

// One line of the records section that is not a record, between two that are.
struct DamageCase {
    const char* name;
    QByteArray line;
    // How the report quotes the damaged line.
    std::string shown; // what the report shows of it
};

void PrintTo(const DamageCase& c, std::ostream* out)
{
    *out << c.name;
}

class DamagedRecordTest : public RecordStoreTest, public testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedRecordTest, IsNamedOnOneLineTheOthersAreKeptAndTheFileIsLeftAsItWas)
{
    // The damaged line sits between two valid records, so a reader that stopped at it, or ran on
    // past it, would lose one of them.
    const QByteArray text = "[Records]\nC24x18=83450 61 57 2026-12-13\n" + GetParam().line + "\nN15x10=125000 90 70 2026-11-02\n";
    writeFile(text);
    const auto [records, err] = readAll();
    EXPECT_EQ(records, (std::vector<KeptRecord>{{{'C', 24, 18}, Fast}, {{'N', 15, 10}, Slow}}));
    const auto lines = linesOf(err);
    ASSERT_EQ(lines.size(), 1u) << err;
    EXPECT_EQ(lines[0], "orbivane: ignored the damaged record " + GetParam().shown);
    // Reading leaves the file byte for byte as it was.
    EXPECT_EQ(fileText(), text);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, DamagedRecordTest,
    testing::Values(DamageCase{"LowerCaseLetter", "c20x10=1 1 1 2026-01-01", "c20x10=1 1 1 2026-01-01"},
                    DamageCase{"NoGrid", "Classique=1 1 1 2026-01-01", "Classique=1 1 1 2026-01-01"},
                    DamageCase{"LeadingZeroInTheGrid", "C020x10=1 1 1 2026-01-01", "C020x10=1 1 1 2026-01-01"},
                    DamageCase{"LeadingZeroInTheTime", "C20x10=01 1 1 2026-01-01", "C20x10=01 1 1 2026-01-01"},
                    DamageCase{"ThreeFields", "C20x10=1 1 2026-01-01", "C20x10=1 1 2026-01-01"},
                    DamageCase{"EmptyValue", "C20x10=", "C20x10="},
                    DamageCase{"FewestAboveTheSteps", "C20x10=5000 10 11 2026-01-01", "C20x10=5000 10 11 2026-01-01"},
                    DamageCase{"TerminalEscapes", "C20x10=\\x1b[2J\\x7\\n\\\\", "C20x10=\\x1B[2J\\x07\\x0A\\\\"},
                    DamageCase{"RightToLeftOverride", "C20x10=1 1 1 \xe2\x80\xae" "10-1202", "C20x10=1 1 1 \\u202E10-1202"},
                    DamageCase{"LongValue", "C20x10=" + QByteArray(5000, '7'), "C20x10=" + std::string(57, '7') + "..."},
                    DamageCase{"LongKey", QByteArray(300, 'K') + "=1", std::string(64, 'K') + "..."}),
    testing::PrintToStringParamName());

// With NamedDamagedLines at 5, the remaining 10,000 - 5 damaged lines are counted in one last
// line, with a thousands separator.
TEST_F(RecordStoreTest, TenThousandDamagedLinesAreNamedAFewAndCountedInOneLine)
{
    QByteArray text = "[Records]\nC24x18=83450 61 57 2026-12-13\n";
    for (int i = 0; i < 10000; ++i)
        text += "D" + QByteArray::number(i) + "=x\n";
    writeFile(text);
    QElapsedTimer timer;
    timer.start();
    const auto [records, err] = readAll();
    EXPECT_LT(timer.elapsed(), 3000) << "reading stays quick";
    EXPECT_EQ(records, (std::vector<KeptRecord>{{{'C', 24, 18}, Fast}}));
    const auto lines = linesOf(err);
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(RecordStore::NamedDamagedLines + 1)) << err;
    EXPECT_EQ(lines.back(), "orbivane: ignored 9,995 more damaged records");
    EXPECT_EQ(fileText(), text);
}

TEST_F(RecordStoreTest, TenThousandRecordsAreReadQuietlyAndQuickly)
{
    // 100 x 100 distinct valid keys give 10,000 records. None of them may be reported.
    QByteArray text = "[Records]\n";
    for (int cols = 1; cols <= 100; ++cols)
        for (int rows = 1; rows <= 100; ++rows)
            text += "C" + QByteArray::number(cols) + "x" + QByteArray::number(rows) + "=1000 5 4 2026-01-01\n";
    writeFile(text);
    QElapsedTimer timer;
    timer.start();
    const auto [records, err] = readAll();
    EXPECT_LT(timer.elapsed(), 3000) << "reading stays quick";
    EXPECT_EQ(records.size(), 10000u);
    EXPECT_EQ(err, "");
}

TEST_F(RecordStoreTest, AValueOfAMegabyteIsNamedInAShortLine)
{
    // The one-megabyte value must be cut so its report stays under 120 bytes.
    writeFile("[Records]\nC24x18=83450 61 57 2026-12-13\nN15x10=" + QByteArray(1'000'000, '9') + "\n");
    QElapsedTimer timer;
    timer.start();
    const auto [records, err] = readAll();
    EXPECT_LT(timer.elapsed(), 3000) << "reading stays quick";
    EXPECT_EQ(records, (std::vector<KeptRecord>{{{'C', 24, 18}, Fast}}));
    ASSERT_EQ(linesOf(err).size(), 1u);
    EXPECT_LT(err.size(), 120u) << err;
}

TEST_F(RecordStoreTest, TheSizesOfTheLatestDatesComeFirstAndABiggerGridBeforeASmallerOfTheSameDay)
{
    // Records are grouped by grid size. 24x18 leads because its newest date, 12-10, is the latest.
    // 30x20 and 15x10 both reach 12-05, and the bigger grid goes first. Inside a size, the later
    // date comes first, and on the same date C comes before N, whatever order the lines have in
    // the file.
    writeFile("[Records]\n"
              "C24x18=1000 5 4 2026-12-01\n"
              "N24x18=1000 5 4 2026-12-10\n"
              "C15x10=1000 5 4 2026-12-05\n"
              "N30x20=1000 5 4 2026-12-05\n"
              "N15x10=1000 5 4 2026-11-01\n"
              "C30x20=1000 5 4 2026-12-05\n");
    const auto [records, err] = readAll();
    std::vector<std::string> keys;
    for (const KeptRecord& r : records)
        keys.push_back(FormatRecordKey(r.key));
    EXPECT_EQ(keys, (std::vector<std::string>{"N24x18", "C24x18", "C30x20", "N30x20", "C15x10", "N15x10"}));
}

} // namespace
} // namespace orbivane
