// The settings file as the program finds it: the repair of its damaged lines, what Qt's own
// INI reader then makes of the repaired text, and the store's whole start-up on the raw bytes.
#include "settings/IniRepair.h"
#include "settings/SettingsStore.h"
#include "settings/SettingsTable.h"
#include "tests/fuzz/FuzzSupport.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QVariant>

#include <cstddef>
#include <cstdint>

namespace {

using orbivane::fuzz::Require;

// A folder not used before in this process: Qt caches what it read of a path, and could
// serve the previous input's keys for a file rewritten within the same second.
QString freshFolder()
{
    static quint64 serial = 0;
    const QString path = orbivane::fuzz::ScratchDir() + QStringLiteral("/%1").arg(++serial);
    Require(QDir().mkpath(path), "a scratch folder can be made");
    return path;
}

QString writeFile(const QString& folder, const QByteArray& bytes)
{
    const QString path = folder + QStringLiteral("/Orbivane.ini");
    QFile file(path);
    Require(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size(), "a scratch file can be written");
    return path;
}

// Qt lists a line with an empty key name as "Section/", which its own lookup shortens to
// "Section" and never finds: no reader, the store included, can reach such a value.
bool canBeLookedUp(const QString& key)
{
    return !key.isEmpty() && !key.startsWith(QLatin1Char('/')) && !key.endsWith(QLatin1Char('/')) &&
           !key.contains(QLatin1String("//"));
}

// Every key of a text that can be looked up, and its value, as Qt's INI reader reads them.
QVariantMap readByQt(const QByteArray& text)
{
    const QString folder = freshFolder();
    QVariantMap values;
    {
        const QSettings settings(writeFile(folder, text), QSettings::IniFormat);
        for (const QString& key : settings.allKeys())
            if (canBeLookedUp(key))
                values.insert(key, settings.value(key));
    }
    QDir(folder).removeRecursively();
    return values;
}

void checkRepairIsFinal(const orbivane::IniRepair& repair)
{
    const orbivane::IniRepair again = orbivane::RepairIniText(repair.text);
    Require(!again.damaged, "a repaired text has no damaged line left");
    Require(again.text == repair.text, "repairing a repaired text leaves it as it is");
}

// The store never writes one of Qt's typed forms ("@Variant(", "@ByteArray(", ...), so a
// repaired file must hold none either.
// Texts, lists of texts, or a list Qt reads item by item because one item is in its text form
// "@String(...)" (as it writes a list item holding a NUL): nothing else, and nothing nested.
bool isText(const QVariant& value)
{
    const int type = value.typeId();
    if (type == QMetaType::QString || type == QMetaType::QStringList)
        return true;
    if (type != QMetaType::QVariantList)
        return false;
    const QVariantList items = value.toList();
    return std::all_of(items.begin(), items.end(), [](const QVariant& item) { return item.typeId() == QMetaType::QString; });
}

void checkValuesAreText(const QVariantMap& values)
{
    for (const QVariant& value : values)
        Require(isText(value), "every value Qt reads from a repaired text is a text or a list of texts");
}

constexpr char SentinelKey[] = "ZzKey";

QByteArray sentinel(int n)
{
    return QStringLiteral("[ZzSentinel%1]\n%2=v\n").arg(n).arg(QLatin1String(SentinelKey)).toLatin1();
}

bool endsALine(const QByteArray& text, qsizetype i)
{
    return text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'));
}

// The text with a sentinel section after every line break, where Qt's reader breaks lines.
QByteArray withSentinels(const QByteArray& text, int& count)
{
    QByteArray out;
    count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        out += text[i];
        if (endsALine(text, i))
            out += sentinel(count++);
    }
    return out;
}

// A line after a sentinel falls into its section, so a text that sets the sentinel's key
// itself would overwrite it.
bool namesTheSentinel(const QVariantMap& values)
{
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        if (it.key().contains(QLatin1String("ZzSentinel"), Qt::CaseInsensitive) ||
            it.key().contains(QLatin1String(SentinelKey), Qt::CaseInsensitive))
            return true;
    return false;
}

// No kept line may run on into the lines after it: each sentinel must read back whole.
void checkNoLineSwallowsTheNext(const QByteArray& repaired, const QVariantMap& values)
{
    if (namesTheSentinel(values))
        return;
    int count = 0;
    const QVariantMap marked = readByQt(withSentinels(repaired, count));
    for (int n = 0; n < count; ++n) {
        const QString key = QStringLiteral("ZzSentinel%1/%2").arg(n).arg(QLatin1String(SentinelKey));
        Require(marked.value(key) == QVariant(QStringLiteral("v")), "a line of the repaired text swallows the line after it");
    }
}

// The start-up path: the store reads, repairs and opens the file, then takes a write.
void runStore(const QByteArray& input)
{
    const QString folder = freshFolder();
    const QString path = writeFile(folder, input);
    bool saved = false;
    {
        orbivane::SettingsStore store(path);
        for (const orbivane::SettingSpec& spec : orbivane::SettingsTable)
            store.text(spec.setting);
        store.colour(orbivane::Setting::GradStart);
        store.real(orbivane::Setting::RampDivR);
        store.integer(orbivane::Setting::Perspective);
        const bool sounds = store.flag(orbivane::Setting::Sounds);
        store.setFlag(orbivane::Setting::Sounds, !sounds);
        Require(store.flag(orbivane::Setting::Sounds) == !sounds, "a written setting reads back");
        saved = !store.inMemory() && !store.failed();
    }
    QFile file(path);
    if (saved && file.open(QIODevice::ReadOnly))
        Require(!orbivane::RepairIniText(file.readAll()).damaged, "the store's repair keeps whole what the store saved");
    QDir(folder).removeRecursively();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const orbivane::IniRepair repair = orbivane::RepairIniText(input);
    checkRepairIsFinal(repair);
    const QVariantMap values = readByQt(repair.text);
    checkValuesAreText(values);
    checkNoLineSwallowsTheNext(repair.text, values);
    runStore(input);
    return 0;
}
