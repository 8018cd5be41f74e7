/*
 * Keeps the program's settings in an INI file through QSettings, or in a file under a temporary
 * directory when the stored file cannot be used. Opening reads the file up to a byte limit and, if
 * it is damaged, sets a copy aside before writing the repaired text. It then opens QSettings on
 * the path and turns keys Qt read as lists back into their comma text. The typed getters read a
 * Setting's text from its spec's section and key and parse it, parsing the spec's default text
 * instead when that fails. The setters format the value and write it, and every write is synced at
 * once.
 */
#include "mainwindow/SettingsStore.h"

#include "mainwindow/SettingValues.h"
#include "mainwindow/IniRepair.h"
#include "mainwindow/StoreFile.h"

#include <QDir>
#include <QSaveFile>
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

// QSaveFile replaces the target only on commit, so a failed or short write leaves the old file as
// it was.
bool writeWhole(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

SettingsStore::SettingsStore() : SettingsStore(userStorePath()) {}

// The byte limit is passed to ReadStoreFile, which decides whether the file is usable.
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
    // Kinds other than Unusable and Read open QSettings on the path without a repair.
    if (file.kind == StoreFile::Kind::Unusable)
        return runInMemory(file.why);
    if (file.kind == StoreFile::Kind::Read) {
        const IniRepair repair = RepairIniText(file.bytes);
        // If either the copy or the repaired file cannot be written, the path is not used for this
        // run.
        if (repair.damaged && !setAsideAndRepair(file.bytes, repair.text))
            return runInMemory(QStringLiteral("damaged, and no copy of it could be kept"));
    }
    settings_ = std::make_unique<QSettings>(path_, QSettings::IniFormat);
    keepListsAsWritten();
}

bool SettingsStore::setAsideAndRepair(const QByteArray& original, const QByteArray& repaired)
{
    // The copy sits next to the store with ".damaged" appended, and any earlier copy there is
    // replaced.
    const QString copy = path_ + QStringLiteral(".damaged");
    if (!writeWhole(copy, original))
        return false;
    std::fprintf(stderr, "orbivane: damaged lines were removed from %s; the file as it was is kept in %s\n",
                 qPrintable(path_), qPrintable(copy));
    return writeWhole(path_, repaired);
}

void SettingsStore::runInMemory(const QString& why)
{
    std::fprintf(stderr, "orbivane: cannot use the settings file %s (%s); this run keeps its settings in memory\n",
                 qPrintable(path_), qPrintable(why));
    // The QSettings file lives inside this temporary directory, so its values last only as long as
    // memory_.
    memory_ = std::make_unique<QTemporaryDir>();
    settings_ = std::make_unique<QSettings>(memory_->filePath(QStringLiteral("Orbivane.ini")), QSettings::IniFormat);
}

void SettingsStore::keepListsAsWritten()
{
    // Qt reads an unquoted comma as a list, and would write it back as "0, 5". Held as the text
    // it was, a decimal comma reads as its number and is written back quoted.
    for (const QString& key : settings_->allKeys()) {
        const QVariant value = settings_->value(key);
        if (value.typeId() == QMetaType::QStringList)
            settings_->setValue(key, value.toStringList().join(QLatin1Char(',')));
    }
}

QString SettingsStore::ReadSetting(const QString& section, const QString& key, const QString& defaultText) const
{
    const QVariant value = settings_->value(keyPath(section, key));
    // An invalid value means the key is absent, not that it is empty.
    if (!value.isValid())
        return defaultText;
    if (value.typeId() == QMetaType::QStringList) // a comma written by another copy since the start
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

void SettingsStore::WriteSetting(const QString& section, const QString& key, const QString& text)
{
    settings_->setValue(keyPath(section, key), text);
    saveNow();
}

void SettingsStore::DeleteAllSettings()
{
    settings_->clear();
    saveNow();
}

void SettingsStore::saveNow()
{
    settings_->sync();
    // Only the first AccessError is reported. After that, failures stay silent while the values
    // remain in QSettings' memory.
    if (settings_->status() != QSettings::AccessError || failed_)
        return;
    failed_ = true;
    std::fprintf(stderr, "orbivane: cannot save the settings in %s; changes are kept until the program ends\n",
                 qPrintable(settings_->fileName()));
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
    // Any text other than the Yes text, including an unparsable one, reads as false.
    return text(setting) == setting_text::Yes;
}

std::uint32_t SettingsStore::colour(Setting setting) const
{
    if (const auto value = setting_text::toColour(text(setting)))
        return *value;
    return *setting_text::toColour(defaultText(setting));
}

double SettingsStore::real(Setting setting) const
{
    const auto value = setting_text::toReal(text(setting));
    // Divisor settings must also be above zero. A stored 0 or negative value falls back to the
    // default, like unparsable text.
    const bool usable = value && (specOf(setting).form != SettingForm::Divisor || *value > 0);
    if (usable)
        return *value;
    return *setting_text::toReal(defaultText(setting));
}

std::int16_t SettingsStore::integer(Setting setting) const
{
    // Text that toInteger rejects falls back to the default's value.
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
    // Written in plain decimal, so integer reads it back unchanged.
    setText(setting, QString::number(value));
}

} // namespace orbivane
