#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the game's windows as a screen reader does, over the accessibility bus.

Starts its own X server, session bus and accessibility bus, runs the game on
them, and walks the startup, title and main windows: the roles, names,
focusable states and actions of their controls, pressing buttons through the
accessible action only, and the panel's new text reaching the focused 继续
and a notification.
The texts to read are reached with Tab, and Space on the focused panel moves
the story on. In the settings window the drop-down lists are called by their
names, with the chosen entry as the selected one of their list.

Usage: accessibility_tree_test.py GAME_EXECUTABLE
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

AT_SPI_BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
AT_SPI_REGISTRY = "/usr/libexec/at-spi2-registryd"

failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    if not condition:
        failures.append(what)


class Processes:
    """What the test started, ended by pid in the reverse order."""

    def __init__(self):
        self.started = []

    def start(self, args, **kwargs):
        process = subprocess.Popen(args, stdin=subprocess.DEVNULL, **kwargs)
        self.started.append(process)
        return process

    def stop_all(self):
        for process in reversed(self.started):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()


def start_x(processes, env):
    read_end, write_end = os.pipe()
    processes.start(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
                     "-nolisten", "tcp"], pass_fds=(write_end,), env=env,
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        number = pipe.readline().strip()
    if not number:
        raise RuntimeError("Xvfb did not start")
    return ":" + number


def start_session_bus(processes, env):
    bus = processes.start(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                          env=env, stdout=subprocess.PIPE, text=True)
    address = bus.stdout.readline().strip()
    if not address:
        raise RuntimeError("the session bus did not start")
    return address


def wait_for(what, timeout=30.0):
    """Asks what() until it gives something, or gives None after timeout seconds."""
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        try:
            result = what()
        except Exception:  # the tree changes while it is read
            result = None
        if result:
            return result
        time.sleep(0.2)
    return None


