#!/usr/bin/python3
"""What a screen reader says: Orca runs on the accessibility session, keys go to the program as a
person's keys do, and after each key the phrases Orca spoke are compared with those expected,
all of them, in order.

    speech.py SESSION_DIR CASE VORNAK ZELBRIN"""

import os
import subprocess
import sys
import time

import atspi_client
from atspi_client import Program, cp932
from screen_reader import Failed as ReaderFailed
from screen_reader import ScreenReader

QUIET = 1.0  # seconds without a new phrase after which a key's speech is over
LONGEST = 15  # seconds a key's speech may take, a window's opening included

ENTRANTS = {"vornak.txt": b"".join(cp932(f'"{n}"\r\n') for n in ["山田太郎", "Baba", "Chiba", "Doi"]),
            "topt.txt": cp932('"春の大会"\r\n')}
RESULTS_FILE = {"#20270102ABC.txt": cp932('"20270102","ABC"\r\n')}


def step(keys, *spoken):
    """Keys as xdotool names them, several in turn apart by spaces, or "type:" and a text; and
    the phrases Orca says for them."""
    return keys, list(spoken)


# program, files in its working directory, the first window's speech, then the steps.
CASES = {
    "speech-register": ("vornak", {}, ["Vornak frame.", "大会名 text."], [
        step("Tab", "名前 text."),
        step("type:山田太郎"),
        step("Return", "notification 山田太郎 を登録しました 登録者数 1."),
        step("Tab", "登録 push button."),
        # a list of one: its only entry is spoken as the list takes the focus
        step("Tab", "登録者.", "List with 1 item.", "山田太郎."),
        step("Down"),
        step("Tab Tab Tab Tab", "削除 push button.", "挿入 push button.", "全クリア push button.",
             "抽選 push button."),
        step("space", "notification 抽選しました."),
    ]),
    "speech-name-box": ("vornak", {}, ["Vornak frame.", "大会名 text."], [
        step("Tab", "名前 text."),
        step("type:Yamada Taro"),
        # the word at the caret, and the program still answers after it
        step("ctrl+Left", "Taro"),
        step("Tab", "登録 push button."),
        # read once, whole
        step("shift+Tab", "名前 text.", "Yamada Taro selected."),
    ]),
    "speech-board": ("vornak", ENTRANTS, ["Vornak frame.", "大会名 text.", "春の大会."], [
        step("shift+Tab shift+Tab", "終了 push button.", "表作成 push button."),
        step("space", "春の大会 frame.", "左 1 山田太郎 push button.", "1回戦."),
        step("Down", "左 2 Baba push button.", "1回戦."),
        step("Up", "左 1 山田太郎 push button.", "1回戦."),
        step("Return", "notification 2回戦."),
        step("Return", "notification 準々決勝."),
        step("Return", "notification 準決勝."),
        step("Return", "notification 決勝."),
        # where am I
        step("KP_Enter", "左 1 山田太郎 push button 決勝."),
        step("Return", "notification 優勝 山田太郎."),
        step("Down", "左 2 Baba push button.", "敗退."),
        step("Up", "左 1 山田太郎 push button.", "優勝."),
        step("Delete", "notification 決勝."),
    ]),
    "speech-results": ("zelbrin", RESULTS_FILE, ["Zelbrin frame.", "結果登録 push button."], [
        step("space", "試合結果 第１試合〜第６試合 frame.", "開催日 text."),
        # a file list of one: its file is spoken, though Down and Up move nowhere
        step("F10 Down Down", "ファイル.", "新規作成.", "読み込み."),
        step("Return", "ファイル一覧.", "List with 1 item.", "#20270102ABC.txt."),
        step("Down"),
        step("Up"),
        step("Escape", "開催日 text."),
        step("type:20270102"),
        step("ctrl+Left", "20270102"),
        step("Tab", "団体 text."),
        step("type:DEF"),
        step("Tab", "大会名 text."),
        # read once, whole (capitals are said in a voice of their own)
        step("shift+Tab", "団体 text.", "DEF", "selected."),
        step("ctrl+s", "notification #20270102DEF.txt に記録しました."),
        step("F10", "ファイル.", "Text unselected."),
        step("Down", "新規作成."),
        step("Down", "読み込み."),
        step("Down", "記録 Ctrl+S."),
        step("Escape Escape", "ファイル.", "団体 text.", "DEF."),
        step("ctrl+Next", "試合結果 第７試合〜第１２試合 frame.", "第７試合 試合名 text."),
        step("ctrl+Prior", "試合結果 第１試合〜第６試合 frame.", "団体 text.", "DEF."),
    ]),
}


def settle(reader, expected=0):
    """The phrases spoken since the mark once speech has paused, with at least as many as
    expected, or once it took too long."""
    end = time.time() + LONGEST
    seen, quiet_from = 0, time.time()
    while time.time() < end:
        now = len(reader.spoken())
        if now != seen:
            seen, quiet_from = now, time.time()
        elif now >= expected and time.time() - quiet_from >= QUIET:
            break
        time.sleep(0.05)
    return reader.spoken()


def send(keys, reader, expected):
    """Each key once the speech of the one before is over, as a listener presses them. Ctrl or
    Shift stays down until the key's speech is over: Orca tells a word from a character by the
    modifiers of the last key it saw, and a release that came first would read as a bare key."""
    if keys.startswith("type:"):
        subprocess.run(["xdotool", "type", "--delay", "60", keys[len("type:"):]], check=True)
        return settle(reader, expected)
    pressed = keys.split()
    for at, key in enumerate(pressed):
        *held, last = key.split("+")
        subprocess.run(["xdotool", *(["keydown", *held] if held else []), "key", last],
                       check=True)
        settle(reader, expected if at == len(pressed) - 1 else 0)
        if held:
            subprocess.run(["xdotool", "keyup", *reversed(held)], check=True)
    return reader.spoken()


def run(case, binaries):
    program, files, first, steps = CASES[case]
    reader = ScreenReader()
    failures = []
    try:
        reader.mark()
        with Program(binaries[program], files) as running:
            got = settle(reader, len(first))
            if got[-len(first):] != first:
                failures.append(f"at start: {got}, want {first}")
            for keys, want in steps:
                reader.mark()
                got = send(keys, reader, len(want))
                print(f"{keys}: {got}")
                if got != want:
                    failures.append(f"{keys}: {got}, want {want}")
                if running.process.poll() is not None:
                    failures.append(f"the program ended with {running.process.returncode}")
                    break
        errors = reader.debug_lines("Could not process")
        if errors:
            failures.append(f"Orca could not process {len(errors)} events: {errors[0]}")
    finally:
        reader.close()
    if failures:
        print(f"Orca's debug file: {reader.debug}", file=sys.stderr)
        raise atspi_client.Failed("\n".join(failures))
    reader.remove()


def main():
    session, case = sys.argv[1], sys.argv[2]
    binaries = {"vornak": sys.argv[3], "zelbrin": sys.argv[4]}
    atspi_client.join_session(session)
    try:
        run(case, binaries)
    except (atspi_client.Failed, ReaderFailed) as failure:
        print(f"{case}: {failure}", file=sys.stderr)
        return 1
    print(f"{case}: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
