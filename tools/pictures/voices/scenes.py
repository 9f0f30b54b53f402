"""The drawings of the voice chapter, one function per picture.

Each function returns an Svg at the picture's exact pixel size. The
table PICTURES at the end names the output file and its format.
"""

import math

from figures import (INK, RED, YELLOW, BLUE, GREEN, WOOD, Svg, person, head, shade, SKIN)

PURPLE, PINK, ORANGE, WHITE = "#8e4fc2", "#f08cc0", "#f39a3c", "#ffffff"
CURTAIN, BACKDROP, FLOOR = "#c0392b", "#3d3a6b", "#c98b4a"


# ---------------------------------------------------------------------------
# backgrounds

def stage(s, w, h, floor_y, backdrop=BACKDROP, spot=True):
    """A theatre stage: backdrop, wooden floor, red curtains, a valance."""
    s.rect(0, 0, w, h, backdrop, None)
    if spot:
        s.ellipse(w / 2, floor_y - 40, w * 0.30, 70, shade(backdrop, 1.25), None)
    s.rect(0, floor_y, w, h - floor_y, FLOOR, None)
    for k in range(0, w + 30, 26):
        s.line(k, floor_y, k - 14, h, shade(FLOOR, 0.8), 0.7)
    s.line(0, floor_y, w, floor_y, INK, 1)
    if spot:
        s.ellipse(w / 2, floor_y + (h - floor_y) * 0.45, w * 0.28, (h - floor_y) * 0.35, shade(FLOOR, 1.25), None)
    curtain(s, 0, w, h)


def curtain(s, x0, w, h, cw=None):
    cw = cw or max(22, w * 0.13)
    for side in (0, 1):
        x = x0 if side == 0 else x0 + w - cw
        if side == 0:
            d = "M %s 0 L %s 0 C %s %s %s %s %s %s L %s %s Z" % (
                x, x + cw, x + cw * 0.5, h * 0.35, x + cw * 1.05, h * 0.75, x + cw * 0.6, h, x, h)
        else:
            d = "M %s 0 L %s 0 L %s %s L %s %s C %s %s %s %s %s 0 Z" % (
                x + cw, x, x + cw, h, x + cw * 0.4, h, x - cw * 0.05, h * 0.75, x + cw * 0.5, h * 0.35, x)
        s.path(d, CURTAIN)
        for k in (0.3, 0.6):
            xx = x + cw * (k if side == 0 else 1 - k)
            s.line(xx, 6, xx + (cw * 0.2 if side == 0 else -cw * 0.2), h * 0.9, shade(CURTAIN, 0.7), 1.2)
    # valance with scallops
    s.rect(x0, 0, w, 16, CURTAIN, None)
    n = max(4, int(w / 30))
    step = w / n
    d = "M %s 0 L %s 16" % (x0, x0)
    for i in range(n):
        a = x0 + i * step
        d += " Q %s 30 %s 16" % (a + step / 2, a + step)
    d += " L %s 0 Z" % (x0 + w)
    s.path(d, CURTAIN)
    s.path("M %s 10 L %s 10" % (x0, x0 + w), None, YELLOW, 1.5)


def notes(s, items):
    for x, y, sc, col, kind in items:
        s.note(x, y, sc, col, kind)


def sound_arcs(s, x, y, r0, n=3, col=BLUE, flip=False):
    for i in range(n):
        r = r0 + i * 8
        a = math.radians(35)
        sx = -1 if flip else 1
        s.path("M %s %s A %s %s 0 0 %d %s %s" % (
            x + sx * r * math.cos(a), y - r * math.sin(a), r, r, 1 if not flip else 0,
            x + sx * r * math.cos(a), y + r * math.sin(a)), None, col, 1.6)


# ---------------------------------------------------------------------------
# page 1: the voice as an instrument

