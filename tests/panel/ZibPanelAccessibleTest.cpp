// What a screen reader is told of a panel: its role, name, description and disabled state
// through Qt's accessibility interfaces, and the events that tell it of a change.
#include "tests/support/HeardEvents.h"
#include "panel/ZibPanel.h"
#include "panel/ZibPanelHost.h"
#include "tests/panel/TipKeepingHost.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>

#include <functional>
#include <optional>
#include <vector>

namespace zibpanel {
namespace {

// A host's own panel class, with a meta-object of its own as Designer's promoted widgets have.
class CommandColumn final : public ZibPanel {
    Q_OBJECT
public:
    using ZibPanel::ZibPanel;
};

// Asks Qt anew on each call rather than keeping an interface, so a state change made between two
// calls shows in the second answer.
QAccessibleInterface* of(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// Tests that depend on heard events skip rather than fail when HeardEvents could not switch
// listening on. The bare if lets GTEST_SKIP return from the test only in that case.
#define SKIP_UNLESS_LISTENING(heard) \
    if (!(heard).listening())        \
    GTEST_SKIP() << "Qt's accessibility cannot be switched on without Qt's private headers (qt6-base-private-dev)"

// A panel with a host on a window, as the game places its panels.
struct Scene {
    // The host is declared before the window, so it is destroyed after it. The panel, made on the
    // window, holds a pointer to this host and goes away with the window.
    TipKeepingHost host;
    QWidget window;
    ZibPanel* panel = new ZibPanel(&window, &host);
};

// Mixing Scene into the fixture gives each test its own host, window and panel.
struct AccessibleTest : testing::Test, Scene {};

TEST_F(AccessibleTest, APaneUnlessItsHostMakesItAPopUpMenu)
{
    // A panel made with no host must still answer with the panel's interface and report Pane.
    ZibPanel alone;
    EXPECT_EQ(of(&alone)->role(), QAccessible::Pane) << "no host";
    EXPECT_EQ(of(panel)->role(), QAccessible::Pane);
    panel->setPopupMenu(true);
    EXPECT_EQ(of(panel)->role(), QAccessible::PopupMenu) << "asked each time, not kept from the first answer";

    // Created with new on the window, which deletes it at the end of the test.
    auto* column = new CommandColumn(&window, &host);
    column->setPopupMenu(true);
    EXPECT_EQ(of(column)->role(), QAccessible::PopupMenu) << "a subclass with its own meta-object";
    auto* label = new QLabel(QStringLiteral("Niveau"), panel);
    EXPECT_EQ(of(label)->role(), QAccessible::StaticText) << "other widgets keep Qt's interface";
}

// While a screen reader listens, Qt asks for interfaces as widgets are being built; the one
// it gets for a panel must be the panel's.
TEST_F(AccessibleTest, APanelMadeWhileAScreenReaderListensIsStillAPane)
{
    HeardEvents heard;
    SKIP_UNLESS_LISTENING(heard);
    // The window is shown before the panel is created, so Qt queries interfaces while the new
    // widget is being built and shown.
    window.show();
    auto* later = new CommandColumn(&window, &host);
    later->setCaption(QStringLiteral("Commandes"));
    later->show();
    EXPECT_EQ(of(later)->role(), QAccessible::Pane);
    EXPECT_EQ(of(later)->text(QAccessible::Name), QStringLiteral("Commandes"));
}

TEST_F(AccessibleTest, NamedByTheCaptionUnlessTheHostNamedIt)
{
    // Each case builds its own panel on the stack, so a name set in one case cannot carry into the
    // next. A single '&' is dropped from the name, and '&&' is read as one '&'.
    struct Case {
        const char* what;
        QString caption;
        QString accessibleName;
        QString expected;
    };
    const std::vector<Case> cases{
        {"the caption", QStringLiteral("Options"), {}, QStringLiteral("Options")},
        {"access-key markers are not read", QStringLiteral("&Fichier && dossiers"), {}, QStringLiteral("Fichier & dossiers")},
        {"the host's name wins", QStringLiteral("Menu"), QStringLiteral("Commandes du jeu"), QStringLiteral("Commandes du jeu")},
    };
    for (const Case& c : cases) {
        ZibPanel p(&window, &host);
        p.setCaption(c.caption);
        p.setAccessibleName(c.accessibleName);
        EXPECT_EQ(of(&p)->text(QAccessible::Name), c.expected) << c.what;
    }

    // The fixture's panel has no caption, so its Name falls back to the object name.
    panel->setObjectName(QStringLiteral("FondParam"));
    EXPECT_EQ(of(panel)->text(QAccessible::Name), QStringLiteral("FondParam")) << "uncaptioned, it shows its name";
}

TEST_F(AccessibleTest, DescribedByTheToolTipTextUnlessTheHostDescribedIt)
{
    panel->setToolTipText(QStringLiteral("Aide"));
    EXPECT_EQ(of(panel)->text(QAccessible::Description), QStringLiteral("Aide"));
    panel->setAccessibleDescription(QStringLiteral("Les commandes du jeu"));
    EXPECT_EQ(of(panel)->text(QAccessible::Description), QStringLiteral("Les commandes du jeu"));

    // From here on the host keeps the tooltip. Changing hostTip after setToolTipText shows that
    // the description is read from the host at the time it is asked.
    host.keepsToolTips = true;
    auto* kept = new ZibPanel(&window, &host);
    kept->setToolTipText(QStringLiteral("Aide"));
    host.hostTip = QStringLiteral("Bulle de l'hôte");
    EXPECT_EQ(of(kept)->text(QAccessible::Description), QStringLiteral("Bulle de l'hôte")) << "what ToolTipText reads";

    // Made with no host, and only Qt's own toolTip property is set on it.
    ZibPanel fromForm(&window);
    fromForm.setToolTip(QStringLiteral("Depuis le formulaire"));
    EXPECT_EQ(of(&fromForm)->text(QAccessible::Description), QStringLiteral("Depuis le formulaire"))
        << "Qt's toolTip stands in for an empty ToolTipText, as on screen";
}

TEST_F(AccessibleTest, DisabledByItsOwnEnabledOrItsParent)
{
    struct Case {
        bool parentEnabled;
        bool panelEnabled;
        bool disabled;
    };
    // The rows cover all four pairs of states: only when both the parent and the panel are enabled
    // is the panel reported as not disabled.
    for (const Case c : {Case{true, true, false}, Case{true, false, true}, Case{false, true, true}, Case{false, false, true}}) {
        window.setEnabled(c.parentEnabled);
        panel->setPanelEnabled(c.panelEnabled);
        EXPECT_EQ(of(panel)->state().disabled, c.disabled) << "parent " << c.parentEnabled << ", Enabled " << c.panelEnabled;
    }
    EXPECT_TRUE(of(panel)->state().invisible) << "Qt's other states stay: the window is not shown";
}

TEST(AccessibleEvents, AScreenReaderHearsEachChangeOnce)
{
    HeardEvents heard;
    SKIP_UNLESS_LISTENING(heard);
    using Step = std::function<void(Scene&)>;
    struct Case {
        const char* what;
        Step before; // done before the screen reader listens
        Step change;
        QAccessible::Event event;
        int times;
    };
    const Step nothing = [](Scene&) {};
    const Step caption = [](Scene& s) { s.panel->setCaption(QStringLiteral("Options")); };
    const Step toolTip = [](Scene& s) { s.panel->setToolTipText(QStringLiteral("Aide")); };
    // For each case, the before step runs first and only what the change step raises is counted.
    // Repeating a value, or changing one that the host's own name or description hides, is
    // expected to raise nothing. A tooltip the host keeps still counts once.
    const std::vector<Case> cases{
        {"a new caption", nothing, caption, QAccessible::NameChanged, 1},
        {"the same caption", caption, caption, QAccessible::NameChanged, 0},
        {"a new name of an uncaptioned panel", nothing, [](Scene& s) { s.panel->setObjectName(QStringLiteral("Autre")); },
         QAccessible::NameChanged, 1},
        {"a caption under the host's name", [](Scene& s) { s.panel->setAccessibleName(QStringLiteral("Commandes")); },
         caption, QAccessible::NameChanged, 0},
        {"a new tooltip text", nothing, toolTip, QAccessible::DescriptionChanged, 1},
        {"the same tooltip text", toolTip, toolTip, QAccessible::DescriptionChanged, 0},
        {"a tooltip text the host keeps", [](Scene& s) { s.host.keepsToolTips = true; }, toolTip,
         QAccessible::DescriptionChanged, 1},
        {"a tooltip text under the host's description",
         [](Scene& s) { s.panel->setAccessibleDescription(QStringLiteral("Les commandes")); }, toolTip,
         QAccessible::DescriptionChanged, 0},
    };
    for (const Case& c : cases) {
        // Each case gets a new Scene made after listening has begun, so the panel it checks is
        // never one from an earlier case.
        Scene scene;
        c.before(scene);
        // Cleared after the before step, so events raised while setting up are not counted.
        heard.clear();
        c.change(scene);
        EXPECT_EQ(heard.count(scene.panel, c.event), c.times) << c.what;
    }
}

// Under an enabled parent Qt tells of the change itself; under a disabled one only the panel can.
TEST(AccessibleEvents, AScreenReaderHearsEnabledChangeWhateverTheParent)
{
    HeardEvents heard;
    SKIP_UNLESS_LISTENING(heard);
    // Runs the same steps under an enabled and a disabled window. In both, each real change of the
    // panel's Enabled must be heard exactly once.
    for (const bool parentEnabled : {true, false}) {
        Scene scene;
        scene.window.setEnabled(parentEnabled);
        heard.clear();
        scene.panel->setPanelEnabled(false);
        EXPECT_EQ(heard.disabledChanges(scene.panel), 1) << "parent enabled " << parentEnabled;
        // Setting the same value again must not add an event.
        scene.panel->setPanelEnabled(false);
        EXPECT_EQ(heard.disabledChanges(scene.panel), 1) << "no change, nothing to hear";
        scene.panel->setPanelEnabled(true);
        EXPECT_EQ(heard.disabledChanges(scene.panel), 2) << "parent enabled " << parentEnabled;
    }
}

} // namespace
} // namespace zibpanel

#include "ZibPanelAccessibleTest.moc"
