#!/usr/bin/env python3
"""Build the pictures of the other-instruments chapter.

Writes the SVG sources of every picture into a scratch folder, renders them
and stores the results in the repository:
  resources/pictures/   built-in pictures of the overview, description and
                        listening screens
  content/Beeld2/       the ten gallery pictures
  content/Beeld3/       the ten listening pictures
Usage: build.py SCRATCH_DIR [--keep-png]
"""
import os
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))

from svglib import *                     # noqa: E402
import drawings_a as A                   # noqa: E402
import drawings_b as B                   # noqa: E402
import drawings_c as C                   # noqa: E402
import drawings_d as D                   # noqa: E402

GALLERY_OUTLINE = 1.6
OUTLINE = 2.0


# ---------------------------------------------------------------- backgrounds

def cloud(x, y, s):
    return "".join([ellipse(x, y, 22 * s, 10 * s, WHITE, sw=1), ellipse(x - 12 * s, y + 1 * s, 12 * s, 8 * s, WHITE, sw=0),
                    ellipse(x + 6 * s, y - 7 * s, 12 * s, 9 * s, WHITE, sw=0)])


def house(x, base, w, h, col, stepped=True):
    o = []
    top = base - h
    if stepped:
        st = w / 6
        pts = [(x, base), (x, top + 2 * st), (x + st, top + 2 * st), (x + st, top + st), (x + 2 * st, top + st),
               (x + 2 * st, top), (x + 4 * st, top), (x + 4 * st, top + st), (x + 5 * st, top + st),
               (x + 5 * st, top + 2 * st), (x + w, top + 2 * st), (x + w, base)]
    else:
        pts = [(x, base), (x, top + w * .4), (x + w / 2, top), (x + w, top + w * .4), (x + w, base)]
    o.append(poly(pts, col))
    rows = int((h - w * .5) // 24)
    for r in range(max(rows, 1)):
        for c in (0, 1):
            wx = x + w * (.18 + c * .46)
            wy = base - 30 - r * 24
            o.append(rect(wx, wy, w * .22, 14, "#fdfbe8", sw=.8))
            o.append(line(wx + w * .11, wy, wx + w * .11, wy + 14, .5))
    return "".join(o)


def bg_town(w, h):
    o = [rect(0, 0, w, h, "#bfe6ff", sw=0), cloud(60, 40, 1), cloud(w - 70, 60, .8)]
    for i, (x, hh, col) in enumerate(((-10, 110, "#d98c5f"), (40, 90, "#c8643c"), (w - 110, 96, "#a65a3a"),
                                      (w - 58, 120, "#d98c5f"))):
        o.append(house(x, h - 30, 56, hh, col, stepped=i % 2 == 0))
    o.append(rect(0, h - 32, w, 32, "#8fd17a", sw=1))
    return "".join(o), h - 30


def bg_street(w, h):
    o = [rect(0, 0, w, h, "#bfe6ff", sw=0), cloud(w * .5, 26, .9)]
    cols = ("#c8643c", "#d98c5f", "#a65a3a", "#e0a070", "#c8643c", "#b5523a", "#d98c5f", "#a65a3a")
    x = -14
    i = 0
    while x < w:
        o.append(house(x, h - 44, 64, 150 + (i % 3) * 22, cols[i % len(cols)], stepped=i % 2 == 0))
        x += 64
        i += 1
    o.append(rect(0, h - 46, w, 46, "#d8c8a8", sw=1))
    for yy in (h - 34, h - 20):
        for xx in range(-8 if yy % 2 else 6, w, 28):
            o.append(rect(xx, yy, 22, 9, "#cbb892", rx=3, sw=.5))
    return "".join(o), h - 16


def bg_room(w, h, floor=46):
    o = [rect(0, 0, w, h, "#fff1c7", sw=0)]
    for x in range(12, w, 28):
        o.append(rect(x, 0, 10, h - floor, "#fbe6ad", sw=0))
    o.append(rect(0, h - floor - 8, w, 8, "#e8d5a8", sw=1))
    o.append(rect(0, h - floor, w, floor, "#d9a066", sw=1))
    for y in range(h - floor + 14, h, 14):
        o.append(line(0, y, w, y, .5, "#c08850"))
    return "".join(o), h - floor + 20


def bg_stage(w, h, floor=40):
    o = [rect(0, 0, w, h, "#3b3560", sw=0)]
    for x in (w * .2, w * .5, w * .8):
        o.append(poly([(x - 10, 0), (x + 10, 0), (x + 70, h - floor), (x - 70, h - floor)], "#514a82", sw=0))
    for x in range(0, int(w), 46):
        o.append(path("M%s,0 q6,30 0,60 q-6,30 0,60" % f(x), "none", .6, "#2e2950"))
    o.append(rect(0, h - floor, w, floor, "#7a5238", sw=1))
    o.append(line(0, h - floor + 12, w, h - floor + 12, .5, "#67432c"))
    return "".join(o), h - floor + 24


def table(x, y, w, h):
    return rect(x + 10, y, 10, h, DARKWOOD) + rect(x + w - 20, y, 10, h, DARKWOOD) + rect(x, y - 8, w, 12, WOOD, rx=3)


def frame(w, h):
    return rect(1, 1, w - 2, h - 2, "none", sw=1)


# ------------------------------------------------------------------- pictures

def gallery(draw, w, h, right=0, bottom=0):
    """A gallery picture; `right` and `bottom` pixels are left empty where the gallery lays a
    neighbouring picture or the instrument's red name over the picture's edge."""
    return svg(w, h, place(draw[2], draw[0], draw[1], (1, 1, w - 2 - right, h - 2 - bottom), GALLERY_OUTLINE))


def wmf_picture(draw, w, h, bottom=0):
    """A metafile picture; `bottom` pixels are left empty where the gallery lays the
    instrument's red name over the picture's lower edge."""
    return svg(w, h, place(draw[2], draw[0], draw[1], (1, 1, w - 2, h - 2 - bottom), OUTLINE))


def listening(bg, draw, w, h, box, angle=0.0, extra=None):
    set_outline(1.0)
    back, ground = bg(w, h)
    bx, by, bw, bh = box
    if bh is None:
        bh = ground - by
    parts = [back]
    if extra:
        set_outline(1.0)
        parts.append(extra(w, h, ground))
    parts.append(place(draw[2], draw[0], draw[1], (bx, by, bw, bh), OUTLINE, angle=angle,
                       align="bottom" if not angle else "center"))
    set_outline(1.0)
    parts.append(frame(w, h))
    return svg(w, h, "".join(parts))


def whole(draw, w, h):
    return svg(w, h, place(draw[2], draw[0], draw[1], (0, 0, w, h), OUTLINE))


def notation_strip():
    set_outline(1.0)
    return svg(743, 37, D.notation(743, 37))


def amp_with_cable(w, h, ground):
    """The amplifier at the right on the stage floor, its cable curling to the guitar."""
    vw, vh, draw = C.AMPLIFIER
    s = 100 / vw
    amp = place(draw, vw, vh, (w - 122, ground - vh * s, 100, vh * s), OUTLINE)
    set_outline(1.0)
    cable = path("M%s,%s C%s,%s %s,%s %s,%s S%s,%s %s,%s" % (
        f(w - 110), f(ground - 30), f(w - 138), f(ground - 10), f(w - 178), f(ground - 2), f(w - 218), f(ground - 12),
        f(w - 308), f(ground - 44), f(w - 368), f(ground - 54)), "none", 2.4, "#1e1e22")
    return cable + amp


def on_table(tx, tw):
    return lambda w, h, ground: table(tx, ground - 66, tw, 60)


RES = "resources/pictures"
B2 = "content/Beeld2"
B3 = "content/Beeld3"

# (output path, svg text)
def pictures():
    return [
        # overview page, description and listening screens
        (RES + "/frmorkest6d.Image1.jpg", whole(D.CARILLON_PLAYER, 217, 193)),
        (RES + "/frmorkest6d.Image2.wmf", wmf_picture(C.YOUTH, 289, 193)),
        (RES + "/frmorkest8d.Image1.gif", notation_strip()),
        (RES + "/frmorkest9d.imgPiano2.gif", whole(B.ORCH_INSIDE, 400, 400)),
        (RES + "/frmorkest9d.Image1.gif", svg(198, 332, place(D.CAT[2], D.CAT[0], D.CAT[1], (0, 0, 198, 332), OUTLINE))),
        # gallery
        (B2 + "/carillon2.gif", gallery(A.CARILLON, 129, 121, bottom=19)),
        (B2 + "/pianola2.gif", gallery(A.PIANOLA, 177, 185, bottom=19)),
        (B2 + "/draaiorgel2.gif", gallery(A.DRAAIORGEL, 153, 137, right=20, bottom=3)),
        (B2 + "/speeldoos2.gif", gallery(A.SPEELDOOS, 153, 153, bottom=11)),
        (B2 + "/draailier2.gif", gallery(B.DRAAILIER, 161, 129, bottom=35)),
        (B2 + "/orchestrion2.gif", gallery(B.ORCHESTRION, 233, 241, bottom=11)),
        (B2 + "/synthesizer.WMF", wmf_picture(C.SYNTHESIZER, 193, 121, bottom=19)),
        (B2 + "/elekgitaar.WMF", wmf_picture(C.ELEKGITAAR, 65, 201)),
        (B2 + "/basgitaar.WMF", wmf_picture(C.BASGITAAR, 65, 217)),
        (B2 + "/vibrafoon2.gif", gallery(B.VIBRAFOON, 161, 137, bottom=11)),
        # listening pictures, each at its own size within 528 x 282
        (B3 + "/carillon.gif", listening(bg_town, A.CARILLON, 380, 282, (70, 8, 240, None))),
        (B3 + "/pianola.gif", listening(bg_room, A.PIANOLA, 400, 282, (60, 14, 280, None))),
        (B3 + "/draaiorgel.gif", listening(bg_street, A.DRAAIORGEL, 500, 282, (40, 30, 420, None))),
        (B3 + "/speeldoos.gif", listening(bg_room, A.SPEELDOOS, 420, 282, (90, 14, 240, 178),
                                          extra=on_table(70, 280))),
        (B3 + "/draailier.gif", listening(bg_room, B.DRAAILIER, 500, 282, (40, 16, 420, 176),
                                          extra=on_table(30, 440))),
        (B3 + "/orchestrion.gif", listening(bg_room, B.ORCHESTRION, 380, 282, (70, 6, 240, None))),
        (B3 + "/synthesizer.gif", listening(bg_stage, C.SYNTHESIZER, 528, 282, (54, 30, 420, None))),
        (B3 + "/elekgitaar.gif", listening(bg_stage, C.ELEKGITAAR, 528, 240, (12, 10, 400, 214), angle=66,
                                           extra=amp_with_cable)),
        (B3 + "/basgitaar.gif", listening(bg_stage, C.BASGITAAR, 528, 240, (12, 10, 400, 214), angle=66,
                                          extra=amp_with_cable)),
        (B3 + "/vibrafoon.gif", listening(bg_room, B.VIBRAFOON, 480, 282, (40, 16, 400, None))),
    ]


def run(args, **kw):
    subprocess.run(args, check=True, **kw)


def render(svg_path, out, scratch):
    ext = out.rsplit(".", 1)[1].lower()
    if ext == "wmf":
        tmp = os.path.join(scratch, "out.wmf")
        run(["inkscape", svg_path, "--export-type=wmf", "--export-filename=" + tmp],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        shutil.copyfile(tmp, out)
        return
    png = svg_path[:-4] + ".png"
    run(["rsvg-convert", svg_path, "-o", png])
    if ext == "gif":
        run(["convert", png, "-background", "#C0FFC0", "-alpha", "remove", "-alpha", "off",
             "+dither", "-colors", "256", "-strip", "GIF:" + out])
    elif ext == "jpg":
        ppm = svg_path[:-4] + ".ppm"
        run(["convert", png, "-background", "#C0FFC0", "-alpha", "remove", "-alpha", "off", "-strip", "PPM:" + ppm])
        with open(out, "wb") as fo:
            run(["cjpeg", "-quality", "88", "-optimize", ppm], stdout=fo)


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    scratch = sys.argv[1]
    only = sys.argv[2:]
    for rel, text in pictures():
        name = os.path.basename(rel)
        if only and not any(o in name for o in only):
            continue
        out = os.path.join(ROOT, rel)
        os.makedirs(os.path.dirname(out), exist_ok=True)
        svg_path = os.path.join(scratch, name.replace(".", "_") + ".svg")
        with open(svg_path, "w") as fo:
            fo.write(text)
        render(svg_path, out, scratch)
        print(rel)


if __name__ == "__main__":
    main()
