/*
 * Checks SettingsStore, which keeps typed settings in an INI file through QSettings. A first run
 * gives defaults without writing anything, and typed reads convert stored text or fall back to the
 * default. A file that QSettings would misread (stray quotes, trailing backslashes, typed @
 * values) is copied aside to ".damaged" and its readable keys are kept. When the file or its
 * ".lock" path cannot be used, the store keeps its values in memory and says so once on stderr. A
 * lock left over by an earlier copy is removed, while a lock held briefly is waited for. Tests
 * that need a user other than root run the store in a forked child.
 */
#include "settings/SettingsStore.h"
#include "tests/support/StoreFileFixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <utility>
#include <chrono>
#include <thread>
#include <functional>
#include <ostream>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace orbivane {
namespace {

using SettingsStoreTest = testing_support::StoreFileFixture;

TEST_F(SettingsStoreTest, FirstRunGivesEveryDefault)
{
    SettingsStore store(path());
    EXPECT_EQ(store.colour(Setting::GradStart), 0x808000u);
    EXPECT_EQ(store.colour(Setting::GradEnd), 0xE0E0E0u);
    EXPECT_EQ(store.colour(Setting::ButtonText), 0x808000u);
    EXPECT_EQ(store.colour(Setting::ButtonLight), 0xDEFF6Cu);
    EXPECT_EQ(store.colour(Setting::OtherText), 0xFFFFFFu);
    EXPECT_EQ(store.colour(Setting::WindowBack), 0x808000u);
    EXPECT_EQ(store.colour(Setting::DisplayBack), 0xD2D200u);
    EXPECT_TRUE(store.flag(Setting::Tooltips));
    EXPECT_TRUE(store.flag(Setting::Sounds));
    EXPECT_EQ(store.real(Setting::RampDivR), 2.0);
    EXPECT_EQ(store.real(Setting::RampDivG), 1.0);
    EXPECT_EQ(store.real(Setting::RampDivB), 3.0);
    EXPECT_EQ(store.real(Setting::HedgeHeight), 4.0);
    EXPECT_EQ(store.real(Setting::HedgeThickness), 0.3);
    EXPECT_EQ(store.real(Setting::CellSize), 0.3);
    EXPECT_EQ(store.text(Setting::Style), QStringLiteral("C"));
    EXPECT_EQ(store.integer(Setting::Perspective), 30);
    // The window-size flag reads false and its text is "Non", the word a false flag is stored as.
    EXPECT_FALSE(store.flag(Setting::WindowSize));
    EXPECT_EQ(store.text(Setting::WindowSize), QStringLiteral("Non"));
    EXPECT_FALSE(QFile::exists(path())) << "reading writes nothing";
}

// The store is closed before QSettings reads the raw file, so the values checked are the ones
// written to disk.
TEST_F(SettingsStoreTest, WritesSectionsAndKeysAsTheyAreNamed)
{
    {
        SettingsStore store(path());
        store.setColour(Setting::DisplayBack, 0x123456);
        store.setFlag(Setting::Tooltips, false);
        store.setReal(Setting::HedgeThickness, 0.25);
        store.setReal(Setting::RampDivR, 4);
        store.setInteger(Setting::Perspective, 45);
    }
    QSettings raw(path(), QSettings::IniFormat);
    // Colours are written in decimal: 0x123456 is 1193046. A real with no fraction is written as
    // "4".
    EXPECT_EQ(raw.value(QStringLiteral("Couleurs de l'interface/Visualisation, dossiers, etc.")).toString(),
              QStringLiteral("1193046"));
    EXPECT_EQ(raw.value(QStringLiteral("Affichage des info-bulles/Valeur")).toString(), QStringLiteral("Non"));
    EXPECT_EQ(raw.value(QStringLiteral("Paramètres/EpaisseurDesTroenes")).toString(), QStringLiteral("0.25"));
    EXPECT_EQ(raw.value(QStringLiteral("Paramètres/CouleurDesTroenesR")).toString(), QStringLiteral("4"));
    EXPECT_EQ(raw.value(QStringLiteral("Perspective/Perspective")).toString(), QStringLiteral("45"));
}

struct StoredCase {
    const char* name;
    Setting setting;
    const char* stored;
    // One double holds every form's expected value. It is cast to each form's type in the switch
    // below.
    double expected; // the value the typed read gives

