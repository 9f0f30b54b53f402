"""The violin-playing cat, the carillon player and the strip of music."""
import math
from svglib import *
from drawings_a import bell

FUR, FUR2, BELLY = "#f39a3c", "#d9741c", "#fde3c0"


def violin(scale=1.0):
    """A violin along the x axis: scroll at the left, body at the right (0..120 x -22..22)."""
    o = []
    o.append(path("M50,0 C50,-20 62,-22 72,-16 C78,-12 82,-12 86,-14 C100,-22 118,-18 118,0 "
                  "C118,18 100,22 86,14 C82,12 78,12 72,16 C62,22 50,20 50,0 Z", "#b5532a"))
    o.append(path("M56,0 C56,-14 64,-16 72,-11 C78,-8 82,-8 86,-10 C98,-16 112,-13 112,0 "
                  "C112,13 98,16 86,10 C82,8 78,8 72,11 C64,16 56,14 56,0 Z", "#d0703a", .5))
    o.append(path("M76,-8 q-3,4 0,8", "none", .9))
    o.append(path("M80,8 q-3,-4 0,-8", "none", .9))
    o.append(rect(96, -7, 3, 14, "#f2d7a0", sw=.6))                           # bridge
    o.append(path("M104,-6 L116,-3 L116,3 L104,6 Z", "#2b2b2b", .5))          # tailpiece
    o.append(rect(8, -3, 70, 6, "#2b2b2b", rx=2, sw=.6))                       # fingerboard
    o.append(line(12, -1.2, 104, -1.2, .35, "#cfcfcf"))
    o.append(line(12, 1.2, 104, 1.2, .35, "#cfcfcf"))
    o.append(rect(0, -4, 12, 8, "#8a3f1e", rx=2, sw=.6))                       # pegbox
    o.append(circle(-3, 0, 5, "#8a3f1e", .7))
    o.append(path("M-3,0 m-2,0 a2,2 0 1,1 4,0", "none", .5))
    for x in (3, 8):
        o.append(rect(x, -8, 2.5, 16, "#2b2b2b", rx=1, sw=.3))
    return "".join(o)


def cat():
    """A cheerful orange cat in a top hat, standing and playing the violin."""
    o = []
    # tail
    o.append(path("M120,270 C170,262 178,214 160,196 C152,188 144,196 150,204 C162,222 150,250 116,252 Z", FUR))
    # legs and feet
    o.append(rect(66, 260, 24, 50, FUR, rx=10))
    o.append(rect(100, 260, 24, 50, FUR, rx=10))
    o.append(ellipse(76, 312, 18, 9, FUR))
    o.append(ellipse(114, 312, 18, 9, FUR))
    # body
    o.append(path("M58,170 C50,220 52,276 95,282 C138,276 140,220 132,170 Z", FUR))
    o.append(path("M74,182 C68,220 70,262 95,268 C120,262 122,220 116,182 Z", BELLY, .8))
    for y in (196, 214, 232):
        o.append(path("M58,%d q8,2 10,8" % y, "none", 1.2, FUR2))
        o.append(path("M132,%d q-8,2 -10,8" % y, "none", 1.2, FUR2))
    # bow tie
    o.append(path("M95,168 L80,160 L80,176 Z", RED, .8))
    o.append(path("M95,168 L110,160 L110,176 Z", RED, .8))
    o.append(circle(95, 168, 4, "#b8322a", .8))
    # head
    o.append(path("M52,96 L48,56 L78,78 Z", FUR))
    o.append(path("M138,96 L142,56 L112,78 Z", FUR))
    o.append(path("M54,88 L53,66 L70,80 Z", "#f7b6b6", .6))
    o.append(path("M136,88 L137,66 L120,80 Z", "#f7b6b6", .6))
    o.append(ellipse(95, 118, 50, 44, FUR))
    o.append(path("M70,92 q6,6 0,12 M120,92 q-6,6 0,12 M95,80 l0,12", "none", 1.4, FUR2))
    o.append(ellipse(95, 136, 22, 16, BELLY, .8))
    o.append(path("M72,116 q8,-8 16,0", "none", 1.6))                         # happy closed eyes
    o.append(path("M102,116 q8,-8 16,0", "none", 1.6))
    o.append(path("M90,128 L100,128 L95,134 Z", "#f08080", .8))
    o.append(path("M95,134 q-5,7 -10,2 M95,134 q5,7 10,2", "none", 1))
    for dy in (-3, 3):
        o.append(line(74, 132 + dy, 50, 128 + dy * 2.2, .7))
        o.append(line(116, 132 + dy, 140, 128 + dy * 2.2, .7))
    o.append(ellipse(70, 134, 6, 3.5, "#f7a8a8", 0))
    o.append(ellipse(120, 134, 6, 3.5, "#f7a8a8", 0))
    # top hat, slightly tilted
    hat = [rect(62, 64, 66, 8, "#33334a", rx=4),
           rect(72, 10, 46, 58, "#33334a", rx=3),
           rect(72, 50, 46, 10, RED, sw=.8),
           rect(76, 14, 6, 30, "#4c4c6a", rx=3, sw=0)]
    o.append(group(hat, "rotate(-8 95 64)"))
    # left paw (seen on the left) holds the neck; violin under the chin
    o.append(path("M64,182 C50,176 38,160 32,146", "none", 11))
    o.append(path("M64,182 C50,176 38,160 32,146", "none", 9, FUR))
    o.append(group([violin()], "translate(13.7 133.7) rotate(20) scale(.85)"))
    o.append(circle(30, 142, 7, FUR))
    # right paw with the bow across the strings
    o.append(line(160, 196, 40, 138, 1.4, "#6b3a1a"))
    o.append(line(158, 199, 42, 143, .6, "#eeeeee"))
    o.append(path("M126,178 C136,190 142,194 150,192", "none", 11))
    o.append(path("M126,178 C136,190 142,194 150,192", "none", 9, FUR))
    o.append(circle(151, 191, 7, FUR))
    o.append(note(160, 60, 12, BLUE))
    o.append(note(22, 50, 11, RED, double=True))
    o.append(note(168, 120, 9, RED))
    return "".join(o)


