#!/usr/bin/env python3
"""Drawings of the shell, conductor, metronome, tuning-fork and word-list pictures.

Writes one SVG per picture into the folder given as the only argument. Every
drawing uses the output's pixel grid as its user space, so a stroke width of 2
is 2 pixels in the picture. Figures are built from a few parts (limbs as round
strokes, heads, coats) that the pictures share.

Usage: draw.py OUTDIR
"""

import math
import os
import sys

OUT = "#2b2b2b"
RED, YELLOW, BLUE, GREEN, WOOD = "#e0473c", "#f6c744", "#3f7fcf", "#4caf50", "#b5793a"
ORANGE, PURPLE, TEAL, PINK = "#f08a3c", "#9b6ad0", "#39b3a6", "#f28fb0"
SKIN, SKIN_D, CHEEK = "#f7cfa6", "#e0a97c", "#f29a8a"
COAT, SHIRT = "#33363d", "#ffffff"
DARKWOOD, LIGHTWOOD = "#8a5628", "#d9a066"
PAPER = "#fffdf3"


def svg(w, h, body, defs=""):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            '<defs>%s</defs>\n%s\n</svg>\n' % (w, h, w, h, defs, body))


def f(v):
    return ("%.2f" % v).rstrip("0").rstrip(".")


def limb(points, width, fill, sw=2.0, outline=OUT):
    """A rounded limb: a thick dark stroke under a slightly thinner coloured one."""
    d = "M" + " L".join("%s,%s" % (f(x), f(y)) for x, y in points)
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"/>'
            '<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"/>'
            % (d, outline, f(width + 2 * sw), d, fill, f(width)))


def circle(cx, cy, r, fill, sw=2.0, stroke=OUT):
    return '<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="%s"/>' % (f(cx), f(cy), f(r), fill, stroke, f(sw))


def ellipse(cx, cy, rx, ry, fill, sw=2.0, stroke=OUT, extra=""):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" stroke="%s" stroke-width="%s" %s/>' % (
        f(cx), f(cy), f(rx), f(ry), fill, stroke, f(sw), extra)


def path(d, fill, sw=2.0, stroke=OUT, extra=""):
    return '<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round" %s/>' % (
        d, fill, stroke, f(sw), extra)


def rect(x, y, w, h, fill, rx=0, sw=2.0, stroke=OUT, extra=""):
    return '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s" stroke="%s" stroke-width="%s" %s/>' % (
        f(x), f(y), f(w), f(h), f(rx), fill, stroke, f(sw), extra)


def group(body, tx=0, ty=0, s=1.0, rot=0):
    t = "translate(%s,%s)" % (f(tx), f(ty))
    if rot:
        t += " rotate(%s)" % f(rot)
    if s != 1.0:
        t += " scale(%s)" % f(s)
    return '<g transform="%s">%s</g>' % (t, body)


def note(x, y, s=1.0, fill=OUT, flag=True):
    """An eighth note whose head centre is at x,y; s=1 is about 22 px tall."""
    sw = 1.5
    b = ellipse(0, 0, 5.2, 3.8, fill, sw, OUT, 'transform="rotate(-20)"')
    b += path("M4.4,-1.5 L4.4,-20", "none", 2.2, fill)
    if flag:
        b += path("M4.4,-20 C7,-15 12,-14 10,-7", "none", 2.2, fill)
    return group(b, x, y, s)


def double_note(x, y, s=1.0, fill=OUT):
    """Two beamed eighth notes, left head at x,y."""
    b = ellipse(0, 0, 5.2, 3.8, fill, 1.5, OUT, 'transform="rotate(-20)"')
    b += ellipse(16, -3, 5.2, 3.8, fill, 1.5, OUT, 'transform="rotate(-20 16 -3)"')
    b += path("M4.4,-1.5 L4.4,-21 M20.4,-4.5 L20.4,-24", "none", 2.2, fill)
    b += path("M3.3,-21 L21.5,-24 L21.5,-19.5 L3.3,-16.5 Z", fill, 1, fill)
    return group(b, x, y, s)


def face(cx, cy, r, sw, smile=True, eyes_closed=False, mouth_open=False):
    """Eyes, cheeks and mouth for a round head of radius r."""
    b = ""
    ex, ey = r * 0.36, -r * 0.08
    if eyes_closed:
        for sx in (-1, 1):
            b += path("M%s,%s q%s,%s %s,0" % (f(cx + sx * ex - r * 0.13), f(cy + ey), f(r * 0.13), f(r * 0.12), f(r * 0.26)),
                      "none", sw)
    else:
        for sx in (-1, 1):
            b += ellipse(cx + sx * ex, cy + ey, r * 0.1, r * 0.14, OUT, 0, "none")
            b += circle(cx + sx * ex + r * 0.03, cy + ey - r * 0.05, r * 0.03, "#ffffff", 0, "none")
    for sx in (-1, 1):
        b += ellipse(cx + sx * r * 0.58, cy + r * 0.22, r * 0.15, r * 0.09, CHEEK, 0, "none", 'opacity="0.8"')
    if mouth_open:
        b += path("M%s,%s Q%s,%s %s,%s Z" % (f(cx - r * 0.25), f(cy + r * 0.3), f(cx), f(cy + r * 0.75), f(cx + r * 0.25),
                                                f(cy + r * 0.3)), "#b33a3a", sw)
    elif smile:
        b += path("M%s,%s Q%s,%s %s,%s" % (f(cx - r * 0.3), f(cy + r * 0.3), f(cx), f(cy + r * 0.58), f(cx + r * 0.3),
                                           f(cy + r * 0.3)), "none", sw)
    return b


