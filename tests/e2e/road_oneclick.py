#!/usr/bin/env python3
"""One click acts once, with the real program in a real window.

A double-click (two clicks 120 ms apart) on "Verder" of the first conductor page brings page 2
and no further, although page 2 has its own "Verder" under the same spot; a click after a
pause brings page 3 at once. Which page is in view is told by comparing the screen with the
pages as single clicks brought them earlier in the same run.
"""
import subprocess
import time

from desktop import TWIPS_PER_PIXEL, check, run_road

VERDER = (5400, 7440, 1455, 615)
CONDUCTOR = (8520, 1560, 3135, 1095)  # "1. De dirigent" on the chapter menu


def clicks_on_verder(d, count):
    ox, oy = d.active_origin()
    left, top, width, height = VERDER
    x = ox + (left + width // 2) // TWIPS_PER_PIXEL
    y = oy + (top + height // 2) // TWIPS_PER_PIXEL
    d.x("xdotool", "mousemove", str(x), str(y), "click", "--repeat", str(count), "--delay", "120", "1")
    time.sleep(1.0)  # longer than a double-click: the next click is one of its own


def differing_pixels(d, a, b):
    """How many pixels of two screenshots differ by more than a trace."""
    done = subprocess.run(["compare", "-metric", "AE", "-fuzz", "3%", a, b, "null:"],
                          env=d.env, capture_output=True, text=True)
    return int(float(done.stderr.split()[0]))


def road(d):
    d.to_start_screen()
    d.key("alt+i")
    d.one_screen(what="the chapter menu")

    # The pages as single clicks bring them.
    d.click_twips(*CONDUCTOR)
    d.one_screen(what="conductor page 1")
    clicks_on_verder(d, 1)
    d.one_screen(what="conductor page 2")
    page2 = d.shot("oneclick-page2")
    clicks_on_verder(d, 1)
    d.one_screen(what="conductor page 3")
    page3 = d.shot("oneclick-page3")
    d.key("alt+v")
    d.one_screen(what="conductor page 4")
    d.key("alt+s")
    d.one_screen(what="the chapter menu again")

    d.click_twips(*CONDUCTOR)
    d.one_screen(what="conductor page 1 again")
    clicks_on_verder(d, 2)
    d.one_screen(what="after a double-click on Verder")
    seen = d.shot("oneclick-after-double-click")
    same, other = differing_pixels(d, seen, page2), differing_pixels(d, seen, page3)
    check(same < 50 < other, "a double-click on Verder brings page 2, not page 3 (%d pixels differ from page 2, %d from page 3)"
          % (same, other))

    clicks_on_verder(d, 1)
    d.one_screen(what="after one more click")
    seen = d.shot("oneclick-after-one-more")
    differ = differing_pixels(d, seen, page3)
    check(differ < 50, "a click after a pause brings page 3 at once (%d pixels differ)" % differ)


if __name__ == "__main__":
    run_road(road)
