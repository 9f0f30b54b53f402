#!/usr/bin/env python3
"""One click acts once, with the real program in a real window.

A double-click (two clicks 120 ms apart) on "Verder" of the first conductor page brings page 2
and no further, although page 2 has its own "Verder" under the same spot; a click after a
pause brings page 3 at once. Which page is in view is read from its text, copied to the
clipboard with the keyboard.
"""
import os
import time

from desktop import TWIPS_PER_PIXEL, check, run_road

VERDER = (5400, 7440, 1455, 615)
TEXTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "texts")


def first_line(page):
    with open(os.path.join(TEXTS, page + ".Text1.txt"), encoding="cp1252") as f:
        return f.readline().strip()


def page_in_view(d):
    """The first line of the page's text; the focus goes back to "Verder" afterwards."""
    d.key("Tab", settle=0.3)  # from the leave button to the page's text
    text = d.focused_field_text().strip().splitlines()
    d.key("shift+Tab", settle=0.3)
    return text[0].strip() if text else ""


def clicks_on_verder(d, count):
    ox, oy = d.active_origin()
    left, top, width, height = VERDER
    x = ox + (left + width // 2) // TWIPS_PER_PIXEL
    y = oy + (top + height // 2) // TWIPS_PER_PIXEL
    d.x("xdotool", "mousemove", str(x), str(y), "click", "--repeat", str(count), "--delay", "120", "1")
    time.sleep(0.8)


def road(d):
    d.to_start_screen()
    d.key("alt+i")
    d.one_screen(what="the chapter menu")
    d.key("Return")  # "1. De dirigent" holds the focus
    d.one_screen(what="conductor page 1")
    check(page_in_view(d) == first_line("frmorkest6e"), "conductor page 1 is in view")

    clicks_on_verder(d, 2)
    d.one_screen(what="after a double-click on Verder")
    d.shot("oneclick-after-double-click")
    seen = page_in_view(d)
    check(seen == first_line("frmorkest6e2"), "a double-click on Verder brings page 2, not page 3 (%r)" % seen)

    time.sleep(0.5)  # a pause: the next click is a click of its own
    clicks_on_verder(d, 1)
    d.one_screen(what="after one more click")
    seen = page_in_view(d)
    check(seen == first_line("frmorkest6e3"), "a click after a pause brings page 3 (%r)" % seen)


if __name__ == "__main__":
    run_road(road)