def person_front(s=1.0, hair="#5a3a22", female=False, coat=COAT, arms="up", baton=True, grey=False, legs=True,
                 skirt=None):
    """A cheerful conductor seen from the front, feet at 0,0, about 100 units tall; arms 'up' or 'wide'."""
    sw = 2.0 / s
    b = ""
    if legs:
        if skirt:
            b += path("M-15,-40 L15,-40 L20,-12 L-20,-12 Z", skirt, sw)
            b += limb([(-6, -12), (-6, -3)], 6, SKIN_D, sw)
            b += limb([(6, -12), (6, -3)], 6, SKIN_D, sw)
        else:
            b += limb([(-6, -40), (-7, -4)], 10, coat, sw)
            b += limb([(6, -40), (7, -4)], 10, coat, sw)
        b += ellipse(-9, -2, 8, 4, "#1d1d1f", sw)
        b += ellipse(9, -2, 8, 4, "#1d1d1f", sw)
    # arms behind the coat edge are drawn after the body so hands stay in front
    # body (tailcoat) with tails
    b += path("M-16,-66 Q-19,-50 -18,-24 L-9,-30 L-13,-40 L13,-40 L9,-30 L18,-24 Q19,-50 16,-66 Q0,-72 -16,-66 Z", coat, sw)
    b += path("M-6,-68 L6,-68 L0,-44 Z", SHIRT, sw)
    if female:
        b += path("M-5,-67 L5,-67 L0,-52 Z", RED, sw * 0.8)
    else:
        b += path("M-6,-66 L0,-63.5 L6,-66 L6,-60 L0,-62.5 L-6,-60 Z", "#1d1d1f", sw * 0.7)
    # arms
    if arms == "up":
        right = [(-14, -64), (-26, -72), (-32, -88)]
        left = [(14, -64), (27, -70), (31, -84)]
    else:
        right = [(-14, -64), (-28, -64), (-38, -76)]
        left = [(14, -64), (28, -62), (38, -70)]
    b += limb(right, 8, coat, sw)
    b += limb(left, 8, coat, sw)
    rh, lh = right[-1], left[-1]
    if baton:
        b += limb([(rh[0], rh[1]), (rh[0] - 12, rh[1] - 16)], 2.2, "#ffffff", sw * 0.6)
    b += circle(rh[0], rh[1], 4.2, SKIN, sw)
    b += ellipse(lh[0], lh[1] - 1, 4.2, 5, SKIN, sw)
    # head
    b += limb([(0, -70), (0, -74)], 5, SKIN, sw)
    hc = "#d8d8d8" if grey else hair
    if female:
        b += path("M-14,-90 Q-20,-74 -18,-62 Q-12,-58 -8,-64 L8,-64 Q12,-58 18,-62 Q20,-74 14,-90 Z", hc, sw)
    b += circle(0, -83, 12.5, SKIN, sw)
    if female:
        b += path("M-13,-85 Q-15,-98 0,-97 Q15,-98 13,-85 Q11,-92 5,-93 Q-3,-89.5 -13,-85 Z", hc, sw)
        b += circle(9, -93, 2.6, YELLOW, sw * 0.8)
    elif grey:
        b += path("M-13,-80 Q-19,-86 -15,-92 Q-16,-101 -6,-100 Q0,-106 7,-100 Q17,-101 15,-92 Q19,-86 13,-80 "
                  "Q12,-89 6,-92 Q0,-90 -6,-92 Q-12,-89 -13,-80 Z", hc, sw)
        b += path("M-8,-89 L-3,-88 M3,-88 L8,-89", "none", sw * 0.9, "#9a9a9a")
    else:
        b += path("M-13,-83 Q-14,-97 0,-97 Q14,-97 13,-83 Q10,-90 4,-90 Q0,-86 -5,-90 Q-10,-90 -13,-83 Z", hc, sw)
    b += face(0, -83, 12.5, sw * 0.9)
    return b


def person_back(s=1.0, hair="#4a2f1c", coat=COAT):
    """A conductor seen from behind, feet at 0,0, arms raised, baton in the right hand (viewer's right)."""
    sw = 2.0 / s
    b = ""
    b += limb([(-6, -40), (-7, -4)], 10, coat, sw)
    b += limb([(6, -40), (7, -4)], 10, coat, sw)
    b += ellipse(-9, -2, 8, 4, "#1d1d1f", sw)
    b += ellipse(9, -2, 8, 4, "#1d1d1f", sw)
    b += limb([(-14, -64), (-27, -72), (-34, -90)], 8, coat, sw)
    b += limb([(14, -64), (27, -72), (33, -92)], 8, coat, sw)
    b += limb([(33, -92), (44, -108)], 2.2, "#ffffff", sw * 0.6)
    b += circle(-34, -90, 4.4, SKIN, sw)
    b += circle(33, -92, 4.2, SKIN, sw)
    b += path("M-16,-66 Q-19,-50 -18,-22 L-2,-22 L0,-36 L2,-22 L18,-22 Q19,-50 16,-66 Q0,-72 -16,-66 Z", coat, sw)
    b += path("M0,-36 L0,-60", "none", sw * 0.8)
    b += path("M-5,-69 Q0,-71 5,-69 L4,-66 L-4,-66 Z", SHIRT, sw * 0.8)
    b += circle(-12.5, -82, 3, SKIN, sw)
    b += circle(12.5, -82, 3, SKIN, sw)
    b += circle(0, -83, 12.5, hair, sw)
    b += path("M-7,-91 Q-2,-94 2,-91 M-4,-86 Q1,-89 5,-85", "none", sw * 0.6, "#2b1a0f")
    return b


def musician_silhouette(x, y, s, kind, fill="#3b4a6b"):
    """A seated player as a flat silhouette with an instrument shape; x,y is the chair's floor point."""
    b = circle(0, -46, 8, fill, 0, "none")
    b += path("M-11,-36 Q0,-41 11,-36 L13,-10 L-13,-10 Z", fill, 0, "none")
    if kind == "violin":
        b += path("M6,-36 L18,-48", "none", 3, fill)
        b += path("M-16,-38 L14,-58", "none", 1.5, fill)
    elif kind == "cello":
        b += ellipse(0, -18, 9, 14, fill, 0, "none")
        b += path("M0,-30 L0,-52 M-14,-20 L14,-26", "none", 2, fill)
    elif kind == "horn":
        b += circle(12, -28, 7, "none", 3, fill)
    elif kind == "trumpet":
        b += path("M4,-46 L24,-46 L30,-51 L30,-41 L24,-46", fill, 2, fill)
    elif kind == "stand":
        b += path("M-14,-40 L-4,-40 M-9,-40 L-9,-10", "none", 2, fill)
    b += rect(-10, -10, 20, 4, fill, 1, 0, "none")
    b += path("M-8,-6 L-8,0 M8,-6 L8,0", "none", 2, fill)
    return group(b, x, y, s)


def musician_colour(x, y, s, kind, shirt, hair="#5a3a22"):
    """A small seated player in colour, facing the viewer, with an instrument."""
    sw = 2.0 / s
    b = rect(-11, -10, 22, 5, WOOD, 1.5, sw)
    b += path("M-9,-5 L-9,0 M9,-5 L9,0", "none", sw)
    b += path("M-11,-36 Q0,-41 11,-36 L12,-10 L-12,-10 Z", shirt, sw)
    b += circle(0, -46, 8.5, SKIN, sw)
    b += path("M-8.5,-47 Q-8,-56 0,-56 Q8,-56 8.5,-47 Q4,-52 -3,-51 Q-7,-50 -8.5,-47 Z", hair, sw)
    b += circle(-3, -46, 1, OUT, 0, "none") + circle(3, -46, 1, OUT, 0, "none")
    b += path("M-2.5,-42.5 Q0,-40.5 2.5,-42.5", "none", sw * 0.6)
    if kind == "violin":
        b += path("M2,-36 L12,-44 L16,-40 L6,-32 Z", "#b5602a", sw * 0.8)
        b += path("M-14,-30 L16,-50", "none", sw * 0.8)
    elif kind == "cello":
        b += ellipse(0, -20, 8, 12, "#b5602a", sw * 0.8)
        b += path("M0,-32 L0,-50 M-14,-22 L14,-28", "none", sw * 0.8)
    elif kind == "trumpet":
        b += path("M0,-43 L17,-43 L25,-49 L25,-35 L17,-40 L0,-40 Z", YELLOW, sw * 0.8)
    elif kind == "flute":
        b += path("M-2,-43 L24,-37", "none", 3, "#c9c9c9")
    elif kind == "drum":
        b += ellipse(0, -14, 14, 5, "#e6e6e6", sw * 0.8) + path("M-14,-14 L-12,-4 L12,-4 L14,-14", RED, sw * 0.8)
    return group(b, x, y, s)


def gradient(gid, c1, c2, vertical=True):
    x2, y2 = ("0", "1") if vertical else ("1", "0")
    return ('<linearGradient id="%s" x1="0" y1="0" x2="%s" y2="%s"><stop offset="0" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></linearGradient>' % (gid, x2, y2, c1, c2))


