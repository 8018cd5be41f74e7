/*
 * Tests ZibBttn by grabbing its drawing and driving its input. The drawing checks cover the
 * gradient ends, the caption and hover colours, the menu-item and picture looks, and the disabled
 * state. The input checks cover focus on click and on Tab, the keys that press a button, arrow
 * movement inside a menu, and the arguments of the mouse signals. The helpers turn 0xBBGGRR
 * integers into colours, compare colours within a tolerance, count exact pixels and fake the mouse
 * entering. Every test builds its own button or Window, so no state carries from one test to the
 * next.
 */
#include "widgets/ZibBttn.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <QApplication>
#include <QEnterEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace orbivane {
namespace {

QColor bgr(std::uint32_t value)
{
    // Low byte is red, middle byte green, top byte blue. So 0x0000FF gives (255,0,0) and 0x00FF00
    // gives (0,255,0).
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF), static_cast<int>(value >> 16));
}

// The default tolerance of 3 per channel absorbs rounding at the gradient's end pixels.
bool near(const QColor& a, const QColor& b, int tolerance = 3)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// Only exact colour matches count, so blended edge pixels of text are left out; that is why
// callers ask for more than 50 rather than an exact number.
int countPixels(const QImage& image, const QColor& colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == colour;
    return count;
}

void hover(ZibBttn& button)
{
    // The enter event is sent straight to the button, with the same point in every coordinate
    // system. The test at 281 checks that underMouse then holds.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(&button, &enter);
}

// A window with a line edit holding the focus and a button beside it.
struct Window {
    QWidget window;
    QLineEdit* edit = new QLineEdit(&window);
    ZibBttn* button = new ZibBttn(&window);

    // The window is shown and the edit given focus, and events are processed so both take effect
    // before a test acts.
    Window()
    {
        window.resize(300, 100);
        edit->setGeometry(0, 0, 100, 30);
        button->setGeometry(120, 10, 150, 40);
        button->setCaption(QStringLiteral("Nouveau"));
        window.show();
        edit->setFocus();
        QApplication::processEvents();
    }
};

TEST(ZibBttn, GradientRunsFromStartToEndColour)
{
    ZibBttn button;
    button.resize(200, 30);
    // Through bgr, these two values are red at the start and blue at the end. Column 0 must show
    // the start colour and column 199 the end colour.
    button.setGradientColorStart(0x0000FF); // red
    button.setGradientColorEnd(0xFF0000);   // blue
    const QImage image = button.grab().toImage();
    EXPECT_TRUE(near(image.pixelColor(0, 2), QColor(255, 0, 0))) << image.pixelColor(0, 2).name().toStdString();
    EXPECT_TRUE(near(image.pixelColor(199, 2), QColor(0, 0, 255))) << image.pixelColor(199, 2).name().toStdString();
}

TEST(ZibBttn, CaptionTakesTheHighlightColourUnderTheMouse)
{
    ZibBttn button;
    button.resize(200, 60);
    QFont big = button.font();
    big.setPixelSize(40);
    big.setBold(true);
    button.setFont(big);
    // A large bold "MM" on an all-black gradient covers many pixels. Only the caption can then
    // match the fore colour or the highlight colour.
    button.setCaption(QStringLiteral("MM"));
    button.setGradientColorStart(0x000000);
    button.setGradientColorEnd(0x000000);
    button.setForeColor(0x00FF00);
    button.setHighlightColor(0xFFFF00);
    const QColor fore = bgr(0x00FF00);
    const QColor light = bgr(0xFFFF00);

    QImage image = button.grab().toImage();
    EXPECT_GT(countPixels(image, fore), 50);
    EXPECT_EQ(countPixels(image, light), 0);

    hover(button);
    ASSERT_TRUE(button.underMouse());
    image = button.grab().toImage();
    EXPECT_GT(countPixels(image, light), 50);
    // Under the mouse no fore-coloured pixel is left: the whole caption is drawn in the highlight
    // colour.
    EXPECT_EQ(countPixels(image, fore), 0);
}

TEST(ZibBttn, DisabledFramePieceShowsOnlyItsGradient)
{
    ZibBttn piece;
    piece.resize(100, 40);
    piece.setGradientColorStart(0x404040);
    piece.setGradientColorEnd(0x404040);
    piece.setForeColor(0xFFFFFF);
    piece.setCaption(QStringLiteral("X"));
    piece.setEnabled(false);
    const QImage image = piece.grab().toImage();
    // All 4000 pixels of the 100 by 40 piece are the gradient colour, so a disabled piece draws no
    // caption.
    EXPECT_EQ(countPixels(image, bgr(0x404040)), 100 * 40);
}

