"""Carillon, pianola, street organ and music box."""
import random
from svglib import *


def bell(cx, top, w, h, fill=GOLD):
    d = ("M{a},{b} Q{a},{t} {cx},{t} Q{c},{t} {c},{b} L{e},{g} Q{r},{k} {r},{bot} L{l},{bot} Q{l},{k} {m},{g} Z"
         .format(a=f(cx - w * .3), b=f(top + h * .25), t=f(top), cx=f(cx), c=f(cx + w * .3),
                 e=f(cx + w * .36), g=f(top + h * .68), r=f(cx + w * .5), k=f(top + h * .82),
                 bot=f(top + h), l=f(cx - w * .5), m=f(cx - w * .36)))
    return "".join([
        rect(cx - w * .08, top - h * .14, w * .16, h * .16, DARKWOOD, sw=.7),
        path(d, fill),
        path("M%s,%s Q%s,%s %s,%s L%s,%s Z" % (f(cx - w * .2), f(top + h * .2), f(cx - w * .2), f(top + h * .08),
                                               f(cx - w * .08), f(top + h * .06), f(cx - w * .28), f(top + h * .7)),
             "#fbe08a", sw=0),
        rect(cx - w * .5, top + h * .9, w, h * .1, "#c8922a", sw=.6),
        circle(cx, top + h * 1.08, w * .09, DARKWOOD, sw=.6),
    ])


def carillon():
    """Bell tower with the bells in its belfry and the player's console below."""
    o = ['<g transform="translate(0 12)">']
    o.append(rect(48, 58, 104, 134, "#e6c89a"))                       # tower
    for y in range(70, 190, 12):                                        # stone courses
        o.append(line(50, y, 150, y, .5, "#c9a676"))
    o.append(poly([(38, 62), (100, 2), (162, 62)], "#3e9c8a"))          # copper spire
    o.append(poly([(100, 2), (118, 62), (138, 62)], "#56b8a4", sw=0))
    o.append(rect(34, 56, 132, 10, "#8b5a2b", rx=3))
    o.append(circle(100, 6, 4, GOLD))
    o.append(path("M92,2 q8,-6 16,0 l-4,-2 l-2,3 z", GOLD, .7))     # weathercock
    # belfry opening
    o.append(path("M60,150 L60,88 Q60,70 100,70 Q140,70 140,88 L140,150 Z", "#4a2f1f"))
    for y in (80, 101, 124):
        o.append(rect(60, y - 3, 80, 4, WOOD, sw=.6))
    rows = [(80, [70, 85, 100, 115, 130], 11, 12), (101, [74, 92, 108, 126], 14, 15), (124, [76, 100, 124], 20, 18)]
    wires = []
    for y, xs, w, h in rows:
        for x in xs:
            o.append(bell(x, y + 2, w, h))
            wires.append(x)
    # players' cabin with the console
    o.append(rect(62, 156, 76, 32, "#fff1b8"))
    for x in wires[::2]:
        o.append(line(x, 150, 100 + (x - 100) * .35, 168, .45, "#6b6b6b"))
    o.append(rect(76, 166, 48, 20, WOOD, sw=.8))
    for i in range(9):
        o.append(rect(79 + i * 5, 170, 2.6, 9, CREAM if i % 2 == 0 else DARKWOOD, sw=.4))
    o.append(rect(56, 150, 88, 6, "#8b5a2b", rx=2))
    o.append(rect(44, 186, 112, 6, "#9d8b7a", rx=2))
    o.append(note(24, 70, 9, BLUE))
    o.append(note(168, 96, 9, RED, double=True))
    o.append(note(18, 128, 8, RED))
    o.append(note(176, 146, 8, BLUE))
    o.append("</g>")
    return "".join(o)


CARILLON = (200, 206, carillon)