def opera_singer():
    s = Svg(217, 193)
    stage(s, 217, 193, 150)
    person(s, 108, 70, 0.98, outfit="coat", main=BLUE, second=WHITE, legs="#f2f2f2",
           hair="wig", hair_col="#f4f4f4", hat="tricorn", hat_col="#2f3b6b",
           pose="heart", beard=None, shoes=INK)
    notes(s, [(42, 60, 0.55, YELLOW, 1), (172, 52, 0.6, YELLOW, 2)])
    return s


def barber():
    s = Svg(297, 193)
    s.rect(0, 0, 297, 193, "#fdf3dc", None)
    s.rect(0, 150, 297, 43, "#d9b48a", None)
    s.line(0, 150, 297, 150, INK, 1)
    # mirror and barber's pole on the wall
    s.ellipse(150, 52, 40, 32, WOOD)
    s.ellipse(150, 52, 33, 25, "#bfe3f5")
    s.rect(250, 30, 16, 84, WHITE, INK, 1, 4)
    for k in range(6):
        s.poly([(250, 36 + k * 14), (266, 28 + k * 14), (266, 34 + k * 14), (250, 42 + k * 14)], RED, None)
    s.rect(250, 30, 16, 84, None, INK, 1, 4)
    s.ellipse(258, 28, 10, 5, YELLOW)
    s.ellipse(258, 116, 10, 5, YELLOW)
    # the barber chair
    s.rect(90, 78, 18, 72, RED, INK, 1, 6)
    s.rect(94, 120, 76, 16, RED, INK, 1, 6)
    s.rect(126, 136, 10, 24, "#7a7a7a")
    s.ellipse(131, 166, 30, 6, "#7a7a7a")
    # the customer, wrapped in a white cape, shaving soap on his chin
    s.limb(150, 128, 186, 132, 7, 6, "#3b3b5c")
    s.limb(186, 132, 190, 162, 6, 6, "#3b3b5c")
    s.ellipse(196, 166, 11, 5, INK)
    s.path("M 104 86 C 96 110 100 132 112 140 L 170 140 C 168 116 150 92 132 86 Z", WHITE)
    s.push(120, 80, 0.85)
    head(s, skin="rose", hair="bald", hair_col="#6b3e1f", mouth="sing", eyes="closed")
    s.ellipse(-10, -4, 9, 6, WHITE, INK, 0.6)
    s.ellipse(10, -4, 9, 6, WHITE, INK, 0.6)
    s.ellipse(0, 2, 10, 6, WHITE, INK, 0.6)
    s.ellipse(0, -9, 5.5, 6.5, "#8e1f1f")
    s.pop()
    # the barber, razor up, singing along
    person(s, 220, 78, 0.72, outfit="jacket", main=WHITE, second=GREEN, legs="#3b3b5c",
           hair="curly", hair_col="#2b2b2b", beard="moustache", pose="razor",
           hand_item="razor", skin="tan", flip=True)
    notes(s, [(30, 50, 0.6, BLUE, 1), (50, 100, 0.5, RED, 2), (200, 30, 0.55, GREEN, 1)])
    return s


# ---------------------------------------------------------------------------
# page 2: breathing

KIDS = [("light", "boy", "#e0a030", BLUE), ("brown", "curly", "#2b2b2b", RED),
        ("rose", "long", "#7a3b1a", GREEN), ("tan", "short", "#2b2b2b", YELLOW),
        ("light", "bun", "#c0602a", PURPLE), ("rose", "boy", "#6b3e1f", ORANGE),
        ("brown", "long", "#2b2b2b", BLUE), ("light", "short", "#e0a030", RED),
        ("tan", "bun", "#2b2b2b", GREEN)]


