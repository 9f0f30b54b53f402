"""Small SVG toolkit for the voice chapter's drawings.

Everything is flat: solid fills, dark outlines, no gradients, filters or
clip paths, so that the same drawing can become a GIF, a JPEG or a
Windows Metafile. A person is drawn in a local frame (neck at 0,0, head
above, feet near y=110) and placed with a translate/scale; outline widths
are divided by the scale so that they stay about 2 px on screen.
"""

import math

INK = "#2b2b2b"
RED, YELLOW, BLUE, GREEN, WOOD = "#e0473c", "#f6c744", "#3f7fcf", "#4caf50", "#b5793a"
SKIN = {"light": "#f7cfa8", "rose": "#f3bf9b", "tan": "#d9a06b", "brown": "#a86b3c"}
CHEEK = "#f08a7a"
MOUTH, TONGUE = "#8e1f1f", "#e86a6a"


def f(v):
    """Numbers in the SVG text with at most two decimals, no '-0'."""
    s = ("%.2f" % v).rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def shade(colour, factor):
    """The colour darkened (factor < 1) or lightened (factor > 1)."""
    c = colour.lstrip("#")
    rgb = [int(c[i:i + 2], 16) for i in (0, 2, 4)]
    if factor <= 1:
        rgb = [round(v * factor) for v in rgb]
    else:
        rgb = [round(v + (255 - v) * (factor - 1)) for v in rgb]
    return "#%02x%02x%02x" % tuple(max(0, min(255, v)) for v in rgb)


class Svg:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.parts = []
        self.sw = 2.0          # outline width in the current frame

    def add(self, text):
        self.parts.append(text)

    def text(self):
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" '
                'viewBox="0 0 %d %d">\n%s\n</svg>\n'
                % (self.w, self.h, self.w, self.h, "\n".join(self.parts)))

    # -- frames -----------------------------------------------------------
    def push(self, x, y, s=1.0, flip=False, rot=0):
        sx = -s if flip else s
        t = "translate(%s,%s)" % (f(x), f(y))
        if rot:
            t += " rotate(%s)" % f(rot)
        t += " scale(%s,%s)" % (f(sx), f(s))
        self.add('<g transform="%s">' % t)
        self._stack = getattr(self, "_stack", []) + [self.sw]
        self.sw = self.sw / s

    def pop(self):
        self.add("</g>")
        self.sw = self._stack.pop()

    # -- shapes -----------------------------------------------------------
    def _style(self, fill, line, width):
        st = 'fill="%s"' % (fill or "none")
        if line:
            st += ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (
                line, f(self.sw * width))
        return st

    def path(self, d, fill, line=INK, width=1.0):
        self.add('<path d="%s" %s/>' % (d, self._style(fill, line, width)))

    def poly(self, pts, fill, line=INK, width=1.0, closed=True):
        d = "M " + " L ".join("%s %s" % (f(x), f(y)) for x, y in pts) + (" Z" if closed else "")
        self.path(d, fill, line, width)

    def rect(self, x, y, w, h, fill, line=INK, width=1.0, r=0):
        extra = ' rx="%s"' % f(r) if r else ""
        self.add('<rect x="%s" y="%s" width="%s" height="%s"%s %s/>' % (
            f(x), f(y), f(w), f(h), extra, self._style(fill, line, width)))

    def ellipse(self, cx, cy, rx, ry, fill, line=INK, width=1.0):
        self.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s/>' % (
            f(cx), f(cy), f(rx), f(ry), self._style(fill, line, width)))

    def circle(self, cx, cy, r, fill, line=INK, width=1.0):
        self.ellipse(cx, cy, r, r, fill, line, width)

    def line(self, x1, y1, x2, y2, colour=INK, width=1.0):
        self.path("M %s %s L %s %s" % (f(x1), f(y1), f(x2), f(y2)), None, colour, width)

    def limb(self, x1, y1, x2, y2, w1, w2, fill, line=INK):
        """A tapering limb between two points as a closed, rounded shape."""
        a = math.atan2(y2 - y1, x2 - x1)
        nx, ny = -math.sin(a), math.cos(a)
        p = [(x1 + nx * w1, y1 + ny * w1), (x2 + nx * w2, y2 + ny * w2),
             (x2 - nx * w2, y2 - ny * w2), (x1 - nx * w1, y1 - ny * w1)]
        self.poly(p, fill, line)

    # -- music --------------------------------------------------------------
    def note(self, x, y, s, colour, kind=1):
        """A music note: kind 1 a quaver, 2 two beamed quavers, 0 a crotchet."""
        self.push(x, y, s)
        if kind == 2:
            self.poly([(-2, -30), (22, -36), (22, -30), (-2, -24)], INK, None)
            for dx, dy in ((0, 0), (24, -6)):
                self.rect(dx - 2, -30 + dy, 4, 30, INK, None)
                self.ellipse(dx - 7, dy, 9, 6.5, colour)
        else:
            self.rect(0.5, -32, 4, 32, INK, None)
            if kind == 1:
                self.path("M 4 -32 C 8 -24 18 -22 14 -8 C 14 -16 10 -20 4 -21 Z", INK, None)
            self.ellipse(-5, 0, 9.5, 7, colour)
        self.pop()