def pianola():
    """Upright player piano: open panel with the punched roll, keys, the two pedals."""
    o = ['<g transform="translate(0 16)">']
    rnd = random.Random(7)
    o.append(rect(16, 18, 148, 150, WOOD))                              # case
    o.append(rect(10, 12, 160, 12, DARKWOOD, rx=3))                     # lid
    o.append(rect(30, 30, 120, 62, "#5c3a1e", rx=3))                    # open roll window
    o.append(rect(40, 36, 100, 9, LIGHTWOOD, rx=4, sw=.8))             # upper spool
    o.append(rect(50, 45, 80, 32, "#fffaf0", sw=.7))                    # paper
    for r in range(6):
        for _ in range(7):
            x = 53 + rnd.randrange(0, 70)
            o.append(rect(x, 48 + r * 4.8, rnd.choice((2.2, 4.5, 7)), 2, "#3a2a1a", sw=0))
    o.append(rect(40, 77, 100, 9, LIGHTWOOD, rx=4, sw=.8))             # lower spool
    o.append(rect(133, 49, 4, 26, "#9aa3ad", sw=.5))                    # tracker bar
    o.append(rect(6, 94, 168, 10, DARKWOOD, rx=2))                      # key slip / cheeks
    o.append(rect(12, 100, 156, 20, WHITE, sw=.9))
    for i in range(1, 21):
        o.append(line(12 + i * 7.8, 100, 12 + i * 7.8, 120, .45))
    for i in range(20):
        if i % 7 in (0, 1, 3, 4, 5):
            o.append(rect(12 + i * 7.8 + 5.2, 100, 5, 12, "#222222", sw=.3))
    o.append(rect(6, 118, 168, 6, DARKWOOD, rx=2))
    o.append(rect(24, 128, 132, 30, LIGHTWOOD, rx=4, sw=.8))           # lower panel
    o.append(path("M90,134 q-14,9 0,18 q14,-9 0,-18 z", "#e9b533", .7))
    o.append(rect(10, 124, 10, 44, DARKWOOD, rx=3))                     # legs
    o.append(rect(160, 124, 10, 44, DARKWOOD, rx=3))
    o.append(rect(10, 166, 160, 8, "#5c3a1e", rx=2))                    # plinth
    o.append(poly([(50, 162), (82, 162), (86, 182), (46, 182)], GOLD))  # treadle pedals
    o.append(poly([(98, 162), (130, 162), (134, 182), (94, 182)], GOLD))
    for x in (54, 102):
        o.append(line(x, 170, x + 24, 170, .5, "#a87a10"))
        o.append(line(x - 1, 176, x + 25, 176, .5, "#a87a10"))
    o.append(note(150, 2, 8, RED, double=True))
    o.append(note(28, 0, 8, BLUE))
    o.append("</g>")
    return "".join(o)


PIANOLA = (180, 202, pianola)


def doll(x, y, coat, hat, face=SKIN, arm="up"):
    """A little painted figure of the organ front, standing at x with its feet at y."""
    o = []
    o.append(rect(x - 5, y - 8, 4, 8, "#333a66", sw=.5))
    o.append(rect(x + 1, y - 8, 4, 8, "#333a66", sw=.5))
    o.append(path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % (f(x - 8), f(y - 7), f(x - 5), f(y - 24), f(x + 5), f(y - 24),
                                                     f(x + 8), f(y - 7)), coat, .7))
    if arm == "up":
        o.append(line(x + 5, y - 21, x + 11, y - 31, 1.6, coat))
        o.append(bell(x + 12, y - 36, 7, 7))
    else:
        o.append(line(x + 5, y - 20, x + 11, y - 14, 1.6, coat))
        o.append(circle(x + 11, y - 12, 5, RED, .6))
    o.append(line(x - 5, y - 21, x - 9, y - 13, 1.6, coat))
    o.append(circle(x, y - 29, 6, face, .7))
    o.append(circle(x - 2, y - 30, .9, INK, 0))
    o.append(circle(x + 2, y - 30, .9, INK, 0))
    o.append(path("M%s,%s q2,2 4,0" % (f(x - 2), f(y - 27)), "none", .5))
    o.append(rect(x - 5, y - 40, 10, 7, hat, sw=.6))
    o.append(rect(x - 8, y - 35, 16, 2.5, hat, sw=.6))
    return "".join(o)


def draaiorgel():
    """Dutch street organ: painted front with pipes and figures on a cart."""
    o = []
    o.append(rect(14, 146, 212, 12, "#5c3a1e", rx=3))                   # cart
    o.append(path("M14,40 L14,146 L226,146 L226,40 Q226,30 216,30 L24,30 Q14,30 14,40 Z", RED))
    # crest
    o.append(path("M60,34 Q60,14 90,12 Q100,0 120,2 Q140,0 150,12 Q180,14 180,34 Z", GOLD))
    o.append(path("M84,30 Q84,16 120,14 Q156,16 156,30 Z", BLUE, .8))
    o.append(circle(120, 8, 5, RED, .8))
    o.append(circle(70, 26, 4, RED, .7))
    o.append(circle(170, 26, 4, RED, .7))
    # side wings
    for x0 in (20, 176):
        o.append(path("M%s,140 L%s,62 Q%s,42 %s,42 Q%s,42 %s,62 L%s,140 Z" % (
            x0, x0, x0, x0 + 22, x0 + 44, x0 + 44, x0 + 44), "#2f6fbf", .9))
        o.append(path("M%s,62 Q%s,48 %s,48 Q%s,48 %s,62" % (x0 + 4, x0 + 4, x0 + 22, x0 + 40, x0 + 40), "none", .6, GOLD))
    o.append(doll(42, 132, GREEN, "#333333", arm="up"))
    o.append(doll(198, 132, YELLOW, RED, arm="down"))
    # central arch with pipes
    o.append(path("M70,140 L70,66 Q70,38 120,38 Q170,38 170,66 L170,140 Z", CREAM))
    hs = [40, 52, 64, 76, 86, 76, 64, 52, 40]
    for i, hgt in enumerate(hs):
        x = 78 + i * 9.6
        col = SILVER if i % 2 else GOLD
        o.append(rect(x, 124 - hgt, 7, hgt, col, rx=3.5, sw=.7))
        o.append(path("M%s,%s l3.5,-4 l3.5,4 z" % (f(x), f(124 - hgt * .25)), INK, 0))
    o.append(rect(72, 124, 96, 16, GOLD, sw=.8))
    for i in range(6):
        o.append(circle(80 + i * 16.5, 132, 3, RED, .6))
    o.append(path("M70,66 Q70,38 120,38 Q170,38 170,66", "none", 2.2, GOLD))
    # lower band, painted panel
    o.append(rect(20, 140, 200, 6, GOLD, sw=.7))
    # wheels
    for cx in (52, 188):
        o.append(circle(cx, 166, 22, "#e0473c"))
        o.append(circle(cx, 166, 16, "#f7e3b0", .8))
        for k in range(8):
            import math
            a = k * math.pi / 4
            o.append(line(cx, 166, cx + 16 * math.cos(a), 166 + 16 * math.sin(a), 1.2, DARKWOOD))
        o.append(circle(cx, 166, 4, GOLD, .8))
    # crank
    o.append(rect(226, 86, 8, 8, DARKWOOD, sw=.8))
    o.append(line(230, 90, 238, 110, 2.2, DARKWOOD))
    o.append(rect(234, 108, 8, 14, LIGHTWOOD, rx=3, sw=.8))
    return "".join(o)