TEST(ZibBttn, MenuItemLookUnderTheMouse)
{
    ZibBttn item(nullptr, ZibBttn::Look::MenuItem);
    item.resize(150, 20);
    item.setCaption(QStringLiteral("Nid d'abeilles «"));
    // Through bgr, the pixel near the right end is (0,128,128) normally and (0,210,210) under the
    // mouse.
    EXPECT_EQ(item.grab().toImage().pixelColor(140, 2), bgr(0x808000));
    hover(item);
    EXPECT_EQ(item.grab().toImage().pixelColor(140, 2), bgr(0xD2D200));
    EXPECT_EQ(item.font().family(), QStringLiteral("Verdana"));
}

TEST(ZibBttn, CaptionReadsBackExactly)
{
    ZibBttn button;
    const QString caption = QStringLiteral("Nid d'abeilles «");
    button.setCaption(caption);
    EXPECT_EQ(button.caption(), caption);
    // The caption is also exposed as the Qt property "Caption", and reads back unchanged through
    // it.
    EXPECT_EQ(button.property("Caption").toString(), caption);
}

TEST(ZibBttn, AClickLeavesTheFocusWhereItWasButTabReachesItAndDrawsAFrame)
{
    Window w;
    const QImage unfocused = w.button->grab().toImage();
    QTest::mouseClick(w.button, Qt::LeftButton);
    EXPECT_TRUE(w.edit->hasFocus()) << "keys still reach what had them";
    QTest::keyClick(w.edit, Qt::Key_Tab);
    ASSERT_TRUE(w.button->hasFocus());
    EXPECT_NE(w.button->grab().toImage(), unfocused) << "the focus shows";
}

TEST(ZibBttn, TheKeyboardPassesOverTitleBarsAndFramePieces)
{
    ZibBttn title;
    title.setMovePointer(true);
    ZibBttn piece;
    piece.setDecorative(true);
    // Title bars (move pointer) and decorative pieces refuse focus, and a decorative piece is also
    // disabled.
    EXPECT_EQ(title.focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(piece.focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(piece.isEnabled());
}

// Which keys press a focused button: once per press, never with a modifier.
TEST(ZibBttn, SpaceReturnAndEnterPressTheFocusedButton)
{
    // Enter arrives with KeypadModifier because it is the keypad key, and it still presses.
    // Ctrl+Return, A and Esc press nothing.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int clicks;
    } cases[] = {{Qt::Key_Space, Qt::NoModifier, 1}, {Qt::Key_Return, Qt::NoModifier, 1},
                 {Qt::Key_Enter, Qt::KeypadModifier, 1}, {Qt::Key_Return, Qt::ControlModifier, 0},
                 {Qt::Key_A, Qt::NoModifier, 0}, {Qt::Key_Escape, Qt::NoModifier, 0}};
    for (const auto& c : cases) {
        // Each case gets a fresh window, so focus and the signal spy start clean.
        Window w;
        w.button->setFocus();
        QSignalSpy click(w.button, &ZibBttn::Click);
        QTest::keyClick(w.button, c.key, c.modifiers);
        EXPECT_EQ(click.count(), c.clicks) << QKeySequence(c.key | c.modifiers).toString().toStdString();
    }
}

// The arrow keys run through the items of a menu, top to bottom and round, passing over
// disabled and hidden items and over buttons of another look.
TEST(ZibBttn, TheArrowKeysMoveAmongTheItemsOfTheirMenu)
{
    QWidget menu;
    menu.resize(200, 200);
    std::vector<ZibBttn*> items;
    for (int i = 0; i < 5; ++i) {
        auto* item = new ZibBttn(&menu, ZibBttn::Look::MenuItem);
        // Item i sits at y = 100 - 20i, so item 4 is at 20 (top) and item 0 at 100 (bottom);
        // screen order runs 4,3,2,1,0. Down from 0 wraps to 4, then goes to 3, skips the disabled
        // 2 to reach 1, and Up returns to 3. The Gradient button below them is never reached.
        item->setGeometry(0, 100 - 20 * i, 200, 17); // made bottom to top: the order is the screen's
        items.push_back(item);
    }
    items[2]->setEnabled(false);
    auto* other = new ZibBttn(&menu, ZibBttn::Look::Gradient);
    other->setGeometry(0, 150, 200, 20);
    menu.show();
    // The menu must be the active window for key clicks to reach its focus widget.
    QApplication::setActiveWindow(&menu);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&menu));
    items[0]->setFocus(); // the lowest
    // Gives the focused item's index in items, or 5 when focus is on something else.
    const auto focused = [&] { return std::find(items.begin(), items.end(), menu.focusWidget()) - items.begin(); };
    const auto press = [&](Qt::Key key) { QTest::keyClick(menu.focusWidget(), key); };
    press(Qt::Key_Down);
    EXPECT_EQ(focused(), 4) << "round from the bottom to the top";
    press(Qt::Key_Down);
    EXPECT_EQ(focused(), 3);
    press(Qt::Key_Down);
    EXPECT_EQ(focused(), 1) << "the disabled item is passed over";
    press(Qt::Key_Up);
    EXPECT_EQ(focused(), 3);
}