# ---------------------------------------------------------------------------
# people

def head(svg, skin="light", hair="short", hair_col="#6b3e1f", mouth="sing",
         eyes="closed", beard=None, hat=None, hat_col=RED):
    """A round cartoon head centred at (0,-24), radius 20."""
    s = svg
    sk = SKIN[skin]
    # hair behind the head
    if hair in ("long", "bun", "wig", "curly"):
        if hair == "long":
            s.path("M -22 -30 C -26 -4 -26 6 -17 10 L -13 -8 L 13 -8 L 17 10 C 26 6 26 -4 22 -30 Z", hair_col)
        if hair == "bun":
            s.circle(0, -47, 9, hair_col)
        if hair == "wig":
            for x, y in ((-21, -8), (21, -8), (-22, -18), (22, -18)):
                s.circle(x, y, 6.5, hair_col)
            s.path("M -6 -6 L 6 -6 L 8 4 L -8 4 Z", hair_col)
            s.rect(-5, 2, 10, 6, "#2b2b2b", None)
        if hair == "curly":
            for x, y in ((-20, -10), (20, -10), (-18, 0), (18, 0)):
                s.circle(x, y, 7, hair_col)
    # ears and face
    s.circle(-19, -22, 5, sk)
    s.circle(19, -22, 5, sk)
    s.circle(0, -24, 20, sk)
    # hair on top
    if hair == "short":
        s.path("M -21 -24 C -24 -50 24 -50 21 -24 C 17 -32 10 -34 2 -33 C -6 -35 -14 -32 -21 -24 Z", hair_col)
    elif hair == "boy":
        s.path("M -21 -22 C -24 -50 24 -50 21 -22 C 18 -30 14 -32 10 -31 C 6 -36 -4 -36 -8 -33 C -12 -35 -18 -30 -21 -22 Z", hair_col)
    elif hair in ("long", "bun"):
        s.path("M -21 -22 C -22 -48 22 -48 21 -22 C 16 -36 4 -38 -2 -36 C -10 -34 -16 -30 -21 -22 Z", hair_col)
    elif hair == "wig":
        s.path("M -21 -20 C -24 -50 24 -50 21 -20 C 18 -34 12 -34 0 -36 C -12 -34 -18 -34 -21 -20 Z", hair_col)
        for x in (-14, 0, 14):
            s.circle(x, -41, 5.5, hair_col)
    elif hair == "curly":
        for x, y in ((-14, -38), (-4, -43), (7, -42), (16, -36), (-19, -28), (20, -27)):
            s.circle(x, y, 7, hair_col)
    elif hair == "bald":
        s.path("M -20 -20 C -22 -26 -20 -30 -18 -30 L -17 -18 Z", hair_col)
        s.path("M 20 -20 C 22 -26 20 -30 18 -30 L 17 -18 Z", hair_col)
    # eyes
    if eyes == "closed":
        s.path("M -12 -27 Q -8 -31 -4 -27", None, INK, 1.1)
        s.path("M 4 -27 Q 8 -31 12 -27", None, INK, 1.1)
    else:
        s.ellipse(-8, -28, 2.6, 3.2, INK, None)
        s.ellipse(8, -28, 2.6, 3.2, INK, None)
        s.circle(-7.2, -29.2, 0.9, "#ffffff", None)
        s.circle(8.8, -29.2, 0.9, "#ffffff", None)
    # eyebrows raised: singing with feeling
    s.path("M -13 -34 Q -8 -38 -3 -35", None, INK, 0.9)
    s.path("M 3 -35 Q 8 -38 13 -34", None, INK, 0.9)
    s.circle(-13, -17, 3.6, CHEEK, None)
    s.circle(13, -17, 3.6, CHEEK, None)
    s.path("M -1 -24 Q 1 -20 -2 -18", None, shade(sk, 0.7), 0.8)
    if beard == "moustache":
        s.path("M -11 -13 C -6 -17 -2 -16 0 -14 C 2 -16 6 -17 11 -13 C 6 -13 2 -12 0 -11 C -2 -12 -6 -13 -11 -13 Z", INK)
    if beard == "full":
        s.path("M -19 -22 C -20 -2 -10 6 0 6 C 10 6 20 -2 19 -22 C 16 -12 10 -12 0 -12 C -10 -12 -16 -12 -19 -22 Z", INK)
    # mouth
    if mouth == "sing":
        s.ellipse(0, -9, 5.5, 6.5, MOUTH)
        s.ellipse(0, -5.5, 3.5, 2.2, TONGUE, None)
    elif mouth == "smile":
        s.path("M -7 -12 Q 0 -5 7 -12 Z", MOUTH)
    elif mouth == "wide":
        s.path("M -8 -13 Q 0 -12 8 -13 Q 7 -1 0 -1 Q -7 -1 -8 -13 Z", MOUTH)
        s.ellipse(0, -4, 4, 2.2, TONGUE, None)
    if beard == "goatee":
        s.path("M -4 -2 L 4 -2 L 0 6 Z", INK)
    # hats
    if hat == "tricorn":
        s.path("M -30 -42 C -20 -36 20 -36 30 -42 C 24 -54 14 -66 0 -64 C -14 -66 -24 -54 -30 -42 Z", hat_col)
        s.path("M -30 -42 C -20 -36 20 -36 30 -42", None, YELLOW, 1.3)
    elif hat == "boater":
        s.ellipse(0, -38, 30, 6, "#f1d27a")
        s.rect(-17, -54, 34, 16, "#f1d27a", INK, 1, 3)
        s.rect(-17, -44, 34, 5, hat_col, INK)
    elif hat == "jester":
        s.path("M -22 -32 C -30 -50 -40 -52 -46 -42 C -34 -50 -20 -52 0 -40 Z", hat_col)
        s.path("M 22 -32 C 30 -50 40 -52 46 -42 C 34 -50 20 -52 0 -40 Z", YELLOW)
        s.path("M -20 -32 C -14 -58 14 -58 20 -32 C 10 -38 -10 -38 -20 -32 Z", hat_col)
        s.path("M 0 -54 C 2 -60 8 -62 12 -58 L 4 -42 Z", YELLOW)
        s.circle(-46, -42, 4, YELLOW)
        s.circle(46, -42, 4, hat_col)
        s.circle(12, -58, 4, hat_col)
    elif hat == "kepi":
        s.path("M -19 -34 L -17 -54 L 17 -54 L 19 -34 Z", hat_col)
        s.path("M -20 -36 L 20 -36 L 26 -30 L -4 -30 Z", INK)
        s.rect(-18, -46, 36, 4, YELLOW, None)
    elif hat == "flower":
        for a in range(5):
            ang = a * 72 * math.pi / 180
            s.circle(-16 + 6 * math.cos(ang), -40 + 6 * math.sin(ang), 4.5, hat_col)
        s.circle(-16, -40, 3, YELLOW)
    elif hat == "cap":
        s.path("M -18 -40 C -14 -52 14 -52 18 -40 Z", hat_col)
        s.rect(-20, -42, 40, 4, shade(hat_col, 0.7), INK)
    elif hat == "feather":
        s.path("M -20 -34 C -20 -52 20 -52 20 -34 Z", hat_col)
        s.ellipse(0, -35, 27, 5, hat_col)
        s.path("M 10 -46 C 24 -70 40 -66 44 -58 C 34 -60 22 -54 12 -42 Z", RED)
    elif hat == "crown":
        s.poly([(-16, -38), (-18, -58), (-9, -47), (0, -61), (9, -47), (18, -58), (16, -38)], YELLOW)
        s.circle(0, -50, 2.5, RED, None)


