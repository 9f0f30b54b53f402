#!/usr/bin/env python3
"""The staged program started as a user or a launcher might, without a display (offscreen):
each run must reach the start screen, whose start-up piece is heard in SDL's disk capture.

- The toolkit's own options on the command line are not taken: "-platform" naming a platform
  that does not exist would end the run at once.
- The program's folder under a name that is not valid UTF-8 (a Latin-1 byte), in UTF-8 and C
  locales, started from that folder (as the launcher does) and from another one.
- Without XDG_RUNTIME_DIR, or with it naming a folder that does not exist, nothing is created
  (strace: no mkdir, no file opened for writing but the capture).

The runs go side by side, so the whole takes about as long as one start.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
from array import array

STAGE = os.path.abspath(sys.argv[1])
DEADLINE = 30.0  # seconds for a run to reach the start screen on a loaded machine
LATIN1 = b"caf\xe9"  # "café" as a Latin-1 stick would name it: not UTF-8
CONTENT = ["Beeld", "Beeld2", "Beeld3", "Geluid", "Geluid2", "Data", "engine"]
WRITES = ("O_WRONLY", "O_RDWR", "O_CREAT", "O_TRUNC", "O_APPEND")

failures = []


def check(condition, what):
    print(("ok      " if condition else "FAILED  ") + what)
    if not condition:
        failures.append(what)


def heard(path):
    """True once the capture holds a sample that is not silence."""
    try:
        with open(path, "rb") as f:
            raw = f.read()
    except OSError:
        return False
    data = array("f")
    data.frombytes(raw[: len(raw) - len(raw) % 4])
    return any(abs(v) > 1e-4 for v in data)


def folder_copy(parent, name):
    """The program copied into `parent`/`name` (bytes), its content linked beside it."""
    root = os.path.join(os.fsencode(parent), name)
    os.mkdir(root)
    shutil.copy2(os.path.join(STAGE, "tonivers2"), os.path.join(root, b"tonivers2"))
    for item in CONTENT:
        os.symlink(os.path.join(STAGE, item), os.path.join(root, os.fsencode(item)))
    return root


class Run:
    def __init__(self, what, work, program, cwd, args=(), env=None, trace=False):
        self.what = what
        self.capture = os.path.join(work, what.replace(" ", "-").replace(",", "") + ".f32")
        self.trace = self.capture[:-4] + ".strace" if trace else None
        environment = dict(os.environ, QT_QPA_PLATFORM="offscreen", SDL_AUDIODRIVER="disk",
                           SDL_DISKAUDIOFILE=self.capture, XDG_RUNTIME_DIR=work)
        environment.pop("DISPLAY", None)
        for key, value in (env or {}).items():
            if value is None:
                environment.pop(key, None)
            else:
                environment[key] = value
        command = [program] + list(args)
        if self.trace:
            command = ["strace", "-f", "-qq", "-o", self.trace, "-e", "trace=%file"] + command
        self.process = subprocess.Popen(command, cwd=cwd, env=environment, stdout=subprocess.PIPE,
                                        stderr=subprocess.STDOUT)
        self.music = False

    def poll(self):
        if not self.music and heard(self.capture):
            self.music = True
        return self.music or self.process.poll() is not None

    def finish(self):
        alive = self.process.poll() is None
        if alive:
            if self.trace:  # strace leaves its child running
                try:
                    with open("/proc/%d/task/%d/children" % (self.process.pid, self.process.pid)) as f:
                        for child in f.read().split():
                            os.kill(int(child), 9)
                except OSError:
                    pass
            self.process.kill()
        output = self.process.communicate()[0].decode("utf-8", "replace")
        check(alive and self.music, "%s: reaches the start screen with its music" % self.what)
        if not (alive and self.music):
            print("        output: " + output.strip().replace("\n", "\n                "))
        return output


def created(trace, capture):
    """The calls in an strace record that made a folder or opened a file for writing."""
    found = []
    with open(trace, errors="replace") as f:
        for line in f:
            succeeded = re.search(r"\) += (\d+)", line) is not None
            if succeeded and ("mkdir" in line or ("open" in line and any(flag in line for flag in WRITES)
                                                  and capture not in line)):
                found.append(line.strip())
    return found


def main():
    work = tempfile.mkdtemp(prefix="tonivers-startup-")
    try:
        program = os.path.join(STAGE, "tonivers2")
        latin1 = folder_copy(work, LATIN1)
        elsewhere = os.path.join(work, "elders")
        os.mkdir(elsewhere)
        for item in ("Geluid", "Geluid2", "Data"):
            os.symlink(os.path.join(STAGE, item), os.path.join(elsewhere, item))
        runs = [
            Run("toolkit options ignored", work, program, STAGE, args=["-platform", "nosuchplatform", "-reverse"]),
        ]
        for locale in ("C.UTF-8", "C"):
            env = {"LANG": locale, "LC_ALL": locale}
            runs.append(Run("Latin-1 folder, %s, started there" % locale, work,
                            os.path.join(latin1, b"tonivers2"), latin1, env=env))
            runs.append(Run("Latin-1 folder, %s, started elsewhere" % locale, work,
                            os.path.join(latin1, b"tonivers2"), elsewhere, env=env))
        traced = shutil.which("strace") is not None
        # The toolkit's fallback runtime folder would go under TMPDIR: a fresh one shows it.
        temp = os.path.join(work, "tmp")
        os.mkdir(temp)
        if traced:
            runs.append(Run("no XDG_RUNTIME_DIR", work, program, STAGE,
                            env={"XDG_RUNTIME_DIR": None, "TMPDIR": temp}, trace=True))
            runs.append(Run("XDG_RUNTIME_DIR missing", work, program, STAGE,
                            env={"XDG_RUNTIME_DIR": os.path.join(work, "gone"), "TMPDIR": temp}, trace=True))
        end = time.time() + DEADLINE
        while time.time() < end and not all([run.poll() for run in runs]):  # every run looked at
            time.sleep(0.1)
        for run in runs:
            output = run.finish()
            if run.what.startswith("toolkit"):
                check("nosuchplatform" not in output, "toolkit options ignored: no word of the option")
            if run.trace:
                found = created(run.trace, run.capture)
                check(not found, "%s: nothing created (%s)" % (run.what, "; ".join(found[:3]) or "none"))
                check(not os.path.exists(os.path.join(work, "gone")) and not os.listdir(temp),
                      "%s: no runtime folder made" % run.what)
        if not traced:
            check(False, "strace is installed")
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print("%d failed" % len(failures))
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
