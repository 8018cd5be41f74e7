/*
 * Exercises the panel from the outside. The areas covered are creation through the factory, access
 * to members by id, loading and saving through property bags in a fixed key order, pictures set
 * directly or fetched from file and HTTP addresses, and the events the panel raises for the mouse,
 * the keyboard and drag and drop. Tooltips, the Enabled state, input limits and what the panel
 * paints on the surface hdc() returns are checked too. RecordingBag and RecordingHost log the keys
 * read and written and the property changes the panel reports, so their order and count can be
 * checked. PictureTest adds a temporary directory and a loopback HTTP server to serve the
 * addresses.
 */
#include "tests/support/LoopbackHttpServer.h"
#include "tests/panel/TestPictures.h"
#include "panel/ZibPanel.h"
#include "tests/panel/TipKeepingHost.h"
#include "panel/ZibPanelFactory.h"
#include "panel/ZibPanelHost.h"
#include "panel/ZibPropertyBag.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QLineEdit>
#include <QMetaEnum>
#include <QMimeData>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include <limits>
#include <memory>

namespace zibpanel {
namespace {

using namespace testpictures;

// Remembers the keys read and written, in order.
class RecordingBag final : public ZibPropertyBag {
public:
    // Logs each key, absent ones included, before passing the read to the inner map bag. The log
    // shows the full sequence of keys asked for.
    std::optional<QVariant> readProperty(const QString& name) const override
    {
        reads.push_back(name);
        return inner.readProperty(name);
    }
    void writeProperty(const QString& name, const QVariant& value, const QVariant& defaultValue) override
    {
        // Logged for every key the panel offers, before the inner bag decides whether to keep the
        // value.
        writes.push_back(name);
        inner.writeProperty(name, value, defaultValue);
    }

    VariantMapPropertyBag inner;
    // mutable because readProperty is const but still has to log.
    mutable QStringList reads;
    QStringList writes;
};

class RecordingHost final : public TipKeepingHost {
public:
    // Returns runMode, so a test can switch the panel between a running program and a design
    // surface.
    bool userMode() const override { return runMode; }
    // Logs, in order, each property name the panel reports to its host as changed.
    void propertyChanged(ZibPanel&, const QString& name) override { changes.push_back(name); }

