// The game under an English system: every text of every window in English, each fitting its
// control, and French back once the translation is removed.
#include "tests/windows/SecondaryWindowFixture.h"
#include "translations/Translations.h"
#include "mainwindow/MazeCodeMessages.h"
#include "windows/Apropos.h"
#include "windows/FenAide.h"
#include "windows/FenParam.h"
#include "windows/MazeCodeWindow.h"
#include "windows/RecordsWindow.h"

#include "panel/ZibPanel.h"

#include <QAbstractButton>
#include <QFile>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSet>
#include <QTranslator>
#include <QTreeWidget>
#include <QXmlStreamReader>

namespace orbivane {
namespace {

// The French texts the English translation changes: none of them may show.
QSet<QString> frenchSources()
{
    QFile file(QStringLiteral(ORBIVANE_TS_FILE));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QSet<QString> sources;
    QString source;
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement())
            continue;
        if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation") && xml.readElementText() != source)
            sources.insert(source.trimmed());
    }
    return sources;
}

// A shown text without the menu's mark of the chosen item.
QString shownText(QString text)
{
    text.remove(QStringLiteral(" «"));
    return text.trimmed();
}

class EnglishTest : public testing_support::SecondaryWindowFixture {
protected:
    void SetUp() override
    {
        SecondaryWindowFixture::SetUp();
        // Base SetUp runs first, then "en-GB" must resolve to "en" and the British English
        // translations must load onto the application, so every window built afterwards in the
        // test reads the translated texts.
        ASSERT_EQ(GameLanguage({QStringLiteral("en-GB")}), QStringLiteral("en"));
        ASSERT_TRUE(LoadGameTranslations(*qApp, QLocale(QLocale::English, QLocale::UnitedKingdom)));
    }

    // Translators are removed before the base TearDown. Without this they would stay installed on
    // the application into the next test.
    void TearDown() override
    {
        // Every translator the test installed goes, so the next test reads French again.
        for (QTranslator* t : qApp->findChildren<QTranslator*>())
            QCoreApplication::removeTranslator(t), delete t;
        SecondaryWindowFixture::TearDown();
    }

    // Every text a widget and its children show or give a screen reader.
    static QStringList textsOf(const QWidget& root)
    {
        // The root comes first, then all its descendants, since findChildren searches recursively
        // by default.
        QStringList texts;
        QList<const QWidget*> widgets{&root};
        for (const QWidget* w : root.findChildren<QWidget*>())
            widgets.append(w);
        for (const QWidget* w : widgets) {
            // Window title, tool tip and accessible name are gathered for every widget, whatever
            // its type, and even when empty.
            texts << w->windowTitle() << w->toolTip() << w->accessibleName();
            if (const auto* b = qobject_cast<const ZibBttn*>(w))
                texts << b->caption();
            if (const auto* p = qobject_cast<const zibpanel::ZibPanel*>(w))
                texts << p->caption();
            if (const auto* l = qobject_cast<const QLabel*>(w))
                texts << l->text();
            // Text-box content is split into lines so each paragraph is compared to the French
            // sources on its own.
            if (const auto* e = qobject_cast<const QPlainTextEdit*>(w))
                texts << e->toPlainText().split(QLatin1Char('\n'));
            if (const auto* t = qobject_cast<const QTreeWidget*>(w))
                for (int i = 0; i < t->columnCount(); ++i)
                    texts << t->headerItem()->text(i);
        }
        return texts;
    }

    void expectEnglish(const QWidget& root, const char* where) const
    {
        // Only an exact match after shownText counts as French. A French phrase inside a longer
        // English text is not caught by this check.
        for (const QString& text : textsOf(root))
            EXPECT_FALSE(french_.contains(shownText(text))) << where << ": \"" << text.toStdString() << "\" is French";
    }

    // Each caption of a gradient or menu button, and each label, within its control.
    static void expectCaptionsFit(const QWidget& root, const char* where)
    {
        // Picture-look buttons and empty captions are skipped. The caption's width in the button's
        // own font must fit the whole button width, with no margin allowed.
        for (const ZibBttn* b : root.findChildren<ZibBttn*>()) {
            if (b->caption().isEmpty() || b->look() == ZibBttn::Look::Picture)
                continue;
            const int needed = QFontMetrics(b->font()).horizontalAdvance(b->caption());
            EXPECT_LE(needed, b->width()) << where << ": \"" << b->caption().toStdString() << "\" overflows "
                                          << b->objectName().toStdString();
        }
        for (const QLabel* l : root.findChildren<QLabel*>()) {
            // Word-wrapped labels are skipped because they break onto more lines instead of
            // overflowing sideways.
            if (l->text().isEmpty() || l->wordWrap())
                continue;
            EXPECT_LE(QFontMetrics(l->font()).horizontalAdvance(l->text()), l->width())
                << where << ": \"" << l->text().toStdString() << "\" overflows " << l->objectName().toStdString();
        }
    }