    friend void PrintTo(const StoredCase& c, std::ostream* os) { *os << c.name; }
};

class StoredValueTest : public SettingsStoreTest, public testing::WithParamInterface<StoredCase> {};

TEST_P(StoredValueTest, ReadsWhatConvertsAndFallsBackOtherwise)
{
    const auto& c = GetParam();
    SettingsStore store(path());
    store.setText(c.setting, QString::fromUtf8(c.stored));
    // Each case is checked through the typed read for its setting's form. No case uses a Letter
    // setting, so reaching that branch fails the test.
    switch (specOf(c.setting).form) {
    case SettingForm::Colour:
        EXPECT_EQ(store.colour(c.setting), static_cast<std::uint32_t>(c.expected));
        break;
    case SettingForm::Flag:
        EXPECT_EQ(store.flag(c.setting), c.expected != 0);
        break;
    case SettingForm::Real:
    case SettingForm::Divisor:
        EXPECT_DOUBLE_EQ(store.real(c.setting), c.expected);
        break;
    case SettingForm::Integer:
        EXPECT_EQ(store.integer(c.setting), static_cast<int>(c.expected));
        break;
    case SettingForm::Letter:
        FAIL();
    }
}

// Colours take decimal or "&H" hex in either case, and a bare "&H" gives the default. Only "Oui",
// exactly, turns a flag on. Reals take a comma or a full stop. A divisor of zero or less gives its
// default, 2 or 3. An integer above 16 bits, such as 40000, or one with a fraction gives the
// default, 30.
INSTANTIATE_TEST_SUITE_P(
    Values, StoredValueTest,
    testing::Values(StoredCase{"HexColour", Setting::WindowBack, "&H808000", 8421376},
                    StoredCase{"DecimalColour", Setting::WindowBack, "8421376", 8421376},
                    StoredCase{"LowerCaseHexColour", Setting::GradEnd, "&h00ff", 255},
                    StoredCase{"ColourNotANumber", Setting::GradEnd, "vert", 0xE0E0E0},
                    StoredCase{"TruncatedHexColour", Setting::GradEnd, "&H", 0xE0E0E0},
                    StoredCase{"FlagExactlyOui", Setting::Sounds, "Oui", 1},
                    StoredCase{"LowerCaseOuiIsOff", Setting::Sounds, "oui", 0},
                    StoredCase{"LowerCaseOuiTooltips", Setting::Tooltips, "oui", 0},
                    StoredCase{"LowerCaseOuiWindowSize", Setting::WindowSize, "oui", 0},
                    StoredCase{"FrenchCommaReal", Setting::CellSize, "0,25", 0.25},
                    StoredCase{"RealWithFullStop", Setting::CellSize, "0.45", 0.45},
                    StoredCase{"RealNotANumber", Setting::HedgeHeight, "haute", 4},
                    StoredCase{"RealEmpty", Setting::HedgeHeight, "", 4},
                    StoredCase{"DivisorAboveZero", Setting::RampDivG, "0,5", 0.5},
                    StoredCase{"DivisorZero", Setting::RampDivR, "0", 2},
                    StoredCase{"DivisorNegative", Setting::RampDivB, "-3", 3},
                    StoredCase{"DivisorNotANumber", Setting::RampDivG, "vert", 1},
                    StoredCase{"Integer", Setting::Perspective, "52", 52},
                    StoredCase{"IntegerPast16Bits", Setting::Perspective, "40000", 30},
                    StoredCase{"IntegerWithFraction", Setting::Perspective, "45.5", 30}),
    [](const auto& info) { return std::string(info.param.name); });

// Unquoted, "3,5" would be split at the comma as a list. Here the comma is read as a decimal
// separator. The colour "1,2" still falls back to its default.
TEST_F(SettingsStoreTest, AnUnquotedCommaIsTheDecimalSeparatorAndSurvivesOtherWrites)
{
    writeFile("[Couleurs%20de%20l'interface]\nFin%20du%20d%E9grad%E9=1,2\n"
              "[Param%E8tres]\nHauteurDesTroenes=3,5\nEpaisseurDesTroenes=0,5\n");
    {
        SettingsStore store(path());
        EXPECT_EQ(store.colour(Setting::GradEnd), 0xE0E0E0u) << "no colour has a comma";
        EXPECT_EQ(store.real(Setting::HedgeHeight), 3.5);
        store.setText(Setting::Style, QStringLiteral("N")); // the whole file is written again
    }
    SettingsStore restarted(path());
    EXPECT_EQ(restarted.real(Setting::HedgeThickness), 0.5);
    // The rewritten file keeps the text exactly, comma included, instead of converting it.
    EXPECT_EQ(restarted.text(Setting::HedgeThickness), QStringLiteral("0,5"));
    EXPECT_EQ(restarted.text(Setting::Style), QStringLiteral("N"));
}

// Lines that would make the INI reader run on into the following lines.
struct DamageCase {
    const char* name;
    // Each line is placed inside [Sons], with valid sections both before and after it.
    const char* line; // in place of the sounds' key, between two sections of valid keys
};

void PrintTo(const DamageCase& c, std::ostream* out)
{
    *out << c.name;
}

class DamagedStoreTest : public SettingsStoreTest, public testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedStoreTest, NoOtherKeyIsLostAndTheFileAsItWasIsKept)
{
    const QByteArray original = QByteArray("[Style]\nStyle=N\n[Sons]\n") + GetParam().line +
                                "\n[Perspective]\nPerspective=50\n[Param%E8tres]\nHauteurDesTroenes=2.5\n";
    writeFile(original);
    {
        SettingsStore store(path());
        EXPECT_EQ(store.text(Setting::Style), QStringLiteral("N"));
        EXPECT_EQ(store.integer(Setting::Perspective), 50);
        EXPECT_EQ(store.real(Setting::HedgeHeight), 2.5);
        EXPECT_TRUE(store.flag(Setting::Sounds)) << "the damaged value gives its default";
        store.setFlag(Setting::WindowSize, true); // the start-up writes
    }
    // The file as it was is copied byte for byte to the path plus ".damaged".
    QFile copy(path() + QStringLiteral(".damaged"));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), original);
    SettingsStore restarted(path());
    // After the store's write, a fresh store still reads the keys from both sides of the damage
    // and the new flag.
    EXPECT_EQ(restarted.integer(Setting::Perspective), 50) << "the loss is not made permanent";
    EXPECT_EQ(restarted.real(Setting::HedgeHeight), 2.5);
    EXPECT_TRUE(restarted.flag(Setting::WindowSize));
}