    bool runMode = true;
    QStringList changes;
};

struct PanelTest : testing::Test {
    RecordingHost host;
    // The host is declared first, so it outlives the panel. The unique_ptr lets a test delete the
    // panel early.
    std::unique_ptr<ZibPanel> panel = std::make_unique<ZibPanel>(nullptr, &host);
};

TEST(ZibPanelFactory, CreatesByTypeNameWithTheValuesOfANewInstance)
{
    // The type name selects the panel class. The third argument becomes both the object name and,
    // for a new instance, the caption.
    std::unique_ptr<QWidget> widget(CreateControl(QStringLiteral("ZibPanelControl6.ZibPanel"), nullptr, QStringLiteral("ZibPanel1")));
    auto* panel = qobject_cast<ZibPanel*>(widget.get());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->caption(), QStringLiteral("ZibPanel1"));
    EXPECT_EQ(panel->size(), QSize(98, 39));
    // 0x8000000F is the value the colour tests name ButtonFace.
    EXPECT_EQ(panel->backColor(), 0x8000000Fu);
    EXPECT_EQ(panel->gradientColorStart(), 0x808080u);
    EXPECT_EQ(panel->gradientColorEnd(), 0xE0E0E0u);
    EXPECT_EQ(panel->maskColor(), 0xC0C0C0u);
    EXPECT_TRUE(panel->useMaskColor());
    EXPECT_EQ(panel->borderStyle(), Raised);
    // An unknown type name gives nullptr.
    EXPECT_EQ(CreateControl(QStringLiteral("ZibButton6.ZibBttn"), nullptr), nullptr);
}

TEST_F(PanelTest, MembersById)
{
    // Setting a member by id goes through the same setters, and the host is told the changed
    // property's name.
    EXPECT_TRUE(panel->setPropertyById(ZibPanel::IdGradientColorStart, 0x123456));
    EXPECT_EQ(panel->gradientColorStart(), 0x123456u);
    EXPECT_TRUE(panel->setPropertyById(ZibPanel::IdForeColor, 0xFFFFFF));
    EXPECT_EQ(panel->foreColor(), 0xFFFFFFu);
    EXPECT_TRUE(panel->setPropertyById(ZibPanel::IdCaption, QStringLiteral("Style")));
    EXPECT_EQ(panel->propertyById(ZibPanel::IdCaption).toString(), QStringLiteral("Style"));
    // 3 is the border style named bump, as the metadata test shows.
    EXPECT_TRUE(panel->setPropertyById(ZibPanel::IdBorderStyle, 3));
    EXPECT_EQ(panel->borderStyle(), bump);
    // An unknown id returns false and changes nothing.
    EXPECT_FALSE(panel->setPropertyById(12345, 1));
    EXPECT_TRUE(host.changes.contains(QStringLiteral("GradientColorStart")));
}

TEST_F(PanelTest, MethodsById)
{
    panel->resize(20, 10);
    panel->setBorderStyle(Flat);
    panel->setBackColor(0x00FF00);
    // The surface is filled black first, so green afterwards can only come from the repaint that
    // IdRefresh asked for.
    panel->hdc().fill(Qt::black);
    EXPECT_TRUE(panel->invokeById(ZibPanel::IdRefresh));
    EXPECT_EQ(panel->hdc().pixelColor(10, 5), QColor(0, 255, 0)) << "repainted";
    EXPECT_FALSE(panel->invokeById(ZibPanel::IdCaption)) << "a property is no method";
    // Events are numbered from 1, so id 1 belongs to an event. Lookups by id must not treat it as
    // a property or a method.
    EXPECT_FALSE(panel->invokeById(1)) << "nor is an event's id";
    EXPECT_FALSE(panel->setPropertyById(ZibPanel::IdRefresh, 1));
    EXPECT_FALSE(panel->propertyById(1).isValid());
}

TEST(ZibPanelMetadata, EnumerationNamesAndDesignerDescriptions)
{
    const QMetaEnum borders = QMetaEnum::fromType<frameBorderStyleConstants>();
    EXPECT_STREQ(borders.valueToKey(3), "bump");
    EXPECT_STREQ(QMetaEnum::fromType<CaptionAlignConstants>().valueToKey(8), "CaptionRightBottom");
    EXPECT_EQ(ZibPanel::memberDescription("Caption"), QStringLiteral("Renvoie ou définit le texte affiché dans le contrôle."));
    const QString enabled = ZibPanel::memberDescription("Enabled");
    const QString first = QStringLiteral("Renvoie ou définit si le contrôle répond aux actions de l'utilisateur.");
    EXPECT_TRUE(enabled.startsWith(first));
    // The description of Enabled holds two sentences. The check reads the character just past the
    // first one.
    EXPECT_NE(enabled.at(first.size()), QLatin1Char(' ')) << "the second sentence follows without a space";
    // A method with no description gives an empty string.
    EXPECT_TRUE(ZibPanel::memberDescription("Refresh").isEmpty());
}

TEST_F(PanelTest, LoadsInItsOrderWithTheDefaults)
{
    panel->setCaption(QStringLiteral("before"));
    panel->setGradientColorStart(1);
    RecordingBag bag;
    // The values set above are overwritten, because an absent key gives each property its default.
    panel->readProperties(bag);
    // Reads follow the panel's load order, which differs from the save order below. URLPicture is
    // read before Picture.
    const QStringList expected{
        "MaskColor",          "UseMaskColor",     "URLPicture",  "Picture",      "BackColor",   "ForeColor",  "Enabled",
        "Font",               "BorderStyle",      "Caption",     "CaptionAlign", "GradientBackColor",
        "GradientColorStart", "GradientColorEnd", "GradientSens", "ToolTipText", "OLEDropMode", "MouseIcon",
        "MousePointer",       "CaptionSens"};
    EXPECT_EQ(bag.reads, expected);
    EXPECT_EQ(panel->caption(), QString()) << "a loaded instance without a caption shows none";
    EXPECT_EQ(panel->gradientColorStart(), 0x808080u);
}

TEST_F(PanelTest, SavesInItsOrderLeavingOutDefaults)
{
    RecordingBag empty;
    // Loading an empty bag first puts every property at its default, caption included, so nothing
    // written below differs from its default.
    panel->readProperties(empty);
    RecordingBag bag;
    // writeProperty is called for every key in the save order, with the default alongside. The map
    // bag keeps only the values that differ from it.
    panel->writeProperties(bag);
    const QStringList expected{"BackColor",        "ForeColor",          "Enabled",          "Font",        "BorderStyle",
                               "Caption",          "CaptionAlign",       "Picture",          "GradientBackColor",
                               "GradientColorStart", "GradientColorEnd", "GradientSens",     "ToolTipText", "URLPicture",
                               "MouseIcon",        "MousePointer",       "CaptionSens",      "MaskColor",   "UseMaskColor",
                               "OLEDropMode"};
    EXPECT_EQ(bag.writes, expected);
    EXPECT_TRUE(bag.inner.values().isEmpty()) << bag.inner.toJson().toStdString();

    panel->setGradientColorEnd(0x0000FF);
    panel->setCaption(QStringLiteral("&Fichier"));
    panel->setBorderStyle(Single);
    VariantMapPropertyBag changed;
    panel->writeProperties(changed);
    // QVariantMap keys come back sorted, so the changed keys appear here alphabetically, not in
    // save order.
    EXPECT_EQ(changed.values().keys(), (QStringList{"BorderStyle", "Caption", "GradientColorEnd"}));
}

TEST_F(PanelTest, ALayoutRoundTripsThroughJson)
{
    panel->setCaption(QStringLiteral("Menu"));
    panel->setCaptionAlign(CaptionRightBottom);
    panel->setCaptionSens(CaptionVertical);
    panel->setGradientBackColor(true);
    panel->setGradientSens(Vertical);
    panel->setBackColor(0x80000005);
    panel->setPicture(solidImage(4, 3, Qt::red));
    panel->setToolTipText(QStringLiteral("Aide"));
    VariantMapPropertyBag saved;
    panel->writeProperties(saved);

    // Passing the bag through toJson and fromJson checks that every saved value survives the text
    // form, the picture included.
    const auto restored = VariantMapPropertyBag::fromJson(saved.toJson());
    ASSERT_TRUE(restored);
    ZibPanel copy;
    copy.readProperties(*restored);
    EXPECT_EQ(copy.caption(), QStringLiteral("Menu"));
    EXPECT_EQ(copy.captionAlign(), CaptionRightBottom);
    EXPECT_EQ(copy.captionSens(), CaptionVertical);
    EXPECT_TRUE(copy.gradientBackColor());
    EXPECT_EQ(copy.gradientSens(), Vertical);
    EXPECT_EQ(copy.backColor(), 0x80000005u);
    // The picture decodes away from the user-interface thread and arrives through its setter.
    EXPECT_TRUE(QTest::qWaitFor([&] { return sameImage(copy.picture(), solidImage(4, 3, Qt::red)); }, 5000));
    EXPECT_EQ(copy.toolTipText(), QStringLiteral("Aide"));
    // JSON that is not an object gives no bag.
    EXPECT_FALSE(VariantMapPropertyBag::fromJson("[1, 2]"));
}

TEST_F(PanelTest, KeysAreCaseInsensitiveAndABadKeyLeavesItsProperty)
{
    panel->setBorderStyle(Single);
    // The keys differ in case from the property names and are all still found. Values of the wrong
    // kind leave the current value: text for BorderStyle, a list for a colour, and text that is
    // not a boolean for Enabled.
    VariantMapPropertyBag bag({{"borderstyle", "épais"}, {"CAPTION", "Suivant"}, {"GradientColorEnd", QVariantList{1, 2}},
                               {"Enabled", "peut-être"}});
    // Set after the bag is built and before it is read, to show that the bad list does not
    // overwrite it.
    panel->setGradientColorEnd(0x00FF00);
    panel->readProperties(bag);
    EXPECT_EQ(panel->borderStyle(), Single);
    EXPECT_EQ(panel->caption(), QStringLiteral("Suivant"));
    EXPECT_EQ(panel->gradientColorEnd(), 0x00FF00u);
    EXPECT_TRUE(panel->isEnabled());
}

TEST_F(PanelTest, AccessKeysFromTheCaption)
{
    // With several markers the last single '&' wins, so "A&b&c" gives c. "&&" is a literal
    // ampersand and gives no key. The key comes back lower-case: "&Fichier" gives f.
    panel->setCaption(QStringLiteral("A&b&c"));
    EXPECT_EQ(panel->accessKey(), QChar(u'c'));
    panel->setCaption(QStringLiteral("&&x"));
    EXPECT_FALSE(panel->accessKey());
    panel->setCaption(QStringLiteral("&Fichier"));
    EXPECT_EQ(panel->accessKey(), QChar(u'f'));
}

TEST_F(PanelTest, EnabledIsThePanelsOwnUnderADisabledParent)
{
    QWidget parent;
    panel->setParent(&parent);
    parent.setEnabled(false);
    EXPECT_FALSE(panel->isEnabled()) << "the effective state follows the parent";
    // Under a disabled parent the panel's own Enabled stays true. That is also what is saved, and
    // since it is the default, nothing is written.
    EXPECT_TRUE(panel->propertyById(ZibPanel::IdEnabled).toBool());
    VariantMapPropertyBag saved;
    panel->writeProperties(saved);
    EXPECT_FALSE(saved.values().contains(QStringLiteral("Enabled"))) << saved.toJson().toStdString();

    ZibPanel reloaded;
    reloaded.readProperties(saved);
    EXPECT_TRUE(reloaded.panelEnabled());
    EXPECT_TRUE(reloaded.isEnabled());
    // Detached before the stack parent is destroyed, which would otherwise delete the panel that
    // the fixture's unique_ptr deletes as well.
    panel->setParent(nullptr);
}

TEST_F(PanelTest, ReadingTheWindowHandleKeepsThePanelAlien)
{
    QWidget window;
    auto* onWindow = new ZibPanel(&window);
    // Before the window is shown no handle exists, and reading IdHWnd returns 0 instead of
    // creating one.
    EXPECT_EQ(onWindow->propertyById(ZibPanel::IdHWnd).value<quintptr>(), 0u) << "no window yet, none is made";
    window.show();
    const auto handle = onWindow->propertyById(ZibPanel::IdHWnd).value<quintptr>();
    // Once shown, the value is the top-level window's handle, while the panel stays without a
    // native window of its own.
    EXPECT_EQ(handle, static_cast<quintptr>(window.winId()));
    EXPECT_FALSE(onWindow->testAttribute(Qt::WA_NativeWindow));
    EXPECT_EQ(onWindow->internalWinId(), 0u);
}

// --- pictures -------------------------------------------------------------------------

struct PictureTest : PanelTest {
    QTemporaryDir dir;
    LoopbackHttpServer server;

