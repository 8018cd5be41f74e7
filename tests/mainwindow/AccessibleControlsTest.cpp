/*
 * Checks, through Qt's accessibility layer, what a screen reader gets from the main window. It
 * checks names and roles of the buttons, menu items and depth bar, the checked state of marked
 * menu choices, the press action on enabled and disabled buttons, a walk over the whole accessible
 * tree with the menus open, and the maze picture's description changing after a step. Each test
 * first calls the fixture's start() and then reads controls through c(). The static helpers all go
 * through the interface that Qt returns for a widget.
 */
#include "game/MazeCodeText.h"
#include "tests/support/AccessibleTree.h"
#include "tests/support/HeardEvents.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/RouteKeys.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QTest>

#include <functional>
#include <set>
#include <vector>

namespace orbivane {
namespace {

class AccessibleControlsTest : public testing_support::MainWindowFixture {
protected:
    // The other helpers call through this interface directly, so each control they are given must
    // have one.
    static QAccessibleInterface* of(QWidget* control) { return QAccessible::queryAccessibleInterface(control); }
    static QString name(QWidget* control) { return of(control)->text(QAccessible::Name); }
    static QAccessible::Role role(QWidget* control) { return of(control)->role(); }
    // This presses through the action interface, the route an assistive tool takes, instead of
    // sending a mouse click.
    static void press(QWidget* control) { of(control)->actionInterface()->doAction(QAccessibleActionInterface::pressAction()); }
};

TEST_F(AccessibleControlsTest, EveryControlHasANameAndItsRole)
{
    start();
    // tooltips() pairs each button with its tooltip text. The name must match that text whether
    // tooltips are switched on or not.
    for (const auto& [button, tooltip] : c().tooltips()) {
        SCOPED_TRACE(button->objectName().toStdString());
        EXPECT_EQ(role(button), QAccessible::Button);
        // The title-bar button is the one exception: it is named after the program, and its
        // tooltip becomes its description.
        if (button == c().CmdDeplaceFen) {
            EXPECT_EQ(name(button), QStringLiteral("Orbivane")) << "the title bar reads as the title";
            EXPECT_EQ(of(button)->text(QAccessible::Description), tooltip);
            continue;
        }
        EXPECT_EQ(name(button), tooltip) << "named by its tooltip, shown or not";
    }
    for (ZibBttn* item : c().menuItems()) {
        SCOPED_TRACE(item->objectName().toStdString());
        EXPECT_EQ(role(item), QAccessible::MenuItem);
        EXPECT_FALSE(name(item).isEmpty());
        // The caption may end with the choice mark, so the name only has to be its start.
        EXPECT_TRUE(item->caption().startsWith(name(item))) << "named by its caption";
    }
    EXPECT_EQ(role(c().VScroll1), QAccessible::ScrollBar);
    EXPECT_EQ(name(c().VScroll1), QStringLiteral("profondeur de champ"));
    QAccessibleInterface* main = of(window.get());
    EXPECT_EQ(main->role(), QAccessible::Window);
    EXPECT_EQ(main->text(QAccessible::Name), QStringLiteral("Orbivane"));
    // The decorative shapes must be hidden from assistive tools: marked invisible and given no
    // index among the window's children.
    for (ZibBttn* piece : {c().Forme1, c().Forme3, c().Forme4, c().Forme5, c().Forme6, c().Forme7}) {
        SCOPED_TRACE(piece->objectName().toStdString());
        EXPECT_TRUE(of(piece)->state().invisible);
        EXPECT_EQ(main->indexOfChild(of(piece)), -1) << "a decoration is no child of the window";
    }
    for (int i = 0; i < main->childCount(); ++i)
        EXPECT_NE(main->child(i)->role(), QAccessible::Border);
}

TEST_F(AccessibleControlsTest, TheMarkedChoiceIsReadAsCheckedWithoutItsMark)
{
    start(); // the classic style is the first run's choice
    // Item 1 is the classic style and item 0 the honeycomb. The checked state comes from the mark,
    // but the name leaves the mark out.
    ZibBttn* classic = c().CmdStyleItem[1];
    ZibBttn* honeycomb = c().CmdStyleItem[0];
    EXPECT_EQ(name(classic), QStringLiteral("Classique"));
    EXPECT_TRUE(of(classic)->state().checked);
    EXPECT_EQ(name(honeycomb), QStringLiteral("Nid d'abeilles"));
    EXPECT_FALSE(of(honeycomb)->state().checked);
    EXPECT_EQ(name(c().CmdBulAide), QStringLiteral("Affichage des info-bulles"));
    EXPECT_TRUE(of(c().CmdBulAide)->state().checked);
}

TEST_F(AccessibleControlsTest, PressingAButtonClicksItUnlessItIsDisabled)
{
    start();
    press(c().CmdStyle);
    EXPECT_TRUE(c().PopUpStyle->isVisible());
    // Pressing another button also closes the open style menu.
    press(c().CmdSolution);
    EXPECT_TRUE(run().solutionShown());
    EXPECT_FALSE(c().PopUpStyle->isVisible());

    // A new run disables erase. Pressing erase would otherwise close the style menu, so the menu
    // staying open shows the press was ignored.
    press(c().CmdNouveau); // a run: erase is disabled
    press(c().CmdStyle);
    press(c().CmdEffacer);
    EXPECT_TRUE(c().PopUpStyle->isVisible()) << "the disabled erase did nothing";
}

TEST_F(AccessibleControlsTest, TheWholeWindowNamesEveryControlAndHasNoOtherWindowInside)
{
    start();
    // The three menus are shown so that their items join the tree being walked.
    for (QWidget* menu : {static_cast<QWidget*>(c().PopUpStyle), static_cast<QWidget*>(c().PopUpCoulLab),
                          static_cast<QWidget*>(c().PopUpInfos)})
        menu->show();
    // Nodes with any of these roles must have a non-empty name. Nodes with other roles are only
    // counted.
    const std::set<QAccessible::Role> controls{QAccessible::Button, QAccessible::MenuItem, QAccessible::Slider,
                                               QAccessible::ScrollBar, QAccessible::Pane, QAccessible::PopupMenu,
                                               QAccessible::Graphic};
    int nodes = 0;
    QAccessibleInterface* main = of(window.get());
    testing_support::ForEachAccessibleNode(main, [&](QAccessibleInterface* node) {
        ++nodes;
        const std::string name = node->object() ? node->object()->objectName().toStdString() : std::string("?");
        if (node != main) {
            EXPECT_NE(node->role(), QAccessible::Window) << name;
        }
        if (controls.count(node->role())) {
            EXPECT_FALSE(node->text(QAccessible::Name).isEmpty()) << name << " has no name";
        }
    });
    // The lower bound catches a walk that reached only part of the window.
    EXPECT_GT(nodes, 40);
}

TEST_F(AccessibleControlsTest, TheMazeIsANamedPictureWhoseDescriptionFollowsEachStep)
{
    start(); // classic, the first run's style
    QWidget* maze = &window->mazeView();
    EXPECT_EQ(role(maze), QAccessible::Graphic);
    EXPECT_EQ(name(maze), QStringLiteral("Labyrinthe"));
    const QString before = of(maze)->text(QAccessible::Description);
    // Built from the maze's own size, for example "Classique, 10 × 8 cases." for 10 columns and 8
    // rows.
    const QString grid = QStringLiteral("Classique, %1 × %2 cases.").arg(this->maze().Dims.Cols).arg(this->maze().Dims.Rows);
    EXPECT_TRUE(before.startsWith(grid)) << before.toStdString();
    EXPECT_TRUE(before.contains(QStringLiteral("Sortie : "))) << before.toStdString();
    EXPECT_TRUE(before.contains(QString::fromStdString(MazeCodeText(*window->mazeView().session().code()))))
        << "the code on the plate is read too";

    // The false argument asks for classic-style keys, and only the first key of the route is used.
    const auto keys = testing_support::routeKeys(this->maze(), false);
    ASSERT_FALSE(keys.empty());
    // The listener is created before the key so that it catches the change event. Where it cannot
    // listen, only the text change is checked.
    HeardEvents heard;
    QTest::keyClick(window.get(), keys.front());
    const QString after = of(maze)->text(QAccessible::Description);
    EXPECT_NE(after, before) << "a step changes it";
    if (heard.listening()) {
        EXPECT_GE(heard.count(maze, QAccessible::DescriptionChanged), 1) << "a step is heard";
    }
}

} // namespace
} // namespace orbivane
