#!/usr/bin/env python3
"""Walk the records of placeable Windows Metafiles and check their framing.

Usage: wmfcheck.py [-v] FILE...
Checks: placeable key 0x9AC6CDD7, header checksum, sane bounding box,
standard header, every record's size within the file and no larger than the
header's largest record, total size as declared, a closing 3-word EOF record
at the very end, and only records that a simple reader draws or may skip
(state, pens, brushes, polygons, polylines, lines, ellipses, rectangles,
miter-limit escapes). With -v the record names are counted and listed.
Exit status 0 when every file passes, 1 otherwise.
"""
import struct
import sys

KEY = 0x9AC6CDD7
NAMES = {
    0x0000: "EOF", 0x001E: "SAVEDC", 0x0127: "RESTOREDC", 0x0102: "SETBKMODE",
    0x0103: "SETMAPMODE", 0x0104: "SETROP2", 0x0106: "SETPOLYFILLMODE",
    0x0107: "SETSTRETCHBLTMODE", 0x0201: "SETBKCOLOR", 0x0209: "SETTEXTCOLOR",
    0x020B: "SETWINDOWORG", 0x020C: "SETWINDOWEXT", 0x020D: "SETVIEWPORTORG",
    0x020E: "SETVIEWPORTEXT", 0x012D: "SELECTOBJECT", 0x01F0: "DELETEOBJECT",
    0x02FA: "CREATEPENINDIRECT", 0x02FC: "CREATEBRUSHINDIRECT",
    0x02FB: "CREATEFONTINDIRECT", 0x0324: "POLYGON", 0x0325: "POLYLINE",
    0x0538: "POLYPOLYGON", 0x0418: "ELLIPSE", 0x041B: "RECTANGLE",
    0x061C: "ROUNDRECT", 0x0213: "LINETO", 0x0214: "MOVETO", 0x0626: "ESCAPE",
    0x0231: "SETMAPPERFLAGS", 0x012E: "SETTEXTALIGN", 0x0a32: "EXTTEXTOUT",
    0x0416: "INTERSECTCLIPRECT", 0x0b41: "DIBSTRETCHBLT", 0x0f43: "STRETCHDIB",
    0x0234: "SELECTPALETTE", 0x0035: "REALIZEPALETTE", 0x00f7: "CREATEPALETTE",
    0x0142: "DIBCREATEPATTERNBRUSH", 0x0108: "SETTEXTCHAREXTRA", 0x0105: "SETRELABS",
    0x0211: "OFFSETVIEWPORTORG", 0x020F: "OFFSETWINDOWORG",
}
# Records a simple reader needs to draw a flat drawing.
SIMPLE = {"EOF", "SAVEDC", "RESTOREDC", "SETBKMODE", "SETMAPMODE", "SETROP2",
          "SETPOLYFILLMODE", "SETSTRETCHBLTMODE", "SETBKCOLOR", "SETTEXTCOLOR",
          "SETWINDOWORG", "SETWINDOWEXT", "SETVIEWPORTORG", "SETVIEWPORTEXT",
          "SELECTOBJECT", "DELETEOBJECT", "CREATEPENINDIRECT",
          "CREATEBRUSHINDIRECT", "POLYGON", "POLYLINE", "POLYPOLYGON",
          "ELLIPSE", "RECTANGLE", "ROUNDRECT", "LINETO", "MOVETO",
          "SETMAPPERFLAGS", "SETTEXTALIGN",
          # escapes a reader skips: SETMITERLIMIT and comments
          "ESCAPE(23)", "ESCAPE(15)"}


def check(path):
    errors = []
    try:
        with open(path, "rb") as f:
            data = f.read()
    except OSError as e:
        return [f"cannot read: {e.strerror}"], {}
    if len(data) < 22 + 18 + 6:
        return ["file too short"], {}
    key, hmf, l, t, r, b, inch, _res, csum = struct.unpack_from("<IHhhhhHIH", data, 0)
    if key != KEY:
        errors.append(f"placeable key {key:#010x}")
    words = struct.unpack_from("<10H", data, 0)
    x = 0
    for w in words:
        x ^= w
    if x != csum:
        errors.append(f"checksum {csum:#06x}, computed {x:#06x}")
    if r <= l or b <= t:
        errors.append(f"empty bounding box {l},{t},{r},{b}")
    if inch == 0:
        errors.append("zero units per inch")
    mtype, hsize, ver, fsize, nobj, maxrec, _np = struct.unpack_from("<HHHIHIH", data, 22)
    if mtype not in (1, 2) or hsize != 9 or ver not in (0x100, 0x300):
        errors.append(f"standard header type={mtype} size={hsize} version={ver:#x}")
    body = len(data) - 22
    # Inkscape counts the placeable header into this field; the make script
    # corrects it with tools/pictures/wmffix.
    if fsize * 2 != body:
        errors.append(f"declared size {fsize * 2} bytes, metafile holds {body}")
    counts = {}
    pos = 22 + 18
    seen_eof = False
    while pos + 6 <= len(data):
        size, func = struct.unpack_from("<IH", data, pos)
        if size < 3 or pos + size * 2 > len(data):
            errors.append(f"record at {pos} has bad size {size}")
            break
        if size > maxrec:
            errors.append(f"record at {pos} of {size} words exceeds max {maxrec}")
        name = NAMES.get(func, f"0x{func:04x}")
        if func == 0x0626 and size >= 4:
            name += "(%d)" % struct.unpack_from("<H", data, pos + 6)[0]
        counts[name] = counts.get(name, 0) + 1
        pos += size * 2
        if func == 0:
            if size != 3:
                errors.append(f"EOF record of {size} words")
            seen_eof = True
            break
    if not seen_eof:
        errors.append("no EOF record")
    elif pos != len(data):
        errors.append(f"{len(data) - pos} bytes after the EOF record")
    odd = sorted(n for n in counts if n not in SIMPLE)
    if odd:
        errors.append("records outside the simple set: " + ", ".join(odd))
    return errors, counts


def main(argv):
    verbose = "-v" in argv
    files = [a for a in argv if a != "-v"]
    bad = 0
    for p in files:
        errors, counts = check(p)
        if errors:
            bad += 1
            print(f"{p}: FAIL: " + "; ".join(errors))
        else:
            n = sum(counts.values())
            print(f"{p}: ok, {n} records")
        if verbose:
            for k in sorted(counts):
                print(f"    {k:22s} {counts[k]}")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
