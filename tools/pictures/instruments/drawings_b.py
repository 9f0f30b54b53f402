"""Hurdy-gurdy, orchestrion (outside and inside) and vibraphone."""
import math
import random
from svglib import *
from drawings_a import bell


def draailier():
    """Hurdy-gurdy lying on its side: body, wheel cover, key box, pegbox, crank."""
    o = []
    # body (pear shaped, a little waisted)
    o.append(path("M100,92 C100,48 130,40 150,50 C162,56 168,56 180,48 C205,36 232,52 232,92 "
                  "C232,132 205,148 180,136 C168,128 162,128 150,134 C130,144 100,136 100,92 Z", WOOD))
    o.append(path("M108,92 C108,56 132,50 150,58 C162,64 168,64 180,56 C200,46 224,60 224,92 "
                  "C224,124 200,138 180,128 C168,120 162,120 150,126 C132,134 108,128 108,92 Z", "#d19a5b", .6))
    o.append(path("M120,66 q-6,8 0,14", "none", 1.6))                      # sound holes
    o.append(path("M120,104 q-6,8 0,14", "none", 1.6))
    # tailpiece and strings over the wheel
    o.append(rect(222, 84, 10, 16, DARKWOOD, rx=2, sw=.8))
    # wheel cover
    o.append(path("M178,92 A20,20 0 0 1 218,92 Z", LIGHTWOOD, .9))
    o.append(path("M178,92 A20,20 0 0 0 218,92 Z", "#8b5a2b", .9))
    for y in (88, 92, 96):
        o.append(line(40, y, 224, y, .35, "#5a5a5a"))
    # key box along the neck
    o.append(path("M30,80 L178,80 L178,104 L30,104 Z", DARKWOOD))
    o.append(rect(40, 83, 132, 8, "#a06a34", rx=2, sw=.6))
    for i in range(13):                                                    # key heads
        x = 44 + i * 10
        o.append(rect(x, 104, 6, 9, CREAM, rx=1.5, sw=.6))
    # pegbox and carved head
    o.append(path("M32,80 L12,72 L12,104 L32,104 Z", "#8b5a2b"))
    for x in (16, 22, 28):
        o.append(rect(x - 1.5, 62, 3, 12, DARKWOOD, sw=.5))
        o.append(ellipse(x, 60, 3.4, 2.2, LIGHTWOOD, .6))
    o.append(circle(10, 74, 11, "#d19a5b"))
    o.append(path("M0,70 Q10,56 20,70 Z", DARKWOOD, .7))
    o.append(circle(7, 74, 1.1, INK, 0))
    o.append(circle(13, 74, 1.1, INK, 0))
    o.append(path("M7,79 q3,3 6,0", "none", .6))
    # crank
    o.append(rect(230, 88, 8, 8, "#5a5a5a", sw=.7))
    o.append(line(236, 92, 246, 124, 2.6, "#5a5a5a"))
    o.append(line(236, 92, 246, 124, 1.2, "#9aa3ad"))
    o.append(rect(241, 122, 10, 18, DARKWOOD, rx=4, sw=.8))
    o.append(note(40, 40, 10, RED))
    o.append(note(72, 22, 9, BLUE, double=True))
    return "".join(o)


DRAAILIER = (254, 150, draailier)



def drum(cx, cy, r, shell=RED, head=CREAM):
    return circle(cx, cy, r, shell) + circle(cx, cy, r * .78, head, .8) + \
        path("M%s,%s l%s,%s" % (f(cx - r * .4), f(cy - r * .3), f(r * .3), f(-r * .15)), "none", .5, "#d8cba8")


