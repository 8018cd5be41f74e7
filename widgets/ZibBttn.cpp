/*
 * Implements the custom button: paintEvent draws a gradient with a centred caption, a flat menu
 * item or a picture chosen by state, then a dotted frame when the button has the focus. Mouse
 * presses and moves are re-emitted as MouseDown and MouseMove with the panel's button and shift
 * codes, and a left press released inside emits Click through click(), which keys and assistive
 * tools also call. The hovered_ and pressed_ flags, kept by the enter, leave, mouse and
 * enabled-change handlers, pick colours and pictures at paint time. A focused button claims Space,
 * Return, Enter and the vertical arrows before window shortcuts see them.
 */
#include "widgets/ZibBttn.h"

#include "widgets/ZibBttnAccessible.h"

#include "panel/InputCodes.h"
#include "panel/ZibColors.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace orbivane {

ZibBttn::ZibBttn(QWidget* parent, Look look) : QWidget(parent), look_(look)
{
    // Screen readers learn what the buttons are from this factory, installed once.
    static const bool accessible = (QAccessible::installFactory(&ZibBttnAccessibleFactory), true);
    Q_UNUSED(accessible);
    setFocusPolicy(Qt::TabFocus);
    setMouseTracking(true);
    // Menu items start with white text in Verdana 8 instead of the black default.
    if (look_ == Look::MenuItem) {
        foreColor_ = 0xFFFFFF;
        setFont(QFont(QStringLiteral("Verdana"), 8));
    }
}

void ZibBttn::setLook(Look look)
{
    look_ = look;
    update();
}

void ZibBttn::setCaption(const QString& caption)
{
    caption_ = caption;
    update();
}

// Every colour setter goes through here, so each change repaints.
void ZibBttn::setColour(std::uint32_t& slot, std::uint32_t colour)
{
    slot = colour;
    update();
}

void ZibBttn::setForeColor(std::uint32_t colour) { setColour(foreColor_, colour); }
void ZibBttn::setHighlightColor(std::uint32_t colour) { setColour(highlightColor_, colour); }
void ZibBttn::setGradientColorStart(std::uint32_t colour) { setColour(gradientStart_, colour); }
void ZibBttn::setGradientColorEnd(std::uint32_t colour) { setColour(gradientEnd_, colour); }
void ZibBttn::setBackColor(std::uint32_t colour) { setColour(backColor_, colour); }
void ZibBttn::setHoverBackColor(std::uint32_t colour) { setColour(hoverBackColor_, colour); }

void ZibBttn::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    update();
}

void ZibBttn::setDownPicture(const QPixmap& picture)
{
    downPicture_ = picture;
    update();
}

void ZibBttn::setDisabledPicture(const QPixmap& picture)
{
    disabledPicture_ = picture;
    update();
}

void ZibBttn::setHoverPicture(const QPixmap& picture)
{
    hoverPicture_ = picture;
    update();
}

void ZibBttn::setMovePointer(bool on)
{
    movesWindow_ = on;
    // The title bar and frame pieces both stay out of the Tab order, so each setter checks the
    // other flag before restoring TabFocus.
    setFocusPolicy(on || decorative_ ? Qt::NoFocus : Qt::TabFocus);
    if (on)
        setCursor(Qt::SizeAllCursor);
    else
        unsetCursor();
}

void ZibBttn::setDecorative(bool on)
{
    decorative_ = on;
    // Disabling also limits paintGradient to the bare gradient and makes click() do nothing.
    setEnabled(!on);
    setFocusPolicy(on || movesWindow_ ? Qt::NoFocus : Qt::TabFocus);
}

void ZibBttn::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    switch (look_) {
    case Look::Gradient:
        paintGradient(painter);
        break;
    case Look::MenuItem:
        paintMenuItem(painter);
        break;
    case Look::Picture:
        paintPicture(painter);
        break;
    }
    // Painted after the look so the frame lies over it.
    if (hasFocus())
        paintFocusFrame(painter);
}

