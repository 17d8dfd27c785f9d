"""Orca, run as a blind organiser runs it, on the accessibility session: its speech goes through
speech-dispatcher's espeak-ng module to ALSA's null device, and what it says is read from its
debug file's SPEECH OUTPUT lines."""

import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

ORCA = "/usr/bin/orca"
READY = "Starting ATSPI registry"

# Opens Orca's debug file line-buffered, so that each line can be read as soon as it is said.
WRAPPER = """
import builtins, runpy, sys
debug_file = sys.argv[sys.argv.index("--debug-file") + 1]
plain_open = builtins.open
def line_buffered(file, mode="r", *args, **kwargs):
    if file == debug_file and "w" in mode:
        kwargs["buffering"] = 1
    return plain_open(file, mode, *args, **kwargs)
builtins.open = line_buffered
# Orca looks for another Orca of the same user anywhere on the machine; this one has a bus of
# its own, so one beside it, of another test run, is no reason to stop.
import subprocess
plain_popen = subprocess.Popen
def own_session_only(command, *args, **kwargs):
    if isinstance(command, str) and command.startswith("pgrep ") and command.endswith(" orca"):
        command = "true"
    return plain_popen(command, *args, **kwargs)
subprocess.Popen = own_session_only
sys.argv[0] = {orca!r}
runpy.run_path({orca!r}, run_name="__main__")
"""

SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)' ?\{'[^{}]*\}\s*$")

# Braille and sounds have no device here. Keys are not echoed, so that what is spoken is what
# the programs tell; the rest is Orca as it comes.
SETTINGS = {"enableBraille": False, "enableBrailleMonitor": False, "enableSound": False,
            "enableKeyEcho": False}


class Failed(Exception):
    pass


def write_speech_settings(home, config):
    """speech-dispatcher with espeak-ng on ALSA, whose default device is the null device: with
    its pulse output and no pulse server, Orca stops after its first speech. Started by Orca, it
    ends soon after Orca does."""
    shutil.copytree("/etc/speech-dispatcher", os.path.join(config, "speech-dispatcher"))
    with open(os.path.join(config, "speech-dispatcher", "speechd.conf"), "a") as f:
        f.write('\nAudioOutputMethod "alsa"\n'
                'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n'
                "DefaultModule espeak-ng\n"
                "Timeout 2\n")
    with open(os.path.join(home, ".asoundrc"), "w") as f:
        f.write("pcm.!default { type null }\nctl.!default { type hw card 0 }\n")


def write_orca_settings(folder):
    os.makedirs(folder)
    profile = dict(SETTINGS, profile=["Default", "default"])
    with open(os.path.join(folder, "user-settings.conf"), "w") as f:
        json.dump({"general": dict(SETTINGS), "profiles": {"default": profile},
                   "pronunciations": {}, "keybindings": {}}, f, indent=4)


class ScreenReader:
    """Orca with a home, configuration and settings folder of its own."""

    def __init__(self, wait=30):
        self.dir = tempfile.mkdtemp(prefix="orca-")
        home = os.path.join(self.dir, "home")
        config = os.path.join(home, ".config")
        os.makedirs(config)
        write_speech_settings(home, config)
        settings = os.path.join(self.dir, "settings")
        write_orca_settings(settings)
        self.debug = os.path.join(self.dir, "debug.out")
        wrapper = os.path.join(self.dir, "orca_wrapper.py")
        with open(wrapper, "w") as f:
            f.write(WRAPPER.format(orca=ORCA))
        env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=config, LANG="C.UTF-8",
                   LC_ALL="C.UTF-8")
        self.log = open(os.path.join(self.dir, "orca.log"), "wb")
        self.process = subprocess.Popen(
            ["/usr/bin/python3", wrapper, "-u", settings, "--debug-file", self.debug],
            env=env, stdout=self.log, stderr=subprocess.STDOUT, start_new_session=True)
        self.read = 0  # lines of the debug file taken so far
        end = time.time() + wait
        while READY not in self._text():
            if self.process.poll() is not None:
                raise Failed(f"Orca ended with {self.process.returncode}")
            if time.time() > end:
                raise Failed(f"Orca not ready after {wait} s")
            time.sleep(0.1)

    def _text(self):
        try:
            with open(self.debug, encoding="utf-8", errors="replace") as f:
                return f.read()
        except FileNotFoundError:
            return ""

    def _lines(self):
        return self._text().splitlines()

    def mark(self):
        """Speech from here on is what the next calls see."""
        self.read = len(self._lines())

    def spoken(self):
        """Each phrase said since the mark, in order."""
        return [m.group(1) for line in self._lines()[self.read:]
                if (m := SPEECH.search(line))]

    def debug_lines(self, needle):
        return [line for line in self._lines()[self.read:] if needle in line]

    def close(self):
        if self.process.poll() is None:
            os.killpg(self.process.pid, 15)
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                os.killpg(self.process.pid, 9)
                self.process.wait()
        self.log.close()

    def remove(self):
        shutil.rmtree(self.dir, ignore_errors=True)
