#!/usr/bin/python3
"""Drives Vornak and Zelbrin as a screen reader does: over the accessibility bus, through the
interfaces a reader uses (names, roles, descriptions, actions, editable text, change events).

    atspi_client.py SESSION_DIR CASE BINARY [BINARY]

SESSION_DIR is the session that session.sh started; each case starts its program in a fresh
working directory on that session and ends it."""

import os
import shutil
import subprocess
import sys
import tempfile
import time

WAIT = 20  # seconds for anything to appear on the bus


class Failed(Exception):
    pass


def expect(condition, message):
    if not condition:
        raise Failed(message)


def wait_for(what, probe, seconds=WAIT):
    end = time.time() + seconds
    while True:
        got = probe()
        if got:
            return got
        if time.time() > end:
            raise Failed(f"{what}: not there after {seconds} s")
        pump(0.05)


def pump(seconds):
    """Lets the bus deliver events for a while."""
    context = GLib.MainContext.default()
    end = time.time() + seconds
    while time.time() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.01)


def cp932(text):
    return text.encode("cp932")


class Program:
    """One program in a working directory of its own, holding `files` (name: bytes)."""

    def __init__(self, binary, files=None):
        self.dir = tempfile.mkdtemp(prefix="atspi-")
        for name, data in (files or {}).items():
            with open(os.path.join(self.dir, name), "wb") as f:
                f.write(data)
        # what the recovery store keeps of a terminated program stays out of the home folder
        self.state = tempfile.mkdtemp(prefix="atspi-state-")
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                   XDG_STATE_HOME=self.state)
        self.log = open(os.path.join(self.dir, ".program.log"), "wb")
        self.process = subprocess.Popen([os.path.abspath(binary)], cwd=self.dir, env=env, stdout=self.log,
                                        stderr=subprocess.STDOUT)
        self.app = wait_for(os.path.basename(binary) + " on the bus", self._application)

    def _application(self):
        for app in pyatspi.Registry.getDesktop(0):
            try:
                if app is not None and app.get_process_id() == self.process.pid and app.childCount:
                    return app
            except GLib.Error:
                continue  # an application that has just gone
        expect(self.process.poll() is None, f"the program ended with {self.process.returncode}")
        return None

    def frame(self, name):
        """The shown top-level window of that name."""
        return wait_for(f"the window {name!r}", lambda: next(
            (f for f in self.app if f is not None and f.name == name and showing(f)), None))

    def file(self, name):
        with open(os.path.join(self.dir, name), "rb") as f:
            return f.read()

    def close(self):
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        self.log.close()
        shutil.rmtree(self.dir, ignore_errors=True)
        shutil.rmtree(self.state, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, kind, *_):
        if kind is not None:
            with open(os.path.join(self.dir, ".program.log"), "rb") as f:
                sys.stderr.write(f.read().decode(errors="replace"))
        self.close()


def showing(acc):
    return acc.getState().contains(pyatspi.STATE_SHOWING)


def descendants(acc):
    for child in acc:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def find(root, role, name):
    found = [a for a in descendants(root) if a.getRoleName() == role and a.name == name]
    expect(len(found) == 1, f"{len(found)} {role} named {name!r} in {root.name!r}")
    return found[0]


def act(acc, action="Press"):
    actions = acc.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    expect(action in names, f"{acc.name!r} offers {names}, not {action}")
    actions.doAction(names.index(action))


def expect_parts(frame, parts):
    """Each (role, name) is in the window exactly once, and every control a reader stops at
    has a name."""
    seen = [(a.getRoleName(), a.name) for a in descendants(frame)]
    for part in parts:
        expect(seen.count(part) == 1, f"{seen.count(part)} {part} in {frame.name!r}")
    named_roles = {"push button", "text", "list", "label", "check box", "menu item"}
    unnamed = [role for role, name in seen if role in named_roles and not name.strip()]
    expect(not unnamed, f"{frame.name!r} has controls without a name: {unnamed}")


# The windows ------------------------------------------------------------------------------

ENTRY_PARTS = [("text", "大会名"), ("text", "名前"), ("list", "登録者"),
               ("list", "抽選順")] + [("push button", b) for b in (
                   "登録", "削除", "挿入", "全クリア", "抽選", "表作成", "終了")]

SLOT_PLACES = [f"左 {k}" for k in range(1, 17)] + [f"右 {k}" for k in range(1, 17)] + ["優勝"]


def slots_of(board):
    """The 33 slots, in board order, found by their place."""
    labels = [a for a in descendants(board) if a.getRoleName() == "push button"]
    found = []
    for place in SLOT_PLACES:
        match = [a for a in labels if a.name == place or a.name.startswith(place + " ")]
        expect(len(match) == 1, f"{len(match)} slots at {place!r}")
        found.append(match[0])
    return found