    // Saves the image as a PNG in the temporary directory and returns its file URL, ready for
    // setURLPicture.
    QString fileUrl(const QImage& image, const char* name)
    {
        const QString path = dir.filePath(QString::fromLatin1(name));
        image.save(path, "PNG");
        return QUrl::fromLocalFile(path).toString();
    }

    // Spins the event loop until the picture matches or ms have passed, since a picture loaded
    // from an address arrives later.
    bool waitForPicture(const QImage& expected, int ms = 5000)
    {
        return QTest::qWaitFor([&] { return sameImage(panel->picture(), expected); }, ms);
    }
};

TEST_F(PictureTest, SettingThePictureEmptiesTheAddress)
{
    const QImage blue = solidImage(5, 5, Qt::blue);
    panel->setURLPicture(fileUrl(blue, "blue.png"));
    ASSERT_TRUE(waitForPicture(blue));
    host.changes.clear();
    // Setting a picture directly clears the address, and the host hears URLPicture first, then
    // Picture.
    panel->setPicture(solidImage(2, 2, Qt::red));
    EXPECT_EQ(panel->urlPicture(), QString());
    EXPECT_EQ(host.changes, (QStringList{"URLPicture", "Picture"}));
}

TEST_F(PictureTest, SettingTheSameAddressDoesNothing)
{
    const QImage green = solidImage(3, 3, Qt::green);
    server.route("/green.png", {"200 OK", png(green), {}, 0});
    panel->setURLPicture(server.url("/green.png"));
    ASSERT_TRUE(waitForPicture(green));
    host.changes.clear();
    // Requests are counted before the same address is set again. An unchanged address must neither
    // notify the host nor fetch again, and the 100 ms wait gives a fetch time to happen.
    const int requests = server.requests();
    panel->setURLPicture(server.url("/green.png"));
    QTest::qWait(100);
    EXPECT_TRUE(host.changes.isEmpty());
    EXPECT_EQ(server.requests(), requests);
}

TEST_F(PictureTest, ADownloadFinishingAfterThePictureWasSetStillSetsIt)
{
    const QImage late = solidImage(6, 4, Qt::magenta);
    server.route("/late.png", {"200 OK", png(late), {}, 300});
    panel->setURLPicture(server.url("/late.png"));
    // The picture is set while the download is still pending. When the download ends it still
    // replaces the picture, and the address stays empty because setPicture cleared it.
    panel->setPicture(solidImage(2, 2, Qt::red));
    EXPECT_EQ(panel->urlPicture(), QString());
    ASSERT_TRUE(waitForPicture(late));
    EXPECT_EQ(panel->urlPicture(), QString());
}

TEST_F(PictureTest, ASavedLayoutWithBothLoadsTheAddress)
{
    const QImage fromUrl = solidImage(7, 7, Qt::cyan);
    VariantMapPropertyBag layout;
    ZibPanel source;
    source.setPicture(solidImage(2, 2, Qt::red));
    source.writeProperties(layout);
    QVariantMap values = layout.values();
    // The saved layout holds a Picture, and a URLPicture is added to it. Seeing an address, the
    // panel never reads the Picture key at all.
    values.insert(QStringLiteral("URLPicture"), fileUrl(fromUrl, "cyan.png"));
    RecordingBag bag;
    bag.inner = VariantMapPropertyBag(values);
    panel->readProperties(bag);
    EXPECT_FALSE(bag.reads.contains(QStringLiteral("Picture")));
    ASSERT_TRUE(waitForPicture(fromUrl));
}

TEST_F(PictureTest, UntrustedAddressesAndDataLeaveThePictureAlone)
{
    const QImage before = solidImage(2, 2, Qt::red);
    // Each address fails in its own way: an ftp scheme, a 5000-pixel-wide image, a 6 MiB body,
    // text that is not an image, a missing path, a redirect to itself, and a closed port. None may
    // change the picture.
    server.route("/huge-image.png", {"200 OK", png(QImage(5000, 8, QImage::Format_Mono)), {}, 0});
    server.route("/huge-body", {"200 OK", QByteArray(6 * 1024 * 1024, 'x'), {}, 0});
    server.route("/not-an-image", {"200 OK", "hello", {}, 0});
    server.route("/hop", {"302 Found", {}, "Location: /hop\r\n", 0}); // redirects for ever
    for (const QString& url : {QStringLiteral("ftp://127.0.0.1/x.png"), server.url("/huge-image.png"),
                               server.url("/huge-body"), server.url("/not-an-image"), server.url("/missing"),
                               server.url("/hop"), QStringLiteral("http://127.0.0.1:1/closed.png")}) {
        // The picture is set again each round, so any change found can only come from that round's
        // address.
        panel->setPicture(before);
        panel->setURLPicture(url);
        // The large body gets a longer wait to arrive before the check.
        QTest::qWait(url.contains(QLatin1String("huge-body")) ? 600 : 200);
        EXPECT_TRUE(sameImage(panel->picture(), before)) << url.toStdString();
    }
    EXPECT_LE(server.requests(), 20) << "redirects stop after five";
}

TEST_F(PictureTest, ADestroyedPanelCancelsItsDownload)
{
    server.route("/slow.png", {"200 OK", png(solidImage(2, 2, Qt::blue)), {}, 300});
    panel->setURLPicture(server.url("/slow.png"));
    // The wait lets the request start but ends before the delayed answer. The panel is then
    // deleted while the download is still open.
    QTest::qWait(50);
    panel.reset();
    QTest::qWait(500); // a completion reaching a deleted panel would crash here
    SUCCEED();
}

// --- events ---------------------------------------------------------------------------

TEST_F(PanelTest, ClickFollowsMouseUpOnlyForTheLeftButton)
{
    QStringList log;
    // Arguments arrive as pointers and are read through them. The expected strings show the button
    // numbers: 1 for left, 2 for right and 4 for middle.
    QObject::connect(panel.get(), &ZibPanel::MouseUp, [&](short* button, short*, float* x, float* y) {
        log << QStringLiteral("MouseUp %1 %2 %3").arg(*button).arg(*x).arg(*y);
    });
    QObject::connect(panel.get(), &ZibPanel::Click, [&] { log << QStringLiteral("Click"); });
    panel->show();
    QTest::mouseClick(panel.get(), Qt::RightButton, {}, QPoint(4, 5));
    // A right click raises MouseUp alone, with no Click.
    EXPECT_EQ(log, (QStringList{"MouseUp 2 4 5"}));
    log.clear();
    QTest::mouseClick(panel.get(), Qt::MiddleButton, {}, QPoint(4, 5));
    QTest::mouseClick(panel.get(), Qt::LeftButton, {}, QPoint(6, 7));
    EXPECT_EQ(log, (QStringList{"MouseUp 4 4 5", "MouseUp 1 6 7", "Click"}));
}

TEST_F(PanelTest, KeysReachThePanelBeforeItsChildren)
{
    auto* edit = new QLineEdit(panel.get());
    panel->show();
    edit->setFocus();
    QStringList log;
    // Logs the line edit's text at the time of KeyDown. An empty text shows that the panel saw the
    // key before the edit inserted it.
    QObject::connect(panel.get(), &ZibPanel::KeyDown, [&](short* code, short* shift) {
        log << QStringLiteral("KeyDown %1 %2 %3").arg(*code).arg(*shift).arg(edit->text());
    });
    QObject::connect(panel.get(), &ZibPanel::KeyPress, [&](short* ascii) { log << QStringLiteral("KeyPress %1").arg(*ascii); });
    QTest::keyClick(edit, 'A', Qt::ShiftModifier); // Shift goes down first
    // 65 and 1 are the key code of A and the Shift state. The earlier KeyDown for Shift itself is
    // passed over by searching for this entry.
    const auto at = log.indexOf(QStringLiteral("KeyDown 65 1 "));
    ASSERT_GE(at, 0) << "raised before the line edit took the key: " << log.join(QStringLiteral(", ")).toStdString();
    EXPECT_EQ(log.value(at + 1), QStringLiteral("KeyPress 65"));
    EXPECT_EQ(edit->text(), QStringLiteral("A")) << "the child still gets the key";
}

TEST_F(PanelTest, AKeyIsRaisedOnceAndGoesOnToTheHostWindow)
{
    QWidget window;
    struct KeyCatcher : QWidget {
        using QWidget::QWidget;
        int keys = 0;
        void keyPressEvent(QKeyEvent*) override { ++keys; }
    };
    // Counts the keys that reach the widget the panel sits on, once the child and the panel have
    // let them through.
    auto* host = new KeyCatcher(&window);
    host->resize(200, 100);
    auto* onHost = new ZibPanel(host);
    auto* child = new QWidget(onHost); // a child that takes the focus but no keys
    child->setFocusPolicy(Qt::StrongFocus);
    window.show();
    child->setFocus();
    int downs = 0;
    QObject::connect(onHost, &ZibPanel::KeyDown, [&](short*, short*) { ++downs; });
    QTest::keyClick(child, Qt::Key_Down);
    EXPECT_EQ(downs, 1) << "seen by the preview, not again when it bubbles up";
    EXPECT_EQ(host->keys, 1) << "the panel does not swallow it";
}

TEST_F(PanelTest, EveryChildHearsOneMoveOnAColourChange)
{
    struct MoveCounter : QObject {
        int moves = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            // Counts only Move events. Returning false lets every event continue.
            moves += e->type() == QEvent::Move;
            return false;
        }
    };
    auto* first = new QWidget(panel.get());
    auto* second = new QWidget(panel.get());
    auto* nested = new QWidget(second);
    MoveCounter a, b, c;
    first->installEventFilter(&a);
    second->installEventFilter(&b);
    nested->installEventFilter(&c);
    // A gradient colour change must send each descendant, nested ones included, exactly one Move.
    panel->setGradientColorEnd(0x123456);
    EXPECT_EQ(a.moves, 1);
    EXPECT_EQ(b.moves, 1);
    EXPECT_EQ(c.moves, 1);
}