def radial(gid, c1, c2, cx="0.5", cy="0.5", r="0.6"):
    return ('<radialGradient id="%s" cx="%s" cy="%s" r="%s"><stop offset="0" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></radialGradient>' % (gid, cx, cy, r, c1, c2))


# ---------------------------------------------------------------------------
# Shell pictures


def key_shape():
    """A yellow key, bow at the top left, pointing down-right; about 100 units long."""
    b = limb([(70, 70), (58, 82)], 10, YELLOW, 3)
    b += limb([(84, 84), (72, 96)], 10, YELLOW, 3)
    b += limb([(22, 22), (88, 88)], 14, YELLOW, 3)
    b += circle(24, 24, 24, YELLOW, 3)
    b += circle(17, 17, 8, "#b4dcf8", 3)
    b += path("M38,20 Q38,34 24,40", "none", 3.5, "#fff3b8")
    b += path("M44,40 L80,76", "none", 3, "#fff3b8")
    return b


def korivel():
    w, h = 360, 204
    defs = gradient("sky", "#c8e6fb", "#8cc3ef")
    b = rect(0, 0, w, h, "url(#sky)", 0, 0, "none")
    b += rect(6, 6, w - 12, h - 12, "none", 14, 3, "#2f6fb5")
    b += group(key_shape(), 14, 36, 1.22, 0)
    b += ('<text x="243" y="118" text-anchor="middle" font-family="Liberation Sans, Arial, sans-serif" '
          'font-weight="bold" font-size="45" fill="%s" '
          'stroke="%s" stroke-width="2.5" paint-order="stroke">KORIVEL</text>' % (RED, OUT))
    b += path("M141,136 L341,136", "none", 3, "#2f6fb5")
    b += ('<text x="241" y="162" text-anchor="middle" font-family="Liberation Sans, Arial, sans-serif" '
          'font-weight="bold" font-size="17" fill="#2f6fb5">educatieve software</text>')
    return svg(w, h, b, defs)


def cat_head(r=60, fur=ORANGE, stripes="#c8601f", sw=3.0, ear_in=PINK):
    """A round cat face centred on 0,0 with ears, whiskers and a smile."""
    b = path("M%s,%s L%s,%s L%s,%s Z" % (f(-r * 0.95), f(-r * 0.25), f(-r * 0.8), f(-r * 1.25), f(-r * 0.25), f(-r * 0.85)), fur, sw)
    b += path("M%s,%s L%s,%s L%s,%s Z" % (f(r * 0.95), f(-r * 0.25), f(r * 0.8), f(-r * 1.25), f(r * 0.25), f(-r * 0.85)), fur, sw)
    b += path("M%s,%s L%s,%s L%s,%s Z" % (f(-r * 0.78), f(-r * 0.45), f(-r * 0.72), f(-r * 1.0), f(-r * 0.4), f(-r * 0.8)), ear_in, 0, "none")
    b += path("M%s,%s L%s,%s L%s,%s Z" % (f(r * 0.78), f(-r * 0.45), f(r * 0.72), f(-r * 1.0), f(r * 0.4), f(-r * 0.8)), ear_in, 0, "none")
    b += ellipse(0, 0, r, r * 0.88, fur, sw)
    for sx in (-1, 1):
        b += path("M%s,%s q%s,%s %s,%s" % (f(sx * r * 0.15), f(-r * 0.86), f(sx * 0.0), f(r * 0.2), f(sx * r * 0.05), f(r * 0.3)),
                  "none", sw * 0.9, stripes)
        b += path("M%s,%s l%s,%s" % (f(sx * r * 0.98), f(r * 0.05), f(-sx * r * 0.22), f(-r * 0.05)), "none", sw * 0.9, stripes)
    b += path("M0,%s l0,%s" % (f(-r * 0.87), f(r * 0.3)), "none", sw * 0.9, stripes)
    b += ellipse(0, r * 0.35, r * 0.42, r * 0.32, "#fff4e6", 0, "none")
    for sx in (-1, 1):
        b += ellipse(sx * r * 0.38, -r * 0.1, r * 0.13, r * 0.19, OUT, 0, "none")
        b += circle(sx * r * 0.38 + r * 0.04, -r * 0.17, r * 0.05, "#ffffff", 0, "none")
        b += ellipse(sx * r * 0.62, r * 0.22, r * 0.14, r * 0.08, CHEEK, 0, "none", 'opacity="0.8"')
        for k in (-1, 0, 1):
            b += path("M%s,%s L%s,%s" % (f(sx * r * 0.45), f(r * 0.32 + k * r * 0.08), f(sx * r * 1.15),
                                         f(r * 0.25 + k * r * 0.16)), "none", sw * 0.6)
    b += path("M%s,%s L%s,%s L0,%s Z" % (f(-r * 0.1), f(r * 0.17), f(r * 0.1), f(r * 0.17), f(r * 0.29)), "#e86d7d", sw * 0.7)
    b += path("M0,%s l0,%s M%s,%s Q%s,%s 0,%s Q%s,%s %s,%s" % (
        f(r * 0.29), f(r * 0.09), f(-r * 0.2), f(r * 0.36), f(-r * 0.1), f(r * 0.5), f(r * 0.38), f(r * 0.1), f(r * 0.5),
        f(r * 0.2), f(r * 0.36)), "none", sw * 0.8)
    return b


def kat1():
    w, h = 489, 481
    defs = radial("sun", "#fff6c9", "#ffe28a", r="0.55")
    b = circle(245, 235, 215, "url(#sun)", 0, "none")
    sw = 3
    # tail
    tail = "M320,425 C380,425 425,395 420,340 C417,310 400,295 392,280"
    b += path(tail, "none", 26 + 2 * sw, OUT) + path(tail, "none", 26, ORANGE)
    b += path("M404,300 l20,-4 M416,340 l20,0 M395,395 l14,14", "none", sw, "#c8601f")
    # body
    b += path("M165,440 Q150,330 200,285 L290,285 Q345,330 330,440 Q245,462 165,440 Z", ORANGE, sw)
    b += path("M205,300 Q248,315 290,300 Q305,380 285,440 Q248,450 210,440 Q190,380 205,300 Z", "#fff4e6", 0, "none")
    b += path("M172,350 l22,6 M170,385 l22,4 M326,350 l-22,6 M328,385 l-22,4", "none", sw, "#c8601f")
    # hind feet
    b += ellipse(190, 440, 38, 18, ORANGE, sw) + ellipse(305, 440, 38, 18, ORANGE, sw)
    for x in (175, 190, 205, 290, 305, 320):
        b += path("M%d,448 l0,8" % x, "none", 2)
    # arm waving (viewer's right) and arm holding a note (viewer's left)
    b += limb([(300, 310), (345, 280), (370, 225)], 30, ORANGE, sw)
    b += circle(372, 215, 22, ORANGE, sw)
    b += path("M360,200 l-2,-10 M372,196 l0,-11 M384,200 l3,-10", "none", sw)
    b += limb([(200, 315), (175, 340), (200, 365)], 30, ORANGE, sw)
    b += circle(210, 368, 20, ORANGE, sw)
    b += group(path("M0,0 m-14,0 a14,10 -20 1,0 28,0 a14,10 -20 1,0 -28,0", OUT, 0, "none") +
               path("M12,-4 L12,-62 Q26,-50 34,-38 Q28,-44 14,-48", OUT, 6, OUT), 228, 392, 1.0, -10)
    # head
    b += group(cat_head(95, sw=3.5), 245, 190)
    # floating notes
    b += note(80, 180, 2.6, BLUE) + note(405, 110, 2.3, RED) + double_note(50, 310, 2.1, GREEN)
    b += note(115, 80, 1.9, PURPLE) + double_note(420, 190, 1.6, BLUE)
    return svg(w, h, b, defs)