def children_choir():
    s = Svg(217, 193)
    s.rect(0, 0, 217, 193, "#cfe6f5", None)
    s.rect(0, 120, 217, 73, "#c98b4a", None)
    s.rect(150, 14, 50, 44, WHITE, INK, 1)
    s.line(175, 14, 175, 58, INK, 1)
    s.line(150, 36, 200, 36, INK, 1)
    # back row on a step
    s.rect(0, 112, 217, 14, "#9a6a3a", INK, 1)
    for i in range(5):
        sk, hair, hc, shirt = KIDS[i]
        person(s, 24 + i * 42, 52, 0.46, skin=sk, hair=hair, hair_col=hc, outfit="jacket",
               main=shirt, second=shade(shirt, 0.7), pose="hold", hand_item="folder",
               item_col="#2b4b8b")
    for i in range(4):
        sk, hair, hc, shirt = KIDS[5 + i]
        person(s, 44 + i * 43, 100, 0.46, skin=sk, hair=hair, hair_col=hc, outfit="jacket",
               main=shirt, second=shade(shirt, 0.7), pose="hold", hand_item="folder",
               item_col="#b03030")
    notes(s, [(14, 30, 0.35, RED, 1), (120, 18, 0.38, BLUE, 2)])
    return s


def songbook_singer():
    s = Svg(297, 193)
    s.rect(0, 0, 297, 193, "#fdf3dc", None)
    person(s, 150, 80, 0.95, outfit="jacket", main=BLUE, second=YELLOW, hair="short",
           hair_col="#6b3e1f", pose="open", skin="light")
    # the lectern and the open song book in front of the singer
    s.poly([(112, 193), (126, 140), (174, 140), (188, 193)], WOOD)
    s.rect(96, 128, 108, 14, shade(WOOD, 0.8), INK, 1, 3)
    s.path("M 100 130 C 120 118 140 118 150 126 C 160 118 180 118 200 130 L 200 100 C 180 88 160 90 150 98 C 140 90 120 88 100 100 Z", WHITE)
    s.path("M 150 98 L 150 126", None, INK, 1)
    for k in range(4):
        y = 104 + k * 5
        s.path("M 108 %d C 120 %d 134 %d 144 %d" % (y, y - 5, y - 4, y + 1), None, "#8a8a8a", 0.8)
        s.path("M 156 %d C 166 %d 180 %d 192 %d" % (y + 1, y - 4, y - 5, y), None, "#8a8a8a", 0.8)
    notes(s, [(60, 50, 0.7, RED, 1), (96, 22, 0.55, GREEN, 2), (200, 28, 0.6, BLUE, 1),
              (240, 60, 0.7, YELLOW, 2), (40, 110, 0.5, PURPLE, 1)])
    return s


# ---------------------------------------------------------------------------
# page 3: the vocal cords

def woman_before_group():
    s = Svg(217, 193)
    stage(s, 217, 193, 140, backdrop="#2f5b8a")
    # the group stands back, leaving room behind the singer's head
    for i, x in enumerate((34, 70, 146, 182)):
        person(s, x, 62, 0.45, outfit="robe", main="#4a4a8a", second=YELLOW,
               skin=("light", "brown", "tan", "light")[i], hair=("short", "bun", "boy", "long")[i],
               hair_col=("#6b3e1f", "#2b2b2b", "#2b2b2b", "#e0a030")[i],
               pose="hold", hand_item="folder", item_col=YELLOW)
    person(s, 108, 86, 0.62, outfit="gown", main=RED, skin="rose", hair="long",
           hair_col="#3b2010", pose="open", eyes="closed")
    return s


def singing_head():
    s = Svg(305, 193)
    s.rect(0, 0, 305, 193, "#fdf3dc", None)
    s.push(112, 120, 2.6)
    # neck and shoulders under the big head
    s.path("M -34 30 C -30 14 -14 8 -10 -6 L 10 -6 C 14 8 30 14 34 30 Z", BLUE)
    s.rect(-8, -10, 16, 18, SKIN["light"], INK, 0.8)
    head(s, skin="light", hair="short", hair_col="#c0602a", mouth="wide", eyes="closed")
    s.pop()
    sound_arcs(s, 150, 100, 22, 3, BLUE)
    s.note(230, 110, 1.6, RED, 1)
    notes(s, [(186, 40, 0.6, YELLOW, 2), (270, 56, 0.5, GREEN, 1)])
    return s