TEST_F(PanelTest, DropTargetInManualMode)
{
    // OLEDropMode 1 turns on drop acceptance, as acceptDrops shows.
    panel->setOLEDropMode(1);
    EXPECT_TRUE(panel->acceptDrops());
    QStringList log;
    QObject::connect(panel.get(), &ZibPanel::OLEDragOver,
                     [&](const QMimeData** data, int* effect, short*, short*, float*, float*, short* state) {
                         // An enter reaches the handler as OLEDragOver with state 0. The handler
                         // answers with the copy effect, and the enter event is then expected to
                         // be accepted.
                         log << QStringLiteral("Over %1 %2").arg(*state).arg((*data)->text());
                         *effect = ZibPanel::DropEffectCopy;
                     });
    // The drop is raised as OLEDragDrop with the drop's x, which is 8 here.
    QObject::connect(panel.get(), &ZibPanel::OLEDragDrop, [&](const QMimeData** data, int*, short*, short*, float* x, float*) {
        log << QStringLiteral("Drop %1 %2").arg((*data)->text()).arg(*x);
    });
    QMimeData data;
    data.setText(QStringLiteral("texte"));
    QDragEnterEvent enter(QPoint(3, 4), Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(panel.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(8, 4), Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(panel.get(), &drop);
    EXPECT_EQ(log, (QStringList{"Over 0 texte", "Drop texte 8"}));
}

TEST_F(PanelTest, ALeavingDragStillHandsOverADataObject)
{
    panel->setOLEDropMode(1);
    QStringList log;
    QObject::connect(panel.get(), &ZibPanel::OLEDragOver,
                     [&](const QMimeData** data, int*, short*, short*, float*, float*, short* state) {
                         // A handler that reads the data unconditionally, as hosts do.
                         log << QStringLiteral("Over %1 %2").arg(*state).arg((*data)->formats().size());
                     });
    QMimeData data;
    data.setText(QStringLiteral("texte"));
    QDragEnterEvent enter(QPoint(3, 4), Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(panel.get(), &enter); // a leave only follows an enter
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(panel.get(), &leave);
    // A leave carries no data, yet the handler still receives a data object, here one with no
    // formats, and state 1.
    EXPECT_EQ(log, (QStringList{"Over 0 1", "Over 1 0"}));
}

TEST_F(PanelTest, TooltipTextRules)
{
    ZibPanel alone;
    alone.setToolTipText(QStringLiteral("Aide"));
    // Without a host, the panel keeps its own tooltip text.
    EXPECT_EQ(alone.toolTipText(), QStringLiteral("Aide"));

    host.keepsToolTips = true;
    // With keepsToolTips set, the text is handed to the host and read back from it, so the host's
    // later change is what toolTipText returns.
    panel->setToolTipText(QStringLiteral("Menu"));
    EXPECT_EQ(host.hostTip, QStringLiteral("Menu"));
    host.hostTip = QStringLiteral("Changé par l'hôte");
    EXPECT_EQ(panel->toolTipText(), QStringLiteral("Changé par l'hôte"));

    host.runMode = false; // a design surface shows no tooltip
    panel->show();
    // A ToolTip help event at a point inside the panel is what would show a tooltip.
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), panel->mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(panel.get(), &help);
    EXPECT_FALSE(QToolTip::isVisible());
}

// Qt's toolTip, as a form sets it, shows when the panel has no text of its own.
TEST_F(PanelTest, QtsToolTipStandsInForAnEmptyToolTipText)
{
    QWidget window;
    panel->setParent(&window);
    window.show();
    // Sends a ToolTip help event to the panel and returns the text Qt's tooltip then shows.
    const auto shown = [this] {
        QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), panel->mapToGlobal(QPoint(2, 2)));
        QCoreApplication::sendEvent(panel.get(), &help);
        return QToolTip::text();
    };
    panel->setToolTip(QStringLiteral("Depuis le formulaire"));
    EXPECT_EQ(shown(), QStringLiteral("Depuis le formulaire"));
    panel->setToolTipText(QStringLiteral("Aide"));
    EXPECT_EQ(shown(), QStringLiteral("Aide"));
    // Hides the tooltip and detaches the panel before the stack window is destroyed, since the
    // fixture's unique_ptr also deletes the panel.
    QToolTip::hideText();
    panel->setParent(nullptr);
}

