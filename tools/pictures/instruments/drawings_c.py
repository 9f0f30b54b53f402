"""Synthesizer, electric guitar, bass guitar and the youth with his guitar.

These go into metafiles as well: plain filled shapes and strokes only."""
from svglib import *


def keys(x, y, w, h, n_white, black_h=.6, sw=.5):
    o = [rect(x, y, w, h, WHITE, sw=sw * 1.6)]
    kw = w / n_white
    for i in range(1, n_white):
        o.append(line(x + i * kw, y, x + i * kw, y + h, sw))
    for i in range(n_white - 1):
        if i % 7 in (0, 1, 3, 4, 5):
            o.append(rect(x + (i + 1) * kw - kw * .32, y, kw * .64, h * black_h, "#222222", sw=sw * .6))
    return "".join(o)


def synthesizer():
    """Keyboard synthesizer on an X stand: knobs, display, sliders, coloured buttons."""
    o = []
    o.append(poly([(38, 84), (44, 84), (154, 116), (148, 116)], "#3a3a3a", .6))  # X stand
    o.append(poly([(152, 84), (146, 84), (36, 116), (42, 116)], "#3a3a3a", .6))
    o.append(rect(34, 114, 12, 5, "#3a3a3a", rx=2, sw=.6))
    o.append(rect(144, 114, 12, 5, "#3a3a3a", rx=2, sw=.6))
    o.append(rect(4, 22, 185, 68, "#3d4352", rx=7))                            # case
    o.append(rect(8, 25, 177, 4, "#59617a", rx=2, sw=0))
    o.append(rect(70, 30, 52, 17, "#8fe3c3", rx=2, sw=.8))                      # display
    o.append(path("M74,42 q5,-10 10,0 t10,0 t10,0 t10,0", "none", .7, "#1e6b50"))
    for i, c in enumerate((RED, YELLOW, BLUE, GREEN)):                         # knobs
        o.append(circle(14 + i * 14, 38, 5, c, .8))
        o.append(line(14 + i * 14, 38, 14 + i * 14, 34, .6))
    for i in range(5):                                                         # sliders
        x = 132 + i * 10
        o.append(line(x, 30, x, 48, .7, "#9aa3ad"))
        o.append(rect(x - 3, 33 + (i * 7) % 12, 6, 4, WHITE, sw=.6))
    for i, c in enumerate((RED, YELLOW, GREEN, BLUE, RED, YELLOW)):            # buttons
        o.append(rect(74 + i * 8, 49, 6, 3.5, c, sw=.4))
    o.append(keys(12, 55, 169, 32, 22))
    o.append(rect(4, 86, 185, 5, "#2f3440", rx=2, sw=.7))
    return "".join(o)


SYNTHESIZER = (193, 121, synthesizer)


def _guitar(body_d, guard_d, body_col, neck_len, n_strings, tuners, pickups, head_col):
    """A standing electric guitar, 65 wide; the neck goes up from the body."""
    o = []
    cx = 32.5
    top = 200 - neck_len - 88
    # headstock
    o.append(path("M%s,%s L%s,%s Q%s,%s %s,%s L%s,%s Z" % (
        f(cx - 4.5), f(top + 26), f(cx - 7), f(top + 4), f(cx - 6), f(top - 2), f(cx + 6), f(top + 2),
        f(cx + 4.5), f(top + 26)), head_col))
    for i in range(tuners):
        y = top + 6 + i * (18 / max(tuners - 1, 1))
        o.append(rect(cx - 15, y - 1.4, 8, 2.8, SILVER, rx=1.4, sw=.5))
        o.append(circle(cx - 16, y, 2.4, SILVER, .5))
        o.append(circle(cx - 3, y, 1.2, "#6b6b6b", 0))
    # neck with frets
    neck_top = top + 24
    neck_bot = 200 - 70
    o.append(rect(cx - 4.5, neck_top, 9, neck_bot - neck_top, "#e7b878", sw=.8))
    nf = 14
    for i in range(1, nf + 1):
        y = neck_top + (neck_bot - neck_top) * (1 - 0.94 ** i) / (1 - 0.94 ** nf)
        o.append(line(cx - 4.3, y, cx + 4.3, y, .35, "#8a7a6a"))
        if i in (3, 5, 7, 9, 12):
            o.append(circle(cx, y - 2, .9, INK, 0))
    # body
    o.append(path(body_d, body_col))
    o.append(path(guard_d, "#f4f1e8", .7))
    for y in pickups:
        o.append(rect(cx - 8, y, 16, 4.6, "#2b2b2b", rx=1.5, sw=.4))
        for k in range(n_strings):
            o.append(circle(cx - 5.5 + k * 11 / (n_strings - 1), y + 2.3, .55, SILVER, 0))
    o.append(rect(cx - 8, 176, 16, 5, SILVER, rx=1, sw=.6))                    # bridge
    o.append(circle(cx + 13, 174, 2.8, "#e8e0d0", .6))                          # knobs
    o.append(circle(cx + 17, 182, 2.8, "#e8e0d0", .6))
    for k in range(n_strings):
        x = cx - 3.4 + k * 6.8 / (n_strings - 1)
        o.append(line(x, top + 26, x, 178, .3 + (.25 if n_strings == 4 else 0), "#a0a7ad"))
    return "".join(o)