# ---------------------------------------------------------------------------
# page 4: registers and range

def pop_singer():
    s = Svg(217, 193)
    s.rect(0, 0, 217, 193, "#23204a", None)
    for x0, col in ((40, "#f6c744"), (108, "#f08cc0"), (176, "#6fc3f0")):
        s.poly([(x0 - 6, 0), (x0 + 6, 0), (x0 + 40 - (x0 - 108) * 0.3, 193), (x0 - 40 - (x0 - 108) * 0.3, 193)],
               shade(col, 0.55), None)
        s.rect(x0 - 9, 0, 18, 10, "#555555", INK, 1, 2)
        s.circle(x0, 10, 5, col)
    for x, y in ((20, 30), (196, 40), (30, 120), (190, 130), (60, 70), (160, 84)):
        s.circle(x, y, 2.2, WHITE, None)
    s.rect(0, 160, 217, 33, "#3a3a5a", None)
    s.line(0, 160, 217, 160, INK, 1)
    # microphone stand in front of the singer
    person(s, 108, 66, 0.82, outfit="jacket", main="#e0473c", second=INK, legs="#2b2b5c",
           hair="curly", hair_col="#2b2b2b", skin="brown", pose="mic", eyes="closed")
    s.line(116, 64, 116, 176, "#9a9a9a", 2.2)
    s.ellipse(116, 178, 16, 4, "#555555")
    s.line(116, 64, 104, 58, "#9a9a9a", 2)
    s.ellipse(102, 57, 4.5, 4.5, "#bdbdbd")
    notes(s, [(34, 46, 0.5, YELLOW, 1), (178, 60, 0.5, "#f08cc0", 2)])
    return s


def woman_in_purple():
    s = Svg(305, 193)
    s.rect(0, 0, 305, 193, "#fdf3dc", None)
    s.ellipse(150, 182, 70, 9, "#eadbb8", None)
    person(s, 150, 88, 0.72, outfit="dress", main=PURPLE, second=YELLOW, skin="light",
           hair="bun", hair_col="#7a3b1a", pose="open", eyes="open", hat="flower", hat_col=PINK)
    notes(s, [(50, 60, 0.7, RED, 1), (84, 24, 0.55, BLUE, 2), (230, 30, 0.6, GREEN, 1),
              (260, 90, 0.75, YELLOW, 2), (40, 130, 0.5, BLUE, 1), (270, 150, 0.5, RED, 1),
              (212, 120, 0.45, PURPLE, 1)])
    return s


# ---------------------------------------------------------------------------
# page 5: voice types

def costume_singer():
    s = Svg(217, 193)
    stage(s, 217, 193, 150, backdrop="#5a7fb0")
    # a painted castle on the backdrop
    s.rect(70, 70, 78, 60, "#b0b8c8", INK, 1)
    for x in (70, 126):
        s.rect(x, 50, 22, 80, "#c4cad6", INK, 1)
        s.poly([(x - 3, 50), (x + 11, 32), (x + 25, 50)], RED)
    s.rect(100, 98, 18, 32, "#6b4a2a", INK, 1, 8)
    person(s, 108, 72, 0.95, outfit="gown", main=RED, second=YELLOW, skin="rose",
           hair="short", hair_col="#6b3e1f", hat="crown", beard="full", pose="open",
           shoes=INK)
    return s


