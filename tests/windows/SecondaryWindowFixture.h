#pragma once

#include "tests/support/MainWindowFixture.h"
#include "windows/SecondaryWindowOpener.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPointer>
#include <QTest>

#include <cstdlib>

namespace orbivane::testing_support {

// A main window that opens its real secondary windows.
class SecondaryWindowFixture : public MainWindowFixture {
protected:
    FenPrin& startWithWindows()
    {
        FenPrin& w = start();
        w.setWindowOpener(SecondaryWindowOpener(w, *store, general));
        return w;
    }

    // Clicks the command that opens the window, as the user would.
    void openByCommand(SecondaryWindow which) const
    {
        switch (which) {
        case SecondaryWindow::Parameters:
            QTest::mouseClick(c().CmdParam, Qt::LeftButton);
            break;
        case SecondaryWindow::Help:
            QTest::mouseClick(c().CmdAide, Qt::LeftButton);
            break;
        case SecondaryWindow::About:
            QTest::mouseClick(c().CmdApropos, Qt::LeftButton);
            QTest::mouseClick(c().CmdApropos2, Qt::LeftButton);
            break;
        case SecondaryWindow::Records:
            QTest::keyClick(window.get(), Qt::Key_H, Qt::ControlModifier); // no button opens it
            break;
        case SecondaryWindow::MazeCode:
            QTest::keyClick(window.get(), Qt::Key_L, Qt::ControlModifier);
            break;
        }
    }

    // Opens the window by its command and gives it: the main window's dialog on the screen.
    template <class Window>
    Window* open(SecondaryWindow which) const
    {
        openByCommand(which);
        for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (auto* opened = dynamic_cast<Window*>(child); opened && opened->isVisible())
                return opened;
        return nullptr;
    }

    // True once a closed window has been destroyed.
    static bool destroyed(const QPointer<QWidget>& window)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return window.isNull();
    }
};

// The colour a 0x00BBGGRR value shows as.
inline QColor Shown(std::uint32_t colour)
{
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

// Within a few steps on every channel: the ends of a gradient are a pixel away from its colours.
inline bool Near(const QColor& a, const QColor& b, int tolerance = 12)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// How many pixels of the rectangle show exactly the colour.
inline int CountOf(const QImage& image, const QColor& colour, const QRect& area)
{
    int n = 0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            n += image.pixelColor(x, y) == colour;
    return n;
}

} // namespace orbivane::testing_support