def descendants(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def find(root, role, name):
    for node in descendants(root):
        if node.getRoleName() == role and node.name == name:
            return node
    return None


def action_names(node):
    try:
        actions = node.queryAction()
    except NotImplementedError:
        return []
    # Qt gives its action names capitalised ("Press").
    return [actions.getName(i).lower() for i in range(actions.nActions)]


def press(node):
    actions = node.queryAction()
    for i in range(actions.nActions):
        if actions.getName(i).lower() == "press":
            return actions.doAction(i)
    return False


def focusable(node):
    import pyatspi
    return node.getState().contains(pyatspi.STATE_FOCUSABLE)


KEY_TAB = 0xff09
KEY_ESCAPE = 0xff1b
KEY_F1 = 0xffbe
KEY_SPACE = 0x20


def key(sym):
    """A key pressed and released on the keyboard, as the X server sees it."""
    import pyatspi
    pyatspi.Registry.generateKeyboardEvent(sym, None, pyatspi.KEY_SYM)
    time.sleep(0.3)


def focused(node):
    import pyatspi
    return node.getState().contains(pyatspi.STATE_FOCUSED)


def tab_to(window, node):
    """Presses Tab from the window's first control on until node has the focus,
    each press once the focus has moved on from the one before."""
    stops = [n for n in descendants(window) if focusable(n)]

    def where():
        return [focused(n) for n in stops]

    for _ in range(len(stops) + 1):
        before = where()
        key(KEY_TAB)
        wait_for(lambda: where() != before, 10)
        if focused(node):
            return True
    return focused(node)


def check_text_reached(window, text, what):
    check(text is not None and focusable(text), f"{window.name}: {what} is focusable")
    if text is None:
        return
    check(tab_to(window, text), f"{window.name}: Tab reaches {what}")


def game_window(app, name, button=None):
    """The frame named name, with a push button named button when one is given."""
    for i in range(app.childCount):
        window = app.getChildAtIndex(i)
        if window is not None and window.name == name and window.getRoleName() == "frame":
            if button is None or find(window, "push button", button) is not None:
                return window
    return None


def check_controls(window, controls):
    """controls: (role, name, focusable, actions) of each control to look for."""
    for role, name, can_focus, actions in controls:
        node = find(window, role, name)
        check(node is not None, f"{window.name}: {role} {name}")
        if node is None:
            continue
        check(focusable(node) == can_focus,
              f"{window.name}: {name} is {'' if can_focus else 'not '}focusable")
        check(action_names(node) == actions, f"{window.name}: {name} has actions {actions}: {action_names(node)}")
        check(node.description != node.name, f"{window.name}: {name} is not described by its name")


def close_notices(app):
    """Answers any message box (the game may find no sound device) with 确定."""
    for window in list(descendants(app)):
        if window.getRoleName() in ("dialog", "alert"):
            ok = find(window, "push button", "确定")
            if ok is not None:
                press(ok)


def run(game):
    processes = Processes()
    home = tempfile.mkdtemp(prefix="kite-a11y-")
    try:
        runtime = os.path.join(home, "runtime")
        os.mkdir(runtime, 0o700)
        env = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=runtime,
                   XDG_CONFIG_HOME=os.path.join(home, "config"),
                   XDG_DATA_HOME=os.path.join(home, "data"))
        env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        env["DISPLAY"] = start_x(processes, env)
        env["DBUS_SESSION_BUS_ADDRESS"] = start_session_bus(processes, env)
        processes.start([AT_SPI_BUS_LAUNCHER, "--launch-immediately"], env=env)
        processes.start([AT_SPI_REGISTRY], env=env)
        # pyatspi finds the accessibility bus through the session bus.
        os.environ.update({k: env[k] for k in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS",
                                              "XDG_RUNTIME_DIR", "HOME")})
        import pyatspi

        # The settings window asks the speech service for its voices, which
        # takes minutes under the sanitizers: here there is none to ask.
        game_env = dict(env, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                        ASAN_OPTIONS="detect_leaks=0",
                        SPEECHD_ADDRESS="unix_socket:" + os.path.join(home, "no-speech"))
        processes.start([game], env=game_env)
        desktop = pyatspi.Registry.getDesktop(0)

        def the_game():
            for i in range(desktop.childCount):
                app = desktop.getChildAtIndex(i)
                if app is not None and game_window(app, "作者的话") is not None:
                    return app
            return None

        app = wait_for(the_game, 60)
        check(app is not None, "the startup window is a frame named 作者的话")
        if app is None:
            return
        startup = game_window(app, "作者的话")
        check_controls(startup, [
            ("push button", "开始", True, ["press"]),
            ("push button", "退出", True, ["press"]),
        ])
        pictures = [n for n in descendants(startup) if n.getRoleName() == "image"]
        check(len(pictures) == 1 and action_names(pictures[0]) == [] and not focusable(pictures[0]),
              "the author's picture is an image with no action")
        letter = wait_for(lambda: next((n for n in descendants(startup)
                                        if n.getRoleName() == "text"
                                        and "感谢你下载" in n.name), None))
        check(letter is not None, "the author's letter is a named text")
        check_text_reached(startup, letter, "the letter")
        key(KEY_ESCAPE)

        press(find(startup, "push button", "开始"))
        title = wait_for(lambda: game_window(app, "纸鸢时光3.0 标题画面", "开始游戏"))
        check(title is not None, "the title window is a frame named 纸鸢时光3.0 标题画面")
        if title is None:
            return
        story = wait_for(lambda: next((n for n in descendants(title)
                                       if n.getRoleName() == "text" and n.name), None))
        check_text_reached(title, story, "the story")
        key(KEY_ESCAPE)
        check_controls(title, [
            ("push button", "片头动画", True, ["press"]),
            ("push button", "开始游戏", True, ["press"]),
            ("push button", "返回", True, ["press"]),
        ])

        press(find(title, "push button", "开始游戏"))
        entry = wait_for(lambda: next((n for n in descendants(app)
                                       if n.getRoleName() == "text" and _editable(n)), None))
        check(entry is not None, "the name is asked in an editable text")
        if entry is None:
            return
        entry.queryEditableText().setTextContents("小明")
        dialog = entry
        while dialog is not None and dialog.getRoleName() not in ("dialog", "frame"):
            dialog = dialog.parent
        press(find(dialog, "push button", "确定"))

        main = wait_for(lambda: game_window(app, "纸鸢时光3.0 游戏画面", "继续"))
        check(main is not None, "the main window is a frame named 纸鸢时光3.0 游戏画面")
        if main is None:
            return
        check(main.name != title.name, "the title and main windows have names of their own")
        wait_for(lambda: close_notices(app) or find(main, "push button", "继续"), 10)
        go_on = wait_for(lambda: find(main, "push button", "继续"))
        check(go_on is not None, "the main window has 继续")
        if go_on is None:
            return
        check(focusable(go_on) and action_names(go_on) == ["press"], "继续 is focusable and pressable")
        clickable = [n for n in descendants(main)
                     if n.getRoleName() == "push button" and n.name in
                     ("挂历", "书籍资料", "记事本", "电话", "写字台抽屉", "单人床", "挂像", "退出")]
        for node in clickable:
            check(focusable(node) and action_names(node) == ["press"],
                  f"the picture {node.name} is a focusable button with a press action")
            check(node.description == "", f"the picture {node.name} is not described twice")
        images = [n for n in descendants(main) if n.getRoleName() == "image"]
        check(len(images) > 0 and all(action_names(n) == [] and not focusable(n) for n in images),
              "the other pictures are images with no action")
        check(not any(n.getRoleName() == "check box" for n in descendants(main)),
              "no control of the main window is a check box")

        before = go_on.description
        for _ in range(3):
            if go_on.description != before and go_on.description:
                break
            press(go_on)
            wait_for(lambda: go_on.description != before, 5)
        panel_text = next((n.name for n in descendants(main)
                           if n.getRoleName() == "text" and n.name), "")
        check(go_on.description != before and go_on.description != "",
              "pressing 继续 puts the new text in its description")
        check(go_on.description.replace("\n", "") == panel_text.replace("\n", ""),
              "继续 describes what the panel shows")
        check(flat(shown_notification(main)) == flat(panel_text),
              "the new text is a shown notification, which a screen reader speaks")

        check_panel_takes_space(main, go_on)
        check_settings(app)
    finally:
        processes.stop_all()
        shutil.rmtree(home, ignore_errors=True)