def instrument_icon(kind):
    """A small instrument, about 36 px, centred on 0,0."""
    if kind in ("violin", "cello"):
        s = 1.0 if kind == "violin" else 1.25
        b = path("M0,-4 C-10,-6 -11,-16 -5,-18 C-2,-18 -2,-16 0,-16 C2,-16 2,-18 5,-18 C11,-16 10,-6 0,-4 Z "
                 "M0,-4 C-13,-4 -14,14 0,14 C14,14 13,-4 0,-4 Z", "#b5602a", 2)
        b += path("M-2.5,2 q-1,3 0,6 M2.5,2 q1,3 0,6", "none", 1.3)
        b += limb([(0, -16), (0, -30)], 3.5, "#3a2a1a", 1.5)
        b += circle(0, -32, 3, "#3a2a1a", 1.5)
        b += path("M0,-14 L0,10", "none", 0.8, "#f2e6c8")
        return group(b, 0, 6 * s, s)
    if kind == "flute":
        b = limb([(-20, 0), (20, 0)], 4.5, "#d9d9d9", 1.8)
        for x in (-8, -3, 2, 7, 12):
            b += circle(x, 0, 1.2, OUT, 0, "none")
        return b
    if kind == "clarinet":
        b = limb([(0, -18), (0, 12)], 5, "#2f2f36", 1.8)
        b += path("M-3,12 L-7,20 L7,20 L3,12 Z", "#2f2f36", 1.8)
        for y in (-10, -4, 2, 8):
            b += circle(0, y, 1.3, "#d9d9d9", 0, "none")
        return b
    if kind == "trumpet":
        b = path("M-20,-1 L8,-1 L18,-8 L18,8 L8,1 L-20,1 Z", YELLOW, 1.8)
        b += path("M-12,1 Q-12,8 -4,8 L8,8 Q12,8 12,4", "none", 2.5, OUT) + path("M-12,1 Q-12,8 -4,8 L8,8 Q12,8 12,4",
                                                                                 "none", 1.2, YELLOW)
        for x in (-6, -1, 4):
            b += rect(x - 1.5, -8, 3, 6, "#d9b45a", 0.5, 1)
        return b
    if kind == "drum":
        b = path("M-16,-4 Q-14,14 0,14 Q14,14 16,-4 Z", "#c8743a", 2)
        b += ellipse(0, -4, 16, 5, "#f5f0e6", 2)
        b += path("M-12,10 L-15,19 M12,10 L15,19", "none", 2)
        b += limb([(8, -14), (18, -22)], 2, "#d9d9d9", 1) + circle(7, -13, 2.5, "#f5f0e6", 1.2)
        return b
    if kind == "harp":
        b = path("M-10,18 L-10,-18 Q6,-20 14,-6 Q4,6 -10,18 Z", "none", 5.5, OUT)
        b += path("M-10,18 L-10,-18 Q6,-20 14,-6 Q4,6 -10,18 Z", "none", 3, WOOD)
        for i in range(1, 6):
            x = -10 + i * 3.6
            b += path("M%s,%s L%s,%s" % (f(x), f(-18 + i * 1.5), f(x), f(18 - i * 3.2)), "none", 0.8, "#555555")
        return b
    raise ValueError(kind)


def seating_plan():
    w, h = 524, 396
    cx, cy = 262, 372
    zones = [  # (r_in, r_out, a_from, a_to, colour, number, chair rows)
        (0, 58, 180, 0, RED, "1"),
        (58, 128, 180, 0, YELLOW, "2"),
        (128, 186, 180, 0, GREEN, "3"),
        (186, 252, 180, 120, BLUE, "4"),
        (186, 252, 120, 60, PURPLE, "5"),
        (186, 252, 60, 0, ORANGE, "6"),
    ]

    k = 1.36  # the half circle is drawn taller than wide so it fills the frame

    def pt(r, a):
        return cx + r * math.cos(math.radians(a)), cy - k * r * math.sin(math.radians(a))

    b = ellipse(cx, cy + 2, 262, 24, "#a6dfa6", 0, "none")
    for rin, rout, a0, a1, col, num in zones:
        x0, y0 = pt(rout, a0)
        x1, y1 = pt(rout, a1)
        large = 1 if (a0 - a1) > 180 else 0
        if rin == 0:
            d = "M%s,%s A%d,%s 0 %d,1 %s,%s L%s,%s Z" % (f(x0), f(y0), rout, f(k * rout), large, f(x1), f(y1), f(cx), f(cy))
        else:
            x2, y2 = pt(rin, a1)
            x3, y3 = pt(rin, a0)
            d = "M%s,%s A%d,%s 0 %d,1 %s,%s L%s,%s A%d,%s 0 %d,0 %s,%s Z" % (
                f(x0), f(y0), rout, f(k * rout), large, f(x1), f(y1), f(x2), f(y2), rin, f(k * rin), large, f(x3), f(y3))
        b += path(d, col, 3)
    # what plays where: a small instrument in each zone
    icons = [(instrument_icon("violin"), 93, 130, -25), (instrument_icon("cello"), 93, 50, 10),
             (instrument_icon("flute"), 157, 122, -30), (instrument_icon("clarinet"), 157, 58, 25),
             (instrument_icon("trumpet"), 219, 132, -10), (instrument_icon("drum"), 219, 76, 0),
             (instrument_icon("harp"), 219, 40, 0)]
    spots = {"1": pt(36, 150), "2": pt(93, 90), "3": pt(157, 90), "4": pt(219, 162), "5": pt(219, 100),
             "6": pt(219, 17)}
    taken = [pt(r, a) for _, r, a, _ in icons] + list(spots.values())
    # chairs: white seats along arcs, left out under the instruments and numbers
    for r, a0, a1, n in [(78, 170, 10, 8), (104, 173, 7, 11), (146, 175, 5, 13), (168, 176, 4, 15),
                         (208, 176, 124, 5), (234, 177, 123, 6), (220, 114, 66, 5), (208, 56, 4, 5), (234, 57, 3, 6)]:
        for i in range(n):
            a = a0 + (a1 - a0) * i / (n - 1)
            x, y = pt(r, a)
            if all((x - tx) ** 2 + (y - ty) ** 2 > 31 ** 2 for tx, ty in taken):
                b += circle(x, y, 4.2, "#ffffff", 1.5)
    for icon, r, a, rot in icons:
        x, y = pt(r, a)
        b += group(icon, x, y, 1.35, rot)
    # podium and conductor in zone 1
    b += rect(cx - 16, cy - 14, 32, 12, "#8a5628", 3, 2)
    b += group(person_back(1.0), cx, cy - 14, 0.42)
    # numbers in white badges
    for num, (x, y) in spots.items():
        b += circle(x, y, 17, "#ffffff", 3)
        b += ('<text x="%s" y="%s" text-anchor="middle" font-family="Liberation Sans, Arial, sans-serif" '
              'font-weight="bold" font-size="26" fill="%s">%s</text>' % (f(x), f(y + 9), OUT, num))
    return svg(w, h, b)


# ---------------------------------------------------------------------------
# Conductor pages


