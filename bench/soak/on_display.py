#!/usr/bin/env python3
"""The soak on a real display: the staged program itself under Xvfb with openbox, driven with
the keyboard as a child would, one road many times over, its resident memory read after each.

    bench/soak/on_display.py build/stage [ROUNDS]     # default 40 rounds of 20 screen changes

The road: the chapter menu, conductor page 1, the word list and back, pages 2 and 3, the score
gallery through four scores, a new page 3, page 4, back to the menu and the start screen; then
the information and aims screens and the publisher screen. After each round, on the start
screen, /proc/PID/status gives the resident memory and its parts: the program's own (anon),
mapped files (file) and memory shared with the X server (shmem). Budget: at most 2 MB more at
the end than after the first round.
"""
import os
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "e2e"))
from desktop import CAPTION, Desktop, wait_for  # noqa: E402

BUDGET_KB = 2048
SETTLE = 0.25  # after each key: the next screen is up well within it

# Keys from the start screen back to it, each bringing another screen into view.
ROAD = [
    ["alt+i"], ["Return"], ["alt+w"], ["alt+s"], ["Return"], ["Return"],
    ["Tab", "Tab", "Tab", "space"], ["Return"], ["Return"], ["Return"], ["alt+s"], ["Return"],
    ["alt+s"], ["alt+s"],
    ["alt+t"], ["alt+d"], ["alt+s"], ["alt+s"], ["alt+k"], ["alt+a"],
]


def status(pid):
    values = {}
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            key, _, rest = line.partition(":")
            if key in ("VmRSS", "RssAnon", "RssFile", "RssShmem"):
                values[key] = int(rest.split()[0])
    return values


def main():
    stage = os.path.abspath(sys.argv[1])
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 40
    with tempfile.TemporaryDirectory() as artifacts, Desktop(stage, artifacts) as d:
        d.to_start_screen()
        rows = []
        for n in range(1, rounds + 1):
            for keys in ROAD:
                d.key(*keys, settle=SETTLE)
            if not wait_for(lambda: d.titles_in_view() == [CAPTION], 3):
                sys.exit("round %d ends on %r, not on the start screen" % (n, d.titles_in_view()))
            time.sleep(0.5)
            rows.append(status(d.pid))
            r = rows[-1]
            print("round %3d: resident %6d kB (anon %6d, file %6d, shmem %6d)"
                  % (n, r["VmRSS"], r["RssAnon"], r["RssFile"], r["RssShmem"]), flush=True)
        first, last = rows[0], rows[-1]
        grown = last["VmRSS"] - first["VmRSS"]
        half = rows[len(rows) // 2 - 1]
        print("%d rounds of %d screen changes: %+d kB after the first round (%+d kB in the first half, %+d kB in"
              " the second); anon %+d, file %+d, shmem %+d"
              % (rounds, len(ROAD), grown, half["VmRSS"] - first["VmRSS"], last["VmRSS"] - half["VmRSS"],
                 last["RssAnon"] - first["RssAnon"], last["RssFile"] - first["RssFile"],
                 last["RssShmem"] - first["RssShmem"]))
        print("within budget (+2 MB)" if grown <= BUDGET_KB else "OVER BUDGET")
        d.stop_with_yes()
    sys.exit(0 if grown <= BUDGET_KB else 1)


if __name__ == "__main__":
    main()
