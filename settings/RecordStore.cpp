/*
 * Reads and writes the player's records as texts in one section of the settings store. A key or
 * value is taken only when it parses and formats back to the very same text. Any other line is
 * counted, the first few shown escaped and cut on stderr, and the rest only counted. The records
 * read are sorted so that the grid sizes with the latest dates come first.
 */
#include "settings/RecordStore.h"

#include "settings/SettingsStore.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <utility>

namespace orbivane {

const QString RecordStore::Section = QStringLiteral("Records");

namespace {

// About how many characters of a damaged line the report shows.
constexpr qsizetype EchoLength = 64;

// The parsed form of a stored text, only when the text is exactly that form: "C024x18" would
// otherwise stand for the same grid as "C24x18".
template <class Parsed, class Parse, class Format>
std::optional<Parsed> exactly(const QString& text, Parse parse, Format format)
{
    // An over-long text is refused before it is converted or parsed.
    if (text.size() > static_cast<qsizetype>(MaxRecordText))
        return std::nullopt;
    const std::string bytes = text.toStdString();
    const std::optional<Parsed> parsed = parse(bytes);
    // The round trip rejects texts that parse but are not in the formatted form, such as a number
    // with a leading zero.
    if (!parsed || format(*parsed) != bytes)
        return std::nullopt;
    return parsed;
}

std::optional<RecordKey> keyOf(const QString& text)
{
    return exactly<RecordKey>(text, ParseRecordKey, FormatRecordKey);
}

std::optional<Record> recordOf(const QString& text)
{
    return exactly<Record>(text, ParseRecord, FormatRecord);
}

void appendEscaped(QString& shown, char32_t c)
{
    if (c == U'\\') {
        shown += QStringLiteral("\\\\");
        return;
    }
    if (QChar::isPrint(c)) {
        shown += QString::fromUcs4(&c, 1);
        return;
    }
    // A non-printable code gets as many hex digits as its size needs: 0x7 shows as \x07, while a
    // code of 0x100 or more takes four or eight digits.
    const int width = c < 0x100 ? 2 : c < 0x10000 ? 4 : 8;
    const QString prefix = width == 2 ? QStringLiteral("\\x") : width == 4 ? QStringLiteral("\\u") : QStringLiteral("\\U");
    shown += prefix + QString::number(static_cast<uint>(c), 16).toUpper().rightJustified(width, QLatin1Char('0'));
}

// A text on one line the terminal shows as it is: control and invisible characters escaped,
// cut after about EchoLength characters.
QString echo(const QString& text)
{
    QString shown;
    // One character past EchoLength is kept so the loop can tell that the text needs cutting;
    // since shown grows by whole escapes, the cut is only approximate.
    const QList<uint> codes = text.left(EchoLength + 1).toUcs4();
    for (uint c : codes) {
        if (shown.size() >= EchoLength) {
            shown += QStringLiteral("...");
            break;
        }
        appendEscaped(shown, static_cast<char32_t>(c));
    }
    return shown;
}

// 9995 as "9,995".
std::string grouped(qsizetype n)
{
    std::string digits = std::to_string(n);
    // Commas go in from the right every three digits: 9995 has four digits, so one comma goes
    // before index 1.
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), 1, ',');
    return digits;
}

void reportDamaged(const QString& key, const QString& value)
{
    // Each part is cut before joining, so a huge line is never escaped whole; echo then cuts the
    // joined line.
    const QString line = key.left(EchoLength + 1) + QLatin1Char('=') + value.left(EchoLength + 1);
    std::fprintf(stderr, "orbivane: ignored the damaged record %s\n", echo(line).toUtf8().constData());
}

void reportMoreDamaged(qsizetype count)
{
    std::fprintf(stderr, "orbivane: ignored %s more damaged record%s\n", grouped(count).c_str(), count == 1 ? "" : "s");
}

void orderNewestSizeFirst(std::vector<KeptRecord>& records)
{
    std::map<std::pair<int, int>, std::string> latest; // the latest date of each grid size
    for (const KeptRecord& r : records) {
        std::string& date = latest[{r.key.cols, r.key.rows}];
        date = std::max(date, r.record.date);
    }
    // Sorting descending by this tuple orders by the latest date of the size, then area, columns
    // and rows, then newer dates within a size, and finally the lower letter first, because the
    // letter is negated. For example, 30x20 (area 600) comes before 24x18 (area 432) when both
    // sizes share a latest date.
    const auto rank = [&latest](const KeptRecord& r) {
        const std::int64_t area = static_cast<std::int64_t>(r.key.cols) * r.key.rows;
        return std::make_tuple(std::cref(latest.at({r.key.cols, r.key.rows})), area, r.key.cols, r.key.rows,
                               std::cref(r.record.date), -static_cast<int>(r.key.letter));
    };
    std::sort(records.begin(), records.end(), [&rank](const KeptRecord& a, const KeptRecord& b) { return rank(a) > rank(b); });
}

} // namespace

std::vector<KeptRecord> RecordStore::all() const
{
    std::vector<KeptRecord> records;
    qsizetype damaged = 0;
    for (const QString& name : store_->keysOf(Section)) {
        const QString value = store_->ReadSetting(Section, name, QString());
        const std::optional<RecordKey> key = keyOf(name);
        const std::optional<Record> record = key ? recordOf(value) : std::nullopt;
        if (record) {
            records.push_back({*key, *record});
            continue;
        }
        // Counting goes on past the limit: with 8 damaged lines, 5 are named and then "ignored 3
        // more damaged records" is printed.
        if (++damaged <= NamedDamagedLines)
            reportDamaged(name, value);
    }
    if (damaged > NamedDamagedLines)
        reportMoreDamaged(damaged - NamedDamagedLines);
    orderNewestSizeFirst(records);
    return records;
}

std::optional<Record> RecordStore::find(const RecordKey& key) const
{
    // The key is formatted, so a hand-written key in another form is not found here.
    return recordOf(store_->ReadSetting(Section, QString::fromStdString(FormatRecordKey(key)), QString()));
}

void RecordStore::write(const RecordKey& key, const Record& record)
{
    store_->WriteSetting(Section, QString::fromStdString(FormatRecordKey(key)), QString::fromStdString(FormatRecord(record)));
}

void RecordStore::clear()
{
    store_->removeSection(Section);
}

} // namespace orbivane
