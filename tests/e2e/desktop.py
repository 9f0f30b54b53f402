"""The real program in a real window: Xvfb, openbox, xdotool, screenshots and the captured sound.

Every end-to-end road uses one `Desktop`: it starts the display, the window manager and the
staged program with SDL's disk driver recording what the program plays, and gives the steps a
user takes (keys, clicks at a control's place in twips) and the checks a user makes (what is in
view, what sounds).
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time
from array import array

CAPTION = "TOONLAND - DEEL 6 - TONIVERS 2"
TWIPS_PER_PIXEL = 15
RATE = 44100  # frames per second of the recorded output (SDL's default for the disk driver)
SPLASH_GREY = "srgb(224,224,224)"  # the splash's light grey border, outside its frame


class Failure(Exception):
    pass


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    if not condition:
        raise Failure(what)


def wait_for(predicate, seconds, step=0.05):
    deadline = time.time() + seconds
    while time.time() < deadline:
        if predicate():
            return True
        time.sleep(step)
    return predicate()


def start_display(size, resizable=False):
    """An X server of its own on the first free display: (process, ":n"). A `resizable` one
    changes its size with `xrandr -s WxH` like a real display (Xvfb's cannot shrink)."""
    read_fd, write_fd = os.pipe()
    if resizable:
        # TigerVNC's X server offers RandR modes from 640×480 up; without a port nobody can
        # connect to it.
        server = ["Xvnc", "-geometry", size, "-depth", "24", "-SecurityTypes", "None", "-rfbport", "-1"]
    else:
        server = ["Xvfb", "-screen", "0", size + "x24"]
    process = subprocess.Popen(server + ["-displayfd", str(write_fd), "-nolisten", "tcp"],
                               pass_fds=[write_fd], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_fd)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_fd, 16)
        if not chunk:
            raise Failure("the X server did not start")
        number += chunk
    os.close(read_fd)
    return process, ":" + number.decode().strip()


def run_road(road):
    """The script's entry: runs `road(desktop)` and reports like a test."""
    stage = sys.argv[1]
    artifacts = os.path.abspath(sys.argv[2] if len(sys.argv) > 2 else "artifacts/e2e")
    try:
        with Desktop(stage, artifacts) as desktop:
            road(desktop)
    except Failure:
        sys.exit(1)
    print("1 passed, 0 failed")


class Audio:
    """The recorded output: float32 stereo frames, appended in real time."""

    def __init__(self, path):
        self.path = path

    def mark(self):
        return os.path.getsize(self.path) if os.path.exists(self.path) else 0

    def samples_since(self, start):
        if not os.path.exists(self.path):
            return array("f")
        with open(self.path, "rb") as f:
            f.seek(start - start % 8)
            raw = f.read()
        data = array("f")
        data.frombytes(raw[: len(raw) - len(raw) % 8])
        return data

    def rms_since(self, start):
        data = self.samples_since(start)
        return (sum(v * v for v in data) / len(data)) ** 0.5 if data else 0.0

    def level(self, seconds):
        """The RMS of what the program plays during the next `seconds`."""
        start = self.mark()
        time.sleep(seconds)
        return self.rms_since(start)

    def record(self, seconds):
        """The left+right mono sum of what plays during the next `seconds`."""
        start = self.mark()
        time.sleep(seconds)
        data = self.samples_since(start)
        return [data[i] + data[i + 1] for i in range(0, len(data) - 1, 2)]


# What strace records when a road asks for it: whatever can reach the network, touch files or
# start processes.
TRACED = "%network,%file,%process,memfd_create"