def orchestrion():
    """Tall cabinet with pipes, drums, cymbal and piano keys behind glass."""
    o = []
    o.append(path("M30,44 Q30,20 60,18 Q80,0 100,2 Q120,0 140,18 Q170,20 170,44 Z", "#8b5a2b"))  # crest
    o.append(path("M70,36 Q70,18 100,14 Q130,18 130,36 Z", GOLD, .8))
    o.append(circle(100, 26, 6, RED, .8))
    o.append(rect(22, 40, 156, 170, "#8b5a2b"))                              # cabinet
    o.append(rect(16, 36, 168, 10, DARKWOOD, rx=3))
    for x in (24, 164):                                                       # columns
        o.append(rect(x, 50, 12, 110, LIGHTWOOD, rx=4, sw=.8))
        o.append(rect(x - 2, 50, 16, 5, GOLD, sw=.6))
        o.append(rect(x - 2, 155, 16, 5, GOLD, sw=.6))
    # glass window
    o.append(rect(40, 52, 120, 108, "#5c3a1e", rx=4))
    hs = [30, 38, 46, 52, 56, 52, 46, 38, 30]
    for i, h in enumerate(hs):
        x = 48 + i * 12
        o.append(rect(x, 92 - h, 8, h, SILVER if i % 2 else GOLD, rx=4, sw=.7))
        o.append(path("M%s,%s l4,-4 l4,4 z" % (f(x), f(92 - h * .3)), INK, 0))
    o.append(rect(44, 92, 112, 5, WOOD, sw=.6))
    o.append(drum(100, 128, 24))                                             # bass drum
    o.append(path("M100,116 l3,7 l7,0 l-5,5 l2,7 l-7,-4 l-7,4 l2,-7 l-5,-5 l7,0 z", YELLOW, .6))
    o.append(rect(48, 126, 28, 18, BLUE, sw=.8))                             # snare
    o.append(ellipse(62, 126, 14, 4, CREAM, .8))
    o.append(line(58, 104, 64, 124, 1.4, DARKWOOD))
    o.append(circle(57, 103, 3, "#e8e0d0", .6))
    o.append(line(140, 108, 140, 156, 1.2, "#6b6b6b"))                      # cymbal
    o.append(ellipse(140, 108, 16, 4, GOLD, .8))
    o.append(line(128, 100, 136, 106, 1.2, DARKWOOD))
    o.append(poly([(147, 140), (156, 156), (138, 156)], "none", 1.2, SILVER))  # triangle
    # glare on the glass
    o.append(rect(40, 52, 120, 108, "none", rx=4))
    # keyboard and lower panel
    o.append(rect(34, 164, 132, 14, WHITE, sw=.8))
    for i in range(1, 17):
        o.append(line(34 + i * 8.25, 164, 34 + i * 8.25, 178, .4))
    for i in range(16):
        if i % 7 in (0, 1, 3, 4, 5):
            o.append(rect(34 + i * 8.25 + 5.5, 164, 5, 8, "#222222", sw=.3))
    o.append(rect(40, 182, 120, 22, LIGHTWOOD, rx=3, sw=.8))
    o.append(rect(94, 188, 12, 4, INK, sw=0))                               # coin slot
    o.append(rect(18, 206, 164, 8, DARKWOOD, rx=2))
    return "".join(o)


ORCHESTRION = (200, 216, orchestrion)


def accordion(x, y, w, h):
    o = [rect(x, y, w * .2, h, RED, rx=2, sw=.8), rect(x + w * .8, y, w * .2, h, RED, rx=2, sw=.8)]
    n = 7
    bw = w * .6 / n
    for i in range(n):
        o.append(rect(x + w * .2 + i * bw, y + 2, bw, h - 4, "#3a3a3a" if i % 2 else "#5a5a5a", sw=.5))
    for r in range(3):
        for c in range(2):
            o.append(circle(x + w * .06 + c * w * .08, y + h * (.25 + r * .25), w * .025, CREAM, .4))
    return "".join(o)


def bellows(x, y, w, h):
    o = [rect(x, y, w, h * .14, WOOD, sw=.8)]
    folds = 4
    fh = h * .72 / folds
    for i in range(folds):
        yy = y + h * .14 + i * fh
        o.append(poly([(x + 4, yy), (x + w - 4, yy), (x + w - 12, yy + fh / 2), (x + w - 4, yy + fh),
                       (x + 4, yy + fh), (x + 12, yy + fh / 2)], "#a0522d", .7))
    o.append(rect(x, y + h * .86, w, h * .14, WOOD, sw=.8))
    return "".join(o)


