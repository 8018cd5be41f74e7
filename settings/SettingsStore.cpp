/*
 * Keeps the program's settings as section/key texts in an INI file through QSettings, or in an
 * in-memory hash when the file cannot be used. Opening reads the file within a size limit and
 * removes damaged lines after keeping the original beside it; only then is QSettings opened on the
 * file. Each write first checks the store lock, and a failed lock moves every value into memory,
 * where all later reads and writes go for the rest of the run. Typed getters convert the stored
 * text and fall back to the table's default when it does not convert.
 */
#include "settings/SettingsStore.h"

#include "settings/SettingValues.h"
#include "settings/IniRepair.h"
#include "settings/StoreFile.h"
#include "settings/StoreLock.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryFile>
#include <QStandardPaths>
#include <QVariant>

#include <cstdio>

namespace orbivane {

namespace {

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString keyPath(const QString& section, const QString& key)
{
    return section + QLatin1Char('/') + key;
}

// A value as text: Qt reads an unquoted comma as a list, which is the text it was; a list
// with an item in Qt's text form "@String(...)" comes as a list of texts.
QString valueText(const QVariant& value)
{
    // Qt returns an unquoted comma as a list; joining its items with ',' gives back the text as
    // written, so "0,3" stays "0,3".
    if (value.typeId() == QMetaType::QStringList || value.typeId() == QMetaType::QVariantList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

bool writeWhole(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // QSaveFile replaces the file only on commit, so a failed write leaves the old file in place.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

// Writes a new file and renames it into place, so that a link standing at the path is
// replaced rather than followed.
bool writeNewFile(const QString& path, const QByteArray& bytes)
{
    QTemporaryFile file(path + QStringLiteral(".XXXXXX"));
    if (!file.open() || file.write(bytes) != bytes.size() || !file.flush())
        return false;
    // The rename replaces whatever stands at the path, a link included, rather than writing
    // through it.
    if (std::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
        return false;
    // Auto-removal is turned off only after a successful rename, so any earlier failure deletes
    // the temporary file.
    file.setAutoRemove(false); // it is the copy now
    return true;
}

// Every value of an INI text, read by Qt's own reader from a passing file.
QHash<QString, QString> valuesOf(const QByteArray& text)
{
    QHash<QString, QString> values;
    QTemporaryFile file;
    // An empty text, or a temporary file that cannot be written, gives no values.
    if (text.isEmpty() || !file.open() || file.write(text) != text.size() || !file.flush())
        return values;
    QSettings settings(file.fileName(), QSettings::IniFormat);
    for (const QString& key : settings.allKeys())
        values.insert(key, valueText(settings.value(key)));
    return values;
}

void report(const QString& message)
{
    std::fprintf(stderr, "orbivane: %s\n", qPrintable(message));
}

} // namespace

// The default store uses the user's INI path.
SettingsStore::SettingsStore() : SettingsStore(userStorePath()) {}

SettingsStore::SettingsStore(const QString& path, qint64 maxFileBytes) : path_(path)
{
    open(maxFileBytes);
}

SettingsStore::~SettingsStore() = default;

QString SettingsStore::userStorePath()
{
    // Where Qt keeps an INI store of the user scope for the organisation and application "Orbivane".
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(config).filePath(QStringLiteral("Orbivane/Orbivane.ini"));
}

void SettingsStore::open(qint64 maxFileBytes)
{
    const StoreFile file = ReadStoreFile(path_, maxFileBytes);
    // An unusable file starts memory mode before any QSettings exists.
    if (file.kind == StoreFile::Kind::Unusable)
        return runInMemory(QStringLiteral("cannot use the settings file %1 (%2)").arg(path_, file.why));
    if (file.kind == StoreFile::Kind::Read) {
        const IniRepair repaired = RepairIniText(file.bytes);
        // Repair runs before QSettings opens the file, so Qt's reader never sees the damaged
        // lines.
        if (repaired.damaged)
            repair(file.bytes, repaired.text);
        // When repair could not rewrite the file, memory already holds the repaired values and
        // QSettings is not opened.
        if (inMemory())
            return;
    }
    settings_ = std::make_unique<QSettings>(path_, QSettings::IniFormat);
    keepListsAsWritten();
}

void SettingsStore::repair(const QByteArray& original, const QByteArray& repaired)
{
    const QString copy = path_ + QStringLiteral(".damaged");
    // The original is kept first; without that copy the file is left untouched, and the run uses
    // the repaired text in memory.
    if (!writeNewFile(copy, original))
        return runInMemory(QStringLiteral("the settings file %1 has damaged lines, and no copy of it could be kept in %2")
                               .arg(path_, copy),
                           repaired);
    if (!writeWhole(path_, repaired))
        return runInMemory(QStringLiteral("the settings file %1 has damaged lines and cannot be rewritten; the file as it "
                                          "was is kept in %2")
                               .arg(path_, copy),
                           repaired);
    report(QStringLiteral("damaged lines were removed from %1; the file as it was is kept in %2").arg(path_, copy));
}

void SettingsStore::runInMemory(const QString& why, const QByteArray& text)
{
    report(why + QStringLiteral("; this run keeps its settings in memory"));
    // During open there is no QSettings yet, so the values come from the given text; later they
    // are copied from the open QSettings before it is dropped.
    if (!settings_) {
        memory_ = valuesOf(text);
        return;
    }
    memory_.emplace();
    for (const QString& key : settings_->allKeys())
        memory_->insert(key, valueText(settings_->value(key)));
    settings_.reset(); // nothing is pending, so it writes nothing as it goes
}

void SettingsStore::keepListsAsWritten()
{
    // Held as the text it was, a decimal comma reads as its number and is written back quoted
    // rather than as the list "0, 5".
    QStringList lists;
    for (const QString& key : settings_->allKeys())
        if (const int type = settings_->value(key).typeId(); type == QMetaType::QStringList || type == QMetaType::QVariantList)
            lists.append(key);
    // Rewriting the lists needs the lock; if the lock is refused, the store has already moved to
    // memory.
    if (lists.isEmpty() || !readyToWrite())
        return;
    for (const QString& key : lists)
        settings_->setValue(key, valueText(settings_->value(key)));
    saveNow();
}

// True when a write can go to the file; otherwise the store has moved to memory.
bool SettingsStore::readyToWrite()
{
    if (!settings_)
        return false;
    const QString lockPath = path_ + QStringLiteral(".lock");
    // The lock is checked afresh on each write, waiting up to LockPatience.
    const StoreLockCheck lock = CheckStoreLock(lockPath, LockPatience);
    if (!lock.usable)
        runInMemory(QStringLiteral("cannot lock the settings file %1 (its lock %2: %3)").arg(path_, lockPath, lock.why));
    return lock.usable;
}

QString SettingsStore::ReadSetting(const QString& section, const QString& key, const QString& defaultText) const
{
    // In memory a missing key gives the default, and from the file an invalid QVariant does the
    // same.
    if (memory_)
        return memory_->value(keyPath(section, key), defaultText);
    const QVariant value = settings_->value(keyPath(section, key));
    return value.isValid() ? valueText(value) : defaultText;
}

void SettingsStore::WriteSetting(const QString& section, const QString& key, const QString& text)
{
    if (!readyToWrite()) {
        // A false readyToWrite means settings_ is gone and memory_ holds the values, so the write
        // lands in memory.
        memory_->insert(keyPath(section, key), text);
        return;
    }
    settings_->setValue(keyPath(section, key), text);
    saveNow();
}

void SettingsStore::DeleteAllSettings()
{
    if (!readyToWrite()) {
        memory_->clear();
        return;
    }
    settings_->clear();
    saveNow();
}

QStringList SettingsStore::keysOf(const QString& section) const
{
    // From the file, the keys are those of the group opened with beginGroup; in memory, they are
    // the keys under the "section/" prefix with that prefix cut off, then sorted.
    if (!memory_) {
        settings_->beginGroup(section);
        const QStringList keys = settings_->allKeys();
        settings_->endGroup();
        return keys;
    }
    const QString prefix = keyPath(section, QString());
    QStringList keys;
    for (auto it = memory_->cbegin(); it != memory_->cend(); ++it)
        if (it.key().startsWith(prefix))
            keys.append(it.key().mid(prefix.size()));
    keys.sort();
    return keys;
}

void SettingsStore::removeSection(const QString& section)
{
    if (!readyToWrite()) {
        const QString prefix = keyPath(section, QString());
        // In memory, a section is every key under the "section/" prefix.
        memory_->removeIf([&prefix](const auto& entry) { return entry.key().startsWith(prefix); });
        return;
    }
    settings_->remove(section);
    saveNow();
}

void SettingsStore::saveNow()
{
    settings_->sync();
    // Only the first access error is reported; after it, changes stay in QSettings for the rest of
    // the run.
    if (settings_->status() != QSettings::AccessError || failed_)
        return;
    failed_ = true;
    report(QStringLiteral("cannot save the settings in %1; changes are kept until the program ends").arg(path_));
}

QString SettingsStore::defaultText(Setting setting)
{
    return fromUtf8(specOf(setting).defaultText);
}

QString SettingsStore::text(Setting setting) const
{
    const SettingSpec& spec = specOf(setting);
    return ReadSetting(fromUtf8(spec.section), fromUtf8(spec.key), defaultText(setting));
}

void SettingsStore::setText(Setting setting, const QString& text)
{
    const SettingSpec& spec = specOf(setting);
    WriteSetting(fromUtf8(spec.section), fromUtf8(spec.key), text);
}

bool SettingsStore::flag(Setting setting) const
{
    return text(setting) == setting_text::Yes;
}

std::uint32_t SettingsStore::colour(Setting setting) const
{
    if (const auto value = setting_text::toColour(text(setting)))
        return *value;
    // The default text must convert, since it is dereferenced without a check.
    return *setting_text::toColour(defaultText(setting));
}

double SettingsStore::real(Setting setting) const
{
    const auto value = setting_text::toReal(text(setting));
    // A Divisor setting must also be positive, so a stored 0 falls back to the default.
    const bool usable = value && (specOf(setting).form != SettingForm::Divisor || *value > 0);
    if (usable)
        return *value;
    return *setting_text::toReal(defaultText(setting));
}

std::int16_t SettingsStore::integer(Setting setting) const
{
    if (const auto value = setting_text::toInteger(text(setting)))
        return *value;
    return *setting_text::toInteger(defaultText(setting));
}

void SettingsStore::setFlag(Setting setting, bool on)
{
    setText(setting, setting_text::fromFlag(on));
}

void SettingsStore::setColour(Setting setting, std::uint32_t colour)
{
    setText(setting, setting_text::fromColour(colour));
}

void SettingsStore::setReal(Setting setting, double value)
{
    setText(setting, setting_text::fromReal(value));
}

void SettingsStore::setInteger(Setting setting, std::int16_t value)
{
    setText(setting, QString::number(value));
}

} // namespace orbivane
