/*
 * Shows the start window and hands over to the main window just once. The constructor centres a
 * frameless window, paints its gradient, border and rule into an image, and adds four light grey
 * labels. paintEvent draws that image and, once the window is exposed, starts a 1 ms single-shot
 * timer. Either that timer or the unshown_ limit started at construction calls handOver. handOver
 * stops both timers and runs the callback with this window.
 */
#include "windows/Demarrer.h"

#include "widgets/Twips.h"

#include <QCoreApplication>

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QWindow>

namespace orbivane {

namespace {

const QColor LightGrey(0xE0, 0xE0, 0xE0);

QLabel* label(QWidget* parent, const QString& text, QRect place, const QFont& font)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(place);
    l->setFont(font);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, LightGrey);
    l->setPalette(p);
    // The labels let the painted bands behind them show through.
    l->setAttribute(Qt::WA_TranslucentBackground);
    return l;
}

QFont makeFont(const char* family, double points, bool bold, bool italic = false)
{
    QFont f(QString::fromLatin1(family));
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

} // namespace

Demarrer::Demarrer(std::function<void(Demarrer&)> loadMainWindow, std::chrono::milliseconds unshownLimit)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), loadMainWindow_(std::move(loadMainWindow))
{
    setObjectName(QStringLiteral("Demarrer"));
    setWindowTitle(QCoreApplication::translate("Demarrer", "Démarrage"));
    // Closing the window does not delete it; whoever holds it decides when it goes.
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(471, 130);
    // Without a primary screen the window keeps its default place.
    if (const QScreen* display = QGuiApplication::primaryScreen()) {
        const QRect area = display->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }

    // 256 bands of equal height over a scale of 512 units, black at the top to blue.
    background_ = QImage(size(), QImage::Format_RGB32);
    QPainter painter(&background_);
    // Example with the height of 130: the unit is about 0.254, so band 0 covers rows 0 to 0 and
    // band 1 rows 0 to 1, and band 255 covers rows 129 to 130. The std::max keeps every band at
    // least one row tall. Blue runs from 0 at the top to 255 at the bottom.
    const double unit = height() / 512.0;
    for (int i = 0; i < 256; ++i) {
        const int top = static_cast<int>(2 * i * unit);
        const int bottom = static_cast<int>((2 * i + 2) * unit);
        painter.fillRect(QRect(0, top, width(), std::max(bottom - top, 1)), QColor(0, 0, i));
    }
    painter.setPen(QPen(LightGrey, 2));
    painter.drawLine(TwipsToPixels(3480), 100, TwipsToPixels(6800), 100);
    painter.drawRect(QRectF(1, 1, width() - 2, height() - 2));
    addLabels();

    timer11_.setSingleShot(true);
    timer11_.setInterval(1);
    connect(&timer11_, &QTimer::timeout, this, &Demarrer::handOver);
    unshown_.setSingleShot(true);
    unshown_.setInterval(unshownLimit);
    connect(&unshown_, &QTimer::timeout, this, &Demarrer::handOver);
    unshown_.start();
}

void Demarrer::handOver()
{
    // The flag makes a later timeout of the other timer do nothing.
    if (handedOver_)
        return;
    handedOver_ = true;
    timer11_.stop();
    unshown_.stop();
    // The callback runs last, after both timers are stopped, so no tick follows whatever it does
    // with this window.
    loadMainWindow_(*this);
}

void Demarrer::addLabels()
{
    label(this, QStringLiteral("Orbivane"), TwipsRect(180, 60, 5790, 1080), makeFont("Times New Roman", 48, true, true));
    label(this, QCoreApplication::translate("Demarrer", "Version 3.14 - Décembre 2001"), TwipsRect(3465, 1140, 3375, 285), makeFont("Arial", 12, true));
    label(this, QCoreApplication::translate("Demarrer", "Un instant, SVP..."), TwipsRect(5265, 1590, 1620, 240), makeFont("Arial", 9.75, true, true));
    label(this, QCoreApplication::translate("Demarrer", "Logiciel libre"), TwipsRect(120, 1020, 1260, 210), makeFont("Arial", 8.25, false));
}

void Demarrer::paintEvent(QPaintEvent*)
{
    QPainter(this).drawImage(0, 0, background_);
    // A paint of the exposed window reaches the screen as it ends; the tick comes after it.
    const bool onScreen = windowHandle() && windowHandle()->isExposed();
    // The isActive check keeps repeated paints from restarting a tick that is already pending.
    if (onScreen && !handedOver_ && !timer11_.isActive())
        timer11_.start();
}

} // namespace orbivane