def walk_vornak(binary):
    with Program(binary) as vornak:
        expect_parts(vornak.frame("Vornak"), ENTRY_PARTS)
        act(find(vornak.frame("Vornak"), "push button", "表作成"))
        board = vornak.frame("トーナメント表")
        expect_parts(board, [("label", "タイトル"), ("menu item", "ファイル"),
                             ("menu item", "記録"), ("menu item", "背景"),
                             ("menu item", "メンバー変更"), ("menu item", "タイトル変更"),
                             ("menu item", "戻る")])
        for slot, place in zip(slots_of(board), SLOT_PLACES):
            expect(slot.name == place and slot.description == "",
                   f"an empty slot reads {slot.name!r} / {slot.description!r}")
            actions = slot.queryAction()
            names = [actions.getName(i) for i in range(actions.nActions)]
            expect(names[:2] == ["Press", "RightPress"], f"{place} offers {names}")


def walk_zelbrin(binary):
    with Program(binary) as zelbrin:
        launcher = zelbrin.frame("Zelbrin")
        expect_parts(launcher, [("push button", b) for b in ("結果登録", "カード登録", "終了")])
        act(find(launcher, "push button", "カード登録"))
        card = zelbrin.frame("カード登録")
        expect_parts(card, [("text", "開催日"), ("text", "団体"), ("text", "大会名"),
                            ("text", "会場"), ("text", "第１試合 試合名"),
                            ("text", "第１２試合 選手B"), ("check box", "第３試合 選手A 王者"),
                            ("menu item", "記録"), ("menu item", "戻る")])
        windows_listed(zelbrin, "the card's empty title bar", lambda titles: " " in titles)
        act(find(launcher, "push button", "結果登録"))
        results = zelbrin.frame("試合結果 第１試合〜第６試合")
        expect_parts(results, [("text", "観客"), ("text", "第１試合 勝者"),
                               ("text", "第６試合 コメント"),
                               ("check box", "第２試合 敗者 王者"), ("menu item", "次の画面")])
        act(find(results, "menu item", "次の画面"))
        second = zelbrin.frame("試合結果 第７試合〜第１２試合")
        windows_listed(zelbrin, "both results title bars",
                       lambda titles: titles.count("試合結果") == 2)
        expect_parts(second, [("text", "第７試合 試合名"), ("text", "第１２試合 敗者"),
                              ("check box", "第１２試合 勝者 王者")])


# Registering through the name box ---------------------------------------------------------

def register(binary):
    with Program(binary) as vornak:
        entry = vornak.frame("Vornak")
        box = find(entry, "text", "名前")
        expect(box.queryEditableText().setTextContents("鈴木一郎"), "the name box took no text")
        text = box.queryText()
        expect(text.getText(0, -1) == "鈴木一郎", "the name box does not read back the name")
        act(find(entry, "push button", "登録"))
        pump(0.2)
        written = vornak.file("vornak.txt") if os.path.exists(
            os.path.join(vornak.dir, "vornak.txt")) else b""
        expect(written == cp932('"鈴木一郎"\r\n'), f"vornak.txt holds {written!r}")


# A slot advanced by its action ------------------------------------------------------------

def board(binary):
    names = ["山田太郎", "Baba", "Chiba", "Doi"]
    files = {"vornak.txt": b"".join(cp932(f'"{n}"\r\n') for n in names),
             "topt.txt": cp932('"春の大会"\r\n')}
    with Program(binary, files) as vornak:
        entry = vornak.frame("Vornak")
        act(find(entry, "push button", "抽選"))
        act(find(entry, "push button", "表作成"))
        slots = slots_of(vornak.frame("春の大会"))
        first, second, champion = slots[0], slots[1], slots[32]
        entrant = first.name[len("左 1 "):]
        expect(entrant in names, f"slot 0 reads {first.name!r}")
        expect(first.description == "1回戦", f"before a win: {first.description!r}")
        print(f"before: {first.name} / {first.description}")

        told = []
        listener = lambda e: told.append((e.type, e.source.name))
        pyatspi.Registry.registerEventListener(
            listener, "object:property-change:accessible-description",
            "object:property-change:accessible-name")
        try:
            def told_of(kind, name):
                return (f"object:property-change:accessible-{kind}", name) in told

            act(first)
            wait_for("the change of slot 0's description",
                     lambda: told_of("description", first.name))
            expect(first.description == "2回戦", f"after a win: {first.description!r}")
            wait_for("the change of slot 1's description",
                     lambda: told_of("description", second.name))
            expect(second.description == "敗退", f"the beaten slot: {second.description!r}")
            print(f"after: {first.name} / {first.description}")

            for _ in range(4):
                act(first)
            wait_for("the champion slot's new name",
                     lambda: told_of("name", "優勝 " + entrant))
            expect(first.description == "優勝", f"the champion: {first.description!r}")

            act(first, "RightPress")
            wait_for("the champion slot emptied", lambda: told_of("name", "優勝"))
            expect(first.description == "決勝", f"after the final was withdrawn: "
                   f"{first.description!r}")
            expect(champion.name == "優勝", f"the champion slot reads {champion.name!r}")
        finally:
            pyatspi.Registry.deregisterEventListener(
                listener, "object:property-change:accessible-description",
                "object:property-change:accessible-name")