def concert_hall_photo():
    """Concert hall from the audience: orchestra facing us, conductor from behind on a podium."""
    w, h = 217, 193
    defs = (gradient("wall", "#7a3e22", "#4b2412") + gradient("floor", "#c98a4b", "#8a5a2c") +
            radial("light", "#fff1c2", "#fff1c2", r="0.5") +
            '<radialGradient id="spot" cx="0.5" cy="0.3" r="0.7"><stop offset="0" stop-color="#fff5d6" stop-opacity="0.55"/>'
            '<stop offset="1" stop-color="#fff5d6" stop-opacity="0"/></radialGradient>')
    b = rect(0, 0, w, h, "url(#wall)", 0, 0, "none")
    for x in range(14, 217, 26):  # organ pipes at the back
        b += rect(x, 8, 12, 40 + (x * 7) % 18, "#d8c08a", 5, 1.2, "#5a3a1c")
    b += path("M0,70 L217,70 L217,150 L0,150 Z", "url(#floor)", 0, "none")
    b += path("M0,70 L217,70", "none", 2, "#5a3a1c")
    players = [(20, 98, "violin", RED), (44, 98, "violin", BLUE), (68, 98, "flute", GREEN), (150, 98, "trumpet", PURPLE),
               (174, 98, "cello", ORANGE), (198, 98, "cello", TEAL), (34, 128, "violin", YELLOW), (60, 128, "violin", PINK),
               (160, 128, "cello", BLUE), (186, 128, "violin", RED), (110, 96, "drum", GREEN)]
    for x, y, kind, col in players:
        b += musician_colour(x, y, 0.55, kind, col)
    b += rect(0, 0, w, h, "url(#spot)", 0, 0, "none")
    b += rect(88, 156, 42, 14, "#b0302a", 2, 2)
    b += group(person_back(1.0), 109, 158, 0.78)
    # audience heads in the dark foreground
    b += rect(0, 168, w, 25, "#2a160c", 0, 0, "none")
    for i, x in enumerate(range(-6, 230, 22)):
        b += circle(x, 180 + (i % 2) * 3, 11, "#3d2416", 0, "none")
        b += path("M%d,200 Q%d,186 %d,200" % (x - 16, x, x + 16), "#3d2416", 0, "none")
    return svg(w, h, b, defs)


def piano_conductor():
    w, h = 297, 193
    b = ""
    # keyboard in slight perspective along the bottom
    top, bot = 140, 188
    b += path("M4,%d L293,%d L293,%d L4,%d Z" % (top, top, bot, bot), "#ffffff", 3)
    n = 17
    kw = 289 / n
    for i in range(1, n):
        x = 4 + i * kw
        b += path("M%s,%d L%s,%d" % (f(x), top, f(x), bot), "none", 1.5)
    for i in range(n - 1):
        if i % 7 in (2, 6):
            continue
        x = 4 + (i + 1) * kw
        b += rect(x - kw * 0.3, top, kw * 0.6, 28, "#1d1d1f", 1.5, 1.5)
    b += rect(2, 128, 293, 13, RED, 3, 3)
    b += group(person_front(1.0, hair="#3a2a1a"), 150, 150, 1.28)
    b += note(40, 60, 1.8, BLUE) + double_note(62, 108, 1.5, RED) + note(238, 48, 1.6, GREEN)
    b += double_note(230, 105, 1.5, PURPLE) + note(100, 30, 1.3, ORANGE) + note(270, 90, 1.2, BLUE)
    return svg(w, h, b)


def player_frame(x, y, w, h, kind, shirt, hair):
    b = rect(x, y, w, h, "#fdf6e3", 3, 2.5, "#8a5628")
    inner = musician_colour(0, 0, 1, kind, shirt, hair)
    b += '<svg x="%s" y="%s" width="%s" height="%s" viewBox="-26 -60 52 56">%s</svg>' % (
        f(x + 2), f(y + 2), f(w - 4), f(h - 4), inner)
    return b


def conductor_and_players():
    w, h = 217, 193
    defs = gradient("bg", "#fff3d0", "#f6d9a8")
    b = rect(0, 0, w, h, "url(#bg)", 0, 0, "none")
    b += group(person_front(1.0, hair="#6b4423"), 74, 196, 1.6)
    b += player_frame(142, 6, 68, 56, "violin", RED, "#a0522d")
    b += player_frame(142, 68, 68, 56, "trumpet", BLUE, "#2b1a0f")
    b += player_frame(142, 130, 68, 56, "drum", GREEN, "#e0b050")
    return svg(w, h, b, defs)


def bird_conductor():
    """Flat colours only: this one becomes a Windows Metafile."""
    w, h = 297, 193
    b = ""
    # open score book
    b += path("M30,150 Q90,128 148,146 L148,186 Q90,168 30,188 Z", PAPER, 3)
    b += path("M148,146 Q206,128 266,150 L266,188 Q206,168 148,186 Z", PAPER, 3)
    b += path("M26,152 L26,192 Q90,172 148,190 Q206,172 270,192 L270,152", "none", 3)
    for side in (0, 1):
        for k in range(3):
            y0 = 148 + k * 11
            if side == 0:
                b += path("M42,%s Q90,%s 138,%s" % (f(y0 + 3 - k * 0.5), f(y0 - 10), f(y0 + 6)), "none", 1.2, "#6b6b6b")
            else:
                b += path("M158,%s Q206,%s 254,%s" % (f(y0 + 6), f(y0 - 10), f(y0 + 3)), "none", 1.2, "#6b6b6b")
    for x, y in [(60, 158), (80, 152), (104, 160), (122, 166), (176, 162), (196, 154), (218, 158), (240, 166)]:
        b += ellipse(x, y, 3.4, 2.6, OUT, 0, "none")
        b += path("M%s,%s l0,-12" % (f(x + 3), f(y)), "none", 1.4)
    # bird standing on the book
    b += path("M140,146 l-6,-16 M156,146 l6,-16", "none", 3, ORANGE)
    b += path("M132,147 l8,-2 l8,2 M148,147 l8,-2 l8,2", "none", 3, ORANGE)
    b += path("M116,90 L58,76 L68,106 L116,108 Z", "#2f63a8", 3)   # tail
    b += ellipse(148, 98, 48, 38, BLUE, 3)
    b += ellipse(154, 108, 30, 24, "#cfe4ff", 0, "none")
    b += circle(168, 52, 28, BLUE, 3)
    b += path("M160,28 Q162,12 174,10 Q168,20 172,28", BLUE, 3)   # crest
    b += path("M192,50 L214,58 L192,64 Z", YELLOW, 3)             # beak
    b += path("M192,57 L212,58", "none", 2)
    b += circle(176, 46, 7, "#ffffff", 2) + circle(178, 46, 3.5, OUT, 0, "none")
    b += ellipse(184, 62, 5, 3, PINK, 0, "none")
    # wing raised with baton
    b += path("M124,92 Q104,60 98,40 Q130,46 146,78 Z", "#2f63a8", 3)
    b += path("M100,40 L80,14", "none", 5, OUT) + path("M100,40 L80,14", "none", 2.5, "#ffffff")
    b += path("M170,92 Q196,96 214,112 Q190,112 166,104 Z", "#2f63a8", 3)
    # notes
    b += note(44, 52, 1.6, RED) + double_note(220, 30, 1.3, GREEN) + note(252, 100, 1.5, PURPLE)
    b += note(30, 120, 1.2, ORANGE)
    return svg(w, h, b)


