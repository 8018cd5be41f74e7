#include "mainwindow/DisplaySync.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>

namespace orbivane {

void SyncWithDisplay()
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    // The server answers only after the requests before this one, the painted image included.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

} // namespace orbivane