// Disabling the panel by Qt's setEnabled, as uic does, or by its own Enabled is one and the same.
TEST_F(PanelTest, QtsEnabledAndThePanelsEnabledAgree)
{
    panel->resize(120, 40);
    panel->setCaption(QStringLiteral("MMM"));
    // Copied, because hdc() refers to a surface that the panel repaints in place.
    const QImage enabledLook = panel->hdc().copy();
    panel->setPanelEnabled(false);
    const QImage disabledLook = panel->hdc().copy();
    // The two looks must differ, or the comparisons below would prove nothing.
    ASSERT_NE(disabledLook, enabledLook);
    panel->setPanelEnabled(true);

    host.changes.clear();
    panel->setEnabled(false);
    EXPECT_FALSE(panel->panelEnabled());
    EXPECT_FALSE(panel->propertyById(ZibPanel::IdEnabled).toBool());
    EXPECT_EQ(panel->hdc(), disabledLook) << "the caption is greyed";
    EXPECT_EQ(host.changes, QStringList{"Enabled"});
    panel->setEnabled(true);
    EXPECT_TRUE(panel->panelEnabled());
    EXPECT_EQ(panel->hdc(), enabledLook);

    panel->setPanelEnabled(false);
    EXPECT_FALSE(panel->isEnabled());
    // setEnabled(false), setEnabled(true) and setPanelEnabled(false) each report Enabled once,
    // three times in all.
    EXPECT_EQ(host.changes.count(QStringLiteral("Enabled")), 3) << "each change told once";
}

