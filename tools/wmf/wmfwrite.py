"""A small writer of placeable Windows Metafiles, for crafting test files.

Only what the test files need: records are given as a function number and their parameter
words (or raw bytes); the placeable header's checksum is computed unless a test wants it wrong.
"""

import struct

KEY = 0x9AC6CDD7

EOF_ = 0x0000
SAVEDC, RESTOREDC = 0x001E, 0x0127
SETBKMODE, SETMAPMODE, SETROP2, SETPOLYFILLMODE, SETSTRETCHBLTMODE = 0x0102, 0x0103, 0x0104, 0x0106, 0x0107
SETBKCOLOR, SETTEXTCOLOR, SETTEXTALIGN = 0x0201, 0x0209, 0x012E
SETWINDOWORG, SETWINDOWEXT, SETVIEWPORTORG, SETVIEWPORTEXT = 0x020B, 0x020C, 0x020D, 0x020E
OFFSETWINDOWORG, OFFSETVIEWPORTORG, SCALEWINDOWEXT, SCALEVIEWPORTEXT = 0x020F, 0x0211, 0x0410, 0x0412
SELECTOBJECT, DELETEOBJECT, SELECTPALETTE = 0x012D, 0x01F0, 0x0234
CREATEPENINDIRECT, CREATEBRUSHINDIRECT, CREATEFONTINDIRECT = 0x02FA, 0x02FC, 0x02FB
DIBCREATEPATTERNBRUSH, CREATEPALETTE, CREATEREGION = 0x0142, 0x00F7, 0x06FF
POLYGON, POLYLINE, POLYPOLYGON = 0x0324, 0x0325, 0x0538
RECTANGLE, ROUNDRECT, ELLIPSE, ARC, PIE, CHORD = 0x041B, 0x061C, 0x0418, 0x0817, 0x081A, 0x0830
LINETO, MOVETO, SETPIXEL = 0x0213, 0x0214, 0x041F
TEXTOUT, EXTTEXTOUT = 0x0521, 0x0A32
INTERSECTCLIPRECT, EXCLUDECLIPRECT, OFFSETCLIPRGN = 0x0416, 0x0415, 0x0220
PATBLT, DIBBITBLT, DIBSTRETCHBLT, STRETCHDIB = 0x061D, 0x0940, 0x0B41, 0x0F43
ESCAPE = 0x0626

SRCCOPY, PATCOPY = 0x00CC0020, 0x00F00021


def words(*values):
    """Little-endian 16-bit words; negative values are stored as two's complement."""
    return b"".join(struct.pack("<H", v & 0xFFFF) for v in values)


def colorref(r, g, b):
    return words(r | (g << 8), b)


def dword(v):
    return words(v & 0xFFFF, v >> 16)


def record(function, params=b"", size=None):
    """One record; `size` (in words) overrides the true size, to build broken files."""
    if len(params) % 2:
        params += b"\0"
    n = 3 + len(params) // 2 if size is None else size
    return struct.pack("<IH", n & 0xFFFFFFFF, function) + params


def text_bytes(s):
    b = s.encode("cp1252")
    return b + (b"\0" if len(b) % 2 else b"")


def dib(width, height, bpp, rows, palette=(), header_size=40, used=None, compression=0):
    """A BITMAPINFOHEADER bitmap; `rows` are the scanlines' bytes, bottom row first."""
    stride = (width * bpp + 31) // 32 * 4
    body = b"".join(r.ljust(stride, b"\0")[:stride] for r in rows)
    head = struct.pack("<IiiHHIIiiII", header_size, width, height, 1, bpp, compression, len(body), 2835, 2835,
                       len(palette) if used is None else used, 0)
    head = head.ljust(header_size, b"\0")[:max(header_size, 0)] if header_size >= 40 else head
    pal = b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in palette)
    return head + pal + body


def placeable(records, bbox=(0, 0, 1000, 1000), inch=1000, objects=8, checksum=None, header_words=9,
              size_words=None, eof=True, mtype=1):
    left, top, right, bottom = bbox
    head = struct.pack("<IHhhhhHI", KEY, 0, left, top, right, bottom, inch, 0)
    s = 0
    for i in range(0, 20, 2):
        s ^= struct.unpack_from("<H", head, i)[0]
    head += struct.pack("<H", s if checksum is None else checksum)
    body = b"".join(records) + (record(EOF_) if eof else b"")
    biggest = max([struct.unpack_from("<I", r, 0)[0] for r in records] + [3])
    if size_words is None:
        size_words = (18 + len(body)) // 2
    meta = struct.pack("<HHHIHIH", mtype, header_words, 0x0300, size_words & 0xFFFFFFFF, objects,
                       biggest & 0xFFFFFFFF, 0)
    return head + meta + body


# Records with their parameters in the order the file stores them.

def set_window(x, y, w, h):
    return [record(SETWINDOWORG, words(y, x)), record(SETWINDOWEXT, words(h, w))]


def pen(style, width, rgb):
    return record(CREATEPENINDIRECT, words(style, width, 0) + colorref(*rgb))


def brush(style, rgb, hatch=0):
    return record(CREATEBRUSHINDIRECT, words(style) + colorref(*rgb) + words(hatch))


def font(height, face, weight=400, escapement=0, italic=0, underline=0, strike=0):
    f = face.encode("latin-1")[:31] + b"\0"
    return record(CREATEFONTINDIRECT, words(height, 0, escapement, escapement, weight)
                  + bytes([italic, underline, strike, 0, 0, 0, 0, 0]) + f)


def select(i):
    return record(SELECTOBJECT, words(i))


def delete(i):
    return record(DELETEOBJECT, words(i))


def rect_rec(function, left, top, right, bottom):
    return record(function, words(bottom, right, top, left))


def polygon(points, function=POLYGON):
    return record(function, words(len(points), *[c for p in points for c in p]))


def polypolygon(polys):
    return record(POLYPOLYGON, words(len(polys), *[len(p) for p in polys], *[c for p in polys for q in p for c in q]))


def arc_rec(function, left, top, right, bottom, start, end):
    return record(function, words(end[1], end[0], start[1], start[0], bottom, right, top, left))


def textout(x, y, s):
    b = s.encode("cp1252")
    return record(TEXTOUT, words(len(b)) + text_bytes(s) + words(y, x))


def exttextout(x, y, s, options=0, rect=None, dx=None):
    b = s.encode("cp1252")
    params = words(y, x, len(b), options)
    if rect is not None:
        params += words(*rect)
    params += text_bytes(s)
    if dx is not None:
        params += words(*dx)
    return record(EXTTEXTOUT, params)


def stretchdib(x, y, w, h, bitmap, sw, sh, rop=SRCCOPY, sx=0, sy=0):
    return record(STRETCHDIB, dword(rop) + words(0, sh, sw, sy, sx, h, w, y, x) + bitmap)