def elekgitaar():
    body = ("M32.5,126 C24,126 22,118 16,116 C8,114 6,124 9,134 C12,146 4,154 4,170 "
            "C4,190 18,198 32.5,198 C47,198 61,190 61,172 C61,156 53,150 56,136 C58,124 58,110 50,114 "
            "C44,118 41,126 32.5,126 Z")
    guard = ("M32.5,130 C26,130 24,136 22,140 C18,148 12,156 14,170 C16,178 22,178 26,172 "
             "C30,168 36,168 40,166 L44,140 C42,134 38,130 32.5,130 Z")
    return _guitar(body, guard, RED, 92, 6, 6, (140, 152, 164), "#e7b878")


ELEKGITAAR = (65, 201, elekgitaar)


def basgitaar():
    body = ("M32.5,136 C26,136 22,128 16,126 C9,124 6,134 9,144 C11,152 4,160 4,174 "
            "C4,192 18,199 32.5,199 C47,199 61,192 61,176 C61,162 55,156 57,146 C59,134 58,120 51,123 "
            "C44,126 40,136 32.5,136 Z")
    guard = ("M32.5,139 C27,139 24,144 21,150 C17,158 13,164 15,174 C17,182 23,182 27,176 "
             "L38,160 C42,154 40,142 32.5,139 Z")
    return _guitar(body, guard, BLUE, 112, 4, 4, (152, 164), "#3f7fcf")


BASGITAAR = (65, 217, lambda: '<g transform="translate(0 17)">' + basgitaar() + "</g>")


def youth():
    """A long-haired youth walking to the right, dragging his electric guitar."""
    o = []
    o.append(line(4, 189, 285, 189, 1.2, "#8a9a6a"))
    # dust where the guitar scrapes the ground
    for x, y, r in ((22, 182, 6), (34, 180, 8), (12, 178, 5)):
        o.append(circle(x, y, r, "#e4dccb", .7))
    # cable trailing behind
    o.append(path("M80,176 C64,190 56,170 44,178 C34,186 50,190 30,190", "none", 1.6, "#3a3a3a"))
    # the guitar, lying diagonally, head in the youth's hand
    g = ('<g transform="translate(178 116) rotate(76) scale(.85) translate(-32.5 -12)">' + elekgitaar() + "</g>")
    o.append(g)
    # legs
    o.append(path("M188,120 L172,176 L184,178 L198,132 Z", "#3f5fa8"))
    o.append(path("M198,120 L214,174 L226,170 L210,118 Z", "#3f5fa8"))
    o.append(path("M166,176 L186,176 Q190,184 184,186 L162,186 Q160,180 166,176 Z", WHITE))
    o.append(path("M212,172 L228,166 Q236,172 232,178 L214,182 Z", WHITE))
    # body (t-shirt)
    o.append(path("M180,70 Q194,62 210,70 L214,124 L184,124 Z", RED))
    # arm reaching back to the guitar
    o.append(path("M186,76 Q170,96 178,114", "none", 7, RED))
    o.append(path("M186,76 Q170,96 178,114", "none", 5.2, SKIN))
    o.append(circle(178, 114, 5, SKIN))
    # other arm swinging forward
    o.append(path("M206,76 Q222,92 232,96", "none", 7, RED))
    o.append(circle(234, 97, 4.5, SKIN))
    # head with long hair
    o.append(path("M186,34 Q190,12 208,14 Q226,18 222,36 L196,40 L200,74 Q188,78 178,70 Q180,52 186,34 Z", "#8a5a2a"))
    o.append(circle(206, 40, 16, SKIN))
    o.append(path("M190,36 Q192,20 208,22 Q222,24 222,36 Q212,28 200,30 Q196,34 190,36 Z", "#8a5a2a", .8))
    o.append(path("M193,30 Q187,50 197,68 L188,70 Q182,48 193,30 Z", "#8a5a2a", .8))
    o.append(circle(212, 39, 1.8, INK, 0))
    o.append(path("M208,48 Q213,51 218,47", "none", 1))
    o.append(circle(219, 43, 2.6, "#f2a98a", 0))
    o.append(note(250, 40, 10, BLUE))
    o.append(note(264, 70, 9, RED, double=True))
    return "".join(o)


YOUTH = (289, 193, youth)


def amplifier():
    """A guitar amplifier: cabinet, control panel with knobs, grille with the speaker."""
    o = []
    o.append(rect(4, 4, 112, 96, "#2f2f35", rx=8))
    o.append(rect(10, 10, 100, 18, "#d8c9a3", rx=3, sw=.8))
    for i in range(5):
        o.append(circle(22 + i * 14, 19, 4.2, "#2f2f35", .7))
        o.append(line(22 + i * 14, 19, 22 + i * 14 - 2, 15.5, .6, WHITE))
    o.append(circle(98, 19, 3, RED, .6))
    o.append(rect(10, 32, 100, 62, "#5d5a66", rx=4, sw=.8))
    for x in range(14, 108, 6):
        o.append(line(x, 34, x, 92, .4, "#4c4955"))
    o.append(circle(60, 63, 24, "#46434e", .8))
    o.append(circle(60, 63, 9, "#3a3840", .6))
    o.append(rect(44, 86, 32, 6, GOLD, rx=2, sw=.5))
    o.append(rect(10, 100, 14, 6, "#1e1e22", rx=2, sw=.6))
    o.append(rect(96, 100, 14, 6, "#1e1e22", rx=2, sw=.6))
    return "".join(o)


AMPLIFIER = (120, 108, amplifier)