TEST_F(PanelTest, ThePanelsNameIsItsCaptionUntilOneIsSet)
{
    panel->setObjectName(QStringLiteral("Forme2"));
    // Until a caption is set, the caption follows the object name. After setCaption, a rename
    // leaves it unchanged.
    EXPECT_EQ(panel->caption(), QStringLiteral("Forme2"));
    panel->setObjectName(QStringLiteral("PopUpStyle"));
    EXPECT_EQ(panel->caption(), QStringLiteral("PopUpStyle"));
    panel->setCaption(QStringLiteral("Style"));
    panel->setObjectName(QStringLiteral("Autre"));
    EXPECT_EQ(panel->caption(), QStringLiteral("Style"));

    ZibPanel loaded;
    loaded.readProperties(VariantMapPropertyBag());
    loaded.setObjectName(QStringLiteral("FondParam"));
    // A panel that loaded a layout has its empty caption set by that layout, so a rename does not
    // change it.
    EXPECT_EQ(loaded.caption(), QString()) << "a layout's absent caption is a caption";
}

// The colours uic hands over are plain RGB colours.
TEST_F(PanelTest, ColoursTakeAQColorAsItsColourValue)
{
    const QColor colour(0x12, 0x34, 0x56);
    panel->setBackColor(colour);
    panel->setForeColor(colour);
    panel->setGradientColorStart(colour);
    panel->setGradientColorEnd(colour);
    panel->setMaskColor(colour);
    // A QColor of 0x12, 0x34, 0x56 gives 0x563412 for each of them, with red in the low byte and
    // blue in the third.
    for (const std::uint32_t value : {panel->backColor(), panel->foreColor(), panel->gradientColorStart(),
                                      panel->gradientColorEnd(), panel->maskColor()})
        EXPECT_EQ(value, 0x563412u);
}

