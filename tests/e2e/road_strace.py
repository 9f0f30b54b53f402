#!/usr/bin/env python3
"""No network, no writes, no programs: the whole lesson road under `strace -f`.

The program is walked through every chapter and stopped with Yes, while strace records every
call that reaches the network, touches a file or starts a process. The run fails on any socket
but the one to the X display, on any file opened for writing or created (but the sound capture
this test asks SDL for), and on any process the program starts.
"""
import os
import re
import sys

from desktop import Desktop, Failure, check, wait_for

STAGE = os.path.abspath(sys.argv[1])
ARTIFACTS = os.path.abspath(sys.argv[2] if len(sys.argv) > 2 else "artifacts/e2e")

DIRIGENT = (8520, 1560, 3135, 1095)  # chapter buttons of the menu
STEM = (8520, 4680, 3135, 1095)
SCORE = (7920, 5160, 3615, 2895)     # the score on conductor page 3
CONDUCTOR = (7080, 5160, 4455, 2775)  # the conductor on page 4
FORTY = (7920, 5400, 615, 735)       # metronome "40"
FORK_A = (7320, 5160, 495, 735)      # tuning fork "A"

# The road from the start screen back to it: keys (a string) or clicks (a place in twips), and
# what comes into view. A chapter that lands is a few lines more.
ROAD = [
    ("alt+u", "music off"), ("alt+a", "music on"),
    ("alt+i", "the chapter menu"),
    (DIRIGENT, "conductor page 1"),
    ("alt+w", "the word list"), ("alt+h", "its help"), ("alt+s", "the word list"), ("alt+s", "a fresh page 1"),
    ("Return", "conductor page 2"), ("alt+v", "conductor page 3"),
    (SCORE, "score gallery 1"), ("alt+v", "score gallery 2"), ("alt+v", "score gallery 3"),
    ("alt+v", "score gallery 4"), ("alt+s", "conductor page 3"), ("alt+v", "conductor page 4"),
    (CONDUCTOR, "the metronome"), (FORTY, "the metronome ticking"), ("alt+v", "the tuning fork"),
    (FORK_A, "the fork sounding"), ("alt+s", "conductor page 4"), ("alt+s", "the chapter menu"),
    (STEM, "voice page 1"), ("alt+v", "voice page 2"), ("alt+v", "voice page 3"), ("alt+v", "voice page 4"),
    ("alt+v", "voice page 5"), ("alt+v", "voice page 6"), ("alt+v", "voice page 7"), ("alt+s", "the chapter menu"),
    ("alt+s", "the start screen"),
]

PROCESS = re.compile(r"^(\d+) +(\w+)\((.*)\) += (-?\w+)(.*)$")
WRITE_FLAGS = ("O_WRONLY", "O_RDWR", "O_CREAT", "O_TRUNC", "O_APPEND")
CREATES = ("mkdir", "mkdirat", "mknod", "mknodat", "rename", "renameat", "renameat2", "link", "linkat",
           "symlink", "symlinkat", "unlink", "unlinkat", "rmdir", "truncate", "chmod", "fchmodat", "chown",
           "fchownat", "utimensat")


def calls(path):
    """(pid, name, arguments, result) of every call, an interrupted call joined to its end."""
    pending = {}
    with open(path) as f:
        for line in f:
            line = line.rstrip("\n")
            pid = line.split(" ", 1)[0]
            if line.endswith("<unfinished ...>"):
                pending[pid] = line[: -len("<unfinished ...>")].rstrip()
                continue
            resumed = re.match(r"^(\d+) +<\.\.\. \w+ resumed>(.*)$", line)
            if resumed:
                line = pending.pop(pid, pid + " ?(") + resumed.group(2)
            m = PROCESS.match(line)
            if m:
                yield m.group(1), m.group(2), m.group(3), m.group(4) + m.group(5)


def faults(trace, display, capture):
    x_socket = re.compile(r'sun_path=@?"/tmp/\.X11-unix/X%s"' % re.escape(display.lstrip(":")))
    found = []
    execs = 0
    unconnected = {}  # socket descriptor -> the call that made it
    for pid, name, args, result in calls(trace):
        where = "%s %s(%s) = %s" % (pid, name, args[:160], result[:60])
        if name in ("execve", "execveat"):
            execs += 1
            if execs > 1:
                found.append("a program started: " + where)
        elif name in ("fork", "vfork") or (name in ("clone", "clone3") and "CLONE_THREAD" not in args):
            found.append("a process made: " + where)
        elif name in ("socket", "socketpair"):
            if name == "socketpair" or not args.startswith("AF_UNIX"):
                found.append("a socket: " + where)
            elif result.split()[0].isdigit():
                if result.split()[0] in unconnected:
                    found.append("a socket not to the display: " + unconnected[result.split()[0]])
                unconnected[result.split()[0]] = where
        elif name == "connect":
            fd = args.split(",", 1)[0]
            if x_socket.search(args):
                unconnected.pop(fd, None)
            else:
                found.append("a connection not to the display: " + where)
        elif name in ("sendto", "sendmsg") and ("sun_path" in args or "sin" in args):
            found.append("a message sent elsewhere: " + where)
        elif name in ("bind", "listen", "accept", "accept4"):
            found.append("a socket that takes connections: " + where)
        elif name in ("open", "openat", "openat2", "creat"):
            if (name == "creat" or any(flag in args for flag in WRITE_FLAGS)) and capture not in args:
                found.append("a file opened for writing: " + where)
        elif name in CREATES:
            if not (name.startswith("mkdir") and "EEXIST" in result):
                found.append("the file system changed: " + where)
    found += ["a socket not to the display: " + where for where in unconnected.values()]
    return found


def main():
    trace = os.path.join(ARTIFACTS, "strace.txt")
    os.makedirs(ARTIFACTS, exist_ok=True)
    os.environ.pop("DBUS_SESSION_BUS_ADDRESS", None)  # no session bus: where one used to be started
    with Desktop(STAGE, ARTIFACTS, trace=trace) as d:
        d.to_start_screen()
        d.type("Noor")
        for step, what in ROAD:
            if isinstance(step, str):
                d.key(step)
            else:
                d.click_twips(*step)
            d.one_screen(caption=None, what=what)
        d.shot("strace-start")
        d.key("alt+s")
        d.key("alt+j", settle=0.2)
        status = d.wait_exit(15)
        check(status == 0, "the run ends with status 0 (%r)" % status)
        capture = d.audio.path
        display = d.display
    check(wait_for(lambda: os.path.getsize(trace) > 0, 2), "strace wrote its record")
    found = faults(trace, display, capture)
    for fault in found[:40]:
        print("     " + fault)
    check(not found, "no socket but the display's, no writes, no programs (%d found)" % len(found))


if __name__ == "__main__":
    try:
        main()
    except Failure:
        sys.exit(1)
    print("1 passed, 0 failed")