def check_panel_takes_space(main, go_on):
    """Space on the focused panel moves the story on, as on 继续; it does not scroll."""
    import pyatspi
    yes = find(main, "radio button", "是")
    if yes is not None and yes.getState().contains(pyatspi.STATE_SHOWING):
        press(yes)
    enabled = wait_for(lambda: go_on.getState().contains(pyatspi.STATE_ENABLED), 5)
    check(bool(enabled), "继续 can be pressed")
    panel = next((n for n in descendants(main) if n.getRoleName() == "text" and n.name), None)
    check_text_reached(main, panel, "the message panel")
    if panel is None or not focused(panel):
        return
    before = panel.name
    key(KEY_SPACE)
    check(wait_for(lambda: panel.name != before, 5) is not None,
          "Space on the focused panel moves the story on")
    check(focused(panel), "the panel keeps the focus")
    check(flat(shown_notification(main)) == flat(panel.name),
          "the new text is spoken though the panel has the focus")
    key(KEY_ESCAPE)


def flat(text):
    return text.replace("\n", "") if text else text


def shown_notification(window):
    """The name of the window's notification while it is showing: a screen
    reader speaks a notification when it appears, wherever the focus is."""
    import pyatspi
    for node in descendants(window):
        if node.getRoleName() == "notification" and \
                node.getState().contains(pyatspi.STATE_SHOWING):
            return node.name
    return None


def check_settings(app):
    """The drop-down lists of the settings window: their names and chosen entries."""
    key(KEY_F1)
    settings = wait_for(lambda: next((app.getChildAtIndex(i) for i in range(app.childCount)
                                      if app.getChildAtIndex(i).name == "设置"), None))
    check(settings is not None, "F1 opens the settings window")
    if settings is None:
        return
    for name in ("窗口缩放", "文字"):
        box = find(settings, "combo box", name)
        check(box is not None, f"the combo box is named {name}")
        if box is None:
            continue
        check(action_names(box) == ["showmenu", "press"], f"{name} opens its list: {action_names(box)}")
        entries = box.getChildAtIndex(0) if box.childCount > 0 else None
        check(entries is not None and entries.getRoleName() == "list", f"{name} has its list")
        if entries is None:
            continue
        import pyatspi
        chosen = [entries.getChildAtIndex(i).name for i in range(entries.childCount)
                  if entries.getChildAtIndex(i).getState().contains(pyatspi.STATE_SELECTED)]
        check(len(chosen) == 1 and chosen[0] not in ("", name),
              f"{name}: the chosen entry is the list's selected one: {chosen}")
        check(chosen[:1] == [box.description], f"{name} is described by its chosen entry")
    key(KEY_ESCAPE)


def _editable(node):
    import pyatspi
    return node.getState().contains(pyatspi.STATE_EDITABLE)


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    for tool in ("Xvfb", "dbus-daemon", AT_SPI_BUS_LAUNCHER, AT_SPI_REGISTRY):
        if shutil.which(tool) is None:
            print(f"missing {tool}")
            return 1
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    run(os.path.abspath(sys.argv[1]))
    if failures:
        print(f"{len(failures)} checks failed")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