# Icons --------------------------------------------------------------------------------------

def window_titles(pid):
    """(X window, title) of each managed window of the process."""
    out = subprocess.run(["xprop", "-root", "_NET_CLIENT_LIST"], capture_output=True,
                         text=True, check=True).stdout
    windows = [w.strip() for w in out.split("#", 1)[1].split(",")] if "#" in out else []
    found = []
    for w in windows:
        props = subprocess.run(["xprop", "-id", w, "_NET_WM_PID", "_NET_WM_NAME"],
                               capture_output=True, text=True).stdout
        if f"= {pid}\n" not in props:
            continue
        title = props.split("_NET_WM_NAME(UTF8_STRING) = ", 1)[-1].strip()
        found.append((w, title.strip('"')))
    return found


def windows_listed(program, what, test):
    """(X window, title) of each of the program's windows, once the window manager lists them
    with titles that pass the test."""
    seen = []

    def probe():
        seen[:] = window_titles(program.process.pid)
        return test([title for _, title in seen])
    try:
        wait_for(what, probe)
    except Failed as failed:
        raise Failed(f"{failed}; the title bars read {[title for _, title in seen]}") from None
    return seen


def icon_sizes(window):
    """The sizes of the window's _NET_WM_ICON: width, height, then the pixels, for each."""
    out = subprocess.run(["xprop", "-id", window, "-notype", "-f", "_NET_WM_ICON", "32c",
                          "_NET_WM_ICON"], capture_output=True, text=True).stdout
    if "=" not in out:
        return []
    values = [int(v) for v in out.split("=", 1)[1].replace("\n", "").split(",")]
    sizes, at = [], 0
    while at + 2 <= len(values):
        w, h = values[at], values[at + 1]
        sizes.append((w, h))
        at += 2 + w * h
    return sizes


def icons(vornak_binary, zelbrin_binary):
    with Program(vornak_binary) as vornak:
        act(find(vornak.frame("Vornak"), "push button", "表作成"))
        vornak.frame("トーナメント表")
        expect_icons(vornak, 2)
    with Program(zelbrin_binary) as zelbrin:
        launcher = zelbrin.frame("Zelbrin")
        act(find(launcher, "push button", "カード登録"))
        zelbrin.frame("カード登録")
        act(find(launcher, "push button", "結果登録"))
        act(find(zelbrin.frame("試合結果 第１試合〜第６試合"), "menu item", "次の画面"))
        expect_icons(zelbrin, 4)


def expect_icons(program, windows):
    found = windows_listed(program, f"{windows} windows", lambda titles: len(titles) == windows)
    # The icon is read once the first window has painted: it may come a moment after a window.
    for window, title in found:
        try:
            wait_for(f"{title!r}'s icons", lambda: sorted(icon_sizes(window)) == [(48, 48), (256, 256)],
                     seconds=2)
        except Failed:
            pass
        sizes = icon_sizes(window)
        expect(sorted(sizes) == [(48, 48), (256, 256)], f"{title!r} has icons {sizes}")
        print(f"{title!r}: icons {sizes}")


CASES = {"walk-vornak": walk_vornak, "walk-zelbrin": walk_zelbrin, "register": register,
         "board": board, "icons": icons}


def join_session(session):
    """Takes the session's display and buses, then the bus client."""
    with open(os.path.join(session, "env")) as f:
        for line in f:
            key, _, value = line.strip().partition("=")
            os.environ[key] = value
    global pyatspi, GLib
    import pyatspi
    from gi.repository import GLib


def main():
    session, case, binaries = sys.argv[1], sys.argv[2], sys.argv[3:]
    join_session(session)
    try:
        CASES[case](*binaries)
    except Failed as failure:
        print(f"{case}: {failure}", file=sys.stderr)
        return 1
    print(f"{case}: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
