// What the program does before its first window: the command line and Qt's own translations.
#include "windows/CommandLine.h"
#include "windows/QtTranslations.h"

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

struct CommandLineCase {
    std::string label;
    std::vector<std::string_view> arguments;
    std::optional<std::string> reply;
};

void PrintTo(const CommandLineCase& c, std::ostream* os)
{
    *os << c.label;
}

const std::string Usage = "Usage: orbivane [--help | --version]\n"
                          "Walk random mazes drawn in perspective; any other argument is ignored.\n";

class CommandLineTest : public testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLineTest, RepliesOnlyToHelpAndVersion)
{
    EXPECT_EQ(orbivane::CommandLineReply(GetParam().arguments, "1.2.3"), GetParam().reply);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineTest,
    testing::Values(CommandLineCase{"no argument starts the game", {}, std::nullopt},
                    CommandLineCase{"other arguments are ignored", {"-x", "maze", "--verbose"}, std::nullopt},
                    CommandLineCase{"a near miss is ignored", {"--versions", "-help", "version"}, std::nullopt},
                    CommandLineCase{"version is one line", {"--version"}, "orbivane 1.2.3\n"},
                    CommandLineCase{"help is a short usage", {"--help"}, Usage},
                    CommandLineCase{"found among ignored ones", {"-x", "--version"}, "orbivane 1.2.3\n"},
                    CommandLineCase{"the first request wins", {"--help", "--version"}, Usage}),
    orbivane::testing_support::PrintedCaseName());

TEST(QtTranslationsTest, StandardButtonsSpeakTheSystemLanguage)
{
    const QDir translations(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (!translations.exists(QStringLiteral("qtbase_fr.qm")))
        GTEST_SKIP() << "Qt's French translations are not installed (Debian package qt6-translations-l10n)";

    ASSERT_TRUE(orbivane::LoadQtTranslations(*qApp, QLocale(QLocale::French, QLocale::France)));
    QMessageBox question(QMessageBox::Warning, QStringLiteral("Orbivane"), QStringLiteral("?"),
                         QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(question.button(QMessageBox::Yes)->text().remove(u'&'), QStringLiteral("Oui"));
    EXPECT_EQ(question.button(QMessageBox::No)->text().remove(u'&'), QStringLiteral("Non"));
}

TEST(QtTranslationsTest, ALocaleWithoutTranslationsKeepsEnglish)
{
    EXPECT_FALSE(orbivane::LoadQtTranslations(*qApp, QLocale(QLocale::Esperanto)));
}

} // namespace