class Desktop:
    def __init__(self, stage, artifacts, size="800x600", cwd=None, program=None, env=None, xresources=None,
                 trace=None, window_manager=True, resizable=False):
        """`trace` names a file: the program then runs under `strace -f`, which writes there.
        Without `window_manager` the display runs bare, as a kiosk set-up does; a `resizable`
        one changes its size with xrandr (see start_display)."""
        self.stage = stage
        self.artifacts = artifacts
        self.size = size
        self.cwd = cwd or stage
        self.command = program or [os.path.join(os.path.abspath(stage), "tonivers2")]
        self.extra_env = env or {}
        self.xresources = xresources  # X resources the desktop sets, e.g. "Xft.dpi: 192"
        self.trace = trace
        self.window_manager = window_manager
        self.resizable = resizable
        self.started = None
        os.makedirs(artifacts, exist_ok=True)

    # --- life ---------------------------------------------------------------------------
    def __enter__(self):
        self.server, self.display = start_display(self.size, self.resizable)
        self.env = dict(os.environ, DISPLAY=self.display)
        self.env.pop("QT_QPA_PLATFORM", None)
        self.work = tempfile.mkdtemp(prefix="tonivers-e2e-")
        # A desktop session gives every program a private runtime folder; without one the toolkit
        # makes one in /tmp.
        runtime = os.path.join(self.work, "runtime")
        os.mkdir(runtime, 0o700)
        self.env["XDG_RUNTIME_DIR"] = runtime
        self.wm = subprocess.Popen(["openbox"] if self.window_manager else ["sleep", "infinity"], env=self.env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if self.xresources:
            subprocess.run(["xrdb", "-merge"], input=self.xresources, text=True, env=self.env, check=True)
        time.sleep(0.5)
        self.audio = Audio(os.path.join(self.work, "audio.f32"))
        program_env = dict(self.env, SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=self.audio.path, **self.extra_env)
        command = self.command
        if self.trace:
            command = ["strace", "-f", "-qq", "-o", self.trace, "-e", "trace=" + TRACED, "--"] + command
        self.program = subprocess.Popen(command, cwd=self.cwd, env=program_env,
                                        stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        self.started = time.time()
        return self

    def __exit__(self, *exc):
        if self.program.poll() is None:
            if self.pid != self.program.pid:
                os.kill(self.pid, 9)  # strace would leave its child running
            self.program.kill()
        output = self.program.communicate()[0]
        if output.strip():
            print("program output:\n" + output)
        self.wm.terminate()
        self.server.terminate()
        shutil.rmtree(self.work, ignore_errors=True)
        return False

    @property
    def pid(self):
        """The program's own process: under strace, strace's child."""
        if not self.trace:
            return self.program.pid
        try:
            with open("/proc/%d/task/%d/children" % (self.program.pid, self.program.pid)) as f:
                children = f.read().split()
        except OSError:
            children = []
        return int(children[0]) if children else self.program.pid

    def x(self, *args, check_rc=True):
        return subprocess.run(list(args), env=self.env, capture_output=True, text=True, check=check_rc).stdout

    def wait_exit(self, seconds):
        try:
            return self.program.wait(timeout=seconds)
        except subprocess.TimeoutExpired:
            return None

    # --- what a user sees ----------------------------------------------------------------
    def splash_painted(self, name="frmIntro"):
        """The splash screen is in view: a point of its grey border (the splash is centred)."""
        return wait_for(lambda: self.pixel(self.shot(name), 150, 96) == SPLASH_GREY, 2)

    def start_up_piece_plays(self):
        """With the introduction in view: the start-up piece sounds."""
        time.sleep(1.0)
        level = self.audio.level(1.5)
        self.shot("frmInleiding")
        check(level > 0.005, "the start-up piece plays during the introduction (rms %.4f)" % level)

    def shot(self, name):
        path = os.path.join(self.artifacts, name + ".png")
        self.x("import", "-window", "root", path)
        return path

    def pixel(self, path, px, py):
        out = self.x("convert", path, "-format", "%%[pixel:p{%d,%d}]" % (px, py), "info:")
        return out.strip()

    def windows(self, name):
        out = self.x("xdotool", "search", "--onlyvisible", "--name", name, check_rc=False)
        return [w for w in out.split() if w]

    def titles_in_view(self):
        """The titles of the program's windows that are mapped now."""
        out = self.x("xdotool", "search", "--onlyvisible", "--pid", str(self.pid), check_rc=False)
        titles = []
        for w in out.split():
            title = self.x("xdotool", "getwindowname", w, check_rc=False).strip()
            if title:
                titles.append(title)
        return titles

    def one_screen(self, caption=CAPTION, what=""):
        """Exactly one of the program's screens is in view, with this caption (None: any)."""
        ok = wait_for(lambda: len(self.titles_in_view()) == 1 and caption in (None, self.titles_in_view()[0]), 3)
        check(ok, "exactly one screen in view%s (%r)" % (" — " + what if what else "", self.titles_in_view()))

    def active_origin(self):
        """The top-left pixel of the active window's client area."""
        out = self.x("xdotool", "getactivewindow", "getwindowgeometry", "--shell")
        values = dict(line.split("=", 1) for line in out.split() if "=" in line)
        return int(values["X"]), int(values["Y"])

    def focused_field_text(self):
        """What the field with the keyboard focus holds, read back through the clipboard."""
        self.x("xdotool", "key", "ctrl+a", "ctrl+c")
        time.sleep(0.2)
        text = self.x("xclip", "-o", "-selection", "clipboard", check_rc=False)
        self.x("xdotool", "key", "End")
        return text

    # --- what a user does ----------------------------------------------------------------
    def key(self, *keys, settle=0.8):
        self.x("xdotool", "key", *keys)
        time.sleep(settle)

    def type(self, text):
        self.x("xdotool", "type", "--delay", "30", text)

    def click_twips(self, left, top, width=0, height=0, settle=0.8):
        """A mouse click at the middle of a control given by its place in twips."""
        ox, oy = self.active_origin()
        px = ox + (left + width // 2) // TWIPS_PER_PIXEL
        py = oy + (top + height // 2) // TWIPS_PER_PIXEL
        self.x("xdotool", "mousemove", str(px), str(py), "click", "1")
        time.sleep(settle)

    def stop_with_yes(self, seconds=8):
        """Stoppen, Ja: the goodbye screen, then the run ends by itself; gives the exit status."""
        self.key("alt+s")
        self.x("xdotool", "key", "alt+j")
        return self.wait_exit(seconds)

    def to_start_screen(self):
        """Splash, introduction, Alt+V: the start screen with the focus in the name field."""
        check(wait_for(lambda: self.windows(CAPTION), 6), "the introduction comes up")
        time.sleep(0.5)
        self.key("alt+v")
        self.one_screen(what="the start screen")