def partituur_page():
    w, h = 241, 193
    b = group(rect(-96, -86, 192, 172, "#d8cfb8", 3, 0, "none"), 124, 100, 1.0, 4)
    page = rect(-96, -86, 192, 172, PAPER, 3, 2.5)
    y = -70
    for sys_i in range(4):
        for line in range(5):
            yy = y + line * 5
            page += path("M-84,%d L84,%d" % (yy, yy), "none", 0.9, "#555555")
        page += path("M-84,%d L-84,%d M84,%d L84,%d" % (y, y + 20, y, y + 20), "none", 1.2, "#555555")
        page += path("M-89,%d Q-94,%d -89,%d Q-94,%d -89,%d" % (y - 2, y + 5, y + 10, y + 15, y + 22), "none", 1.4, "#555555")
        for i, x in enumerate(range(-70, 84, 13)):
            ny = y + 20 - ((i * 7 + sys_i * 3) % 9) * 2.5
            page += ellipse(x, ny, 2.6, 2, OUT, 0, "none")
            page += path("M%s,%s l0,-12" % (f(x + 2.4), f(ny)), "none", 1)
        for bx in (-30, 14, 58):
            page += path("M%d,%d L%d,%d" % (bx + 5, y, bx + 5, y + 20), "none", 0.9, "#555555")
        y += 40
    b += group(page, 120, 96, 1.0, -3)
    t = ('<text x="122" y="118" text-anchor="middle" font-family="TeX Gyre Chorus, Z003, URW Chancery L, cursive" '
          'font-size="64" font-weight="bold" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round" '
          'transform="rotate(-14 122 104)">partituur</text>')
    b += t % (PAPER, PAPER, 7) + t % (RED, "#7a1a12", 1)
    return svg(w, h, b)


def woman_conductor():
    """A conductor facing us, seen from among the players; backs of heads and stands in front."""
    w, h = 217, 193
    defs = gradient("stage", "#3d5c8c", "#1f3152")
    b = rect(0, 0, w, h, "url(#stage)", 0, 0, "none")
    b += ellipse(108, 60, 90, 70, "#fff2c8", 0, "none", 'opacity="0.25"')
    b += rect(80, 152, 56, 20, "#8a5628", 2, 2)
    b += group(person_front(1.0, hair="#b5552a", female=True, coat="#7a2a4a", arms="wide"), 108, 154, 1.45)
    # players' backs in the foreground
    for x, col, hair in [(22, RED, "#3a2a1a"), (70, GREEN, "#d9a441"), (150, BLUE, "#6b4423"), (196, PURPLE, "#2b1a0f")]:
        b += path("M%d,193 Q%d,160 %d,158 Q%d,160 %d,193 Z" % (x - 30, x - 26, x, x + 26, x + 30), col, 2)
        b += circle(x, 148, 17, hair, 2)
    b += limb([(56, 186), (46, 130)], 3, "#c9c9c9", 1.5)
    b += rect(28, 118, 36, 22, "#e8e8e8", 2, 2)
    b += limb([(168, 186), (178, 130)], 3, "#c9c9c9", 1.5)
    b += rect(160, 118, 36, 22, "#e8e8e8", 2, 2)
    return svg(w, h, b, defs)


def top_hat(x, y, s=1.0, rot=0):
    b = ellipse(0, 0, 22, 6, "#1d1d1f", 2 / s)
    b += path("M-14,0 L-13,-26 Q0,-30 13,-26 L14,0 Q0,4 -14,0 Z", "#1d1d1f", 2 / s)
    b += path("M-13.5,-8 Q0,-5 13.5,-8 L13.8,-3 Q0,0 -13.8,-3 Z", RED, 1.5 / s)
    b += path("M-9,-24 L-9,-12", "none", 2 / s, "#55585f")
    return group(b, x, y, s, rot)


def conductor_back_hat():
    w, h = 297, 185
    defs = gradient("hall", "#d98d5b", "#8e4f2a")
    # The hint above the picture lays its box over the top row: the hall begins below it.
    b = rect(0, 1, w, h - 1, "url(#hall)", 0, 0, "none")
    b += path("M0,128 L297,128 L297,185 L0,185 Z", "#6b3a1c", 0, "none")
    sil = ""
    kinds = ["violin", "violin", "stand", "cello", "horn", "trumpet", "stand", "violin", "cello", "violin", "horn"]
    for i, k in enumerate(kinds):
        sil += musician_silhouette(14 + i * 27, 96, 0.85, k, "#3b2a3b")
    for i, k in enumerate(["stand", "violin", "cello", "violin", "stand", "violin", "cello", "violin", "trumpet", "violin"]):
        sil += musician_silhouette(26 + i * 28, 132, 1.0, k, "#2a1f2c")
    b += sil
    b += ellipse(148, 182, 60, 8, "#4a2812", 0, "none")
    b += group(person_back(1.0), 148, 180, 1.3)
    b += top_hat(232, 172, 1.25, -8)
    return svg(w, h, b, defs)


def conductor_portrait():
    w, h = 217, 185
    defs = radial("glow", "#5a6e9c", "#1e2438", r="0.7")
    b = rect(0, 0, w, h, "url(#glow)", 0, 0, "none")
    b += group(person_front(1.0, grey=True, hair="#d8d8d8", legs=False), 108, 262, 2.6)
    return svg(w, h, b, defs)


# ---------------------------------------------------------------------------
# Metronome and tuning fork


def metronome(body=WOOD, dark=DARKWOOD, angle=-18, s=1.0):
    """A pyramid metronome with its pendulum at the given angle; base centre at 0,0, about 150 units tall."""
    b = path("M-52,0 L52,0 L56,-10 L-56,-10 Z", dark, 3)
    b += path("M-46,-10 L-16,-146 L16,-146 L46,-10 Z", body, 3)
    b += path("M-10,-146 L10,-146 L8,-154 L-8,-154 Z", dark, 3)
    b += path("M-26,-22 L-9,-128 L9,-128 L26,-22 Z", "#fbecc8", 2.5)
    for i in range(12):
        y = -120 + i * 8
        hw = 9 + (y + 128) * 0.16
        b += path("M%s,%s l%s,0" % (f(-hw + 3), f(y), f(4 if i % 2 else 7)), "none", 1.3)
        b += path("M%s,%s l%s,0" % (f(hw - 3), f(y), f(-4 if i % 2 else -7)), "none", 1.3)
    b += path("M-36,-40 L-22,-104", "none", 4, "#d49a5c", 'opacity="0.6"')
    rod = '<g transform="rotate(%s 0 -30)">' % f(angle)
    rod += limb([(0, -30), (0, -150)], 3, "#d8d8d8", 1.5)
    rod += path("M-9,-108 L9,-108 L7,-94 L-7,-94 Z", "#c9c9c9", 2)
    rod += '</g>'
    b += rod
    b += circle(0, -30, 5, "#9a9a9a", 2)
    b += limb([(44, -56), (54, -56)], 3, "#c9c9c9", 1.5)   # winding key on the side
    b += ellipse(57, -56, 4, 10, "#c9c9c9", 2)
    return group(b, 0, 0, s)


