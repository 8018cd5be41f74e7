/*
 * Keeps every line printed on the widget and redraws each at the place and in the font it was
 * printed with. A left-button press followed by a release inside the widget becomes the Click
 * signal.
 */
#include "windows/PictureBox.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace orbivane {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
}

int PictureBox::textHeight() const
{
    return QFontMetrics(font()).height();
}

void PictureBox::print(const QString& line)
{
    // Storing the font with the line means a later font change leaves this line as it was printed.
    lines_.push_back({line, font(), currentY_});
    currentY_ += textHeight();
    update();
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    for (const PrintedLine& line : lines_) {
        painter.setFont(line.font);
        const QRect place(0, line.y, width(), QFontMetrics(line.font).height());
        // Only lines that meet the area being repainted are drawn.
        if (place.intersects(event->rect()))
            painter.drawText(place, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, line.text);
    }
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        emit Click();
}

} // namespace orbivane