// The cases cover unbalanced quotes in a value, key or section header, a backslash before a line
// end, quotes and backslashes in comment lines, a lone carriage return as a line break, and typed
// @ values written directly, after quotes, in a list, or reached through an escape.
INSTANTIATE_TEST_SUITE_P(Lines, DamagedStoreTest,
                         testing::Values(DamageCase{"QuoteOpensTheValue", "Sons=\"Oui"},
                                         DamageCase{"QuoteInTheValue", "Sons=O\"ui"},
                                         DamageCase{"QuoteClosesTheValue", "Sons=Oui\""},
                                         DamageCase{"EscapedClosingQuote", "Sons=\"Oui\\\""},
                                         DamageCase{"ThreeQuotes", "Sons=\"a\"b\"c"},
                                         DamageCase{"QuoteInTheKey", "So\"ns=Oui"},
                                         DamageCase{"BackslashBeforeTheLineBreak", "Sons=Oui\\"},
                                         DamageCase{"BackslashBeforeACarriageReturn", "Sons=Oui\\\r"},
                                         DamageCase{"QuoteInTheSectionHeader", "[So\"ns]\nSons=Non"},
                                         DamageCase{"HashLineWithAnOddQuote", "# the \"old\" value was 5\""},
                                         DamageCase{"HashLineEndingInABackslash", "# see below \\"},
                                         DamageCase{"QuoteAfterACommentAndALoneCarriageReturn", "; a note\rSons=\"Oui"},
                                         DamageCase{"QuoteBeforeALoneCarriageReturn", "Son=\"s\rSons=Oui"},
                                         DamageCase{"TypedValue", "Sons=@Variant(\\0\\0\\0\\x7f)"},
                                         DamageCase{"TypedValueOfAnUnknownKey", "[Extra]\nnest=@Variant(\\0\\0\\0\\t)"},
                                         DamageCase{"TypedValueAfterQuotes", "Sons=\"\" @Invalid()"},
                                         DamageCase{"TypedListItem", "Sons=Oui, @Invalid()"},
                                         DamageCase{"TypedValueByHexEscape", "Sons=\\x40Invalid()"},
                                         DamageCase{"TypedValueByOctalEscape", "Sons=\\100Invalid()"},
                                         DamageCase{"TypedValueAfterADroppedEscape", "Sons=\\q@Invalid()"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A doubled "@@" reads as a literal "@", an "@" inside a value is plain text, and list items are
// joined by a comma. None of these lines makes a ".damaged" copy.
TEST_F(SettingsStoreTest, QuotesInCommentsBalancedQuotesAndDoubledAtsAreNotDamage)
{
    writeFile("; a \"note\n[Sons]\nSons=\"Non\" ; \"said\n# a \"quoted\" word\r\n[Style]\nStyle=N\n"
              "[Extra]\nat=@@Variant(x)\nmail=a@b\nlist=@String(a\\0b), c\n");
    SettingsStore store(path());
    EXPECT_FALSE(store.flag(Setting::Sounds));
    EXPECT_EQ(store.text(Setting::Style), QStringLiteral("N"));
    EXPECT_EQ(store.ReadSetting(QStringLiteral("Extra"), QStringLiteral("at"), {}), QStringLiteral("@Variant(x)"));
    EXPECT_EQ(store.ReadSetting(QStringLiteral("Extra"), QStringLiteral("mail"), {}), QStringLiteral("a@b"));
    EXPECT_EQ(store.ReadSetting(QStringLiteral("Extra"), QStringLiteral("list"), {}),
              QStringLiteral("a") + QChar(0) + QStringLiteral("b,c"));
    EXPECT_FALSE(QFile::exists(path() + QStringLiteral(".damaged")));
}

TEST_F(SettingsStoreTest, ATextWithANulIsWrittenAndReadBackWhole)
{
    const QString withNul = QStringLiteral("A") + QChar(0) + QStringLiteral("B");
    {
        SettingsStore store(path());
        store.setText(Setting::Style, withNul); // Qt writes it in its "@String(" form
    }
    SettingsStore restarted(path());
    EXPECT_EQ(restarted.text(Setting::Style), withNul);
    // The store's own "@String(" output is not taken for damage.
    EXPECT_FALSE(QFile::exists(path() + QStringLiteral(".damaged")));
}

// The typed value is dropped before QSettings decodes it. The key after it still reads, and the
// dropped key gives the default passed in. The message is captured only to keep it out of the test
// log.
TEST_F(SettingsStoreTest, ADeeplyNestedTypedValueIsRemovedBeforeQtDecodesIt)
{
    // About half a megabyte of nested lists: decoded, it would exhaust the stack.
    QByteArray nested = "[Extra]\nnest=@Variant(";
    for (int i = 0; i < 30000; ++i)
        nested += "\\0\\0\\0\\t\\0\\0\\0\\x1";
    nested += "\\0\\0\\0\\x2\\0\\0\\0\\x5)\n[Perspective]\nPerspective=50\n";
    writeFile(nested);
    testing::internal::CaptureStderr();
    SettingsStore store(path());
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(store.integer(Setting::Perspective), 50);
    EXPECT_EQ(store.ReadSetting(QStringLiteral("Extra"), QStringLiteral("nest"), QStringLiteral("gone")), QStringLiteral("gone"));
}

// A link already stands at ".damaged". The store must replace the link itself, so the file it
// points to keeps its contents and the copy ends up as a regular file.
TEST_F(SettingsStoreTest, TheCopyOfADamagedFileReplacesALinkAtItsPathWithoutFollowingIt)
{
    const QString target = dir.filePath(QStringLiteral("someone-elses-file"));
    {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("precious\n");
    }
    ASSERT_TRUE(QFile::link(target, path() + QStringLiteral(".damaged")));
    const QByteArray original = "[Sons]\nSons=\"Oui\n[Style]\nStyle=N\n";
    writeFile(original);
    testing::internal::CaptureStderr();
    SettingsStore store(path());
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(store.text(Setting::Style), QStringLiteral("N"));
    QFile kept(target);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("precious\n"));
    const QFileInfo copy(path() + QStringLiteral(".damaged"));
    EXPECT_FALSE(copy.isSymLink());
    QFile copyFile(copy.filePath());
    ASSERT_TRUE(copyFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(copyFile.readAll(), original);
}

// What stands where the store's file should be.
struct UnusableCase {
    const char* name;
    // Builds the obstacle at the given path and returns whether it could.
    std::function<bool(const QString& path)> make;
};

void PrintTo(const UnusableCase& c, std::ostream* out)
{
    *out << c.name;
}

class UnusableStoreTest : public SettingsStoreTest, public testing::WithParamInterface<UnusableCase> {};

// The second constructor argument is the largest file size the store will read, in bytes. The last
// case writes 65 bytes, one over the bound of 64.
TEST_P(UnusableStoreTest, RunsOnDefaultsInMemorySaysSoOnceAndWritesNothingOverIt)
{
    ASSERT_TRUE(GetParam().make(path()));
    const QFileInfo before(path());
    testing::internal::CaptureStderr();
    {
        SettingsStore store(path(), 64);
        EXPECT_TRUE(store.inMemory());
        EXPECT_EQ(store.integer(Setting::Perspective), 30);
        store.setText(Setting::Style, QStringLiteral("N"));
        store.setFlag(Setting::Sounds, false);
        EXPECT_EQ(store.text(Setting::Style), QStringLiteral("N")) << "kept for the run";
        EXPECT_FALSE(store.flag(Setting::Sounds));
    }
    const std::string err = testing::internal::GetCapturedStderr();
    // Exactly one line on stderr, and it names the path.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find(path().toStdString()), std::string::npos) << err;
    const QFileInfo after(path());
    // What stood at the path is unchanged in kind and size.
    EXPECT_EQ(after.isFile(), before.isFile());
    EXPECT_EQ(after.isDir(), before.isDir());
    EXPECT_EQ(after.size(), before.size());
    EXPECT_FALSE(QFile::exists(path() + QStringLiteral(".damaged")));
}

INSTANTIATE_TEST_SUITE_P(
    InPlaceOfTheFile, UnusableStoreTest,
    testing::Values(UnusableCase{"Fifo", [](const QString& p) { return ::mkfifo(QFile::encodeName(p).constData(), 0600) == 0; }},
                    UnusableCase{"Directory", [](const QString& p) { return QDir().mkdir(p); }},
                    UnusableCase{"LinkToADevice", [](const QString& p) { return QFile::link(QStringLiteral("/dev/zero"), p); }},
                    UnusableCase{"LargerThanTheBound",
                                 [](const QString& p) {
                                     QFile f(p);
                                     return f.open(QIODevice::WriteOnly) && f.write(QByteArray(65, ';')) == 65;
                                 }}),
    [](const auto& info) { return std::string(info.param.name); });

// What stands at the path of the lock Qt takes while it writes the store.
struct LockCase {
    const char* name;
    // Builds something at the path plus ".lock", where QSettings takes its lock, and returns
    // whether it could.
    std::function<bool(const QString& lock)> make;
};

void PrintTo(const LockCase& c, std::ostream* out)
{
    *out << c.name;
}

// True only when the whole of contents was written.
bool writeLockFile(const QString& lock, const QByteArray& contents)
{
    QFile file(lock);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

class UnusableLockTest : public SettingsStoreTest, public testing::WithParamInterface<LockCase> {};

// The file is written before the lock path is blocked, so the store first reads it and then keeps
// its changes in memory.
TEST_P(UnusableLockTest, KeepsTheSettingsInMemorySaysSoOnceAndLeavesTheLockAndTheFile)
{
    writeFile("[Style]\nStyle=N\n");
    const QString lock = path() + QStringLiteral(".lock");
    ASSERT_TRUE(GetParam().make(lock));
    testing::internal::CaptureStderr();
    {
        SettingsStore store(path());
        store.setInteger(Setting::Perspective, 45);
        store.setFlag(Setting::Sounds, false);
        EXPECT_TRUE(store.inMemory());
        EXPECT_EQ(store.text(Setting::Style), QStringLiteral("N")) << "what was read is kept";
        EXPECT_EQ(store.integer(Setting::Perspective), 45);
        EXPECT_FALSE(store.flag(Setting::Sounds));
    }
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("lock"), std::string::npos) << err;
    // A dangling link does not exist for QFileInfo::exists, which follows links, so the link
    // itself is checked as well.
    EXPECT_TRUE(QFileInfo(lock).isSymLink() || QFileInfo::exists(lock));
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("[Style]\nStyle=N\n"));
}

INSTANTIATE_TEST_SUITE_P(
    AtTheLockPath, UnusableLockTest,
    testing::Values(LockCase{"Folder", [](const QString& l) { return QDir().mkdir(l); }},
                    LockCase{"Fifo", [](const QString& l) { return ::mkfifo(QFile::encodeName(l).constData(), 0600) == 0; }},
                    LockCase{"LinkToADevice", [](const QString& l) { return QFile::link(QStringLiteral("/dev/zero"), l); }},
                    LockCase{"DanglingLink", [](const QString& l) { return QFile::link(l + QStringLiteral(".gone"), l); }}),
    [](const auto& info) { return std::string(info.param.name); });

class LeftOverLockTest : public SettingsStoreTest, public testing::WithParamInterface<LockCase> {};

// A stale lock is removed without any message, and the write then reaches the file.
TEST_P(LeftOverLockTest, IsRemovedAndTheWriteReachesTheFile)
{
    const QString lock = path() + QStringLiteral(".lock");
    ASSERT_TRUE(GetParam().make(lock));
    testing::internal::CaptureStderr();
    {
        SettingsStore store(path());
        store.setInteger(Setting::Perspective, 45);
        EXPECT_FALSE(store.inMemory());
        EXPECT_FALSE(store.failed());
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(SettingsStore(path()).integer(Setting::Perspective), 45);
    EXPECT_FALSE(QFileInfo::exists(lock));
}

// The lock files hold nothing, garbage, or a process id with an application name and a host. The
// last case adds a folder at the lock path plus ".rmlock".
INSTANTIATE_TEST_SUITE_P(
    AtTheLockPath, LeftOverLockTest,
    testing::Values(LockCase{"Empty", [](const QString& l) { return writeLockFile(l, {}); }},
                    LockCase{"Garbage", [](const QString& l) { return writeLockFile(l, "\x01\xff no lock here\n"); }},
                    LockCase{"DeadCopy", [](const QString& l) { return writeLockFile(l, "999999999\norbivane\nhost\n"); }},
                    LockCase{"LiveLookingCopy",
                             [](const QString& l) {
                                 // Our own pid and name, as a copy that crashed while a new one got its pid would leave.
                                 return writeLockFile(l, QByteArray::number(QCoreApplication::applicationPid()) +
                                                             "\nsettings_tests\n\n");
                             }},
                    LockCase{"WithAFolderForItsRemoval",
                             [](const QString& l) {
                                 return writeLockFile(l, "999999999\norbivane\n\n") &&
                                        QDir().mkdir(l + QStringLiteral(".rmlock"));
                             }}),
    [](const auto& info) { return std::string(info.param.name); });

// Another QLockFile holds the lock and a second thread releases it after 100 ms. The write must
// wait for it instead of turning to memory.
TEST_F(SettingsStoreTest, AWriteWaitsForACopyThatHoldsTheLockBriefly)
{
    QLockFile held(path() + QStringLiteral(".lock"));
    ASSERT_TRUE(held.tryLock());
    std::thread releaser([&held] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        held.unlock();
    });
    SettingsStore store(path());
    store.setInteger(Setting::Perspective, 45);
    releaser.join();
    EXPECT_FALSE(store.inMemory());
    EXPECT_EQ(SettingsStore(path()).integer(Setting::Perspective), 45);
}

// The lock is held for the whole test. Two writes give one message, the last value is kept in
// memory, and no file is created.
TEST_F(SettingsStoreTest, ACopyThatKeepsTheLockSendsTheWritesToMemory)
{
    QLockFile held(path() + QStringLiteral(".lock"));
    ASSERT_TRUE(held.tryLock());
    testing::internal::CaptureStderr();
    SettingsStore store(path());
    store.setInteger(Setting::Perspective, 45);
    store.setInteger(Setting::Perspective, 46);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(store.inMemory());
    EXPECT_EQ(store.integer(Setting::Perspective), 46);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_FALSE(QFile::exists(path())) << "nothing written while another copy holds the lock";
}

// A store whose damaged file cannot be repaired where it is. Root may write anywhere, so the
// store then runs in a child that has given up root's rights.
class UnrepairableStoreTest : public SettingsStoreTest {
protected:
    // The temporary folder is opened to others so a child without root can reach inside it. "open"
    // is writable by anyone, for the child's stderr and the copy.
    void SetUp() override
    {
        ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("locked")));
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("open")));
        ASSERT_EQ(::chmod(QFile::encodeName(dir.filePath(QStringLiteral("open"))).constData(), 0777), 0);
    }

    QString locked(const QString& name) const { return dir.filePath(QStringLiteral("locked/") + name); }
    QString open(const QString& name) const { return dir.filePath(QStringLiteral("open/") + name); }

    // The quote in Sons is never closed, so the file is damaged, while Style=N stays readable.
    static void writeDamaged(const QString& at)
    {
        QFile file(at);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Sons]\nSons=\"Oui\n[Style]\nStyle=N\n");
    }

    // Runs the store on storePath without write access to the locked folder; the store's
    // messages come back, and the status tells whether the checks in the child held.
    std::pair<int, std::string> runStore(const QString& storePath)
    {
        const QString errFile = dir.filePath(QStringLiteral("open/stderr.txt"));
        const pid_t child = ::fork();
        if (child == 0) {
            // A child running as root drops to user and group 65534, the group first, because
            // after setuid it could no longer change its group. A child that was not root counts
            // as dropped already.
            const bool dropped = ::getuid() != 0 || (::setgid(65534) == 0 && ::setuid(65534) == 0);
            // Once not root, the child tries to make the locked folder read and search only, so
            // the store cannot create files in it.
            if (::getuid() != 0)
                ::chmod(QFile::encodeName(dir.filePath(QStringLiteral("locked"))).constData(), 0555);
            if (!std::freopen(QFile::encodeName(errFile).constData(), "w", stderr))
                ::_exit(3); // the child's report would be lost
            SettingsStore store(storePath);
            store.setInteger(Setting::Perspective, 45);
            // The child passes only if rights were dropped, the store went to memory, the
            // undamaged Style key was read, and the new value is kept.
            const bool held = dropped && store.inMemory() && store.text(Setting::Style) == QStringLiteral("N") &&
                              store.integer(Setting::Perspective) == 45;
            // _exit does not flush stdio buffers, so stderr is flushed first or its text would be
            // lost.
            std::fflush(stderr);
            ::_exit(held ? 0 : 1);
        }
        // A child that calls _exit(0) yields a waitpid status of 0, so the test compares the raw
        // status with 0.
        int status = 0;
        ::waitpid(child, &status, 0);
        QFile err(errFile);
        err.open(QIODevice::ReadOnly);
        return {status, err.readAll().toStdString()};
    }
};

