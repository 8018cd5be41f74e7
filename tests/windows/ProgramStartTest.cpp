// What the program does before its first window: the command line and Qt's own translations.
#include "windows/CommandLine.h"
#include "game/MazeCodeText.h"
#include "translations/Translations.h"

#include "tests/support/CaseNames.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// One case for ReadCommandLine. reply is the text expected for --help or --version, error is the
// one-line message for a maze code that does not read, and maze is the code that was read; each is
// nullopt when there is none.
struct CommandLineCase {
    std::string label;
    std::vector<std::string_view> arguments;
    std::optional<std::string> reply;
    std::optional<std::string> error = std::nullopt;
    std::optional<std::string> maze = std::nullopt; // the code read, as written back
};

// gtest prints a failing case through this, and the label is all it shows.
void PrintTo(const CommandLineCase& c, std::ostream* os)
{
    *os << c.label;
}

// This is the exact help text, compared whole, including the example code and the line that says
// other arguments are ignored.
const std::string Usage = "Usage: orbivane [--help | --version | --maze CODE]\n"
                          "Walk random mazes drawn in perspective. --maze starts on the maze of a code such as\n"
                          "C24x18-22872397 (Ctrl+C in the game copies the code of the maze shown).\n"
                          "Any other argument is ignored.\n";

class CommandLineTest : public testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLineTest, RepliesToHelpAndVersionAndReadsTheFirstMaze)
{
    // The version string is passed in, so the --version reply expected below is "orbivane
    // 1.2.3\n".
    const orbivane::CommandLine line = orbivane::ReadCommandLine(GetParam().arguments, "1.2.3");
    EXPECT_EQ(line.reply, GetParam().reply);
    EXPECT_EQ(line.error, GetParam().error);
    // The code that was read is written back through MazeCodeText, so its usual form is compared:
    // " c24x18-22872397 " becomes "C24x18-22872397".
    EXPECT_EQ(line.maze ? std::optional(orbivane::MazeCodeText(*line.maze)) : std::nullopt, GetParam().maze);
}

// Only exact --help, --version, --maze CODE and --maze=CODE are read. The first help or version
// request wins, and only the first --maze counts. A help request still replies when a code does
// not read, with no error. In the message, an escape byte is written as \x1b, so the error stays
// on one line.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineTest,
    testing::Values(CommandLineCase{"no argument starts the game", {}, std::nullopt},
                    CommandLineCase{"other arguments are ignored", {"-x", "maze", "--verbose"}, std::nullopt},
                    CommandLineCase{"a near miss is ignored", {"--versions", "-help", "version"}, std::nullopt},
                    CommandLineCase{"version is one line", {"--version"}, "orbivane 1.2.3\n"},
                    CommandLineCase{"help is a short usage", {"--help"}, Usage},
                    CommandLineCase{"found among ignored ones", {"-x", "--version"}, "orbivane 1.2.3\n"},
                    CommandLineCase{"the first request wins", {"--help", "--version"}, Usage},
                    CommandLineCase{"a maze code", {"--maze", " c24x18-22872397 "}, std::nullopt, std::nullopt, "C24x18-22872397"},
                    CommandLineCase{"a maze code after an equals sign", {"-x", "--maze=N15x10-12345678"}, std::nullopt,
                                    std::nullopt, "N15x10-12345678"},
                    CommandLineCase{"the first maze code counts", {"--maze", "C24x18-22872397", "--maze", "bad"},
                                    std::nullopt, std::nullopt, "C24x18-22872397"},
                    CommandLineCase{"a bad code is one escaped line", {"--maze", "C24x18-\x1b[1m"}, std::nullopt,
                                    "orbivane: --maze 'C24x18-\\x1b[1m' is not a maze code: a maze code ends with eight digits\n"},
                    CommandLineCase{"a grid the game does not draw", {"--maze", "C99x18-22872397"}, std::nullopt,
                                    "orbivane: --maze 'C99x18-22872397' is not a maze code: a classic grid has 14 to 47 "
                                    "columns and 10 to 36 rows, not 99 x 18\n"},
                    CommandLineCase{"a maze option with no code", {"--maze"}, std::nullopt,
                                    "orbivane: --maze needs a maze code such as C24x18-22872397\n"},
                    CommandLineCase{"help wins over a bad code", {"--maze", "bad", "--help"}, Usage}),
    orbivane::testing_support::PrintedCaseName());

TEST(QtTranslationsTest, StandardButtonsSpeakTheSystemLanguage)
{
    // Qt's own translation files are looked up in its installed translations path.
    const QDir translations(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // The test is skipped rather than failed when the French qtbase file is absent, since the
    // buttons could not read in French.
    if (!translations.exists(QStringLiteral("qtbase_fr.qm")))
        GTEST_SKIP() << "Qt's French translations are not installed (Debian package qt6-translations-l10n)";

    // No game translation loads for French, yet Qt's French must be installed, as the button texts
    // checked below show.
    EXPECT_FALSE(orbivane::LoadGameTranslations(*qApp, QLocale(QLocale::French, QLocale::France)))
        << "French is the texts' own language";
    QMessageBox question(QMessageBox::Warning, QStringLiteral("Orbivane"), QStringLiteral("?"),
                         QMessageBox::Yes | QMessageBox::No);
    // The '&' that marks a mnemonic is stripped before the text is compared.
    EXPECT_EQ(question.button(QMessageBox::Yes)->text().remove(u'&'), QStringLiteral("Oui"));
    EXPECT_EQ(question.button(QMessageBox::No)->text().remove(u'&'), QStringLiteral("Non"));
}

// uiLanguages are the system's languages in order of preference; chosen is the language code
// GameLanguage must return.
struct LanguageCase {
    std::string label;
    QStringList uiLanguages;
    QString chosen;
};

void PrintTo(const LanguageCase& c, std::ostream* os)
{
    *os << c.label;
}

class GameLanguageTest : public testing::TestWithParam<LanguageCase> {};

TEST_P(GameLanguageTest, IsTheFirstUiLanguageThatIsFrenchOrTranslated)
{
    // The region is dropped before matching, so {"eo", "en-US"} gives "en". A list with nothing
    // translated, with only "C", or that is empty gives "fr".
    EXPECT_EQ(orbivane::GameLanguage(GetParam().uiLanguages), GetParam().chosen);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, GameLanguageTest,
    testing::Values(LanguageCase{"english", {QStringLiteral("en-GB"), QStringLiteral("en")}, QStringLiteral("en")},
                    LanguageCase{"french first", {QStringLiteral("fr-FR"), QStringLiteral("en")}, QStringLiteral("fr")},
                    LanguageCase{"an untranslated language then english", {QStringLiteral("eo"), QStringLiteral("en-US")},
                                 QStringLiteral("en")},
                    LanguageCase{"nothing translated keeps french", {QStringLiteral("eo"), QStringLiteral("de")}, QStringLiteral("fr")},
                    LanguageCase{"the C locale keeps french", {QStringLiteral("C")}, QStringLiteral("fr")},
                    LanguageCase{"none at all keeps french", {}, QStringLiteral("fr")}),
    orbivane::testing_support::PrintedCaseName());

} // namespace
