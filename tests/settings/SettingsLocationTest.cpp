/*
 * Checks that a SettingsStore built without a path uses Orbivane/Orbivane.ini under
 * XDG_CONFIG_HOME, which the test run must set, and that a single write creates that file.
 */
#include "settings/SettingsStore.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace orbivane {
namespace {

TEST(SettingsLocation, TheUsersStoreIsOrbivaneIniInTheConfigDir)
{
    const QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    ASSERT_FALSE(configHome.isEmpty()) << "the test runs with XDG_CONFIG_HOME set";
    const QString expected = QDir(configHome).filePath(QStringLiteral("Orbivane/Orbivane.ini"));
    // The file is removed first, so its existence after the write shows the write made it.
    QFile::remove(expected);
    SettingsStore store;
    EXPECT_EQ(store.fileName(), expected);
    store.setText(Setting::Style, QStringLiteral("N"));
    EXPECT_TRUE(QFile::exists(expected)) << "every write reaches the file at once";
    // Removes the settings this test wrote.
    store.DeleteAllSettings();
}

} // namespace
} // namespace orbivane