TEST_F(UnrepairableStoreTest, WithNoRoomForACopyItSaysSoOnceAndKeepsTheValidKeysInMemory)
{
    // The store's file is inside the locked folder, so no ".damaged" copy can be created beside
    // it.
    writeDamaged(locked(QStringLiteral("Orbivane.ini")));
    const auto [status, err] = runStore(locked(QStringLiteral("Orbivane.ini")));
    EXPECT_EQ(status, 0) << "the child ran in memory with the undamaged keys";
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("no copy"), std::string::npos) << err;
    EXPECT_FALSE(QFile::exists(locked(QStringLiteral("Orbivane.ini.damaged"))));
}

TEST_F(UnrepairableStoreTest, WithACopyButNoRewriteItSaysBothInOneLine)
{
    writeDamaged(locked(QStringLiteral("Orbivane.ini")));
    // The store's path is a link in the writable folder to the file in the locked folder. The copy
    // lands beside the link, but the file cannot be rewritten, and one line must say both without
    // claiming the keys were removed.
    ASSERT_TRUE(QFile::link(locked(QStringLiteral("Orbivane.ini")), open(QStringLiteral("Orbivane.ini"))));
    const auto [status, err] = runStore(open(QStringLiteral("Orbivane.ini")));
    EXPECT_EQ(status, 0) << "the child ran in memory with the undamaged keys";
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("cannot be rewritten"), std::string::npos) << err;
    EXPECT_EQ(err.find("were removed"), std::string::npos) << err;
    EXPECT_TRUE(QFile::exists(open(QStringLiteral("Orbivane.ini.damaged"))));
}

