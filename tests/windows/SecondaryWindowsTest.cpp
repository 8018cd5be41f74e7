/*
 * Runs the same checks on every secondary window, each described by a WindowCase: its size,
 * caption, closing button, probe pixels, highlighted buttons and text area. EachWindow gives seven
 * interface colours distinct values before each test, opens the window by its own command, and
 * checks it from several sides. The window must be modal and centred, with each part painted in
 * its role's colour. It must block all input to the main window, including assistive actions. Tab
 * must reach every control, screen readers must find every control named, a closed window must be
 * rebuilt on the next opening, it must move by its title, and it must follow the tooltip switch.
 */
#include "tests/support/AccessibleTree.h"
#include "tests/support/CaseNames.h"
#include "tests/windows/SecondaryWindowFixture.h"
#include "widgets/FramedWindow.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QCursor>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>

#include <functional>
#include <ostream>
#include <set>
#include <vector>

namespace orbivane {
namespace {

using testing_support::CountOf;
using testing_support::Near;
using testing_support::SecondaryWindowFixture;
using testing_support::Shown;

// A pixel of the window that shows one interface colour, on a part that has that role.
struct Probe {
    // at is in the window's own coordinates, as its grab() image has them; part names the piece in
    // a failure message.
    QPoint at;
    InterfaceColour colour;
    const char* part;
};

struct WindowCase {
    SecondaryWindow which;
    const char* name;
    QSize size;
    const char* caption; // the window caption; null when the window has none of its own
    const char* closer;  // the button that closes it
    std::vector<Probe> probes;
    std::vector<const char*> lit; // the buttons highlighted in ButtonLight
    QRect textArea;               // where its labels or text show in OtherText