def orchestrion_inside():
    """The opened cabinet: pipes and wind chest, accordion, drums with beaters,
    the punched paper roll and the bellows."""
    o = []
    rnd = random.Random(11)
    o.append(rect(0, 0, 400, 400, "#6b4423", sw=0))
    for x in range(0, 400, 40):
        o.append(line(x, 0, x, 400, .6, "#5c3a1e"))
    o.append(rect(4, 4, 392, 392, "none", sw=2))
    # pipes on the wind chest
    o.append(rect(20, 140, 360, 16, WOOD))
    for i in range(22):
        x = 26 + i * 16
        h = 40 + 80 * (1 - abs(i - 10.5) / 11)
        col = GOLD if i % 2 else SILVER
        o.append(rect(x, 136 - h, 11, h, col, rx=5.5, sw=.9))
        o.append(path("M%s,%s l5.5,-6 l5.5,6 z" % (f(x), f(136 - h * .25)), INK, 0))
        o.append(poly([(x + 1, 136), (x + 10, 136), (x + 7, 141), (x + 4, 141)], col, .6))
    # tubes from the roll to the instruments
    for i in range(6):
        o.append(path("M%s,330 C%s,260 %s,240 %s,156" % (f(60 + i * 6), f(60 + i * 6), f(120 + i * 30), f(120 + i * 30)),
                      "none", .9, "#3a3a3a"))
    # accordion
    o.append(accordion(24, 176, 150, 70))
    # drums with beaters
    o.append(drum(300, 216, 48))
    o.append(path("M300,188 l7,15 l16,1 l-12,10 l4,16 l-15,-9 l-15,9 l4,-16 l-12,-10 l16,-1 z", YELLOW, .8))
    o.append(rect(186, 216, 56, 34, BLUE))
    o.append(ellipse(214, 216, 28, 8, CREAM))
    for bx, by, ex, ey in ((232, 176, 214, 208), (198, 176, 204, 206), (352, 168, 336, 196)):
        o.append(rect(bx - 10, by - 6, 20, 10, "#3a3a3a", rx=2, sw=.8))       # lever and magnet box
        o.append(line(bx, by, ex, ey, 2.2, "#d9c9a8"))
        o.append(circle(ex, ey, 5, RED, .8))
    o.append(ellipse(370, 268, 22, 5, GOLD))                                  # cymbal
    o.append(line(370, 273, 370, 300, 1.4, "#6b6b6b"))
    # paper roll mechanism
    o.append(rect(20, 292, 170, 90, "#4a2f1f", rx=4))
    o.append(rect(30, 300, 150, 14, LIGHTWOOD, rx=7))
    o.append(rect(40, 314, 130, 44, "#fffaf0", sw=.8))
    for r in range(6):
        for _ in range(9):
            x = 44 + rnd.randrange(0, 116)
            o.append(rect(x, 318 + r * 6.5, rnd.choice((3, 6, 10)), 3, "#3a2a1a", sw=0))
    o.append(rect(30, 358, 150, 14, LIGHTWOOD, rx=7))
    o.append(rect(176, 318, 8, 38, "#9aa3ad", sw=.8))                        # tracker bar
    o.append(circle(36, 365, 4, GOLD, .7))
    # bellows
    o.append(bellows(220, 300, 150, 84))
    o.append(circle(250, 290, 10, "#5a5a5a"))                                # motor pulley
    o.append(line(250, 290, 330, 300, 1.2, "#3a3a3a"))
    return "".join(o)


ORCH_INSIDE = (400, 400, orchestrion_inside)


def vibrafoon():
    """Vibraphone: two rows of metal bars over golden tubes, with the fan rod and its motor."""
    o = []
    # legs and wheels
    for x in (26, 214):
        o.append(rect(x - 4, 82, 8, 78, "#4a4a4a", sw=.8))
        o.append(circle(x, 162, 6, "#3a3a3a", .8))
    o.append(rect(100, 150, 40, 6, "#4a4a4a", rx=2, sw=.8))                  # pedal
    o.append(line(120, 150, 120, 118, 1.2, "#4a4a4a"))
    # back row (sharps) and rail
    o.append(rect(12, 34, 216, 6, "#4a4a4a", rx=2, sw=.8))
    for i in range(13):
        if i % 7 in (2, 6):
            continue
        x = 26 + i * 15.5
        ln = 30 - i * .9
        o.append(rect(x, 12, 12, ln, SILVER, rx=2.5, sw=.9))
        o.append(rect(x + 2, 14, 3, ln - 6, "#eef3f7", rx=1.5, sw=0))
    # tubes (resonators) under the front row
    tubes = []
    for i in range(12):
        x = 18 + i * 17.5
        ln = 74 - i * 3.6
        tubes.append(x)
        o.append(rect(x + 2, 86, 11, ln, GOLD, rx=2, sw=.8))
        o.append(rect(x + 4, 88, 3, ln - 6, "#fbe08a", sw=0))
    # fan rod with a little fan in every tube and the motor
    o.append(line(14, 94, 226, 94, 1.3, "#6b6b6b"))
    for x in tubes:
        o.append(ellipse(x + 7.5, 94, 4, 2, "#eef3f7", .5))
    o.append(rect(210, 100, 22, 14, "#5a5a5a", rx=3, sw=.8))
    o.append(circle(221, 107, 3.5, RED, .6))
    o.append(path("M222,94 L222,100", "none", 1.2))
    # front rail and front row of bars
    o.append(rect(8, 78, 224, 8, "#4a4a4a", rx=2, sw=.8))
    for i in range(12):
        x = 18 + i * 17.5
        ln = 44 - i * 1.5
        o.append(rect(x, 80 - ln, 15, ln, SILVER, rx=3, sw=.9))
        o.append(rect(x + 2.5, 82 - ln, 3.5, ln - 6, "#eef3f7", rx=1.5, sw=0))
        o.append(circle(x + 7.5, 80 - ln + 5, 1.4, "#6b6b6b", 0))
    # two mallets
    o.append(line(70, 62, 128, 40, 1.4, LIGHTWOOD))
    o.append(circle(66, 64, 6, "#7b4fb3", .8))
    o.append(line(100, 66, 156, 50, 1.4, LIGHTWOOD))
    o.append(circle(96, 67, 6, "#7b4fb3", .8))
    return "".join(o)


VIBRAFOON = (240, 170, vibrafoon)
