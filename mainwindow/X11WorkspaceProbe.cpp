/*
 * Decides from EWMH window properties whether a hidden window sits on a desktop other than the one
 * the window manager shows. onAnotherWorkspace finds the window's root, reads one 32-bit CARDINAL
 * from the window and from the root, and answers false whenever any step yields nothing.
 * forThisPlatform hands out this probe only under the xcb platform. Each query waits on its reply,
 * and replies are released with free, as xcb requires.
 */
#include "mainwindow/X11WorkspaceProbe.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace orbivane {

namespace {

constexpr std::uint32_t AllDesktops = 0xFFFFFFFF;

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    // only_if_exists is 1, so a name the server has never interned comes back as XCB_ATOM_NONE
    // instead of being created.
    const auto cookie = xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return found;
}

std::optional<std::uint32_t> cardinal(xcb_connection_t* connection, xcb_window_t window, const char* name)
{
    const xcb_atom_t property = atom(connection, name);
    if (property == XCB_ATOM_NONE)
        return std::nullopt;
    const auto cookie = xcb_get_property(connection, 0, window, property, XCB_ATOM_CARDINAL, 0, 1);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    std::optional<std::uint32_t> value;
    // Only a 32-bit format with at least one value is read; anything else, a missing reply
    // included, leaves the result empty.
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) >= 4)
        value = *static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
    std::free(reply);
    return value;
}

xcb_window_t rootOf(xcb_connection_t* connection, xcb_window_t window)
{
    xcb_query_tree_reply_t* reply = xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr);
    const xcb_window_t root = reply ? reply->root : xcb_window_t{XCB_WINDOW_NONE};
    std::free(reply);
    return root;
}

} // namespace

bool X11WorkspaceProbe::onAnotherWorkspace(const QWidget& window) const
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection || !window.windowHandle())
        return false;
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_window_t root = rootOf(connection, id);
    if (root == XCB_WINDOW_NONE)
        return false;
    const auto own = cardinal(connection, id, "_NET_WM_DESKTOP");
    const auto shown = cardinal(connection, root, "_NET_CURRENT_DESKTOP");
    // A window on every desktop (AllDesktops) is never elsewhere; own 2 and shown 0 gives true,
    // own 0 and shown 0 gives false.
    return own && shown && *own != AllDesktops && *own != *shown;
}

std::unique_ptr<WorkspaceProbe> X11WorkspaceProbe::forThisPlatform()
{
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        return std::make_unique<X11WorkspaceProbe>();
    return std::make_unique<NoWorkspaceProbe>();
}

} // namespace orbivane