void ZibBttn::paintFocusFrame(QPainter& painter)
{
    // Drawn in the text colour under the mouse, which the window keeps apart from the gradient.
    QPen pen(zibpanel::TranslateColor(highlightColor_));
    pen.setStyle(Qt::DotLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // Inset two pixels on the right and bottom because an outlined QRect reaches one pixel past
    // its width and height.
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
}

void ZibBttn::paintGradient(QPainter& painter)
{
    // A horizontal gradient: the start colour at the left edge, the end colour at the right.
    QLinearGradient gradient(0, 0, width(), 0);
    gradient.setColorAt(0, zibpanel::TranslateColor(gradientStart_));
    gradient.setColorAt(1, zibpanel::TranslateColor(gradientEnd_));
    painter.fillRect(rect(), gradient);
    if (!isEnabled() || caption_.isEmpty())
        return; // a disabled piece of the frame shows only its gradient
    painter.setPen(zibpanel::TranslateColor(hovered_ ? highlightColor_ : foreColor_));
    painter.drawText(rect(), Qt::AlignCenter, caption_);
}

void ZibBttn::paintMenuItem(QPainter& painter)
{
    painter.fillRect(rect(), zibpanel::TranslateColor(hovered_ ? hoverBackColor_ : backColor_));
    painter.setPen(zibpanel::TranslateColor(hovered_ ? highlightColor_ : foreColor_));
    // Six pixels of padding on the left and two on the right.
    painter.drawText(rect().adjusted(6, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, caption_);
}

const QPixmap& ZibBttn::pictureToShow() const
{
    // Checked in order, disabled, down, then hover picture, each used only when set; Picture is
    // the fallback.
    if (!isEnabled() && !disabledPicture_.isNull())
        return disabledPicture_;
    // The command column keeps stock pictures in DownPicture (the sound button), so only the other
    // looks show it while pressed.
    if (isEnabled() && pressed_ && !downPicture_.isNull() && look_ != Look::Picture)
        return downPicture_;
    if (isEnabled() && hovered_ && !hoverPicture_.isNull())
        return hoverPicture_;
    return picture_;
}

void ZibBttn::paintPicture(QPainter& painter)
{
    const QPixmap& shown = pictureToShow();
    if (shown.isNull())
        return;
    // The logical size keeps a high-DPI pixmap at its intended size; a picture larger than the
    // button gets a negative offset and is clipped on both sides.
    const QSize size = shown.deviceIndependentSize().toSize();
    const QPoint topLeft((width() - size.width()) / 2, (height() - size.height()) / 2);
    painter.drawPixmap(QRect(topLeft, size), shown);
}

void ZibBttn::mousePressEvent(QMouseEvent* event)
{
    // Only a left press arms the release that clicks; any other button disarms it.
    pressed_ = event->button() == Qt::LeftButton;
    const QPoint at = event->position().toPoint();
    emit MouseDown(zibpanel::MouseButtonCode(event->button()), zibpanel::ShiftCode(event->modifiers()), at.x(), at.y());
}

void ZibBttn::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    // buttons() reports every button held during the move, so WindowMover sees 0 once all are
    // released.
    emit MouseMove(zibpanel::MouseButtonCode(event->buttons()), zibpanel::ShiftCode(event->modifiers()), at.x(), at.y());
}

void ZibBttn::mouseReleaseEvent(QMouseEvent* event)
{
    // A release clicks only after a left press and only inside the button, so dragging off cancels
    // the click.
    const bool released = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    update();
    if (released)
        click();
}

void ZibBttn::click()
{
    if (isEnabled())
        emit Click();
}

void ZibBttn::enterEvent(QEnterEvent*)
{
    hovered_ = true;
    update();
}

void ZibBttn::leaveEvent(QEvent*)
{
    hovered_ = false;
    update();
}

bool ZibBttn::ownKey(const QKeyEvent& event)
{
    // The keypad modifier is masked out so keypad Enter counts; any real modifier leaves the key
    // to the window.
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    switch (event.key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Up:
    case Qt::Key_Down:
        return true;
    default:
        return false;
    }
}

bool ZibBttn::event(QEvent* event)
{
    // A window's own key (Return for a new maze after a walk, say) waits while a button has
    // the focus: the key is the button's.
    if (event->type() == QEvent::ShortcutOverride && ownKey(*static_cast<QKeyEvent*>(event))) {
        // Accepting the override makes Qt deliver the key to this button as a key press instead of
        // firing the window's shortcut.
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void ZibBttn::keyPressEvent(QKeyEvent* event)
{
    if (!ownKey(*event)) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (event->key() != Qt::Key_Up && event->key() != Qt::Key_Down) {
        // A held Space or Return presses the button once, not on each auto-repeat.
        if (!event->isAutoRepeat())
            click();
        return;
    }
    // Gradient buttons take Up and Down without moving the focus.
    if (look_ == Look::Gradient)
        return; // a dialog's buttons follow Tab only
    if (ZibBttn* next = neighbour(event->key() == Qt::Key_Down ? 1 : -1))
        next->setFocus(Qt::TabFocusReason);
}

ZibBttn* ZibBttn::neighbour(int direction) const
{
    std::vector<ZibBttn*> kin;
    for (QObject* child : parentWidget()->children()) {
        auto* b = qobject_cast<ZibBttn*>(child);
        if (b && b->look_ == look_ && b->isVisible() && b->isEnabled() && b->focusPolicy() != Qt::NoFocus)
            kin.push_back(b);
    }
    // The stable sort keeps creation order among buttons at the same height.
    std::stable_sort(kin.begin(), kin.end(), [](const ZibBttn* a, const ZibBttn* b) { return a->y() < b->y(); });
    const auto here = std::find(kin.begin(), kin.end(), this);
    // The button is missing only when it fails the same filter, and then the focus stays put.
    if (here == kin.end())
        return nullptr;
    const auto count = static_cast<std::ptrdiff_t>(kin.size());
    // Adding count before the modulo wraps upward past the top: with four buttons, Up from index 0
    // gives (0 - 1 + 4) % 4 = 3.
    const std::ptrdiff_t at = ((here - kin.begin()) + direction + count) % count;
    return kin[static_cast<std::size_t>(at)];
}

void ZibBttn::focusInEvent(QFocusEvent* event)
{
    // Repaints so the focus frame appears or disappears.
    update();
    QWidget::focusInEvent(event);
}

void ZibBttn::focusOutEvent(QFocusEvent* event)
{
    update();
    QWidget::focusOutEvent(event);
}

void ZibBttn::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange) {
        // Cleared so a press interrupted by disabling can never end in a click later.
        pressed_ = false;
        update();
    }
    QWidget::changeEvent(event);
}

} // namespace orbivane
