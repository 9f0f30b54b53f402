#!/usr/bin/env python3
"""Write a 32x32, 16-colour Windows icon from raw RGBA pixels.

Every pixel takes the nearest colour of a fixed 16-colour palette; pixels that
are less than half opaque become transparent through the icon's AND mask.

Usage: ico.py IN.rgba OUT.ico     (IN.rgba: 32*32*4 bytes, rows top to bottom)
"""

import struct
import sys

SIZE = 32
PALETTE = [
    0x000000, 0x2B2B2B, 0xFFFFFF, 0xE0473C, 0xF6C744, 0x3F7FCF, 0x8FB8EA, 0xF08A3C,
    0xC8601F, 0xFFF4E6, 0xF28FB0, 0x4CAF50, 0x2F63A8, 0x9A9A9A, 0xE86D7D, 0xFFF3B8,
]
RGB = [((c >> 16) & 255, (c >> 8) & 255, c & 255) for c in PALETTE]


def nearest(r, g, b):
    return min(range(16), key=lambda i: (RGB[i][0] - r) ** 2 + (RGB[i][1] - g) ** 2 + (RGB[i][2] - b) ** 2)


def build(rgba):
    if len(rgba) != SIZE * SIZE * 4:
        raise ValueError("expected %d bytes of RGBA, got %d" % (SIZE * SIZE * 4, len(rgba)))
    xor_rows, and_rows = [], []
    for y in range(SIZE):
        idx, mask = [], 0
        for x in range(SIZE):
            r, g, b, a = rgba[(y * SIZE + x) * 4:(y * SIZE + x) * 4 + 4]
            if a < 128:
                idx.append(0)
                mask |= 1 << (SIZE - 1 - x)
            else:
                idx.append(nearest(r, g, b))
        xor_rows.append(bytes((idx[i] << 4) | idx[i + 1] for i in range(0, SIZE, 2)))
        and_rows.append(struct.pack(">I", mask))
    bitmap = b"".join(reversed(xor_rows)) + b"".join(reversed(and_rows))
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, 2 * SIZE, 1, 4, 0, len(bitmap), 0, 0, 16, 0)
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in RGB)
    image = header + palette + bitmap
    directory = struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", SIZE, SIZE, 16, 0, 1, 4, len(image), 22)
    return directory + image


def main(argv):
    if len(argv) != 3:
        sys.exit(__doc__)
    with open(argv[1], "rb") as f:
        data = build(f.read())
    with open(argv[2], "wb") as f:
        f.write(data)


if __name__ == "__main__":
    main(sys.argv)