def boy_in_tailcoat():
    # No ground on the left: the page's hint label lies over that part of the drawing, and
    # shows there on the page's own green rather than as a notch cut into a coloured ground.
    # The spotlight is a whole circle, clear of the picture's edges.
    s = Svg(297, 193)
    s.circle(200, 96.5, 94, "#fdf3dc", None)
    s.ellipse(196, 180, 36, 7, "#eadbb8", None)
    person(s, 196, 88, 0.8, outfit="tailcoat", main="#2f2f3f", second=WHITE, legs="#2f2f3f",
           skin="light", hair="boy", hair_col="#e0a030", pose="up", eyes="closed")
    notes(s, [(258, 40, 0.6, RED, 1), (270, 110, 0.5, BLUE, 2), (120, 26, 0.5, GREEN, 1),
              (40, 30, 0.55, YELLOW, 2)])
    return s


# ---------------------------------------------------------------------------
# page 6: resonance

def white_choir():
    s = Svg(217, 193)
    s.rect(0, 0, 217, 193, "#e8dcc4", None)
    for x in (30, 108, 186):
        s.path("M %d 96 L %d 34 C %d 14 %d 14 %d 34 L %d 96 Z" % (x - 16, x - 16, x - 16, x + 16, x + 16, x + 16), "#6fa8dc")
        s.line(x, 20, x, 96, INK, 0.8)
        s.line(x - 16, 58, x + 16, 58, INK, 0.8)
    s.rect(0, 150, 217, 43, "#9a6a3a", None)
    rows = ((40, 6, 0.4), (76, 5, 0.44))
    k = 0
    for y, n, sc in rows:
        for i in range(n):
            sk, hair, hc, _ = KIDS[k % len(KIDS)]
            k += 1
            x0 = 217 / (n + 1)
            person(s, x0 * (i + 1), y + 20, sc, outfit="robe", main=WHITE, second=RED,
                   skin=sk, hair=hair, hair_col=hc, pose="hold", hand_item="folder",
                   item_col=RED)
    return s


def man_in_green():
    s = Svg(297, 193)
    s.rect(0, 0, 297, 193, "#fdf3dc", None)
    s.ellipse(150, 182, 60, 8, "#eadbb8", None)
    # a bird cage beside him
    s.line(246, 120, 246, 176, WOOD, 2)
    s.path("M 226 176 L 226 140 C 226 120 266 120 266 140 L 266 176 Z", "#fff6d0")
    for x in (232, 239, 246, 253, 260):
        s.line(x, 126, x, 176, WOOD, 0.9)
    s.rect(222, 174, 48, 5, WOOD, INK, 1)
    s.circle(246, 158, 7, YELLOW)
    s.poly([(252, 157), (258, 159), (252, 161)], ORANGE)
    s.circle(244, 156, 1.2, INK, None)
    person(s, 146, 90, 0.72, outfit="jacket", main=GREEN, second=YELLOW, legs=shade(GREEN, 0.6),
           skin="light", hair="short", hair_col="#6b3e1f", hat="feather", hat_col=GREEN,
           pose="open", eyes="closed", shoes=WOOD)
    notes(s, [(52, 50, 0.6, RED, 1), (78, 110, 0.5, BLUE, 2), (230, 40, 0.55, YELLOW, 1)])
    return s


# ---------------------------------------------------------------------------
# page 7: articulation

def three_singers():
    s = Svg(217, 193)
    stage(s, 217, 193, 150, backdrop="#6b4a7a")
    person(s, 52, 80, 0.62, outfit="frock", main=GREEN, second=YELLOW, legs=WHITE, skin="light",
           hair="wig", hair_col="#f4f4f4", pose="open", collar=WHITE)
    person(s, 108, 76, 0.64, outfit="gown", main=YELLOW, second=RED, skin="rose", hair="bun",
           hair_col="#3b2010", pose="open", eyes="closed")
    person(s, 164, 80, 0.62, outfit="coat", main=RED, second=YELLOW, legs="#3b3b5c", skin="tan",
           hair="short", hair_col="#2b2b2b", hat="feather", hat_col="#3b3b5c", pose="open",
           beard="moustache")
    return s