def arm_pose(pose):
    """(shoulder, elbow, hand) for left and right arm in the local frame."""
    P = {
        "open":  (((-20, 6), (-40, -2), (-56, -18)), ((20, 6), (40, -2), (56, -18))),
        "up":    (((-20, 6), (-34, -12), (-40, -38)), ((20, 6), (38, 6), (54, -8))),
        "hold":  (((-20, 6), (-26, 30), (-10, 34)), ((20, 6), (26, 30), (10, 34))),
        "heart": (((-20, 6), (-28, 28), (-4, 22)), ((20, 6), (42, 0), (56, -16))),
        "mic":   (((-20, 6), (-30, 30), (-18, 44)), ((20, 6), (24, 14), (8, -4))),
        "down":  (((-20, 6), (-26, 30), (-28, 52)), ((20, 6), (26, 30), (28, 52))),
        "razor": (((-20, 6), (-36, 20), (-46, 6)), ((20, 6), (40, 14), (52, 0))),
        # both hands raised close to the body: the small portraits
        "small": (((-20, 6), (-33, 2), (-35, -17)), ((20, 6), (33, 2), (35, -17))),
    }
    return P[pose]


def person(svg, x, y, s, *, skin="light", hair="short", hair_col="#6b3e1f",
           outfit="coat", main=BLUE, second=YELLOW, legs="#3b3b5c",
           pose="open", flip=False, hat=None, hat_col=RED, beard=None,
           eyes="closed", mouth="sing", shoes=INK, collar="#ffffff",
           hand_item=None, item_col=RED, rot=0):
    """A standing singer. (x, y) is the neck; s=1 is about 155 units tall."""
    svg.push(x, y, s, flip, rot)
    sk = SKIN[skin]
    arms = arm_pose(pose)
    long_dress = outfit in ("dress", "robe", "gown")
    # legs and shoes
    if not long_dress:
        svg.limb(-9, 60, -10, 104, 7, 6, legs)
        svg.limb(9, 60, 10, 104, 7, 6, legs)
        svg.ellipse(-13, 107, 10, 5, shoes)
        svg.ellipse(13, 107, 10, 5, shoes)
    # tails of a tailcoat hang behind the legs
    if outfit == "tailcoat":
        svg.poly([(-18, 40), (-22, 86), (-8, 82), (-4, 44)], main)
        svg.poly([(18, 40), (22, 86), (8, 82), (4, 44)], main)
    # body
    if outfit == "dress":
        svg.path("M -18 2 C -22 20 -14 34 -12 44 C -30 70 -40 96 -44 108 L 44 108 C 40 96 30 70 12 44 C 14 34 22 20 18 2 Z", main)
        svg.path("M -12 44 C -30 70 -40 96 -44 108 L -20 108 C -22 90 -16 64 -6 46 Z", shade(main, 0.85), None)
        svg.path("M -13 44 C -4 48 4 48 13 44", None, INK, 1)
        svg.path("M -12 45 L 12 45 L 12 50 L -12 50 Z", second)
    elif outfit == "robe":
        svg.path("M -20 2 C -26 30 -32 80 -34 108 L 34 108 C 32 80 26 30 20 2 Z", main)
        svg.path("M -8 2 L 0 16 L 8 2 Z", second)
        svg.path("M -20 70 C -10 74 10 74 20 70", None, shade(main, 0.8), 1)
    elif outfit == "gown":
        svg.path("M -19 2 C -24 24 -30 60 -40 108 L 40 108 C 30 60 24 24 19 2 Z", main)
        svg.path("M -19 2 C -24 24 -30 60 -40 108 L -22 108 C -18 70 -14 30 -10 4 Z", shade(main, 0.85), None)
    else:
        hem = 66 if outfit in ("coat", "frock") else 60
        svg.path("M -21 2 C -24 20 -22 44 -22 %d L 22 %d C 22 44 24 20 21 2 Z" % (hem, hem), main)
        svg.path("M -21 2 C -24 20 -22 44 -22 %d L -12 %d C -12 44 -12 20 -10 4 Z" % (hem, hem), shade(main, 0.85), None)
        if outfit == "coat":
            svg.rect(-3, 6, 6, 56, second, INK, 0.8)
            for by in (14, 28, 42, 56):
                svg.circle(0, by, 2.2, YELLOW, INK, 0.6)
        elif outfit == "frock":
            svg.path("M -6 2 L 0 30 L 6 2 Z", collar)
            svg.path("M -6 2 L -10 12 L -2 14 Z", "#ffffff")
            svg.path("M 6 2 L 10 12 L 2 14 Z", "#ffffff")
            for by in (34, 44, 54):
                svg.circle(0, by, 2.2, second, INK, 0.6)
            svg.rect(-22, 46, 44, 6, second, INK, 0.8)
        elif outfit == "tailcoat":
            svg.path("M -9 2 L 0 42 L 9 2 Z", "#ffffff")
            svg.path("M -6 4 L 0 10 L 6 4 L 6 10 L 0 7 L -6 10 Z", INK, None)
            svg.path("M -9 2 L -4 44 L -14 44 Z", shade(main, 0.7), None)
            svg.path("M 9 2 L 4 44 L 14 44 Z", shade(main, 0.7), None)
        elif outfit == "stripes":
            for by in range(10, 60, 10):
                svg.rect(-22, by, 44, 5, second, None)
            svg.path("M -21 2 C -24 20 -22 44 -22 60 L 22 60 C 22 44 24 20 21 2 Z", None)
        elif outfit == "jacket":
            svg.path("M -6 2 L 0 20 L 6 2 Z", "#ffffff")
            svg.rect(-22, 44, 44, 6, second, INK, 0.8)
        elif outfit == "uniform":
            svg.rect(-3, 4, 6, 56, second, None)
            for by in (14, 26, 38):
                svg.circle(0, by, 2.2, YELLOW, INK, 0.6)
            svg.rect(-22, 44, 44, 6, "#ffffff", INK, 0.8)
            svg.poly([(-22, 4), (-10, 2), (-12, 8), (-24, 10)], YELLOW)
            svg.poly([(22, 4), (10, 2), (12, 8), (24, 10)], YELLOW)
        elif outfit == "motley":
            svg.path("M 0 2 L 21 2 C 24 20 22 44 22 60 L 0 60 Z", second)
            svg.path("M -21 2 C -24 20 -22 44 -22 60 L 22 60 C 22 44 24 20 21 2 Z", None)
            svg.poly([(-22, 56), (-15, 66), (-8, 56), (0, 66), (8, 56), (15, 66), (22, 56), (22, 60), (-22, 60)], YELLOW)
    # collar or ruff
    if outfit in ("coat", "uniform"):
        svg.path("M -10 0 L 10 0 L 6 8 L -6 8 Z", collar)
    if outfit == "motley":
        svg.path("M -16 0 L -10 8 L -4 0 L 4 8 L 10 0 L 16 8 L 16 2 L -16 2 Z", YELLOW)
    if outfit == "robe":
        svg.path("M -14 0 C -8 6 8 6 14 0 L 12 -3 L -12 -3 Z", "#ffffff")
    # the neck goes over the body, under the head
    svg.rect(-6, -8, 12, 12, sk, INK, 0.8)
    if outfit in ("dress", "gown"):
        svg.path("M -14 2 C -6 12 6 12 14 2", sk, INK, 0.8)
    # arms: sleeves in the outfit colour, hands in skin
    sleeve = main
    for (sh, el, ha), side in zip(arms, (-1, 1)):
        svg.limb(sh[0], sh[1], el[0], el[1], 7.5, 6.5, sleeve)
        svg.limb(el[0], el[1], ha[0], ha[1], 6.5, 5.5, sleeve if outfit != "dress" else sk)
        svg.circle(el[0], el[1], 6.4, sleeve, None)
        if outfit in ("frock", "coat", "tailcoat"):
            svg.circle(ha[0], ha[1], 6.5, "#ffffff")
        svg.circle(ha[0], ha[1], 5.6, sk)
    head(svg, skin, hair, hair_col, mouth, eyes, beard, hat, hat_col)
    lx, ly = arms[0][2]
    rx, ry = arms[1][2]
    if hand_item == "folder":
        svg.push(0, 34, 1)
        svg.path("M -22 -14 L 0 -10 L 22 -14 L 22 10 L 0 14 L -22 10 Z", item_col)
        svg.path("M 0 -10 L 0 14", None, INK, 0.8)
        svg.pop()
    elif hand_item == "fan":
        svg.push(lx, ly, 1)
        svg.path("M 0 0 L -16 -22 C -8 -28 8 -28 16 -22 Z", item_col)
        for a in (-12, -4, 4, 12):
            svg.line(0, 0, a, -24, INK, 0.5)
        svg.pop()
    elif hand_item == "razor":
        svg.push(*((rx, ry) if pose == "razor" else (lx, ly)), 1)
        svg.rect(-2, -4, 16, 6, "#d9d9d9", INK, 0.8)
        svg.rect(-14, -3, 13, 5, WOOD, INK, 0.8)
        svg.pop()
    elif hand_item == "rose":
        svg.push(lx, ly, 1)
        svg.line(0, 0, 0, 14, GREEN, 1.4)
        svg.circle(0, -4, 6, RED)
        svg.pop()
    elif hand_item == "scroll":
        svg.push(lx, ly, 1)
        svg.rect(-4, -12, 8, 24, "#f3e6c4", INK, 0.8)
        svg.pop()
    svg.pop()
