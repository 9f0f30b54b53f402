#!/usr/bin/env python3
"""Displays smaller than the design, a display that changes its size, and one without a window manager.

On a 640×480 display the screens shrink to fit: the introduction's "&Verder", the start
screen's chapter button and "&Stoppen" are all in view and answer the mouse where they are
drawn. Without a window manager (a kiosk) the window covers the whole display and the screen
stands in its middle, as under a window manager. When the display goes from 1280×1024 to
800×600 while the start screen is in view, the screen follows: drawn as a fresh start at 800×600
draws it, and answering the mouse where it is drawn; the next screen too.
"""
import subprocess
import sys
import time

from desktop import CAPTION, Desktop, Failure, check, wait_for

TWIPS_PER_PIXEL = 15
DESIGN = (800, 600)
VERDER = (5400, 7440, 1455, 615)       # the introduction's "&Verder"
NAME_FIELD = (8280, 2280, 3135, 495)   # light yellow
FIELD_LEFT = (8280, 2280, 1560, 495)   # its left half, away from the caret
INSTRUMENTEN = (8280, 5520, 3135, 735)
STOPPEN = (9120, 7440, 1335, 615)
YELLOW = "srgb(255,255,192)"


def zoom_for(width, height):
    fit = min(width / DESIGN[0], height / DESIGN[1])
    return int(fit * 4) / 4 if fit >= 1 else int(fit * 20 + 1e-9) / 20


def window_geometry(d, window):
    """A window's client area on the display (xwininfo reports it exactly)."""
    values = {}
    for line in d.x("xwininfo", "-id", window).splitlines():
        if ":" in line:
            key, value = line.split(":", 1)
            values[key.strip()] = value.strip()
    return (int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"]),
            int(values["Width"]), int(values["Height"]))


def geometry(d):
    """The client area of the screen in view: without a window manager nothing is "active",
    so it is the largest of the program's windows in view."""
    shown = [window_geometry(d, w) for w in d.windows(CAPTION)]
    return max(shown, key=lambda g: g[2] * g[3])


def place(d, control, zoom):
    """The middle of a control on the display: the design area stands centred in the window."""
    x, y, w, h = geometry(d)
    area_w, area_h = round(DESIGN[0] * zoom), round(DESIGN[1] * zoom)
    ox, oy = x + max(0, (w - area_w) // 2), y + max(0, (h - area_h) // 2)
    left, top, width, height = control
    return (ox + round((left + width / 2) * zoom / TWIPS_PER_PIXEL),
            oy + round((top + height / 2) * zoom / TWIPS_PER_PIXEL))


def click(d, point, settle=0.8):
    d.x("xdotool", "mousemove", str(point[0]), str(point[1]), "click", "1")
    import time
    time.sleep(settle)


def inside(point, size):
    return 0 <= point[0] < size[0] and 0 <= point[1] < size[1]


def small_display(stage, artifacts):
    size = (640, 480)
    zoom = zoom_for(*size)
    with Desktop(stage, artifacts, size="%dx%d" % size) as d:
        check(wait_for(lambda: d.windows(CAPTION), 6), "the introduction comes up")
        import time
        time.sleep(0.5)
        verder = place(d, VERDER, zoom)
        check(inside(verder, size), "the introduction's Verder is on the display at %s" % (verder,))
        before = d.shot("640x480-introduction")
        click(d, verder)
        d.one_screen(what="the start screen, reached with the mouse")
        check(d.pixel(d.shot("640x480-start"), *verder) != d.pixel(before, *verder),
              "the click on Verder leaves the introduction")
        field = place(d, FIELD_LEFT, zoom)
        check(d.pixel(d.shot("640x480-field"), *field) == YELLOW, "the name field is drawn where it belongs")
        for control, what in ((NAME_FIELD, "the name field"), (INSTRUMENTEN, "Instrumenten"), (STOPPEN, "Stoppen")):
            point = place(d, control, zoom)
            check(inside(point, size), "%s is on the display at %s" % (what, point))
        click(d, place(d, INSTRUMENTEN, zoom))
        d.one_screen(what="the chapter menu")
        check(d.pixel(d.shot("640x480-menu"), *field) != YELLOW, "a click on Instrumenten leaves the start screen")


def differing_pixels(first, second, area):
    """ImageMagick's count of pixels that differ within an area (it writes the count where errors go)."""
    crop = "[%dx%d+%d+%d]" % (area[2], area[3], area[0], area[1])
    out = subprocess.run(["compare", "-metric", "AE", first + crop, second + crop, "null:"],
                         capture_output=True, text=True)
    return int(float(out.stderr.split()[0]))


def start_screen_without_caret(d, name):
    """The start screen in view, the name field's caret away (it blinks)."""
    d.x("xdotool", "key", "Tab")
    time.sleep(0.6)
    return d.shot(name)


def changing_display(stage, artifacts):
    small = (800, 600)
    with Desktop(stage, artifacts, size="%dx%d" % small, resizable=True) as d:
        d.to_start_screen()
        fresh = start_screen_without_caret(d, "resize-fresh-800x600")
        fresh_area = geometry(d)
        click(d, place(d, INSTRUMENTEN, zoom_for(*small)))
        d.one_screen(what="the chapter menu at 800×600")
        fresh_menu = d.shot("resize-fresh-menu")
    with Desktop(stage, artifacts, size="1280x1024", resizable=True) as d:
        d.to_start_screen()
        check(geometry(d)[2] > small[0], "the window fills the large display first (%s)" % (geometry(d),))
        d.x("xrandr", "-s", "%dx%d" % small)
        check(wait_for(lambda: geometry(d)[2] == small[0], 4),
              "the window follows the display down to 800×600 (%s)" % (geometry(d),))
        time.sleep(1.0)
        followed = start_screen_without_caret(d, "resize-1280x1024-to-800x600")
        # The window manager's title bar is its own; the screen is ours.
        check(geometry(d) == fresh_area, "the screen stands where a fresh start puts it (%s)" % (geometry(d),))
        differ = differing_pixels(fresh, followed, fresh_area)
        check(differ == 0, "the start screen after the change is drawn as a fresh start draws it (%d pixels differ)"
              % differ)
        zoom = zoom_for(*small)
        field = place(d, FIELD_LEFT, zoom)
        check(d.pixel(followed, *field) == YELLOW, "the name field is drawn where it belongs")
        click(d, place(d, INSTRUMENTEN, zoom))
        d.one_screen(what="the chapter menu, reached with the mouse after the change")
        menu = d.shot("resize-menu")
        differ = differing_pixels(fresh_menu, menu, fresh_area)
        check(differ == 0, "the chapter menu made after the change is drawn as at a fresh start (%d pixels differ)"
              % differ)


def bare_display(stage, artifacts):
    size = (1024, 768)
    zoom = zoom_for(*size)
    with Desktop(stage, artifacts, size="%dx%d" % size, window_manager=False) as d:
        d.to_start_screen()
        x, y, w, h = geometry(d)
        check((x, y, w, h) == (0, 0) + size, "without a window manager the window covers the display (%d,%d %dx%d)"
              % (x, y, w, h))
        field = place(d, FIELD_LEFT, zoom)
        check(d.pixel(d.shot("bare-start"), *field) == YELLOW, "the screen stands in the middle of the display")


def main():
    stage = sys.argv[1]
    artifacts = sys.argv[2] if len(sys.argv) > 2 else "artifacts/e2e"
    try:
        small_display(stage, artifacts)
        changing_display(stage, artifacts)
        bare_display(stage, artifacts)
    except Failure:
        sys.exit(1)
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