def gondolier():
    s = Svg(297, 193)
    s.rect(0, 0, 297, 193, "#cfe9f7", None)
    # houses across the water
    for x, w, h, col in ((0, 46, 70, "#f2b880"), (46, 40, 86, "#e89a7a"), (86, 54, 64, "#f6d58a"),
                         (200, 50, 80, "#e8a87a"), (250, 47, 68, "#f2c890")):
        s.rect(x, 120 - h, w, h, col, INK, 1)
        for wx in range(x + 8, x + w - 8, 14):
            s.rect(wx, 120 - h + 12, 7, 12, "#6a8fb0", INK, 0.6, 3)
    # water
    s.rect(0, 120, 297, 73, "#3f8fcf", None)
    s.line(0, 120, 297, 120, INK, 1)
    for y in (138, 156, 174):
        for x in range(-10, 300, 40):
            s.path("M %d %d Q %d %d %d %d" % (x, y, x + 10, y - 5, x + 20, y), None, "#bfe3f5", 1.2)
    # the striped mooring pole
    s.rect(40, 40, 12, 140, WHITE, INK, 1, 3)
    for k in range(6):
        s.poly([(40, 48 + k * 22), (52, 40 + k * 22), (52, 50 + k * 22), (40, 58 + k * 22)], RED, None)
    s.rect(40, 40, 12, 140, None, INK, 1, 3)
    s.ellipse(46, 38, 8, 4, YELLOW)
    # the gondolier in his boat
    person(s, 170, 68, 0.62, outfit="stripes", main=WHITE, second=BLUE, legs=INK, skin="tan",
           hair="short", hair_col="#2b2b2b", hat="boater", hat_col=RED, beard="moustache",
           pose="open")
    s.path("M 80 140 C 110 156 230 156 272 136 C 280 130 286 120 290 110 C 286 124 280 128 270 130 C 230 140 120 142 80 140 Z", INK)
    s.path("M 84 140 C 120 152 220 152 268 134", None, YELLOW, 1.2)
    s.line(200, 60, 236, 186, WOOD, 2.4)
    notes(s, [(96, 40, 0.55, RED, 1), (250, 24, 0.5, YELLOW, 2), (128, 96, 0.4, WHITE, 1)])
    return s


# ---------------------------------------------------------------------------
# the voice-types screen: one woman in three dresses, one man in three costumes

def singer_woman(voice):
    s = Svg(68, 100)
    s.sw = 1.4            # thinner outlines: the portrait is small
    dress = {1: "#f08cc0", 2: RED, 3: GREEN}[voice]
    kw = dict(outfit="dress", main=dress, skin="light", hair="bun", hair_col="#3b2010",
              pose="small", eyes="open")
    if voice == 1:        # Susanna: maid's cap, a rose
        kw.update(second=WHITE, hat="cap", hat_col=WHITE, hand_item="rose")
    elif voice == 2:      # Carmen: flower in her hair, a fan
        kw.update(second=INK, hat="flower", hat_col=RED, hand_item="fan", item_col=INK)
        kw["main"] = RED
    else:                 # a Venetian lady in green with her song
        kw.update(outfit="gown", second=YELLOW, hand_item="scroll")
    person(s, 34, 46, 0.78, **kw)
    return s


def singer_man(voice):
    s = Svg(78, 100)
    s.sw = 1.4
    kw = dict(skin="rose", hair="short", hair_col="#3b2010", beard="moustache", pose="small",
              eyes="open")
    if voice == 4:        # Don José: soldier's uniform with blue accents
        kw.update(outfit="uniform", main="#2f4f8f", second=BLUE, legs="#d0d8e8",
                  hat="kepi", hat_col=BLUE)
    elif voice == 5:      # Rigoletto: the jester in red
        kw.update(outfit="motley", main=RED, second=shade(RED, 0.7), legs=RED,
                  hat="jester", hat_col=RED)
    else:                 # Figaro: the barber in green with his razor
        kw.update(outfit="frock", main=GREEN, second=YELLOW, legs=shade(GREEN, 0.6),
                  hat="cap", hat_col=GREEN, hand_item="razor")
    person(s, 39, 50 if voice == 5 else 46, 0.78, **kw)
    return s