CAT = (198, 332, cat)


def carillon_player():
    """Seen from behind: a player at the baton console, the wires going up to the bells."""
    o = []
    o.append(rect(0, 0, 217, 193, "#f1dcb8", sw=0))
    for y in range(70, 193, 12):                                               # brick courses
        o.append(line(0, y, 217, y, .6, "#e0c49a"))
        for x in range((y // 12) % 2 * 14, 217, 28):
            o.append(line(x, y, x, y + 12, .6, "#e0c49a"))
    # bell chamber above the ceiling
    o.append(rect(0, 0, 217, 58, "#5a3b28", sw=0))
    o.append(rect(0, 10, 217, 5, WOOD, sw=.8))
    o.append(rect(0, 58, 217, 8, "#8b5a2b", sw=1))
    for x, w, h in ((20, 16, 16), (48, 20, 20), (82, 26, 26), (118, 30, 30), (156, 24, 24), (190, 18, 18)):
        o.append(bell(x, 16, w, h * .9))
    # wires from the console up through the ceiling
    for i in range(14):
        x = 60 + i * 7
        o.append(line(x, 66, x, 112, .5, "#6b6b6b"))
    # console
    o.append(rect(44, 104, 130, 64, "#8b5a2b", rx=3))
    o.append(rect(50, 110, 118, 12, "#5c3a1e", sw=.8))
    for i in range(14):                                                         # upper row of batons
        o.append(rect(55 + i * 8, 120, 4.5, 14, "#3a2a1a" if i % 7 not in (2, 6) else "#8b5a2b", rx=2, sw=.6))
    for i in range(15):                                                         # lower row of batons
        o.append(rect(52 + i * 8, 134, 5, 18, CREAM, rx=2.5, sw=.6))
    o.append(rect(40, 176, 138, 8, "#5c3a1e", sw=.8))                          # pedal board
    for i in range(12):
        o.append(rect(48 + i * 10.5, 170, 6, 10, LIGHTWOOD, rx=1.5, sw=.5))
    # the player from behind on a bench
    o.append(rect(60, 168, 100, 8, WOOD, rx=2))
    o.append(rect(68, 176, 8, 17, DARKWOOD, sw=.8))
    o.append(rect(144, 176, 8, 17, DARKWOOD, sw=.8))
    o.append(path("M86,170 C84,140 92,124 110,122 C128,124 136,140 134,170 Z", BLUE))  # back
    for d in ("M94,130 C80,130 72,136 70,140", "M126,130 C138,128 146,138 150,142"):   # arms to batons
        o.append(path(d, "none", 8))
        o.append(path(d, "none", 6, BLUE))
    o.append(circle(69, 142, 5, SKIN))
    o.append(circle(151, 144, 5, SKIN))
    o.append(circle(110, 110, 15, "#7a4a24"))                                   # head of hair
    o.append(ellipse(95, 112, 3, 5, SKIN, .7))
    o.append(ellipse(125, 112, 3, 5, SKIN, .7))
    o.append(note(18, 92, 9, BLUE))
    o.append(note(196, 100, 9, RED, double=True))
    return "".join(o)


CARILLON_PLAYER = (217, 193, carillon_player)


# the clef: public-domain drawing from the Open Clip Art Library, staff at y 36..114
CLEF = ("M 39.542 140.49C 39.5639 148.96 58.3579 147.884 58.2954 133.917C 58.3202 120.31 40.3408 44.1715 40.1401 "
        "29.6106C 39.9287 18.0538 46.2624 5.10107 51.6885 5.242C 55.9871 5.383 60.0261 15.1149 60.0039 27.2284C "
        "60.3303 66.4012 26.0231 63.8691 26.0231 90.6372C 26.0231 107.939 40.3865 112.509 47.5682 112.509C 71.888 "
        "112.346 67.8074 83.1292 52.3015 83.1292C 43.1612 82.8026 35.1634 95.2074 47.2417 105.49C 26.8392 96.5132 "
        "37.775 74.805 53.9337 74.6417C 75.4788 74.8048 79.2329 114.304 47.5682 114.467C 28.6346 114.631 20.6368 "
        "97.9821 20.8 84.9245C 20.8 59.7886 57.851 45.262 57.3614 24.0434C 57.3614 10.6594 43.4876 16.6985 43.1612 "
        "38.2436C 43.4877 51.6277 60.789 122.302 60.6258 133.238C 60.6258 155.762 31.7358 148.417 31.7358 136.992C "
        "31.899 120.67 48.7107 132.258 43.4877 132.748C 39.4071 139.93 39.542 140.49 39.542 140.49z")


def notation(w=743, h=37):
    """A strip of music in three-four time: treble clef, notes, bar lines."""
    o = []
    sp = 5.0                                  # distance between staff lines
    top = (h - 4 * sp) / 2
    lines = [top + i * sp for i in range(5)]
    for y in lines:
        o.append('<path d="M6,%s H%s" stroke="%s" stroke-width="1" fill="none"/>' % (f(y + .5), f(w - 6), INK))
    # clef scaled so that its staff (19.6 apart) fits ours
    k = sp / 20.5
    o.append('<path d="%s" fill="%s" transform="translate(%s %s) scale(%s)"/>' % (
        CLEF, INK, f(4 - 20 * k), f(lines[0] - 36 * k + .5), "%.4f" % k))
    # 3 over 4 as simple strokes
    x0 = 38
    o.append(path("M%s,%s c2,-1.5 5.5,-1 5.5,1.8 c0,1.8 -1.6,2.5 -3,2.5 c1.8,0 3.4,.8 3.4,2.7 c0,2.6 -3.6,3.4 -6,1.6"
                  % (f(x0 - .5), f(lines[0] + 1.2)), "none", 1.4))
    o.append(path("M%s,%s l-4.5,6.5 h7.5 M%s,%s v9" % (f(x0 + 3.5), f(lines[2] + .5), f(x0 + 3), f(lines[2] + 1)), "none", 1.4))
    # melody: (staff step, duration) with step 0 = bottom line E, counting up in half spaces
    melody = [(2, 1), (4, 1), (6, 1), (7, 2), (6, 1), (4, 1), (5, 1), (6, 1), (3, 3),
              (2, 1), (4, 1), (6, 1), (8, 2), (7, 1), (6, 1), (5, 1), (3, 1), (0, 3)]
    x = 62
    beat_w = (w - 80 - x) / (len(melody) and sum(d for _, d in melody))
    count = 0
    for step, dur in melody:
        y = lines[4] - step * sp / 2 + .5
        cx = x + 8
        hollow = dur >= 2
        o.append('<ellipse cx="%s" cy="%s" rx="3.4" ry="2.5" transform="rotate(-20 %s %s)" fill="%s" stroke="%s" stroke-width="1.3"/>'
                 % (f(cx), f(y), f(cx), f(y), "none" if hollow else INK, INK))
        if dur == 3:
            o.append('<circle cx="%s" cy="%s" r="1.1" fill="%s"/>' % (f(cx + 6), f(y - 1.5), INK))
        if step < 4:
            o.append('<path d="M%s,%s V%s" stroke="%s" stroke-width="1.1"/>' % (f(cx + 3.1), f(y - 1), f(y - 17), INK))
        else:
            o.append('<path d="M%s,%s V%s" stroke="%s" stroke-width="1.1"/>' % (f(cx - 3.1), f(y + 1), f(y + 17), INK))
        x += dur * beat_w
        count += dur
        if count % 3 == 0 and count < sum(d for _, d in melody):
            o.append('<path d="M%s,%s V%s" stroke="%s" stroke-width="1"/>' % (f(x - .5), f(lines[0] + .5), f(lines[4] + .5), INK))
    o.append('<path d="M%s,%s V%s" stroke="%s" stroke-width="1"/>' % (f(w - 12), f(lines[0] + .5), f(lines[4] + .5), INK))
    o.append('<path d="M%s,%s V%s" stroke="%s" stroke-width="3"/>' % (f(w - 8), f(lines[0] + .5), f(lines[4] + .5), INK))
    return "".join(o)