    // Set once per fixture instance, so each test reads the translation file again.
    QSet<QString> french_ = frenchSources();
};

TEST_F(EnglishTest, TheMainWindowAndItsMenusAreEnglishAndFitInBothSizes)
{
    // An empty set would let every expectEnglish check pass without testing anything.
    ASSERT_FALSE(french_.isEmpty());
    FenPrin& w = startWithWindows();
    // The checks run once at each of the two window sizes, toggling the size after each pass.
    for (int size = 0; size < 2; ++size) {
        expectEnglish(w, "main window");
        expectCaptionsFit(w, "main window");
        w.ToggleWindowSize();
    }
    EXPECT_EQ(c().CmdNouveau->accessibleName(), QStringLiteral("Draw a new maze"));
    // Either English style name is accepted for the first style item's caption.
    EXPECT_TRUE(c().CmdStyleItem[0]->caption().startsWith(QStringLiteral("Honeycomb")) ||
                c().CmdStyleItem[0]->caption().startsWith(QStringLiteral("Classic")));
}

TEST_F(EnglishTest, EverySecondaryWindowIsEnglishAndFits)
{
    startWithWindows();
    for (const SecondaryWindow which : {SecondaryWindow::Parameters, SecondaryWindow::Help, SecondaryWindow::About,
                                        SecondaryWindow::Records, SecondaryWindow::MazeCode}) {
        // The main window is reactivated and events are processed before each open, so each
        // secondary window opens from the same state.
        window->activateWindow();
        QCoreApplication::processEvents();
        FramedWindow* opened = open<FramedWindow>(which);
        ASSERT_NE(opened, nullptr);
        const std::string name = opened->objectName().toStdString();
        expectEnglish(*opened, name.c_str());
        expectCaptionsFit(*opened, name.c_str());
        opened->close();
        // Delivering deferred deletes destroys the closed window now, before the next one opens.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(EnglishTest, ThePlayersLayerSpeaksEnglish)
{
    startWithWindows();
    const LayerPicture layer = window->mazeView().layerPicture();
    EXPECT_FALSE(layer.code.isEmpty());
    // translate looks in the installed translators under the "PlayerLayer" context and returns the
    // English text.
    EXPECT_EQ(QCoreApplication::translate("PlayerLayer", "Temps %1"), QStringLiteral("Time %1"));
    EXPECT_EQ(QCoreApplication::translate("PlayerLayer", "Bravo !"), QStringLiteral("Well done!"));
}

TEST_F(EnglishTest, TextsBuiltFromStyleNamesUseTheEnglishNames)
{
    // "x" is not a readable maze code, so the problem text names the styles; both must appear in
    // English and none in French.
    const QString why = MazeCodeProblemText(ReadMazeCode(QStringLiteral("x")));
    EXPECT_TRUE(why.contains(QStringLiteral("Classic")) && why.contains(QStringLiteral("Honeycomb"))) << why.toStdString();
    EXPECT_FALSE(why.contains(QStringLiteral("Classique"))) << why.toStdString();

    // The record is written before the windows start, so the Records window lists it. Its 'N'
    // style must show as "Honeycomb" in column 0.
    RecordStore(*store).write({'N', 15, 10}, {61250, 40, 38, "2026-12-13"});
    startWithWindows();
    auto* records = open<RecordsWindow>(SecondaryWindow::Records);
    ASSERT_NE(records, nullptr);
    ASSERT_EQ(records->list()->topLevelItemCount(), 1);
    EXPECT_EQ(records->list()->topLevelItem(0)->text(0), QStringLiteral("Honeycomb"));
}

TEST_F(EnglishTest, RemovingTheTranslationBringsTheFrenchBack)
{
    // The translators are removed before start(), so the main window is built from the
    // untranslated French texts.
    for (QTranslator* t : qApp->findChildren<QTranslator*>())
        QCoreApplication::removeTranslator(t), delete t;
    start();
    EXPECT_EQ(c().CmdNouveau->accessibleName(), QStringLiteral("Dessiner un nouveau labyrinthe"));
    EXPECT_EQ(c().CmdFerMnu->caption(), QStringLiteral("Fermer le menu"));
}

} // namespace
} // namespace orbivane
