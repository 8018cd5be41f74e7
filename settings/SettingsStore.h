#pragma once

#include "settings/SettingsTable.h"

#include <QHash>
#include <QSettings>
#include <QString>
#include <QStringList>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

namespace orbivane {

// The per-user store of the program's choices: text values by section and key for the
// application "Orbivane", in the user's config dir as Orbivane/Orbivane.ini. Every write
// reaches the file at once; a write that cannot be saved leaves the value in memory and is
// reported on stderr once.
//
// The file is looked at before Qt reads it. A file with lines Qt would misread is copied to
// Orbivane.ini.damaged and rewritten without those lines. Anything but a readable regular
// file of a sane size is left alone, and so is a lock beside it that cannot be used: the
// store then keeps its values in memory for the run, and says so once on stderr.
class SettingsStore {
public:
    static constexpr qint64 DefaultMaxFileBytes = 1 << 20;
    // How long a write waits for another copy that holds the lock.
    static constexpr std::chrono::milliseconds LockPatience{300};

    SettingsStore(); // the user's store
    // A store in a given file, for tests and tools.
    explicit SettingsStore(const QString& path, qint64 maxFileBytes = DefaultMaxFileBytes);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    QString ReadSetting(const QString& section, const QString& key, const QString& defaultText) const;
    void WriteSetting(const QString& section, const QString& key, const QString& text);
    void DeleteAllSettings();
    // The keys of a section, sorted; a key below a sub-group keeps its "group/key" path.
    QStringList keysOf(const QString& section) const;
    // Removes a section and every key in it.
    void removeSection(const QString& section);

    // The stored text of a setting, or its default.
    QString text(Setting setting) const;
    static QString defaultText(Setting setting);
    void setText(Setting setting, const QString& text);

    // Typed reads: a stored value that does not convert to the form gives the default; so
    // does a divisor that is 0 or negative.
    bool flag(Setting setting) const; // on only for exactly "Oui"
    std::uint32_t colour(Setting setting) const;
    double real(Setting setting) const;
    std::int16_t integer(Setting setting) const;

    void setFlag(Setting setting, bool on);
    void setColour(Setting setting, std::uint32_t colour);
    void setReal(Setting setting, double value);
    void setInteger(Setting setting, std::int16_t value);

    // The file the store belongs to, even when it runs in memory.
    QString fileName() const { return path_; }
    // True once a write could not be saved.
    bool failed() const { return failed_; }
    // True when the file could not be used and the values live only in memory.
    bool inMemory() const { return memory_.has_value(); }

    static QString userStorePath();

private:
    void open(qint64 maxFileBytes);
    void repair(const QByteArray& original, const QByteArray& repaired);
    void runInMemory(const QString& why, const QByteArray& text = {});
    void keepListsAsWritten();
    bool readyToWrite();
    void saveNow();

    QString path_;
    std::optional<QHash<QString, QString>> memory_; // the values, when the file is not used
    std::unique_ptr<QSettings> settings_;
    bool failed_ = false;
};

} // namespace orbivane
