#!/usr/bin/env python3
"""The package on a real system: installed with apt, started from its menu entry, removed and
purged without a trace.

apt installs the .deb this build made; the menu entry's Exec line is run as a desktop runs it
(from the home folder, under Xvfb with a window manager) while strace records every file it
writes: splash, the start-up piece, the start screen, Stoppen and Ja, status 0. Nothing may be
written but the sound capture the test asks for. Then apt removes and purges the package: no
file it brought stays behind, and dpkg forgets it.

Usage: apt.py DEB_FOLDER ARTIFACTS
Exit status 77 (skipped) when not run as root, or when the package is already installed here.
"""
import configparser
import glob
import os
import shlex
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from desktop import CAPTION, Desktop, Failure, check, wait_for  # noqa: E402
from road_strace import CREATES, WRITE_FLAGS, calls  # noqa: E402

SKIP = 77
PACKAGE = "tonivers2"
APT = ["apt-get", "-o", "DPkg::Lock::Timeout=600", "-y", "-q", "--no-install-recommends"]


def run(*args):
    done = subprocess.run(list(args), capture_output=True, text=True,
                          env=dict(os.environ, DEBIAN_FRONTEND="noninteractive"))
    return done.returncode, done.stdout + done.stderr


def status():
    """dpkg's word on the package: 'installed', 'config-files', or '' when it knows none."""
    rc, out = run("dpkg-query", "-W", "-f=${db:Status-Status}", PACKAGE)
    return out.strip() if rc == 0 else ""


def writes(trace, allowed):
    """Every file the traced run opened for writing or changed, outside the allowed places."""
    found = []
    for pid, name, args, result in calls(trace):
        if result.startswith("-1"):
            continue  # refused: nothing was written
        if name in ("open", "openat", "openat2", "creat"):
            writing = name == "creat" or any(flag in args for flag in WRITE_FLAGS)
        else:
            writing = name in CREATES
        path = args.split('"')[1] if '"' in args else args
        if writing and not any(path.startswith(place) for place in allowed):
            found.append("%s %s(%s) = %s" % (pid, name, args[:160], result[:40]))
    return found


def started_from_menu(artifacts):
    entry = configparser.ConfigParser(interpolation=None)
    entry.optionxform = str
    entry.read("/usr/share/applications/%s.desktop" % PACKAGE, encoding="utf-8")
    command = shlex.split(entry["Desktop Entry"]["Exec"])
    command = [arg for arg in command if not arg.startswith("%")]  # no files or addresses given
    program = shutil.which(command[0])
    check(program == "/usr/bin/%s" % PACKAGE, "the menu entry's Exec %r is the installed launcher (%s)" % (command, program))
    home = os.environ.get("HOME", "/root")
    trace = os.path.join(artifacts, "strace.txt")
    with Desktop(None, artifacts, cwd=home, program=[program] + command[1:], trace=trace) as d:
        check(d.splash_painted(), "the splash screen is painted")
        check(wait_for(lambda: d.windows(CAPTION), 6), "the introduction comes up")
        d.start_up_piece_plays()
        d.key("alt+v")
        d.one_screen(what="the start screen")
        d.shot("frmStart")
        check(d.stop_with_yes() == 0, "Stoppen, Ja: the run ends with status 0")
        allowed = [d.audio.path, "/dev/", "/proc/self/", d.work]
    found = writes(trace, allowed)
    for where in found[:30]:
        print("     " + where)
    check(not found, "the run wrote nothing outside its own places (%d writes)" % len(found))


def main(deb_folder, artifacts):
    if os.geteuid() != 0:
        print("SKIP: installing a package needs root (CI runs as root); run as root to test apt install and purge")
        return SKIP
    if status():
        print("SKIP: %s is already known to dpkg here (%s); the test would remove it" % (PACKAGE, status()))
        return SKIP
    debs = glob.glob(os.path.join(os.path.abspath(deb_folder), "*.deb"))
    check(len(debs) == 1, "one package to install (%r)" % debs)
    os.makedirs(artifacts, exist_ok=True)
    files = []
    try:
        rc, out = run(*APT, "install", debs[0])
        print(out[-3000:])
        check(rc == 0 and status() == "installed", "apt installs %s" % os.path.basename(debs[0]))
        rc, out = run("dpkg-query", "-L", PACKAGE)
        files = [line for line in out.splitlines() if line.startswith("/") and line != "/."]
        check(len(files) > 100 and all(os.path.lexists(f) for f in files), "dpkg lists %d files, all there" % len(files))
        started_from_menu(artifacts)
    finally:
        rc, out = run(*APT, "remove", PACKAGE)
        removed = rc == 0
        left_config = status()  # a package without configuration files is forgotten at once
        if left_config:
            rc, out2 = run(*APT, "purge", PACKAGE)
            out += out2
        print(out[-2000:])
    check(removed and rc == 0 and status() == "",
          "apt removes and purges it; dpkg forgets it (%r after remove, %r now)" % (left_config, status()))
    left = []
    for path in files:
        if os.path.isdir(path) and not os.path.islink(path):
            owner = subprocess.run(["dpkg-query", "-S", path], capture_output=True).returncode == 0
            if not owner:
                left.append(path + "/ (a folder no other package owns)")
        elif os.path.lexists(path):
            left.append(path)
    for path in left[:30]:
        print("     left: " + path)
    check(not left, "no file of the package stays behind (%d left)" % len(left))
    print("1 passed, 0 failed")
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main(*sys.argv[1:]))
    except Failure:
        sys.exit(1)