TEST_F(SettingsStoreTest, UnknownStyleLetterReadsAsStored)
{
    SettingsStore store(path());
    store.setText(Setting::Style, QStringLiteral("c"));
    // The text is kept as written, even though "c" is not the default letter.
    EXPECT_EQ(store.text(Setting::Style), QStringLiteral("c"));
}

// After DeleteAllSettings, both this store and a fresh one give every default again, and failed()
// stays false.
TEST_F(SettingsStoreTest, UninstallThenEveryDefaultAgain)
{
    SettingsStore store(path());
    store.setFlag(Setting::Sounds, false);
    store.setText(Setting::Style, QStringLiteral("N"));
    store.setColour(Setting::GradStart, 42);
    store.DeleteAllSettings();
    EXPECT_TRUE(store.flag(Setting::Sounds));
    EXPECT_EQ(store.text(Setting::Style), QStringLiteral("C"));
    SettingsStore restarted(path());
    EXPECT_EQ(restarted.colour(Setting::GradStart), 0x808000u);
    EXPECT_FALSE(restarted.failed());
}

TEST_F(SettingsStoreTest, UninstallOnAnEmptyStoreIsQuiet)
{
    SettingsStore store(path());
    testing::internal::CaptureStderr();
    store.DeleteAllSettings();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(store.failed());
}