TEST(ZibBttn, MouseEventsCarryButtonShiftAndPosition)
{
    Window w;
    QSignalSpy down(w.button, &ZibBttn::MouseDown);
    QSignalSpy move(w.button, &ZibBttn::MouseMove);
    QSignalSpy click(w.button, &ZibBttn::Click);

    QTest::mousePress(w.button, Qt::LeftButton, Qt::ShiftModifier, QPoint(5, 6));
    ASSERT_EQ(down.count(), 1);
    // MouseDown carries the button, the modifier mask and the x and y positions within the button.
    EXPECT_EQ(down.at(0), (QList<QVariant>{ZibBttn::LeftButton, ZibBttn::ShiftMask, 5, 6}));
    QTest::mouseMove(w.button, QPoint(20, 7));
    // A move may arrive more than once, so only the last one's x and y are checked.
    ASSERT_GE(move.count(), 1);
    EXPECT_EQ(move.last().at(2).toInt(), 20);
    EXPECT_EQ(move.last().at(3).toInt(), 7);
    QTest::mouseRelease(w.button, Qt::LeftButton, Qt::ShiftModifier, QPoint(20, 7));
    EXPECT_EQ(click.count(), 1);

    QTest::mousePress(w.button, Qt::RightButton, Qt::ControlModifier, QPoint(3, 4));
    EXPECT_EQ(down.last(), (QList<QVariant>{ZibBttn::RightButton, ZibBttn::CtrlMask, 3, 4}));
    QTest::mouseRelease(w.button, Qt::RightButton, Qt::NoModifier, QPoint(3, 4));
    // A right press still emits MouseDown with CtrlMask, but its release leaves the click count at
    // 1.
    EXPECT_EQ(click.count(), 1) << "only the left button clicks";
}

TEST(ZibBttn, ADisabledButtonRaisesNoClick)
{
    Window w;
    QSignalSpy click(w.button, &ZibBttn::Click);
    w.button->setEnabled(false);
    QTest::mouseClick(w.button, Qt::LeftButton);
    // A disabled button emits no click, and enabling it again restores clicking.
    EXPECT_EQ(click.count(), 0);
    w.button->setEnabled(true);
    QTest::mouseClick(w.button, Qt::LeftButton);
    EXPECT_EQ(click.count(), 1);
}

TEST(ZibBttn, PictureLookShowsTheHoverAndDisabledPictures)
{
    auto filled = [](QColor colour) {
        QPixmap pixmap(20, 20);
        pixmap.fill(colour);
        return pixmap;
    };
    ZibBttn button(nullptr, ZibBttn::Look::Picture);
    button.resize(20, 20);
    button.setPicture(filled(Qt::red));
    button.setHoverPicture(filled(Qt::green));
    button.setDisabledPicture(filled(Qt::blue));
    // Normal shows the picture, hover the hover picture, and disabled the disabled picture even
    // while the mouse is still over it.
    EXPECT_EQ(button.grab().toImage().pixelColor(10, 10), QColor(Qt::red));
    hover(button);
    EXPECT_EQ(button.grab().toImage().pixelColor(10, 10), QColor(Qt::green));
    button.setEnabled(false);
    EXPECT_EQ(button.grab().toImage().pixelColor(10, 10), QColor(Qt::blue));
}

} // namespace
} // namespace orbivane
