#!/usr/bin/env python3
"""The first road every child takes, with the real program in a real window.

Starts the staged tonivers2 under Xvfb with a window manager, records its sound with SDL's
disk driver, and drives it with xdotool as a user would: splash, introduction with music,
start screen, name field, music off and on, stop with No, stop with Yes, goodbye, exit 0.
Screenshots of each step go to the artifacts folder.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time
from array import array

STAGE = sys.argv[1]
ARTIFACTS = os.path.abspath(sys.argv[2] if len(sys.argv) > 2 else "artifacts/e2e")
CAPTION = "TOONLAND - DEEL 6 - TONIVERS 2"
os.makedirs(ARTIFACTS, exist_ok=True)


class Failure(Exception):
    pass


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    if not condition:
        raise Failure(what)


def start_display():
    read_fd, write_fd = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "800x600x24", "-nolisten", "tcp"],
                            pass_fds=[write_fd], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_fd)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_fd, 16)
        if not chunk:
            raise Failure("Xvfb did not start")
        number += chunk
    os.close(read_fd)
    return xvfb, ":" + number.decode().strip()


def x(env, *args, check_rc=True):
    return subprocess.run(list(args), env=env, capture_output=True, text=True, check=check_rc).stdout


def shot(env, name):
    path = os.path.join(ARTIFACTS, name + ".png")
    x(env, "import", "-window", "root", path)
    return path


def pixel(env, path, px, py):
    out = x(env, "convert", path, "-format", "%%[pixel:p{%d,%d}]" % (px, py), "info:")
    return out.strip()


def windows(env, name):
    out = x(env, "xdotool", "search", "--onlyvisible", "--name", name, check_rc=False)
    return [w for w in out.split() if w]


class Audio:
    """The recorded output: float32 stereo frames, appended in real time."""

    def __init__(self, path):
        self.path = path

    def mark(self):
        return os.path.getsize(self.path) if os.path.exists(self.path) else 0

    def level(self, seconds):
        """The RMS of what the program plays during the next `seconds`."""
        start = self.mark()
        time.sleep(seconds)
        return self.rms_since(start)

    def rms_since(self, start):
        if not os.path.exists(self.path):
            return 0.0
        with open(self.path, "rb") as f:
            f.seek(start - start % 8)
            raw = f.read()
        data = array("f")
        data.frombytes(raw[: len(raw) - len(raw) % 4])
        return (sum(v * v for v in data) / len(data)) ** 0.5 if data else 0.0


def focused_field_text(env):
    """What the field with the keyboard focus holds, read back through the clipboard."""
    x(env, "xdotool", "key", "ctrl+a", "ctrl+c")
    time.sleep(0.2)
    text = x(env, "xclip", "-o", "-selection", "clipboard", check_rc=False)
    x(env, "xdotool", "key", "End")
    return text


def wait_for(predicate, seconds, step=0.05):
    deadline = time.time() + seconds
    while time.time() < deadline:
        if predicate():
            return True
        time.sleep(step)
    return predicate()


def main():
    xvfb, display = start_display()
    env = dict(os.environ, DISPLAY=display)
    env.pop("QT_QPA_PLATFORM", None)
    work = tempfile.mkdtemp(prefix="tonivers-e2e-")
    wm = subprocess.Popen(["openbox"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(0.5)
    audio = Audio(os.path.join(work, "audio.f32"))
    program_env = dict(env, SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=audio.path)
    program = subprocess.Popen(["./tonivers2"], cwd=STAGE, env=program_env,
                               stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    started = time.time()
    try:
        # Splash: on screen, grey, and deaf to clicks and keys.
        # A point of the splash's light grey border, outside its frame (the splash is centred).
        grey = "srgb(224,224,224)"
        check(wait_for(lambda: pixel(env, shot(env, "1-splash"), 150, 96) == grey, 2), "the splash screen is painted")
        x(env, "xdotool", "mousemove", "400", "300", "click", "1")
        x(env, "xdotool", "key", "Return", "Escape", "space")
        time.sleep(0.3)
        check(not windows(env, CAPTION), "clicks and keys on the splash change nothing")
        check(pixel(env, shot(env, "1-splash-after-clicks"), 150, 96) == grey, "the splash is still shown")

        # Introduction after three seconds, with the start-up piece already sounding.
        check(wait_for(lambda: windows(env, CAPTION), 4.5), "the introduction comes up")
        elapsed = time.time() - started
        check(2.8 <= elapsed <= 5.0, "after about three seconds (%.2f s)" % elapsed)
        time.sleep(1.0)
        level = audio.level(1.5)
        shot(env, "2-introduction")
        check(level > 0.005, "the start-up piece plays during the introduction (rms %.4f)" % level)

        # Alt+V: the start screen, the focus in the name field; the 16th character is refused.
        x(env, "xdotool", "key", "alt+v")
        time.sleep(0.8)
        x(env, "xdotool", "type", "--delay", "30", "Maximiliaantjes!")
        time.sleep(0.3)
        typed = focused_field_text(env)
        shot(env, "3-start-screen")
        check(typed == "Maximiliaantjes", "the name field has the focus and takes 15 characters (%r)" % typed)

        # Music off and on again.
        x(env, "xdotool", "key", "alt+u")
        time.sleep(0.6)
        silent = audio.level(1.2)
        shot(env, "4-music-off")
        check(silent < 1e-4, "UIT silences the music (rms %.6f)" % silent)
        x(env, "xdotool", "key", "alt+a")
        time.sleep(0.6)
        level = audio.level(1.5)
        shot(env, "5-music-on")
        check(level > 0.005, "AAN brings the music back (rms %.4f)" % level)

        # Stop, answer No: nothing changes.
        x(env, "xdotool", "key", "alt+s")
        time.sleep(0.8)
        shot(env, "6-stop-question")
        check(bool(windows(env, "Spijtig - berichtje")), "the question box asks before stopping")
        x(env, "xdotool", "key", "alt+n")
        time.sleep(0.8)
        check(program.poll() is None and bool(windows(env, CAPTION)), "No keeps the start screen")
        check(focused_field_text(env) == "Maximiliaantjes", "the typed name is untouched")

        # Stop, answer Yes: goodbye with the name, silence, exit 0 about 3.5 s later.
        x(env, "xdotool", "key", "alt+s")
        time.sleep(0.8)
        x(env, "xdotool", "key", "alt+j")
        goodbye = time.time()
        time.sleep(0.8)
        shot(env, "7-goodbye")
        quiet = audio.level(1.0)
        check(quiet < 1e-4, "the goodbye screen is silent (rms %.6f)" % quiet)
        try:
            status = program.wait(timeout=8)
        except subprocess.TimeoutExpired:
            status = None
        ended = time.time() - goodbye
        check(status == 0, "the program exits with status 0 (%r)" % status)
        check(3.0 <= ended <= 5.5, "about 3.5 s after the goodbye screen (%.2f s)" % ended)
    finally:
        if program.poll() is None:
            program.kill()
        output = program.communicate()[0]
        if output.strip():
            print("program output:\n" + output)
        wm.terminate()
        xvfb.terminate()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    try:
        main()
    except Failure:
        sys.exit(1)
    print("1 passed, 0 failed")