TEST_F(PanelTest, InputLimitsReadBackAsSet)
{
    PanelLimits limits;
    // Each limit gets its own value, so a field read from the wrong place would show.
    limits.transferTimeoutMs = 1;
    limits.maxPictureBytes = 2;
    limits.maxRedirects = 3;
    limits.maxPictureSide = 4;
    limits.maxCursorSide = 5;
    limits.maxTextLength = 6;
    panel->setInputLimits(limits);
    const PanelLimits read = panel->inputLimits();
    EXPECT_EQ(read.transferTimeoutMs, 1);
    EXPECT_EQ(read.maxPictureBytes, 2);
    EXPECT_EQ(read.maxRedirects, 3);
    EXPECT_EQ(read.maxPictureSide, 4);
    EXPECT_EQ(read.maxCursorSide, 5);
    EXPECT_EQ(read.maxTextLength, 6);
    // 2^40 does not fit an int, so the side limit clamps to the largest int.
    panel->setInputLimit(InputLimit::MaxPictureSide, qint64(1) << 40);
    EXPECT_EQ(panel->inputLimits().maxPictureSide, std::numeric_limits<int>::max()) << "an int bound saturates";
}

// --- painting -------------------------------------------------------------------------

TEST_F(PanelTest, GradientEndsAndTheFlatAndSingleBorders)
{
    panel->resize(100, 40);
    panel->setBackColor(0x00FFFF);
    panel->setGradientBackColor(true);
    // Start 0x0000FF is pure red and end 0xFF0000 pure blue, since the low byte is red. Each step
    // of 50 moves about 5 per channel, which gives (250, 0, 5) at the left and full blue at the
    // right.
    panel->setGradientColorStart(0x0000FF);
    panel->setGradientColorEnd(0xFF0000);
    panel->setBorderStyle(Flat);
    const QImage& surface = panel->hdc();
    // The first strip is one step (of 50) past the start, the last one step past the end.
    EXPECT_EQ(surface.pixelColor(0, 20), QColor(250, 0, 5));
    EXPECT_EQ(surface.pixelColor(99, 20), QColor(0, 0, 255));

    panel->setBorderStyle(Single);
    // surface is a reference, so after setBorderStyle it already holds the repainted panel.
    const QColor line = surface.pixelColor(0, 20);
    EXPECT_EQ(surface.pixelColor(99, 20), line);
    EXPECT_EQ(surface.pixelColor(50, 0), line);
    EXPECT_EQ(surface.pixelColor(50, 39), line);
    EXPECT_NE(surface.pixelColor(1, 20), line) << "one pixel wide";
    // The border line differs from the gradient colour found at that edge without a border.
    EXPECT_NE(line, QColor(250, 0, 5));
}

TEST_F(PanelTest, TheMaskColourShowsTheGradientBeneath)
{
    panel->resize(60, 40);
    panel->setBorderStyle(Flat);
    panel->setGradientBackColor(true);
    panel->setGradientColorStart(0x00FF00);
    // Start and end are both green, so every masked pixel shows green.
    panel->setGradientColorEnd(0x00FF00);
    QImage tile = solidImage(30, 20, Qt::blue);
    // The corner takes 0xC0C0C0, the default mask colour shown by the factory test.
    tile.setPixelColor(0, 0, QColor(0xC0, 0xC0, 0xC0));
    panel->setPicture(tile);
    const QImage& surface = panel->hdc();
    EXPECT_EQ(surface.pixelColor(0, 0), QColor(0, 255, 0));
    // The 30×20 tile repeats, so its corner at (30, 20) is masked as well.
    EXPECT_EQ(surface.pixelColor(30, 20), QColor(0, 255, 0)) << "every tile";
    EXPECT_EQ(surface.pixelColor(5, 5), QColor(Qt::blue));
    panel->setUseMaskColor(false);
    EXPECT_EQ(surface.pixelColor(0, 0), QColor(0xC0, 0xC0, 0xC0));
    // The tile kept between paints follows a new mask colour and a new picture.
    panel->setUseMaskColor(true);
    panel->setMaskColor(0xFF0000); // blue
    // The blue body of the tile is now masked, and the grey corner shows as it is.
    EXPECT_EQ(surface.pixelColor(5, 5), QColor(0, 255, 0));
    EXPECT_EQ(surface.pixelColor(0, 0), QColor(0xC0, 0xC0, 0xC0));
    // A new picture replaces the kept tile.
    panel->setPicture(solidImage(30, 20, Qt::red));
    EXPECT_EQ(surface.pixelColor(5, 5), QColor(Qt::red));
}