TEST_F(SettingsStoreTest, AnUnwritableStoreKeepsValuesInMemoryAndSaysSoOnce)
{
    // A file where the store's folder should be: no one, root included, can create it.
    QFile blocker(dir.filePath(QStringLiteral("config")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    SettingsStore store(dir.filePath(QStringLiteral("config/Orbivane/Orbivane.ini")));
    testing::internal::CaptureStderr();
    store.setFlag(Setting::Sounds, false);
    store.setText(Setting::Style, QStringLiteral("N"));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(store.failed());
    EXPECT_FALSE(store.flag(Setting::Sounds));
    EXPECT_EQ(store.text(Setting::Style), QStringLiteral("N"));
    EXPECT_NE(err.find("cannot save"), std::string::npos);
    // find and rfind meet only when "cannot save" occurs once.
    EXPECT_EQ(err.find("cannot save"), err.rfind("cannot save")) << "reported once: " << err;
}

// Where the store keeps its values: its file, or memory once the lock cannot be used.
enum class Keeping { File, Memory };

void PrintTo(Keeping k, std::ostream* out)
{
    *out << (k == Keeping::File ? "File" : "Memory");
}

class SectionTest : public SettingsStoreTest, public testing::WithParamInterface<Keeping> {};

// A folder at the lock path sends the store to memory, as in UnusableLockTest. Both ways of
// keeping must list and remove keys alike.
TEST_P(SectionTest, ListsAndRemovesTheKeysOfOneSectionOnly)
{
    writeFile("[Records]\nN15x10=b\nC24x18=a\n[RecordsOld]\nC1x1=c\n[Style]\nStyle=N\n");
    if (GetParam() == Keeping::Memory) {
        ASSERT_TRUE(QDir().mkdir(path() + QStringLiteral(".lock")));
    }
    testing::internal::CaptureStderr();
    SettingsStore store(path());
    // A key containing "/" is listed whole, as one key of Records.
    store.WriteSetting(QStringLiteral("Records"), QStringLiteral("sub/key"), QStringLiteral("d"));
    testing::internal::GetCapturedStderr();
    ASSERT_EQ(store.inMemory(), GetParam() == Keeping::Memory);

    const QString section = QStringLiteral("Records");
    // Keys come back sorted, not in file order. "RecordsOld" is a different section despite
    // sharing the prefix.
    EXPECT_EQ(store.keysOf(section), (QStringList{QStringLiteral("C24x18"), QStringLiteral("N15x10"), QStringLiteral("sub/key")}));
    EXPECT_EQ(store.keysOf(QStringLiteral("Nowhere")), QStringList());
    store.removeSection(section);
    EXPECT_EQ(store.keysOf(section), QStringList());
    EXPECT_EQ(store.ReadSetting(QStringLiteral("RecordsOld"), QStringLiteral("C1x1"), {}), QStringLiteral("c"));
    EXPECT_EQ(store.text(Setting::Style), QStringLiteral("N"));
    if (GetParam() == Keeping::File) {
        SettingsStore restarted(path());
        EXPECT_EQ(restarted.keysOf(section), QStringList()) << "the removal reached the file";
        EXPECT_EQ(restarted.keysOf(QStringLiteral("RecordsOld")), QStringList{QStringLiteral("C1x1")});
    }
}

INSTANTIATE_TEST_SUITE_P(Keepings, SectionTest, testing::Values(Keeping::File, Keeping::Memory), testing::PrintToStringParamName());

TEST_F(SettingsStoreTest, ACorruptFileStillYieldsItsReadableKeys)
{
    // An unclosed section header, a control byte and a line with no '=' sit between valid
    // sections. The last value is cut off with nothing after its '='.
    writeFile("[Style]\nStyle=N\n[Sons\n\x01garbage without an equals sign\n[Perspective]\nPerspective=50\n"
              "[Param%E8tres]\nHauteurDesTroenes=");
    SettingsStore store(path());
    EXPECT_EQ(store.text(Setting::Style), QStringLiteral("N"));
    EXPECT_EQ(store.integer(Setting::Perspective), 50);
    EXPECT_TRUE(store.flag(Setting::Sounds));
    EXPECT_EQ(store.real(Setting::HedgeHeight), 4.0); // truncated: the default
}

} // namespace
} // namespace orbivane