def opera_stage():
    # The screen's names "de mezzo-sopraan" and "de bariton" reach over the photo's left and
    # right edges: the stage stands on the page's green with a margin on either side, so they
    # hide none of it. The margins end on the 8-pixel blocks of the JPEG (x 8 and x 168), so
    # they stay one flat colour.
    s = Svg(177, 201)
    scale = 160 / 177
    top = (201 - 201 * scale) / 2
    s.add('<clipPath id="scene"><rect x="8" y="%s" width="160" height="%s"/></clipPath>' % (top, 201 * scale))
    s.add('<g clip-path="url(#scene)">')
    s.push(8, top, scale)
    stage(s, 177, 201, 150, backdrop="#3f6b8f")
    # painted trees and moon on the backdrop
    s.circle(140, 40, 10, "#fff4c0")
    for x in (40, 70, 120):
        s.rect(x - 3, 90, 6, 60, "#5a3a1a", None)
        s.circle(x, 84, 16, "#2f7a3f", None)
    person(s, 58, 88, 0.56, outfit="gown", main=PINK, second=YELLOW, skin="light", hair="bun",
           hair_col="#3b2010", pose="heart", eyes="closed")
    person(s, 122, 88, 0.56, outfit="coat", main=BLUE, second=WHITE, legs="#f2f2f2",
           skin="rose", hair="wig", hair_col="#f4f4f4", pose="heart", flip=True)
    for x in range(20, 170, 22):
        s.ellipse(x, 196, 6, 3, YELLOW)
    s.pop()
    s.add("</g>")
    return s


# JPEG pictures whose colour is kept at full resolution: halved colour would blur the
# page-green margins into the picture's edge.
FULL_COLOUR = {"frmorkest6f5b.Image1.jpg"}


# (file name, format, function)
PICTURES = [
    ("frmorkest6f.Image1.gif", "gif", opera_singer),
    ("frmorkest6f.Image2.wmf", "wmf", barber),
    ("frmorkest6f2.Image1.jpg", "jpeg", children_choir),
    ("frmorkest6f2.Image2.wmf", "wmf", songbook_singer),
    ("frmorkest6f3.Image1.jpg", "jpeg", woman_before_group),
    ("frmorkest6f3.Image2.gif", "gif", singing_head),
    ("frmorkest6f4.Image1.gif", "gif", pop_singer),
    ("frmorkest6f4.Image2.wmf", "wmf", woman_in_purple),
    ("frmorkest6f5.Image1.gif", "gif", costume_singer),
    ("frmorkest6f5.Image2.wmf", "wmf", boy_in_tailcoat),
    ("frmorkest6f6.Image1.gif", "gif", white_choir),
    ("frmorkest6f6.Image2.wmf", "wmf", man_in_green),
    ("frmorkest6f7.Image1.gif", "gif", three_singers),
    ("frmorkest6f7.Image2.wmf", "wmf", gondolier),
    ("frmorkest6f5b.pic1.gif", "gif", lambda: singer_woman(1)),
    ("frmorkest6f5b.pic2.gif", "gif", lambda: singer_woman(2)),
    ("frmorkest6f5b.pic3.gif", "gif", lambda: singer_woman(3)),
    ("frmorkest6f5b.pic4.gif", "gif", lambda: singer_man(4)),
    ("frmorkest6f5b.pic5.gif", "gif", lambda: singer_man(5)),
    ("frmorkest6f5b.pic6.gif", "gif", lambda: singer_man(6)),
    ("frmorkest6f5b.Image1.jpg", "jpeg", opera_stage),
]