DRAAIORGEL = (244, 190, draaiorgel)


def speeldoos():
    """Open wooden music box: pinned brass cylinder and steel comb, winding key."""
    o = []
    # lid, opened backwards
    o.append(poly([(34, 78), (166, 78), (172, 18), (28, 18)], DARKWOOD))
    o.append(poly([(42, 72), (158, 72), (162, 26), (38, 26)], "#c0392b", .8))   # velvet lining
    o.append(path("M100,36 q-14,-6 -12,8 q2,8 12,14 q10,-6 12,-14 q2,-14 -12,-8 z", "#f7c6d0", .7))
    # box top (seen from above) and front
    o.append(poly([(34, 78), (166, 78), (176, 98), (24, 98)], "#8b5a2b"))
    o.append(poly([(42, 81), (158, 81), (164, 95), (36, 95)], "#5c3a1e", .7))
    o.append(rect(24, 98, 152, 60, WOOD, rx=3))
    o.append(rect(34, 108, 132, 40, LIGHTWOOD, rx=4, sw=.8))
    o.append(path("M100,114 l5,9 l10,1 l-7,7 l2,10 l-10,-5 l-10,5 l2,-10 l-7,-7 l10,-1 z", YELLOW, .8))
    # mechanism: cylinder with pins, comb
    o.append(rect(58, 82, 64, 9, GOLD, rx=4.5, sw=.8))
    rnd = random.Random(3)
    for _ in range(22):
        o.append(circle(61 + rnd.random() * 58, 84 + rnd.random() * 5, .9, "#7a5a10", 0))
    o.append(rect(52, 84, 6, 5, "#9aa3ad", sw=.5))
    o.append(rect(122, 84, 6, 5, "#9aa3ad", sw=.5))
    o.append(rect(62, 91, 56, 3, SILVER, sw=.5))
    for i in range(14):
        o.append(line(63 + i * 4, 91, 63 + i * 4, 94, .35))
    # a little dancer turning on her stand
    o.append(ellipse(143, 88, 9, 3, GOLD, .6))
    o.append(rect(142, 70, 2, 17, "#9aa3ad", sw=.3))
    o.append(line(140, 62, 140, 78, 1.2, SKIN))
    o.append(line(146, 62, 149, 78, 1.2, SKIN))
    o.append(path("M133,62 Q143,54 153,62 Q143,66 133,62 Z", "#f48fb1", .6))
    o.append(path("M139,62 L140,50 L146,50 L147,62 Z", "#f48fb1", .6))
    o.append(line(140, 51, 134, 42, 1, SKIN))
    o.append(line(146, 51, 152, 42, 1, SKIN))
    o.append(circle(143, 45, 3.6, SKIN, .6))
    o.append(path("M139.5,44 q3.5,-5 7,0 q-3.5,-3 -7,0 z", DARKWOOD, .4))
    # winding key at the side
    o.append(rect(176, 120, 8, 6, GOLD, sw=.7))
    o.append(path("M184,123 q4,-14 10,-12 q5,3 -4,12 q9,9 4,12 q-6,2 -10,-12 z", GOLD, .8))
    o.append(rect(30, 158, 12, 6, DARKWOOD, rx=2, sw=.7))
    o.append(rect(158, 158, 12, 6, DARKWOOD, rx=2, sw=.7))
    o.append(note(16, 40, 9, RED))
    o.append(note(178, 58, 8, BLUE, double=True))
    o.append(note(186, 20, 7, RED))
    return "".join(o)


SPEELDOOS = (200, 168, speeldoos)
