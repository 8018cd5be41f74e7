#!/usr/bin/python3
"""Starts the game on the accessibility bus and reads it the way a screen reader does.

Meant to run inside a D-Bus session and an X server of its own (run-atspi-test.sh sets them
up). It starts the accessibility bus, then the game, walks the game's whole accessible tree,
prints it, and checks what a blind player depends on: every control has a name, the windows
have the roles that tell them apart, the maze picture is there with a description, and pressing
the new-maze button through the accessibility interface really draws a new maze.

usage: atspi_tree_test.py GAME WORK-FOLDER
Exit status: 0 all checks passed, 1 a check failed, 77 the accessibility bus could not start.
"""

import importlib
import json
import os
import signal
import subprocess
import sys
import time
import traceback

import gi
gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

# Loaded once the accessibility bus is up: it connects as it loads.
pyatspi = None

SKIPPED = 77
DEFAULT_BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
BUS_SECONDS = 5
# A slow machine, or a sanitizer build, may take a while to show the main window.
START_SECONDS = float(os.environ.get("ORBIVANE_ATSPI_START_SECONDS", "20"))
SETTLE_SECONDS = 2
NEW_MAZE_SECONDS = 10
MAX_NODES = 5000

MAIN_WINDOW_NAME = "Orbivane"
MAZE_PICTURE_NAME = "Labyrinthe"
NEW_MAZE_BUTTON_NAME = "Dessiner un nouveau labyrinthe"
# Roles a screen reader announces by name: without one the player hears only "button".
NAMED_ROLES = frozenset({
    "push button", "menu item", "check menu item", "radio menu item",
    "slider", "scroll bar", "panel", "popup menu",
})


class Skip(Exception):
    """The accessibility bus cannot run here, so nothing can be checked."""


class Failure(Exception):
    """The game cannot be checked at all (it did not start, or its window never showed)."""


def quoted(text):
    return json.dumps(text, ensure_ascii=False)


# --- The accessibility bus ---------------------------------------------------------------------

def dbus_call(connection, destination, path, interface, method, arguments, reply_type):
    reply = connection.call_sync(destination, path, interface, method, arguments,
                                 GLib.VariantType(reply_type), Gio.DBusCallFlags.NO_AUTO_START,
                                 1000, None)
    return reply.unpack()


