#!/usr/bin/env python3
"""Count the record functions found in a set of metafiles (e.g. a fuzzing corpus) and list the
records the reader handles that none of them contains.

Usage: tools/wmf/record_coverage.py FILE_OR_FOLDER...
"""

import os
import struct
import sys
from collections import Counter

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import wmfwrite  # noqa: E402

NAMES = {v: k for k, v in vars(wmfwrite).items() if k.isupper() and isinstance(v, int) and k not in ("KEY", "SRCCOPY", "PATCOPY")}
NAMES.update({0x0000: "EOF", 0x0035: "REALIZEPALETTE", 0x0231: "SETMAPPERFLAGS", 0x01F9: "CREATEPATTERNBRUSH",
              0x012C: "SELECTCLIPREGION"})


def records(data):
    if len(data) < 40 or struct.unpack_from("<I", data, 0)[0] != wmfwrite.KEY:
        return
    at = 40
    while at + 6 <= len(data):
        size, function = struct.unpack_from("<IH", data, at)
        if size < 3 or at + size * 2 > len(data):
            return
        yield function
        if function == 0:
            return
        at += size * 2


def main(paths):
    files = []
    for p in paths:
        files += [os.path.join(p, n) for n in sorted(os.listdir(p))] if os.path.isdir(p) else [p]
    seen = Counter()
    for f in files:
        with open(f, "rb") as fh:
            seen.update(set(records(fh.read())))
    print("%d files" % len(files))
    for function, n in sorted(seen.items(), key=lambda kv: -kv[1]):
        if function in NAMES:
            print("  %-22s %6d files" % (NAMES[function], n))
    others = sum(1 for f in seen if f not in NAMES)
    print("  (%d other function numbers)" % others)
    missing = sorted(name for f, name in NAMES.items() if f not in seen)
    print("not covered: " + (", ".join(missing) if missing else "none"))


if __name__ == "__main__":
    main(sys.argv[1:] or ["."])
