/*
 * Tests the help window's text box: the exact text, built from five French paragraphs each with
 * its own run of trailing spaces, one text block per paragraph, the box's geometry, font and
 * captions, and that it rejects typing yet scrolls with PageDown, Up and Home.
 */
#include "tests/windows/SecondaryWindowFixture.h"
#include "windows/FenAide.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTest>

namespace orbivane {
namespace {

class FenAideTest : public testing_support::SecondaryWindowFixture {};

// The five paragraphs, each after two spaces and before its own run of spaces.
QString ExpectedHelpText()
{
    // Each pair is a paragraph and its count of trailing spaces. The last paragraph has none.
    const std::array<std::pair<const char*, int>, 5> paragraphs{{
        {"En style \"Classique\" utilisez les touches fléchées pour sortir du labyrinthe.", 17},
        {"En style \"Nid d'abeilles\" utilisez les touches du pavé numérique : 1 - 2 - 3 - 7 - 8 - 9 pour sortir "
         "du labyrinthe (ou les touches Début,  PageHaut, Fin,  PageBas, Haut et Bas).",
         51},
        {"La barre d'ascenseur sous le bouton des sons permet de faire varier la profondeur de champ.", 61},
        {"En faisant varier cette profondeur et en jouant sur l'épaisseur des troënes, leur hauteur et la largeur "
         "du passage on augmente ou on diminue la difficulté de résolution du labyrinthe.",
         35},
        {"A la première exécution du logiciel la fenêtre est configurée pour s'ajuster à la résolution 800x600. "
         "Dans le menu \"Apropos (...) Etc.\" vous pouvez changer pour une adaptation de la fenêtre à la "
         "résolution 1024x768.",
         0},
    }};
    QString text;
    // fromUtf8 keeps the accented letters of the literals.
    for (const auto& [paragraph, spaces] : paragraphs)
        text += QStringLiteral("  ") + QString::fromUtf8(paragraph) + QString(spaces, QLatin1Char(' '));
    return text;
}

TEST_F(FenAideTest, HoldsTheFiveParagraphsExactlyEachStartingANewLine)
{
    startWithWindows();
    FenAide* help = open<FenAide>(SecondaryWindow::Help);
    ASSERT_NE(help, nullptr);
    const QPlainTextEdit* text = help->text1();
    EXPECT_TRUE(text->isReadOnly());
    QString shown = text->toPlainText();
    // Four breaks separate the five paragraphs. They are removed before comparing, so the 917
    // characters are text and spaces only.
    EXPECT_EQ(shown.count(QLatin1Char('\n')), 4) << "a line break after each paragraph but the last";
    shown.remove(QLatin1Char('\n'));
    EXPECT_EQ(shown.size(), 917);
    EXPECT_EQ(shown, ExpectedHelpText());

    // Each paragraph starts a line of its own, and wraps at the box's width.
    const QTextDocument* document = text->document();
    ASSERT_EQ(document->blockCount(), 5);
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        // Each block starts with exactly two spaces, not three, so the previous paragraph's
        // trailing spaces did not spill onto the next block.
        EXPECT_TRUE(block.text().startsWith(QStringLiteral("  ")));
        EXPECT_FALSE(block.text().startsWith(QStringLiteral("   ")));
    }
    const QTextBlock first = document->firstBlock();
    // Asking for the bounding rectangle forces the layout, so lineCount reflects wrapping at the
    // box's width.
    document->documentLayout()->blockBoundingRect(first); // lays the paragraph out at the box's width
    EXPECT_GE(first.layout()->lineCount(), 2);
    EXPECT_EQ(text->geometry(), QRect(40, 41, 312, 149));
    EXPECT_EQ(text->font().family(), QStringLiteral("Verdana"));
    EXPECT_EQ(text->font().pointSize(), 9);
    EXPECT_TRUE(text->font().bold());
    EXPECT_EQ(help->titleButton()->caption(), QStringLiteral("Orbivane - Aide"));
    EXPECT_EQ(help->closeButton()->caption(), QStringLiteral("x"));
}

TEST_F(FenAideTest, TheTextIsReadOnlyAndScrollsWithTheKeyboard)
{
    startWithWindows();
    FenAide* help = open<FenAide>(SecondaryWindow::Help);
    ASSERT_NE(help, nullptr);
    QPlainTextEdit* text = help->text1();
    const QString before = text->toPlainText();
    // Typing and Delete must leave the read-only text unchanged.
    QTest::keyClicks(text, QStringLiteral("abc"));
    QTest::keyClick(text, Qt::Key_Delete);
    EXPECT_EQ(text->toPlainText(), before);

    const QScrollBar* bar = text->verticalScrollBar();
    // Scrolling needs the text to be taller than the box. The test expects Up then Home to bring
    // the bar back to 0.
    ASSERT_GT(bar->maximum(), 0) << "longer than the box";
    EXPECT_EQ(bar->value(), 0);
    QTest::keyClick(text, Qt::Key_PageDown);
    EXPECT_GT(bar->value(), 0);
    QTest::keyClick(text, Qt::Key_Up);
    QTest::keyClick(text, Qt::Key_Home);
    EXPECT_EQ(bar->value(), 0);
}

} // namespace
} // namespace orbivane
