"""Small helpers for writing flat children's-book SVG drawings.

Every shape gets the house outline (#2b2b2b) whose width is set per picture
with set_outline(), so that an outline is about 2 px at the output size
whatever the scale of the drawing.  Only solid fills and strokes are used:
the same drawings go through Inkscape's metafile export.
"""
import math

INK = "#2b2b2b"
RED, YELLOW, BLUE, GREEN, WOOD = "#e0473c", "#f6c744", "#3f7fcf", "#4caf50", "#b5793a"
DARKWOOD, LIGHTWOOD, GOLD, SILVER = "#7a4a24", "#d9a566", "#e9b533", "#c9d3dc"
WHITE, CREAM, SKIN, SCREEN = "#ffffff", "#fff6df", "#f5c9a0", "#c0ffc0"

_o = [2.0]


def set_outline(width):
    _o[0] = width


def ow(f=1.0):
    return _o[0] * f


def f(v):
    s = "%.2f" % v
    s = s.rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


def _st(fill, sw=1.0, stroke=INK, extra=""):
    if sw is None or sw == 0:
        st = 'stroke="none"'
    else:
        st = 'stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (stroke, f(ow(sw)))
    return 'fill="%s" %s%s' % (fill, st, (" " + extra) if extra else "")


def rect(x, y, w, h, fill, rx=0, sw=1.0, stroke=INK):
    r = ' rx="%s"' % f(rx) if rx else ""
    return '<rect x="%s" y="%s" width="%s" height="%s"%s %s/>' % (f(x), f(y), f(w), f(h), r, _st(fill, sw, stroke))


def circle(cx, cy, r, fill, sw=1.0, stroke=INK):
    return '<circle cx="%s" cy="%s" r="%s" %s/>' % (f(cx), f(cy), f(r), _st(fill, sw, stroke))


def ellipse(cx, cy, rx, ry, fill, sw=1.0, stroke=INK):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s/>' % (f(cx), f(cy), f(rx), f(ry), _st(fill, sw, stroke))


def path(d, fill, sw=1.0, stroke=INK):
    return '<path d="%s" %s/>' % (d, _st(fill, sw, stroke))


def poly(pts, fill, sw=1.0, stroke=INK, closed=True):
    d = "M" + " L".join("%s,%s" % (f(x), f(y)) for x, y in pts) + (" Z" if closed else "")
    return path(d, fill if closed else "none", sw, stroke)


def line(x1, y1, x2, y2, sw=1.0, stroke=INK):
    return '<path d="M%s,%s L%s,%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"/>' % (
        f(x1), f(y1), f(x2), f(y2), stroke, f(ow(sw)))


def group(items, transform=None):
    t = ' transform="%s"' % transform if transform else ""
    return "<g%s>%s</g>" % (t, "".join(items))


def note(x, y, size, fill, double=False):
    """An eighth note (or two beamed ones) whose head is centred at x,y."""
    s = size
    out = []
    if double:
        out.append(poly([(x + s * .42, y - s * 1.7), (x + s * 1.62, y - s * 2.0), (x + s * 1.62, y - s * 1.7),
                         (x + s * .42, y - s * 1.4)], fill, .8))
        out.append(rect(x + s * .3, y - s * 1.7, s * .16, s * 1.7, fill, sw=.6))
        out.append(rect(x + s * 1.5, y - s * 2.0, s * .16, s * 1.7, fill, sw=.6))
        out.append(ellipse(x + s * 1.2, y - s * .3, s * .48, s * .36, fill, .8))
    else:
        out.append(rect(x + s * .3, y - s * 1.7, s * .16, s * 1.7, fill, sw=.6))
        out.append(path("M%s,%s q%s,%s %s,%s q%s,%s %s,%s" % (
            f(x + s * .38), f(y - s * 1.7), f(s * .2), f(s * .5), f(s * .7), f(s * .7),
            f(-s * .1), f(s * .1), f(-s * .7), f(-s * .3)), fill, .7))
    out.append(ellipse(x, y, s * .48, s * .36, fill, .8))
    return "".join(out)


def place(draw, vw, vh, box, px_outline, angle=0.0, align="center"):
    """Fit a drawing of size vw x vh into box=(x, y, w, h) of the canvas.

    draw() is called after the outline width has been set so that outlines
    come out px_outline pixels wide.  align "bottom" stands it on the box's
    lower edge."""
    bx, by, bw, bh = box
    a = math.radians(angle)
    rw = vw * abs(math.cos(a)) + vh * abs(math.sin(a))
    rh = vw * abs(math.sin(a)) + vh * abs(math.cos(a))
    s = min(bw / rw, bh / rh)
    cx = bx + bw / 2
    cy = by + bh / 2 if align == "center" else by + bh - rh * s / 2
    set_outline(px_outline / s)
    body = draw()
    t = "translate(%s %s) scale(%s)" % (f(cx), f(cy), "%.5f" % s)
    if angle:
        t += " rotate(%s)" % f(angle)
    t += " translate(%s %s)" % (f(-vw / 2), f(-vh / 2))
    return group([body], t)


def svg(w, h, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s</svg>\n'
            % (w, h, w, h, body))
