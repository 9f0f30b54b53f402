#!/usr/bin/env python3
"""Write the crafted metafiles of tests/wmf: pass/ (must load) and fail/ (must be refused).

Each file is named after what it tries. Run from anywhere; it writes beside the tests.
Usage: tools/wmf/make_test_files.py
"""

import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from wmfwrite import *  # noqa: E402,F401,F403

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "tests", "wmf")

RED, GREEN, BLUE, BLACK, WHITE, YELLOW = (220, 30, 30), (30, 160, 60), (40, 80, 220), (0, 0, 0), (255, 255, 255), (250, 210, 0)
ANISO = record(SETMAPMODE, words(8))


def checker(w, h, bpp):
    """A small bitmap in every depth: a 2x2-cell pattern of palette entries or colours."""
    palette = [(255, 0, 0), (0, 0, 255), (0, 160, 0), (255, 255, 0)][: 1 << min(bpp, 2)] if bpp <= 8 else []
    rows = []
    for y in range(h):
        cells = [((x * 2 // w) + 2 * (y * 2 // h)) % max(1, len(palette) or 4) for x in range(w)]
        if bpp == 1:
            bits = [c & 1 for c in cells]
            row = bytes(sum(bits[i + k] << (7 - k) for k in range(8) if i + k < w) for i in range(0, w, 8))
        elif bpp == 4:
            row = bytes((cells[i] << 4) | (cells[i + 1] if i + 1 < w else 0) for i in range(0, w, 2))
        elif bpp == 8:
            row = bytes(cells)
        else:
            colours = [(255, 0, 0), (0, 0, 255), (0, 160, 0), (255, 255, 0)]
            px = [colours[c] for c in cells]
            row = b"".join(bytes((b, g, r)) + (b"\0" if bpp == 32 else b"") for (r, g, b) in px)
        rows.append(row)
    return dib(w, h, bpp, rows, palette)


def shapes():
    r = [ANISO, *set_window(0, 0, 1000, 1000),
         pen(0, 20, BLACK), brush(0, RED), select(0), select(1),
         rect_rec(RECTANGLE, 50, 50, 450, 300),
         brush(0, GREEN), select(2), record(ROUNDRECT, words(80, 80, 300, 950, 50, 550)),
         brush(2, BLUE, 5), select(3), rect_rec(ELLIPSE, 50, 350, 450, 650),
         pen(1, 0, BLUE), select(4), arc_rec(ARC, 550, 350, 950, 650, (950, 500), (750, 350)),
         brush(0, YELLOW), select(5), arc_rec(PIE, 550, 350, 950, 650, (750, 650), (950, 500)),
         pen(0, 10, RED), select(6), arc_rec(CHORD, 50, 700, 450, 950, (50, 825), (450, 825)),
         record(SETPOLYFILLMODE, words(2)),
         polypolygon([[(550, 700), (950, 700), (950, 950), (550, 950)], [(650, 775), (650, 875), (850, 875), (850, 775)]]),
         polygon([(500, 20), (530, 80), (470, 80)]),
         polygon([(20, 990), (300, 680), (500, 990)], POLYLINE),
         record(MOVETO, words(20, 980)), record(LINETO, words(980, 20)),
         record(SETPIXEL, colorref(*RED) + words(10, 10)),
         delete(0), delete(1), delete(2), delete(3), delete(4), delete(5), delete(6)]
    return placeable(r, objects=7)


def arcs_and_ellipses():
    # Only records libwmf draws the way Windows does, so that its picture can be the reference.
    r = [ANISO, *set_window(0, 0, 1000, 1000), pen(0, 10, BLACK), brush(0, GREEN), select(0), select(1),
         rect_rec(ELLIPSE, 50, 50, 450, 350),
         pen(0, 24, RED), select(2), arc_rec(ARC, 550, 50, 950, 450, (950, 250), (550, 250)),
         brush(0, YELLOW), select(3), select(0), arc_rec(PIE, 550, 500, 950, 900, (750, 500), (950, 700)),
         brush(0, BLUE), select(4), pen(5, 0, BLACK), select(5), rect_rec(RECTANGLE, 50, 450, 450, 650),
         select(0), rect_rec(ELLIPSE, 100, 700, 400, 950),
         record(MOVETO, words(950, 50)), record(LINETO, words(950, 500))]
    return placeable(r, objects=6)


def text():
    r = [ANISO, *set_window(0, 0, 1000, 1000), record(SETBKMODE, words(1)),
         record(SETTEXTCOLOR, colorref(*BLUE)),
         font(-120, "Arial", 700), select(0),
         textout(50, 50, "Hallo"),
         record(SETTEXTALIGN, words(24)),
         exttextout(50, 400, "Noten", 0, None, [80, 70, 70, 70, 70]),
         record(SETBKMODE, words(2)), record(SETBKCOLOR, colorref(*YELLOW)),
         record(SETTEXTALIGN, words(6)), font(100, "Arial", 400, 0, 1, 1), select(1),
         exttextout(500, 600, "Piano \u00e9\u20ac en fluit", 4, (100, 600, 700, 680)),
         font(-80, "Times New Roman", 400, 900), select(2), record(SETBKMODE, words(1)),
         record(SETTEXTALIGN, words(0)),
         textout(900, 950, "Op"),
         exttextout(50, 800, "", 2, (50, 800, 300, 900))]
    return placeable(r, objects=3)


def bitmaps():
    r = [ANISO, *set_window(0, 0, 1000, 1000)]
    for i, bpp in enumerate([1, 4, 8, 24, 32]):
        r.append(stretchdib(20 + i * 190, 20, 180, 180, checker(8, 8, bpp), 8, 8))
    b = checker(4, 4, 24)
    r.append(record(DIBBITBLT, dword(SRCCOPY) + words(0, 0, 4, 4, 300, 20) + b))
    r.append(record(DIBSTRETCHBLT, dword(SRCCOPY) + words(4, 4, 0, 0, -200, 200, 500, 420) + b))
    r.append(record(DIBCREATEPATTERNBRUSH, words(5, 0) + checker(8, 8, 8)))
    r += [select(0), record(PATBLT, dword(PATCOPY) + words(200, 300, 750, 50)),
          brush(0, GREEN), select(1), record(DIBBITBLT, dword(PATCOPY) + words(0, 0, 0, 100, 200, 750, 400)),
          record(DIBSTRETCHBLT, dword(0x00FF0062) + words(0, 0, 0, 0, 0, 100, 200, 880, 400))]
    return placeable(r, objects=2)


def mapping():
    # One quadrant of a 2000-unit square each: a flipped viewport, an isotropic mapping, a clip
    # with a hole, and a scaled and offset window; then records that must be ignored.
    quadrant = lambda x, y: [record(SETVIEWPORTORG, words(y, x)), record(SETVIEWPORTEXT, words(1000, 1000))]
    sq = lambda: rect_rec(RECTANGLE, 10, 10, 90, 90)
    r = [ANISO, *set_window(0, 0, 100, 100), pen(5, 0, BLACK), select(0),
         record(SAVEDC), *quadrant(0, 0), record(SETVIEWPORTEXT, words(-1000, 1000)),
         record(SETVIEWPORTORG, words(1000, 0)),
         brush(0, BLUE), select(1), polygon([(10, 10), (90, 10), (10, 90)]), delete(1),
         record(RESTOREDC, words(0xFFFF)),
         record(SAVEDC), *quadrant(1000, 0), record(SETMAPMODE, words(7)), record(SETWINDOWEXT, words(400, 100)),
         brush(0, GREEN), select(1), sq(), delete(1), record(RESTOREDC, words(0xFFFF)),
         record(SAVEDC), *quadrant(0, 1000),
         record(INTERSECTCLIPRECT, words(90, 90, 10, 10)), record(EXCLUDECLIPRECT, words(60, 60, 40, 40)),
         brush(0, BLACK), select(1), rect_rec(RECTANGLE, 0, 0, 100, 100), delete(1), record(RESTOREDC, words(1)),
         record(SAVEDC), *quadrant(900, 1000), record(OFFSETVIEWPORTORG, words(0, 100)),
         record(SCALEWINDOWEXT, words(1, 2, 1, 2)),
         record(OFFSETWINDOWORG, words(-100, -100)),
         brush(2, RED, 4), select(1), record(SETBKCOLOR, colorref(*RED)), sq(), delete(1),
         record(RESTOREDC, words(0xFFFF)),
         record(SETWINDOWEXT, words(0, 0)), record(OFFSETCLIPRGN, words(0, 0)),
         record(SCALEVIEWPORTEXT, words(0, 1, 0, 1)),
         rect_rec(RECTANGLE, 1, 1, 2, 2)]
    return placeable(r, bbox=(0, 0, 2000, 2000), inch=1440, objects=2)


def escapes_and_unknown():
    r = [record(ESCAPE, words(15, 4, 0x4241, 0x4443)), record(0x0BAD, words(1, 2, 3)),
         record(CREATEPALETTE, words(0x300, 1, 0, 0)), record(SELECTPALETTE, words(0)),
         record(CREATEREGION, words(0, 0, 0, 0, 0, 0)), record(0x012C, words(1)),
         record(SETROP2, words(13)), record(SETSTRETCHBLTMODE, words(4)),
         record(0x0035), record(0x0231, words(0, 0)),
         record(RECTANGLE, words(1)), record(ARC, words(1, 2)), record(ROUNDRECT),
         record(EXTTEXTOUT, words(1)), select(5), delete(5), select(5)]
    return placeable(r, objects=2)


def full_object_table():
    return placeable([brush(0, RED) for _ in range(40)] + [select(15), rect_rec(RECTANGLE, 0, 0, 500, 500)], objects=3)


def endless_savedc():
    return placeable([record(SAVEDC)] * 3000 + [record(RESTOREDC, words(0xFFFF))] * 3000
                     + [record(RESTOREDC, words(1)), record(RESTOREDC, words(0x8000))])


def inkscape_size_field():
    f = bytearray(placeable([brush(0, BLUE), select(0), rect_rec(RECTANGLE, 0, 0, 500, 500)]))
    # The header's size field counts the 11 words of the placeable header as well.
    struct.pack_into("<I", f, 28, struct.unpack_from("<I", f, 28)[0] + 11)
    return bytes(f)


PASS = {
    "shapes.wmf": shapes,
    "arcs-and-ellipses.wmf": arcs_and_ellipses,
    "text.wmf": text,
    "bitmaps.wmf": bitmaps,
    "mapping.wmf": mapping,
    "escapes-and-unknown-records.wmf": escapes_and_unknown,
    "more-objects-than-the-table-holds.wmf": full_object_table,
    "endless-savedc-and-restoredc.wmf": endless_savedc,
    "inkscape-size-field.wmf": inkscape_size_field,
    "many-excluded-clip-rectangles.wmf": lambda: placeable([record(EXCLUDECLIPRECT, words(i % 1000 + 3, i % 997 + 3, i % 1000, i % 997))
                                                            for i in range(3000)] + [rect_rec(RECTANGLE, 0, 0, 1000, 1000)]),
    "missing-eof-record.wmf": lambda: placeable([brush(0, RED), select(0), rect_rec(RECTANGLE, 0, 0, 9, 9)], eof=False),
    "trailing-padding.wmf": lambda: placeable([rect_rec(RECTANGLE, 0, 0, 9, 9)]) + b"\0\0\0\0",
    "zero-window-extent-ignored.wmf": lambda: placeable([record(SETWINDOWEXT, words(0, 100)), rect_rec(ELLIPSE, 0, 0, 900, 900)]),
    "negative-frame.wmf": lambda: placeable([rect_rec(ELLIPSE, 0, 0, 900, 900)], bbox=(1000, 1000, 0, 0)),
    "zero-size-ellipse.wmf": lambda: placeable([rect_rec(ELLIPSE, 5, 5, 5, 5), arc_rec(PIE, 5, 5, 5, 9, (0, 0), (0, 0))]),
    "selects-deleted-object.wmf": lambda: placeable([brush(0, RED), delete(0), select(0), rect_rec(RECTANGLE, 0, 0, 9, 9)]),
    "run-length-bitmap-skipped.wmf": lambda: placeable([stretchdib(0, 0, 100, 100, dib(2, 2, 8, [b"\0\0"] * 2, [(0, 0, 0)], compression=1), 2, 2)]),
    "huge-coordinates.wmf": lambda: placeable([record(SETWINDOWEXT, words(1, 1)), pen(2, 0, BLACK), select(0),
                                               record(MOVETO, words(-32768, -32768)), record(LINETO, words(32767, 32767)),
                                               font(-32768, "Arial"), select(1), textout(0, 0, "Wijd"),
                                               arc_rec(ARC, -32768, -32768, 32767, 32767, (0, 0), (1, 1))]),
}


def bad_header(**kw):
    return placeable([rect_rec(RECTANGLE, 0, 0, 9, 9)], **kw)


def with_record(raw, objects=8):
    return placeable([raw], objects=objects)


BIG_DIB = dib(1000, 1000, 24, [b""], [])[:40]  # header only: claims 3 MB of pixels

FAIL = {
    "not-placeable.wmf": lambda: bad_header()[22:],
    "truncated-header.wmf": lambda: bad_header()[:30],
    "bad-checksum.wmf": lambda: bad_header(checksum=0x1234),
    "zero-width-frame.wmf": lambda: bad_header(bbox=(10, 0, 10, 100)),
    "zero-height-frame.wmf": lambda: bad_header(bbox=(0, 10, 100, 10)),
    "zero-units-per-inch.wmf": lambda: bad_header(inch=0),
    "absurd-natural-size.wmf": lambda: bad_header(bbox=(-32768, -32768, 32767, 32767), inch=1),
    "bad-metafile-header-size.wmf": lambda: bad_header(header_words=10),
    "bad-metafile-type.wmf": lambda: bad_header(mtype=7),
    "zero-size-record.wmf": lambda: with_record(record(RECTANGLE, words(9, 9, 0, 0), size=0)),
    "two-word-record.wmf": lambda: with_record(record(RECTANGLE, words(9, 9, 0, 0), size=2)),
    "record-longer-than-file.wmf": lambda: with_record(record(RECTANGLE, words(9, 9, 0, 0), size=500)),
    "record-size-wraps-around.wmf": lambda: with_record(record(RECTANGLE, words(9, 9, 0, 0), size=0xFFFFFFFF)),
    "huge-point-count.wmf": lambda: with_record(record(POLYGON, words(65535, 0, 0, 10, 10))),
    "polyline-count-beyond-record.wmf": lambda: with_record(record(POLYLINE, words(3, 0, 0, 10, 10))),
    "huge-polygon-count.wmf": lambda: with_record(record(POLYPOLYGON, words(65535, 3))),
    "polypolygon-counts-beyond-record.wmf": lambda: with_record(record(POLYPOLYGON, words(2, 3, 65535, 0, 0, 1, 1, 2, 2))),
    "object-index-out-of-range.wmf": lambda: with_record(select(40000)),
    "delete-object-out-of-range.wmf": lambda: with_record(delete(0xFFFF)),
    "palette-index-out-of-range.wmf": lambda: with_record(record(SELECTPALETTE, words(5000))),
    "bitmap-larger-than-record.wmf": lambda: with_record(stretchdib(0, 0, 10, 10, BIG_DIB, 1000, 1000)),
    "bitmap-too-many-pixels.wmf": lambda: with_record(stretchdib(0, 0, 10, 10, dib(100000, 100000, 1, [b""])[:40], 10, 10)),
    "bitmap-negative-width.wmf": lambda: with_record(stretchdib(0, 0, 10, 10, dib(-8, 8, 24, [b""] * 8), 8, 8)),
    "bitmap-zero-height.wmf": lambda: with_record(stretchdib(0, 0, 10, 10, dib(8, 0, 24, []), 8, 8)),
    "bitmap-palette-larger-than-depth.wmf": lambda: with_record(stretchdib(0, 0, 10, 10, dib(2, 2, 8, [b"\0\0"] * 2, [], used=1000000), 2, 2)),
    "bitmap-header-size-beyond-record.wmf": lambda: with_record(stretchdib(0, 0, 10, 10, dib(2, 2, 24, [b""] * 2, [], header_size=0x7FFFFFF0)[:40], 2, 2)),
    "bitmap-truncated-header.wmf": lambda: with_record(stretchdib(0, 0, 10, 10, b"\x28\0\0\0\x02\0", 2, 2)),
    "bitmap-24-bit-palette-beyond-record.wmf": lambda: with_record(stretchdib(0, 0, 10, 10, dib(2, 2, 24, [b""] * 2, [], used=0x40000000), 2, 2)),
    "dib-bitblt-larger-than-record.wmf": lambda: with_record(record(DIBBITBLT, dword(SRCCOPY) + words(0, 0, 10, 10, 0, 0, 0) + BIG_DIB)),
    "dib-stretchblt-larger-than-record.wmf": lambda: with_record(record(DIBSTRETCHBLT, dword(SRCCOPY) + words(10, 10, 0, 0, 10, 10, 0, 0, 0) + BIG_DIB)),
    "pattern-brush-larger-than-record.wmf": lambda: with_record(record(DIBCREATEPATTERNBRUSH, words(5, 0) + BIG_DIB)),
    "textout-longer-than-record.wmf": lambda: with_record(record(TEXTOUT, words(60000) + b"abcd" + words(0, 0))),
    "exttextout-longer-than-record.wmf": lambda: with_record(record(EXTTEXTOUT, words(0, 0, 60000, 0) + b"abcd")),
    "exttextout-clip-rect-missing.wmf": lambda: with_record(record(EXTTEXTOUT, words(0, 0, 0, 4))),
}


def main():
    for folder, table in (("pass", PASS), ("fail", FAIL)):
        os.makedirs(os.path.join(OUT, folder), exist_ok=True)
        for name, make in table.items():
            with open(os.path.join(OUT, folder, name), "wb") as f:
                f.write(make())
    print("wrote %d files to pass/ and %d to fail/" % (len(PASS), len(FAIL)))


if __name__ == "__main__":
    main()