    friend void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }
};

using enum InterfaceColour;

// These are probe points on the seven frame shapes, from the window's height and width. For a
// height of 240 and the default width, inner is 157, lower is 41 + 79 + 2 = 122 and right is 353.
const std::vector<Probe> SevenPieceFrame(int height, int width = 392)
{
    const int inner = height - 83;
    const int lower = 41 + (inner + 1) / 2 + 2;
    const int right = width - 39;
    return {
        {{1, 30}, GradEnd, "Forme1 left"},        {{width - 2, 30}, GradStart, "Forme1 right"},
        {{1, 50}, GradStart, "Forme2"},           {{1, lower}, GradEnd, "Forme3"},
        {{right, 50}, GradStart, "Forme4"},       {{right, lower}, GradEnd, "Forme5"},
        {{1, height - 40}, GradStart, "Forme6"},  {{1, height - 10}, GradEnd, "Forme7"},
    };
}

// This appends b to a copy of a, so a window's own probes and its frame probes form one list.
std::vector<Probe> Joined(std::vector<Probe> a, const std::vector<Probe>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// There is one case per SecondaryWindow. About lists its frame probes directly, and its empty
// QRect() is invalid, so its OtherText count is skipped.
const std::vector<WindowCase> Windows{
    {SecondaryWindow::Parameters, "Parameters", {392, 240}, "Paramètres du labyrinthe", "CmdCancel",
     Joined({{{1, 10}, GradStart, "title left"},
             {{390, 10}, GradEnd, "title right"},
             {{43, 180}, GradEnd, "FondParam left"},
             {{348, 180}, GradStart, "FondParam right"}},
            SevenPieceFrame(240)),
     {"CmdDeplaceFen", "CmdOK", "CmdDefaults", "CmdCancel"},
     QRect(44, 55, 150, 90)},
    {SecondaryWindow::Help, "Help", {392, 232}, nullptr, "CmdFermer",
     Joined({{{1, 10}, GradStart, "title left"},
             {{370, 10}, GradEnd, "title right"},
             {{372, 10}, GradStart, "x left"},
             {{391, 10}, GradEnd, "x right"},
             {{47, 50}, DisplayBack, "Text1"}},
            SevenPieceFrame(232)),
     {"CmdDeplaceFen", "CmdFermer"},
     QRect(40, 41, 290, 149)},
    {SecondaryWindow::About, "About", {356, 237}, "A propos...", "CmdFermer",
     {{{1, 10}, GradStart, "title left"},
      {{334, 10}, GradEnd, "title right"},
      {{336, 10}, GradStart, "x left"},
      {{355, 10}, GradEnd, "x right"},
      {{1, 207}, GradStart, "CmdSite left"},
      {{354, 207}, GradEnd, "CmdSite right"},
      {{1, 30}, GradEnd, "Forme1"},
      {{1, 60}, GradStart, "Forme2"},
      {{1, 225}, GradEnd, "Forme3"},
      {{317, 60}, GradStart, "Forme4"},
      {{1, 150}, GradEnd, "Forme5"},
      {{317, 150}, GradEnd, "Forme6"},
      {{100, 100}, DisplayBack, "Image1"}},
     {"CmdDeplaceFen", "CmdFermer", "CmdSite"},
     QRect()},
    {SecondaryWindow::Records, "Records", {560, 300}, "Meilleurs résultats", "CmdFermer",
     Joined({{{1, 10}, GradStart, "title left"},
             {{538, 10}, GradEnd, "title right"},
             {{540, 10}, GradStart, "x left"},
             {{559, 10}, GradEnd, "x right"},
             {{43, 240}, GradEnd, "FondRecords left"},
             {{516, 240}, GradStart, "FondRecords right"}},
            SevenPieceFrame(300, 560)),
     {"CmdDeplaceFen", "CmdFermer", "CmdEffacer"},
     QRect(48, 49, 464, 171)},
    {SecondaryWindow::MazeCode, "MazeCode", {400, 210}, "Code d'un labyrinthe", "CmdAnnuler",
     Joined({{{1, 10}, GradStart, "title left"},
             {{378, 10}, GradEnd, "title right"},
             {{380, 10}, GradStart, "x left"},
             {{399, 10}, GradEnd, "x right"},
             {{43, 100}, GradEnd, "FondCode left"},
             {{356, 100}, GradStart, "FondCode right"}},
            SevenPieceFrame(210, 400)),
     {"CmdDeplaceFen", "CmdFermer", "CmdAnnuler"},
     QRect(50, 51, 140, 16)},
};

class EachWindow : public SecondaryWindowFixture, public testing::WithParamInterface<WindowCase> {
protected:
    // The colours are set after the base SetUp creates the store and before any test starts the
    // windows, so each window can be checked against them.
    void SetUp() override
    {
        SecondaryWindowFixture::SetUp();
        const std::array<std::pair<Setting, std::uint32_t>, 7> colours{{
            {Setting::GradStart, 0x0000FF},   // red
            {Setting::GradEnd, 0xFF0000},     // blue
            {Setting::ButtonText, 0x00FFFF},  // yellow
            {Setting::ButtonLight, 0xFF00FF}, // magenta
            {Setting::OtherText, 0x00FF00},   // green
            {Setting::WindowBack, 0x000080},  // dark red
            {Setting::DisplayBack, 0x808080}, // grey
        }};
        for (const auto& [setting, colour] : colours)
            store->setColour(setting, colour);
    }

    FramedWindow* openIt() const { return open<FramedWindow>(GetParam().which); }

    // A mouse move straight to the widget: the offscreen platform hands a moved cursor to
    // the main window beneath, which the modal window blocks.
    static void moveOver(QWidget* widget, QPoint at, Qt::MouseButtons held = Qt::NoButton)
    {
        // The local position is the given point and the global one is mapped from the widget; the
        // held buttons let a drag be simulated.
        QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(widget->mapToGlobal(at)), Qt::NoButton, held,
                         Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    }
    // This converts the general settings' colour for a role through Shown, as it should appear on
    // screen.
    QColor shown(InterfaceColour colour) const { return Shown(general.colour(colour)); }
};

TEST_P(EachWindow, OpensModalAndCentredOnTheMainWindowInTheColoursOfItsRoles)
{
    const WindowCase& k = GetParam();
    startWithWindows();
    FramedWindow* w = openIt();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->size(), k.size);
    // The window is centred on the main window: for Parameters the offset is (main width - 392) /
    // 2 by (main height - 240) / 2, with integer division.
    EXPECT_EQ(w->pos(), window->pos() + QPoint((window->width() - k.size.width()) / 2, (window->height() - k.size.height()) / 2));
    EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(w->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(QApplication::activeModalWidget(), w);
    EXPECT_EQ(w->parentWidget(), window.get()) << "the main window's dialog, out of the task bar";
    if (k.caption) {
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(k.caption));
    }

    const QImage shot = w->grab().toImage();
    for (const Probe& p : k.probes)
        EXPECT_TRUE(Near(shot.pixelColor(p.at), shown(p.colour)))
            << p.part << " at (" << p.at.x() << ", " << p.at.y() << ") shows " << shot.pixelColor(p.at).name().toStdString();
    const QRect title = w->titleButton()->geometry();
    // More than ten pixels of the title rectangle must show exactly the ButtonText colour.
    EXPECT_GT(CountOf(shot, shown(ButtonText), title), 10) << "the title in ButtonText";
    if (k.textArea.isValid()) {
        EXPECT_GT(CountOf(shot, shown(OtherText), k.textArea), 50) << "labels or text in OtherText";
    }
    EXPECT_EQ(w->palette().color(QPalette::Window), shown(WindowBack));

    // An enter event makes the title draw as if the mouse were over it, without moving the cursor.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(w->titleButton()->mapToGlobal(QPoint(5, 5))));
    QApplication::sendEvent(w->titleButton(), &enter);
    EXPECT_GT(CountOf(w->grab().toImage(), shown(ButtonLight), title), 10) << "the title under the mouse in ButtonLight";
    for (const char* name : k.lit) {
        const auto* b = w->findChild<ZibBttn*>(QString::fromLatin1(name));
        ASSERT_NE(b, nullptr) << name;
        // The highlight of every listed button must hold the ButtonLight value itself, not only
        // the one on the title.
        EXPECT_EQ(b->highlightColor(), general.colour(ButtonLight)) << name;
    }
}

TEST_P(EachWindow, TheMainWindowTakesNoInputWhileItIsOpen)
{
    startWithWindows();
    ASSERT_NE(openIt(), nullptr);
    // Seed and trail are taken before the keys and the click, so any change shows that the main
    // window took input.
    const std::string seed = maze().Seed;
    const ByteGrid trail = walk().Trail;
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Up, Qt::Key_Left})
        QTest::keyClick(window->windowHandle(), key);
    // The click lands 20 by 16 inside CmdNouveau, mapped into the main window and sent to its
    // window handle.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, c().CmdNouveau->mapTo(window.get(), QPoint(20, 16)));
    EXPECT_EQ(maze().Seed, seed) << "no new maze";
    EXPECT_EQ(walk().Trail, trail) << "no step taken";
    EXPECT_EQ(run().phase(), Phase::Finished);

    // Nor from assistive tools, which press controls directly.
    for (ZibBttn* b : {c().CmdNouveau, c().CmdFermer})
        QAccessible::queryAccessibleInterface(b)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(maze().Seed, seed) << "no new maze";
    EXPECT_FALSE(run().closing()) << "the program did not close";
    const int depth = c().VScroll1->value();
    // A value set through accessibility must move neither the depth slider nor PerspectiveValue.
    QAccessible::queryAccessibleInterface(c().VScroll1)->valueInterface()->setCurrentValue(depth + 5);
    EXPECT_EQ(c().VScroll1->value(), depth) << "nor the depth";
    EXPECT_EQ(settings().PerspectiveValue, depth);
}