def metronome_drawing():
    # The screen lays its four red speeds around this drawing, partly over it: "40" at the
    # left (x < 34, y 16-65), "90" top right (x 136-177, y < 41), "190" and "240" at the
    # right (x >= 168 from y 72 to 177). The metronome, its swing and its winding key keep
    # out of those boxes, so no number hides a part of it.
    w, h = 233, 201
    s, x, y = 1.05, 96, 196
    pivot, reach = y - 30 * s, 120 * s
    b = ""
    for a in (-24, 24):
        b += group(path("M0,-30 L0,-150", "none", 3, "#8a8a8a", 'opacity="0.25" transform="rotate(%s 0 -30)"' % a), x, y, s)
    tips = [(x + sign * reach * math.sin(math.radians(24)), pivot - reach * math.cos(math.radians(24))) for sign in (-1, 1)]
    b += path("M%s,%s A%s,%s 0 0 1 %s,%s" % (f(tips[0][0]), f(tips[0][1]), f(reach), f(reach), f(tips[1][0]), f(tips[1][1])),
              "none", 2.5, "#8a8a8a", 'stroke-dasharray="4 5"')
    b += group(metronome(WOOD, DARKWOOD, 16), x, y, s)
    b += path("M36,70 Q26,82 32,98 M156,70 Q166,82 160,98", "none", 2.5, BLUE)
    return svg(w, h, b)


def metronomes_photo():
    w, h = 217, 193
    defs = gradient("wall2", "#f4e4c4", "#e2c99a") + gradient("table", "#9a5a2a", "#6e3b17")
    b = rect(0, 0, w, h, "url(#wall2)", 0, 0, "none")
    b += rect(0, 150, w, 43, "url(#table)", 0, 0, "none")
    b += path("M0,150 L217,150", "none", 2, "#5a3013")
    b += ellipse(62, 170, 56, 8, "#4a250c", 0, "none", 'opacity="0.5"')
    b += ellipse(160, 168, 46, 7, "#4a250c", 0, "none", 'opacity="0.5"')
    b += group(metronome(WOOD, DARKWOOD, -20), 62, 168, 0.95)
    b += group(metronome("#2f2f36", "#17171b", 14), 160, 166, 0.78)
    return svg(w, h, b, defs)


def fork(x, y, s=1.0, colour="#c8ccd4", shine="#eef1f5", rot=0):
    """A tuning fork, stem end at x,y, prongs up; about 120 units long."""
    b = limb([(0, 0), (0, -40)], 7, colour, 2 / s)
    b += path("M-13,-112 L-13,-56 Q-13,-40 0,-40 Q13,-40 13,-56 L13,-112", "none", 9 + 4 / s, OUT)
    b += path("M-13,-112 L-13,-56 Q-13,-40 0,-40 Q13,-40 13,-56 L13,-112", "none", 9, colour)
    b += path("M-15,-108 L-15,-60 M11,-108 L11,-60", "none", 2, shine)
    b += circle(0, 0, 5, colour, 2 / s)
    return group(b, x, y, s, rot)


def fork_drawing():
    w, h = 217, 153
    b = ""
    # The hint under the drawing lays its box over the bottom rows: the stem ends above it.
    b += group(fork(0, 0, 1.0, "#b9bec8", "#f2f4f8"), 108, 143, 1.15, 0)
    for sx in (-1, 1):
        for k, r in enumerate((10, 20, 30)):
            b += path("M%s,%s q%s,%s 0,%s" % (f(108 + sx * (22 + r)), f(30 + k * 3), f(sx * 10), f(22 - k * 3),
                                              f(44 - k * 6)), "none", 3, BLUE, 'opacity="%s"' % f(1 - k * 0.25))
    b += note(40, 118, 1.4, RED) + note(176, 120, 1.4, RED)
    return svg(w, h, b)


def resonance_box(x, y, w, h, s=1.0):
    b = path("M0,0 L%s,0 L%s,-%s L0,-%s Z" % (f(w), f(w), f(h), f(h)), WOOD, 2.5)
    b += path("M0,-%s L%s,-%s L%s,-%s L%s,-%s Z" % (f(h), f(12), f(h + 8), f(w + 12), f(h + 8), f(w), f(h)), LIGHTWOOD, 2.5)
    b += path("M%s,0 L%s,-8 L%s,-%s L%s,-%s" % (f(w), f(w + 12), f(w + 12), f(h + 8), f(w), f(h)), DARKWOOD, 2.5)
    b += ellipse(w * 0.5, -h * 0.5, h * 0.28, h * 0.22, "#4a250c", 2)
    for i in range(3):
        b += path("M8,-%s Q%s,-%s %s,-%s" % (f(h * (0.2 + 0.25 * i)), f(w * 0.25), f(h * (0.25 + 0.25 * i)),
                                            f(w * 0.35), f(h * (0.2 + 0.25 * i))), "none", 1.2, DARKWOOD)
    return group(b, x, y, s)


def forks_photo():
    w, h = 217, 193
    defs = gradient("wall3", "#e6eef6", "#c5d4e4") + gradient("cloth", "#4c7a4f", "#2f5533")
    b = rect(0, 0, w, h, "url(#wall3)", 0, 0, "none")
    b += rect(0, 136, w, 57, "url(#cloth)", 0, 0, "none")
    b += group(resonance_box(0, 0, 88, 34), 12, 168)
    b += fork(62, 126, 0.82, "#c8ccd4", "#f2f4f8")
    b += group(resonance_box(0, 0, 64, 26), 124, 160)
    b += fork(162, 126, 0.62, "#d9b45a", "#fbe9b5")
    # mallet lying in front
    b += limb([(60, 184), (150, 176)], 4, WOOD, 2)
    b += ellipse(156, 175, 11, 8, "#c23b32", 2)
    return svg(w, h, b, defs)


# ---------------------------------------------------------------------------
# Word-list pictures


def book(x, y, w, h, cover, band, rot=0):
    b = rect(-w / 2, -h / 2, w, h, cover, 4, 2.5)
    b += rect(-w / 2 + 6, -h / 2 + 3, w - 12, h - 6, "#fffaf0", 1, 1.2, "#8a8a8a", 'opacity="0"')
    b += path("M%s,%s L%s,%s" % (f(-w / 2 + 10), f(-h / 2), f(-w / 2 + 10), f(h / 2)), "none", 1.6)
    b += rect(-w / 2 + 18, -h / 2 + h * 0.25, w - 36, h * 0.2, band, 1, 1.2)
    b += rect(-w / 2 + 18, h / 2 - h * 0.35, w - 36, h * 0.12, band, 1, 1.2)
    return group(b, x, y, 1, rot)


def books():
    w, h = 165, 147
    b = ellipse(82, 140, 70, 6, "#000000", 0, "none", 'opacity="0.15"')
    b += book(82, 124, 138, 24, BLUE, YELLOW)
    b += book(78, 100, 124, 22, RED, "#ffe7a0", -2)
    b += book(88, 77, 128, 22, GREEN, "#ffffff", 2)
    b += book(80, 54, 110, 22, YELLOW, RED, -3)
    b += book(84, 32, 100, 20, PURPLE, "#f6e0ff", 1)
    # a bookmark ribbon and an apple on top
    b += path("M116,42 L118,58 L122,52 L126,58 L124,42", RED, 1.5)
    b += circle(70, 11, 9, RED, 2) + path("M70,3 q2,-5 6,-6", "none", 2) + path("M73,2 q8,-4 10,2 q-6,2 -10,-2 Z", GREEN, 1.5)
    return svg(w, h, b)