def start_accessibility_bus(processes):
    """Starts the bus launcher and waits until the accessibility bus answers.

    The session would start the system's launcher by itself on the first question, so the name
    is only asked about, never called, until the launcher started here owns it.
    """
    launcher = os.environ.get("ORBIVANE_ATSPI_BUS_LAUNCHER", DEFAULT_BUS_LAUNCHER)
    try:
        process = subprocess.Popen([launcher, "--launch-immediately"], stdin=subprocess.DEVNULL)
    except OSError as error:
        raise Skip(f"the accessibility bus launcher {launcher} cannot run: {error.strerror}")
    processes.append(process)
    try:
        session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    except GLib.Error as error:
        raise Skip(f"no D-Bus session: {error.message}")

    deadline = time.monotonic() + BUS_SECONDS
    while not dbus_call(session, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                        "org.freedesktop.DBus", "NameHasOwner",
                        GLib.Variant("(s)", ("org.a11y.Bus",)), "(b)")[0]:
        if process.poll() is not None:
            raise Skip(f"{launcher} ended with status {process.returncode} "
                       "without starting the accessibility bus")
        if time.monotonic() > deadline:
            raise Skip(f"{launcher} did not start the accessibility bus within {BUS_SECONDS} s")
        time.sleep(0.1)

    try:
        address = dbus_call(session, "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus",
                            "GetAddress", None, "(s)")[0]
        if not address:
            raise Skip(f"{launcher} gave no address for the accessibility bus")
        bus = Gio.DBusConnection.new_for_address_sync(
            address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
        dbus_call(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                  "GetId", None, "(s)")
        bus.close_sync(None)
    except GLib.Error as error:
        raise Skip(f"the accessibility bus does not answer: {error.message}")


def stop(process):
    """Ends a process started here: politely first, as the game saves its settings on SIGTERM."""
    if process.poll() is not None:
        return
    process.send_signal(signal.SIGTERM)
    try:
        process.wait(timeout=5)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


# --- Reading the tree --------------------------------------------------------------------------

class Node:
    """One accessible object as read at one moment, with the path that leads to it."""

    def __init__(self, accessible, depth, parent_path, index=None):
        self.accessible = accessible
        self.depth = depth
        self.error = None
        try:
            self.role = accessible.getRoleName()
            self.name = accessible.name or ""
            self.description = accessible.description or ""
            self.states = [pyatspi.stateToString(state)
                           for state in accessible.getState().getStates()]
            self.child_count = accessible.childCount
        except GLib.Error as error:
            self.role, self.name, self.description, self.states = "?", "", "", []
            self.child_count = 0
            self.error = error.message
        # The child's index tells apart siblings that read the same, such as unnamed ones.
        step = f"{self.role} {quoted(self.name)}"
        self.path = parent_path + [step if index is None else f"{step} #{index}"]

    @property
    def showing(self):
        return "showing" in self.states

    def where(self):
        return " > ".join(self.path)

    def line(self):
        text = (f"{'  ' * self.depth}{self.role} {quoted(self.name)} "
                f"description={quoted(self.description)} [{' '.join(self.states)}]")
        return text + (f" UNREADABLE: {self.error}" if self.error else "")


def read_tree(root):
    """Every node under root, parents before their children, in the order a reader walks them."""
    nodes = []
    stack = [(root, 0, [], None)]
    while stack and len(nodes) < MAX_NODES:
        accessible, depth, parent_path, index = stack.pop()
        node = Node(accessible, depth, parent_path, index)
        nodes.append(node)
        children = []
        for index in range(node.child_count):
            try:
                child = accessible.getChildAtIndex(index)
            except Exception as error:  # the bridge's errors come in more than one type
                child = None
                node.error = f"child {index}: {error}"
            if child is not None:
                children.append((child, depth + 1, node.path, index))
        stack.extend(reversed(children))
    return nodes


def find_application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    desktop.clearCache()
    seen = []
    for application in desktop:
        if application is None:
            continue
        try:
            if application.get_process_id() == pid and application.name == MAIN_WINDOW_NAME:
                return application, seen
            seen.append(quoted(application.name))
        except Exception:
            continue
    return None, seen


def showing_windows(application):
    application.clearCache()
    return [node for node in (Node(window, 1, [quoted(application.name)], index)
                              for index, window in enumerate(application)
                              if window is not None) if node.showing]


def wait_for_main_window(game):
    """Polls the bus until the game's main window shows, then lets its start window go."""
    deadline = time.monotonic() + START_SECONDS
    seen = []
    while time.monotonic() < deadline:
        if game.poll() is not None:
            raise Failure(f"the game ended with status {game.returncode} "
                          "before its main window showed")
        application, seen = find_application(game.pid)
        if application is not None:
            windows = showing_windows(application)
            if any(window.name == MAIN_WINDOW_NAME for window in windows):
                break
            seen = [window.where() for window in windows]
        time.sleep(0.2)
    else:
        raise Failure(f"no application named {quoted(MAIN_WINDOW_NAME)} with its main window "
                      f"showing appeared on the accessibility bus within {START_SECONDS:g} s "
                      f"(seen: {', '.join(seen) or 'nothing'})")

    # The start window hides once the main window is up; a dialog may stay.
    settle = time.monotonic() + SETTLE_SECONDS
    while time.monotonic() < settle and any(
            window.name != MAIN_WINDOW_NAME and window.role != "dialog"
            for window in showing_windows(application)):
        time.sleep(0.2)
    application.clearCache()
    return application


# --- The checks --------------------------------------------------------------------------------

def problem(title, nodes):
    return "\n".join([f"{title} ({len(nodes)}):"] + [f"    {node.where()}" for node in nodes])


def check_readable(nodes):
    unreadable = [node for node in nodes if node.error]
    return [problem("nodes the bus could not read", unreadable)] if unreadable else []


def check_names(nodes):
    unnamed = [node for node in nodes if node.role in NAMED_ROLES and not node.name.strip()]
    return [problem("controls without a name", unnamed)] if unnamed else []


def check_windows(nodes):
    problems = []
    mains = [node for node in nodes
             if node.depth == 1 and node.name == MAIN_WINDOW_NAME and node.showing]
    main = mains[0] if mains else None
    if main is not None and main.role != "frame":
        problems.append(f"the main window has role {quoted(main.role)}, not \"frame\":\n"
                        f"    {main.where()}")
    frames = [node for node in nodes if node.role == "frame" and node is not main]
    if frames:
        problems.append(problem("nodes with role \"frame\" other than the main window", frames))
    windows = [node for node in nodes if node.depth == 1 and node is not main
               and node.showing and node.role != "dialog"]
    if windows:
        problems.append(problem("showing windows other than the main window that are not "
                                "dialogs", windows))
    return problems


def maze_picture(nodes):
    """The maze picture's node, or None with the reason."""
    pictures = [node for node in nodes if node.name == MAZE_PICTURE_NAME]
    if not pictures:
        return None, [f"no node is named {quoted(MAZE_PICTURE_NAME)}: "
                      "a screen reader cannot find the maze picture"]
    if len(pictures) > 1:
        return None, [problem(f"more than one node is named {quoted(MAZE_PICTURE_NAME)}",
                              pictures)]
    picture = pictures[0]
    if not picture.description.strip():
        return picture, [f"the maze picture has no description:\n    {picture.where()}"]
    return picture, []


def press_action(node):
    """The index of the node's press action, or None with the actions it has."""
    action = node.accessible.queryAction()
    names = [action.getName(index) for index in range(action.nActions)]
    for index, name in enumerate(names):
        if name.lower() in ("press", "click"):
            return action, index, names
    return action, None, names


def current_description(node):
    node.accessible.clearCache()
    return node.accessible.description or ""


def settled_description(picture, before, deadline):
    """The picture's description once it differs from before and has held for a second, as the
    picture may say it is being drawn before it gives the new maze; else the last one read."""
    description, since = current_description(picture), time.monotonic()
    while time.monotonic() < deadline:
        if description != before and time.monotonic() - since >= SETTLE_SECONDS / 2:
            break
        time.sleep(0.2)
        latest = current_description(picture)
        if latest != description:
            print(f"the maze picture now reads {quoted(latest)}")
            description, since = latest, time.monotonic()
    return description


def check_new_maze(nodes, picture, work):
    buttons = [node for node in nodes
               if node.role == "push button" and node.name == NEW_MAZE_BUTTON_NAME]
    if len(buttons) != 1:
        return [problem(f"push buttons named {quoted(NEW_MAZE_BUTTON_NAME)}, where one is needed",
                        buttons)]
    if picture is None:
        return ["the new-maze button cannot be checked without the maze picture"]
    button = buttons[0]
    action, index, names = press_action(button)
    if index is None:
        return [f"the new-maze button has no press action (actions: "
                f"{', '.join(map(quoted, names)) or 'none'}):\n    {button.where()}"]

    box = picture.accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    region = (box.x, box.y, box.width, box.height)
    before_description = current_description(picture)
    before_pixels = screenshot_region(work, region)
    print(f"pressing {button.where()} (action {index} {quoted(names[index])}); the maze "
          f"picture is at {region[2]}x{region[3]}+{region[0]}+{region[1]} and reads "
          f"{quoted(before_description)}")
    if not action.doAction(index):
        return [f"the press action of the new-maze button was refused:\n    {button.where()}"]

    problems = []
    deadline = time.monotonic() + NEW_MAZE_SECONDS
    after_description = settled_description(picture, before_description, deadline)
    if after_description == before_description:
        problems.append(f"the maze picture's description stayed {quoted(before_description)} "
                        f"{NEW_MAZE_SECONDS} s after the press")

    # The picture may be drawn a moment after the description changes.
    after_pixels = screenshot_region(work, region)
    while after_pixels == before_pixels and time.monotonic() < deadline:
        time.sleep(0.3)
        after_pixels = screenshot_region(work, region)
    if before_pixels is None:
        problems.append(f"the maze picture has no area on the screen: {region}")
    elif after_pixels == before_pixels:
        problems.append("the maze picture's pixels did not change after the press")
    return problems


# --- Screenshots -------------------------------------------------------------------------------

def screenshot_region(work, region):
    """The raw pixel bytes of a region of the screen, or None where the region is empty."""
    path = os.path.join(work, "screen.xwd")
    subprocess.run(["xwd", "-root", "-silent", "-out", path], check=True, timeout=10)
    with open(path, "rb") as file:
        data = file.read()
    return crop_xwd(data, region)


def crop_xwd(data, region):
    # An X window dump starts with 25 big-endian 32-bit fields; the ones used here are the
    # header's size, the image's size, bits per pixel, bytes per line and the colour count.
    fields = [int.from_bytes(data[offset:offset + 4], "big") for offset in range(0, 100, 4)]
    header_size, width, height = fields[0], fields[4], fields[5]
    bits_per_pixel, bytes_per_line, colours = fields[11], fields[12], fields[19]
    pixels = header_size + 12 * colours
    x, y, w, h = region
    left, top = max(x, 0), max(y, 0)
    right, bottom = min(x + w, width), min(y + h, height)
    if right <= left or bottom <= top:
        return None
    start, end = left * bits_per_pixel // 8, (right * bits_per_pixel + 7) // 8
    return b"".join(data[pixels + row * bytes_per_line + start:pixels + row * bytes_per_line + end]
                    for row in range(top, bottom))


# --- The run -----------------------------------------------------------------------------------

def run(game_path, work, processes):
    start_accessibility_bus(processes)

    global pyatspi
    pyatspi = importlib.import_module("pyatspi")

    game = subprocess.Popen([game_path], stdin=subprocess.DEVNULL, cwd=work)
    processes.append(game)
    with open(os.path.join(work, "game.pid"), "w") as file:
        file.write(f"{game.pid}\n")

    application = wait_for_main_window(game)
    nodes = read_tree(application)
    print(f"--- the accessible tree of {game_path} ({len(nodes)} nodes)")
    for node in nodes:
        print(node.line())
    print("---")

    problems = check_readable(nodes) + check_names(nodes) + check_windows(nodes)
    picture, picture_problems = maze_picture(nodes)
    problems += picture_problems
    problems += check_new_maze(nodes, picture, work)
    if len(nodes) >= MAX_NODES:
        problems.append(f"the tree has over {MAX_NODES} nodes: it was not read to its end")
    if game.poll() is not None:
        problems.append(f"the game ended with status {game.returncode} during the checks")
    return problems


def main():
    sys.stdout.reconfigure(line_buffering=True)
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    game_path, work = sys.argv[1], sys.argv[2]
    processes = []
    try:
        problems = run(game_path, work, processes)
    except Skip as reason:
        print(f"SKIP: {reason}")
        return SKIPPED
    except Failure as reason:
        problems = [str(reason)]
    except Exception:  # an error of the bus or of a tool: still a failure, said with its trace
        traceback.print_exc(file=sys.stdout)
        problems = ["the checks stopped on the error above"]
    finally:
        for process in reversed(processes):
            stop(process)
    for text in problems:
        print(f"FAIL: {text}")
    print("all checks passed" if not problems else f"{len(problems)} check(s) failed")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