// The controls a keyboard user must be able to reach in a window.
std::set<QWidget*> keyboardControls(QWidget& w)
{
    std::set<QWidget*> controls;
    for (QWidget* child : w.findChildren<QWidget*>()) {
        if (!child->isVisible() || !child->isEnabled())
            continue;
        auto* b = qobject_cast<ZibBttn*>(child);
        // Decorative frame pieces and the title button that moves the window are not counted as
        // controls a keyboard user needs.
        const bool button = b && !b->decorative() && !b->movesWindow();
        // A text's or a list's own scroll bars follow its keys, not Tab.
        const bool slider = qobject_cast<QAbstractSlider*>(child) && child->focusPolicy() != Qt::NoFocus;
        if (button || slider || qobject_cast<QLineEdit*>(child) || qobject_cast<QAbstractItemView*>(child))
            controls.insert(child);
    }
    return controls;
}

TEST_P(EachWindow, TabReachesEveryControlAndEscClosesIt)
{
    startWithWindows();
    FramedWindow* w = openIt();
    ASSERT_NE(w, nullptr);
    QApplication::setActiveWindow(w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    const std::set<QWidget*> wanted = keyboardControls(*w);
    ASSERT_FALSE(wanted.empty());
    std::set<QWidget*> reached;
    // Tab is pressed 2n + 2 times for n wanted controls, enough to go round the focus chain at
    // least twice; every focused widget is recorded.
    for (std::size_t i = 0; i < 2 * wanted.size() + 2; ++i) {
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        reached.insert(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    for (QWidget* control : wanted)
        EXPECT_EQ(reached.count(control), 1U) << control->objectName().toStdString() << " is never reached";

    const QPointer<QWidget> alive(w);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(destroyed(alive));
    // Once the window is gone, the keys must go back to the maze view.
    EXPECT_EQ(window->focusWidget(), &window->mazeView()) << "the maze takes the keys back";
}

TEST_P(EachWindow, ScreenReadersFindAModalDialogWithEveryControlNamed)
{
    startWithWindows();
    FramedWindow* w = openIt();
    ASSERT_NE(w, nullptr);
    QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(w);
    EXPECT_EQ(dialog->role(), QAccessible::Dialog);
    EXPECT_EQ(dialog->text(QAccessible::Name), w->windowTitle());
    EXPECT_FALSE(w->windowTitle().isEmpty());
    EXPECT_TRUE(dialog->state().modal);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(w->titleButton())->text(QAccessible::Name), w->titleButton()->caption())
        << "the title bar reads as the title";

    const std::set<QAccessible::Role> controls{QAccessible::Button, QAccessible::MenuItem, QAccessible::Slider,
                                               QAccessible::ScrollBar, QAccessible::Pane, QAccessible::EditableText};
    testing_support::ForEachAccessibleNode(dialog, [&](QAccessibleInterface* node) {
        const std::string name = node->object() ? node->object()->objectName().toStdString() : std::string("?");
        EXPECT_NE(node->role(), QAccessible::Window) << name;
        EXPECT_NE(node->role(), QAccessible::Border) << name;
        const auto* piece = qobject_cast<const ZibBttn*>(node->object());
        // Frame pieces must be left out of the accessibility tree.
        EXPECT_FALSE(piece && piece->decorative()) << name << " is a piece of the frame in the tree";
        // Only nodes with a control role must carry a name; other nodes may be unnamed.
        if (controls.count(node->role())) {
            EXPECT_FALSE(node->text(QAccessible::Name).isEmpty()) << name << " has no name";
        }
    });
}

TEST_P(EachWindow, ClosingDestroysItAndTheNextOpeningBuildsItAfresh)
{
    startWithWindows();
    FramedWindow* first = openIt();
    ASSERT_NE(first, nullptr);
    const QPointer<QWidget> alive(first);
    // The button that closes the window is found by its object name, which differs between
    // windows.
    auto* closer = first->findChild<ZibBttn*>(QString::fromLatin1(GetParam().closer));
    ASSERT_NE(closer, nullptr);
    QTest::mouseClick(closer, Qt::LeftButton);
    EXPECT_TRUE(destroyed(alive));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The second opening must give a fresh window that is shown, since the first has already been
    // deleted.
    FramedWindow* second = openIt();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->isVisible());
}

TEST_P(EachWindow, MovesByItsTitleButton)
{
    startWithWindows();
    FramedWindow* w = openIt();
    ASSERT_NE(w, nullptr);
    ZibBttn* title = w->titleButton();
    const QPoint grip(60, 10);
    const QPoint before = w->pos();
    QCursor::setPos(title->mapToGlobal(grip));
    // A right-button press grips the title at (60, 10).
    QTest::mousePress(title, Qt::RightButton, {}, grip); // any button moves it
    QCursor::setPos(title->mapToGlobal(grip) + QPoint(30, 20));
    // The move goes through moveOver because the offscreen platform would hand a cursor move to
    // the blocked main window; the window must follow by the same 30 by 20.
    moveOver(title, grip + QPoint(30, 20), Qt::RightButton);
    EXPECT_EQ(w->pos(), before + QPoint(30, 20));
    QTest::mouseRelease(title, Qt::RightButton, {}, grip + QPoint(30, 20));
}

TEST_P(EachWindow, TooltipsFollowTheSwitch)
{
    startWithWindows();
    FramedWindow* w = openIt();
    ASSERT_NE(w, nullptr);
    std::vector<std::pair<ZibBttn*, QString>> tips{{w->titleButton(), QStringLiteral("Déplacement de la fenêtre")}};
    if (auto* close = w->findChild<ZibBttn*>(QStringLiteral("CmdFermer")))
        tips.emplace_back(close, QStringLiteral("Fermer"));
    for (const auto& [button, text] : tips) {
        // The tooltip is set when the mouse moves over the button, so each check comes right after
        // a move.
        moveOver(button, QPoint(5, 5));
        EXPECT_EQ(button->toolTip(), text);
    }
    // With the switch off, the next move over each button must clear its tooltip.
    general.TooltipsOn = false;
    for (const auto& [button, text] : tips) {
        moveOver(button, QPoint(6, 6));
        EXPECT_EQ(button->toolTip(), QString()) << text.toStdString();
    }
}

// ValuesIn makes one instance of every EachWindow test for each window case, named by its name.
INSTANTIATE_TEST_SUITE_P(Windows, EachWindow, testing::ValuesIn(Windows), testing_support::PrintedCaseName());

} // namespace
} // namespace orbivane