def mannequin():
    """Wooden drawing mannequin seated on a dark block, leaning forward, chin in hand (side view, facing right)."""
    w, h = 200, 186
    wood, joint, far = "#dcaa72", "#b5793a", "#c08a55"
    b = ellipse(100, 178, 84, 6, "#000000", 0, "none", 'opacity="0.15"')
    # the block
    b += path("M22,176 L22,122 L104,122 L104,176 Z", "#3a3a44", 2)
    b += path("M22,122 L36,110 L118,110 L104,122 Z", "#5a5a66", 2)
    b += path("M104,122 L118,110 L118,164 L104,176 Z", "#26262e", 2)
    # far leg and far arm, a shade darker
    b += limb([(80, 112), (128, 112)], 11, far, 2)
    b += limb([(128, 112), (124, 166)], 9, far, 2)
    b += limb([(124, 170), (140, 171)], 7, far, 2)
    b += limb([(106, 68), (114, 96)], 8, far, 2)
    b += limb([(114, 96), (136, 104)], 7, far, 2)
    # pelvis, waist joint and chest leaning forward
    b += ellipse(80, 111, 18, 10, wood, 2)
    b += circle(86, 97, 6, joint, 2)
    b += ellipse(100, 78, 14, 23, wood, 2, extra='transform="rotate(40 100 78)"')
    # near leg
    b += limb([(84, 112), (136, 108)], 12, wood, 2)
    b += circle(137, 108, 6.5, joint, 2)
    b += limb([(137, 110), (142, 164)], 10, wood, 2)
    b += circle(142, 165, 5, joint, 2)
    b += limb([(144, 170), (162, 171)], 8, wood, 2)
    # neck and head, face turned forward and a little down
    b += limb([(114, 60), (122, 52)], 5, wood, 2)
    b += circle(118, 57, 4, joint, 2)
    b += ellipse(131, 38, 12, 15, wood, 2, extra='transform="rotate(-25 131 38)"')
    # near arm: shoulder, elbow on the knee, fist under the chin
    b += circle(109, 66, 6, joint, 2)
    b += limb([(109, 66), (128, 101)], 8, wood, 2)
    b += circle(129, 102, 5, joint, 2)
    b += limb([(129, 102), (138, 64)], 7, wood, 2)
    b += circle(138, 63, 3.5, joint, 2)
    b += ellipse(140, 55, 6, 7, wood, 2)
    # grain
    b += path("M94,70 q8,6 4,16 M70,108 q8,4 16,2 M100,110 q12,-2 24,0", "none", 1, "#a8703a")
    return svg(w, h, b)


# ---------------------------------------------------------------------------
# Icons


def icon_program_body():
    """The program icon's drawing on a 32x32 grid: a yellow beamed note pair on a blue rounded square."""
    b = rect(1, 1, 30, 30, BLUE, 6, 2)
    b += rect(4, 4, 24, 24, "none", 4, 1.2, "#8fb8ea")
    b += path("M12.5,23 L12.5,9 L26.5,5 L26.5,20 L23.5,20 L23.5,12 L15.5,14.3 L15.5,23 Z", YELLOW, 1.5)
    b += ellipse(10, 23.5, 4.8, 3.6, YELLOW, 1.5)
    b += ellipse(22, 20.5, 4.8, 3.6, YELLOW, 1.5)
    return b


def icon_program():
    return svg(32, 32, '<g shape-rendering="crispEdges">%s</g>' % icon_program_body())


def icon_start():
    """The start screen's icon on a 32x32 grid: a cat face with a red note beside it."""
    b = path("M3,14 L4,3 L11,8 Z M21,14 L20,3 L13,8 Z", ORANGE, 1.5)
    b += path("M5,10 L5.5,6 L8.5,8.5 Z M19,10 L18.5,6 L15.5,8.5 Z", PINK, 0, "none")
    b += ellipse(12, 17, 10, 9, ORANGE, 1.5)
    b += ellipse(12, 21, 5, 3.6, "#fff4e6", 0, "none")
    b += rect(7.5, 14, 2.5, 3.5, OUT, 0, 0, "none") + rect(14, 14, 2.5, 3.5, OUT, 0, 0, "none")
    b += path("M9.5,18.5 L14.5,18.5 L12,21.5 Z", "#e86d7d", 0, "none")
    b += rect(10, 22.5, 4, 1, OUT, 0, 0, "none")
    b += path("M25,27 L25,4 L31,10 L31,15 L28.5,12.5 L28.5,27 Z", RED, 1)
    b += ellipse(24, 27, 3.8, 2.9, RED, 1.2)
    return svg(32, 32, '<g shape-rendering="crispEdges">%s</g>' % b)


def sparkle(x, y, r, fill):
    """A four-pointed star with hollow sides, centred on x,y."""
    pts = (x, y - r, x, y, x + r, y, x, y, x, y + r, x, y, x - r, y, x, y, x, y - r)
    return path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % tuple(f(v) for v in pts),
                fill, 0, "none")


def desktop_icon(small=False):
    """The menu and desktop icon: the program icon's blue tile with the waving cat's head in front
    of a big yellow note pair. Below 32 px the notes and stars only blur, so the small drawing
    keeps the tile and a larger head."""
    defs = gradient("tile", "#5b9be3", "#2f68b4")
    b = rect(10, 10, 236, 236, "url(#tile)", 50, 9)
    b += rect(27, 27, 202, 202, "none", 36, 5, "#8fb8ea")
    if small:
        b += group(cat_head(80, sw=9), 128, 150)
        return svg(256, 256, b, defs)
    for x, y, r in ((58, 60, 9), (206, 214, 8), (40, 128, 6)):
        b += sparkle(x, y, r, "#fff3b8")
    b += path("M118,58 L214,36 L214,150 L198,150 L198,70 L134,84 L134,172 L118,172 Z", YELLOW, 7)
    b += ellipse(100, 172, 30, 22, YELLOW, 7, extra='transform="rotate(-20 100 172)"')
    b += ellipse(180, 150, 30, 22, YELLOW, 7, extra='transform="rotate(-20 180 150)"')
    b += group(cat_head(58, sw=6), 86, 176)
    return svg(256, 256, b, defs)


PICTURES = {
    "korivel": korivel,
    "kat1": kat1,
    "frmorkest5.Image9": seating_plan,
    "frmorkest6e.Image1": concert_hall_photo,
    "frmorkest6e.Image2": piano_conductor,
    "frmorkest6e2.Image1": conductor_and_players,
    "frmorkest6e2.Image2": bird_conductor,
    "frmorkest6e3.Image1": partituur_page,
    "frmorkest6e3.Image2": woman_conductor,
    "frmorkest6e4.Image1": conductor_back_hat,
    "frmorkest6e4.Image2": conductor_portrait,
    "frmorkest6e5.Image1": metronome_drawing,
    "frmorkest6e5.Image2": metronomes_photo,
    "frmorkest6e6.Image1": fork_drawing,
    "frmorkest6e6.Image2": forks_photo,
    "frmlijst.Image2": books,
    "frmlijst.Image1": mannequin,
    "icon-program": icon_program,
    "icon-start": icon_start,
    "tonivers2": desktop_icon,
    "tonivers2-small": lambda: desktop_icon(small=True),
}


def main(argv):
    if len(argv) != 2:
        sys.exit(__doc__)
    outdir = argv[1]
    for name, fn in PICTURES.items():
        with open(os.path.join(outdir, name + ".svg"), "w", encoding="utf-8") as fh:
            fh.write(fn())


if __name__ == "__main__":
    main(sys.argv)