// The edges take the style's colours; a disabled palette with other colours changes nothing.
TEST_F(PanelTest, TheBorderLooksTheSameWhenDisabled)
{
    QPalette palette = panel->palette();
    // Only the Disabled group is given magenta; the enabled look must not take any of it.
    for (auto role : {QPalette::Light, QPalette::Midlight, QPalette::Dark, QPalette::Shadow})
        palette.setColor(QPalette::Disabled, role, QColor(255, 0, 255));
    panel->setPalette(palette);
    panel->resize(60, 30);
    panel->setBackColor(0xFFFFFF);
    // Loops over the border styles by number, from Raised to Flat.
    for (int style = Raised; style <= Flat; ++style) {
        panel->setBorderStyle(static_cast<frameBorderStyleConstants>(style));
        panel->setPanelEnabled(true);
        const QImage enabled = panel->hdc().copy();
        panel->setPanelEnabled(false);
        EXPECT_EQ(panel->hdc(), enabled) << "border style " << style;
    }
}

TEST_F(PanelTest, AHostsPictureLargerThanTheLimitIsRefused)
{
    const QImage before = solidImage(2, 2, Qt::red);
    panel->setPicture(before);
    PanelLimits limits;
    limits.maxPictureSide = 64;
    panel->setInputLimits(limits);
    // A side of 65 is refused. The old picture stays and an error text is set.
    panel->setPicture(solidImage(65, 8, Qt::blue));
    EXPECT_TRUE(sameImage(panel->picture(), before));
    EXPECT_FALSE(panel->pictureError().isEmpty());
    // A side of exactly 64 is accepted, so the limit includes its own value.
    panel->setPicture(solidImage(64, 64, Qt::blue));
    EXPECT_TRUE(sameImage(panel->picture(), solidImage(64, 64, Qt::blue)));
}

TEST_F(PanelTest, AVerticalCaptionRunsUpwardsAndIsNeverGreyed)
{
    panel->resize(60, 160);
    panel->setBorderStyle(Flat);
    panel->setBackColor(0xFFFFFF);
    QFont big = panel->font();
    big.setPixelSize(20);
    panel->setPanelFont(big);
    panel->setCaption(QStringLiteral("MMMMM"));
    panel->setCaptionSens(CaptionVertical);
    // Returns the bounding box of the pure black pixels on the surface, where the caption's ink is
    // looked for.
    auto inkBox = [&] {
        QRect box;
        const QImage& s = panel->hdc();
        for (int y = 0; y < s.height(); ++y)
            for (int x = 0; x < s.width(); ++x)
                if (s.pixelColor(x, y) == QColor(Qt::black))
                    box |= QRect(x, y, 1, 1);
        return box;
    };
    const QRect box = inkBox();
    ASSERT_FALSE(box.isEmpty());
    // Vertical text makes a box more than twice as tall as it is wide, placed against the left
    // edge and at least 4 pixels from the top.
    EXPECT_GT(box.height(), 2 * box.width()) << "the text runs along the height";
    EXPECT_LT(box.left(), 30) << "left-top: against the left edge";
    EXPECT_GE(box.top(), 4);
    panel->setPanelEnabled(false);
    // Disabling the panel leaves the same ink in the same place.
    EXPECT_EQ(inkBox(), box);
}

TEST_F(PanelTest, ADisabledHorizontalCaptionIsEmbossed)
{
    panel->resize(120, 40);
    panel->setBorderStyle(Flat);
    panel->setBackColor(0x808080);
    QFont big = panel->font();
    big.setPixelSize(20);
    big.setStyleStrategy(QFont::NoAntialias); // whole pixels in the two colours
    panel->setPanelFont(big);
    panel->setCaption(QStringLiteral("MMM"));
    panel->setPanelEnabled(false);
    const QImage& s = panel->hdc();
    // The style's colours, as when enabled: the disabled group's would change with the state.
    const QRgb light = panel->palette().color(QPalette::Active, QPalette::Light).rgb();
    const QRgb dark = panel->palette().color(QPalette::Active, QPalette::Dark).rgb();
    int lights = 0, darks = 0, blacks = 0;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) {
            lights += s.pixel(x, y) == light;
            darks += s.pixel(x, y) == dark;
            blacks += s.pixel(x, y) == qRgb(0, 0, 0);
        }
    // The embossed caption is drawn in the light and dark colours, and no black pixel remains.
    EXPECT_GT(lights, 10);
    EXPECT_GT(darks, 10);
    EXPECT_EQ(blacks, 0);
}

} // namespace
} // namespace zibpanel
