#!/usr/bin/env python3
"""Tests of the picture checker: each format reader on small hand-made files,
sound and damaged, the row checks (exact name, size, built-in limit), and the
rule that labels laid over pictures cover ground only, on spoiled copies of the
real pictures.

Run: python3 tools/pictures/test_check.py
"""

import importlib.machinery
import importlib.util
import os
import random
import struct
import subprocess
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))


def load(name, path):
    loader = importlib.machinery.SourceFileLoader(name, path)
    found = importlib.util.spec_from_loader(name, loader)
    module = importlib.util.module_from_spec(found)
    loader.exec_module(module)
    return module


check = load("check", os.path.join(HERE, "check"))
ico = load("ico", os.path.join(HERE, "shell", "ico.py"))

# A 1x1 GIF89a with a two-colour table.
GIF = (b"GIF89a\x01\x00\x01\x00\x80\x00\x00\x00\x00\x00\xff\xff\xff"
       b",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02D\x01\x00;")


def gif(w=1, h=1, frame=(1, 1), comment=0):
    g = bytearray(GIF)
    struct.pack_into("<HH", g, 6, w, h)
    struct.pack_into("<HH", g, 24, *frame)
    if comment:  # a comment extension of the given size, in 255-byte sub-blocks
        ext = b"!\xfe" + (b"\xff" + b"x" * 255) * (comment // 255) + b"\x00"
        g[19:19] = ext
    return bytes(g)


def jpeg(w, h, eoi=True):
    sof = b"\xff\xc0" + struct.pack(">HBHHB", 11, 8, h, w, 1) + b"\x01\x11\x00"
    return b"\xff\xd8" + b"\xff\xe0\x00\x04ab" + sof + (b"\xff\xd9" if eoi else b"")


def wmf(bbox=(0, 0, 3712, 2411), inch=1200, records=((5, 0x020C, b"\x00\x00\x00\x00"),), inkscape_size=False,
        checksum_delta=0):
    body = b""
    for size, func, params in records:
        body += struct.pack("<IH", size, func) + params
    body += struct.pack("<IH", 3, 0)
    words = (18 + len(body)) // 2 + (11 if inkscape_size else 0)
    maxrec = max([r[0] for r in records] + [3])
    meta = struct.pack("<HHHIHIH", 1, 9, 0x0300, words, 0, maxrec, 0)
    head = struct.pack("<IHhhhhHI", 0x9AC6CDD7, 0, *bbox, inch, 0)
    x = 0
    for w in struct.unpack("<10H", head):
        x ^= w
    return head + struct.pack("<H", (x + checksum_delta) & 0xFFFF) + meta + body


def icon(bits=4):
    data = bytearray(ico.build(bytes([255, 0, 0, 255]) * 32 * 32))
    struct.pack_into("<H", data, 22 + 14, bits)
    return bytes(data)


class Readers(unittest.TestCase):
    def test_sound_files_give_their_size(self):
        cases = [
            (check.gif_size, gif(), (1, 1)),
            (check.gif_size, gif(5, 3), (5, 3)),
            (check.jpeg_size, jpeg(217, 193), (217, 193)),
            (check.wmf_size, wmf(), (297, 193)),
            (check.wmf_size, wmf(bbox=(-10, -20, 1430, 700), inch=1440), (96, 48)),
            (check.ico_size, icon(), (32, 32)),
        ]
        for reader, data, size in cases:
            with self.subTest(reader=reader.__name__, size=size):
                self.assertEqual(tuple(reader(data)), size)

    def test_damaged_files_are_refused(self):
        cases = [
            ("gif without trailer", check.gif_size, gif()[:-1]),
            ("gif frame outside screen", check.gif_size, gif(1, 1, frame=(4, 4))),
            ("gif with bad block", check.gif_size, gif()[:19] + b"\x99" + gif()[19:]),
            ("png named gif", check.gif_size, b"\x89PNG\r\n\x1a\n" + bytes(30)),
            ("jpeg cut short", check.jpeg_size, jpeg(8, 8, eoi=False)),
            ("wmf checksum", check.wmf_size, wmf(checksum_delta=1)),
            ("wmf size counts placeable header", check.wmf_size, wmf(inkscape_size=True)),
            ("wmf record past end", check.wmf_size, wmf(records=((400, 0x020C, b"\x00" * 4),))),
            ("wmf zero-size record", check.wmf_size, wmf(records=((0, 0x020C, b""),))),
            ("wmf no eof record", check.wmf_size, wmf()[:-6]),
            ("wmf empty box", check.wmf_size, wmf(bbox=(0, 0, 0, 100))),
            ("ico 8-bit", check.ico_size, icon(bits=8)),
            ("ico cut short", check.ico_size, icon()[:300]),
        ]
        for name, reader, data in cases:
            with self.subTest(name):
                with self.assertRaises(check.Bad):
                    reader(data)

    def test_random_bytes_never_crash(self):
        rng = random.Random(7)
        seeds = [gif(), jpeg(4, 4), wmf(), icon()]
        for reader in (check.gif_size, check.jpeg_size, check.wmf_size, check.ico_size, check.png_size):
            for _ in range(300):
                data = bytearray(rng.choice(seeds))
                for _ in range(rng.randint(1, 6)):
                    data[rng.randrange(len(data))] = rng.randrange(256)
                data = bytes(data[:rng.randint(0, len(data))])
                try:
                    reader(data)
                except check.Bad:
                    pass
                except (struct.error, IndexError):
                    pass  # check_row reports these as damaged files too


class Rows(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.old_root = check.ROOT
        check.ROOT = self.tmp.name
        os.makedirs(os.path.join(self.tmp.name, "resources", "pictures"))
        os.makedirs(os.path.join(self.tmp.name, "content", "Beeld2"))

    def tearDown(self):
        check.ROOT = self.old_root
        self.tmp.cleanup()

    def put(self, rel, data):
        with open(os.path.join(self.tmp.name, rel), "wb") as f:
            f.write(data)

    def test_rows(self):
        self.put("resources/pictures/a.gif", gif(10, 20))
        self.put("resources/pictures/big.gif", gif(10, 20, comment=150 * 1024))
        self.put("content/Beeld2/synth.WMF", wmf())
        self.put("content/Beeld2/wide.gif", gif(600, 100))
        self.put("content/Beeld2/big.gif", gif(10, 20, comment=150 * 1024))
        cases = [
            ("resources/pictures/a.gif", "gif", "10x20", None),
            ("resources/pictures/A.gif", "gif", "10x20", "missing"),
            ("resources/pictures/a.gif", "gif", "10x21", "required 10x21"),
            ("resources/pictures/a.gif", "gif", "-", None),
            ("resources/pictures/big.gif", "gif", "10x20", "at most"),
            ("content/Beeld2/big.gif", "gif", "10x20", None),
            ("content/Beeld2/synth.WMF", "wmf", "297x193", None),
            ("content/Beeld2/synth.WMF", "wmf", "298x192", None),
            ("content/Beeld2/synth.WMF", "wmf", "300x193", "required"),
            ("content/Beeld2/synth.wmf", "wmf", "297x193", "missing"),
            ("content/Beeld2/wide.gif", "gif", "<=528x282", "exceeds"),
            ("content/Beeld2/a.gif", "jpeg", "-", "missing"),
            ("resources/pictures/a.gif", "jpeg", "-", "extension"),
        ]
        for path, fmt, size, problem in cases:
            with self.subTest(path=path, size=size):
                problems, _ = check.check_row(path, fmt, size)
                if problem is None:
                    self.assertEqual(problems, [])
                else:
                    self.assertTrue(any(problem in p for p in problems), problems)

    def test_unlisted_pictures_are_strays(self):
        self.put("content/Beeld2/extra.gif", gif())
        self.put("content/Beeld2/notes.txt", b"")
        self.assertEqual(check.strays({"content/Beeld2/other.gif"}), ["content/Beeld2/extra.gif"])


# The forms in which the screens place labels and pictures.
SCREEN_H = """
class frmDemo : public LessonPage {
    Ctl<Label> lbl90{this, "lbl90"};
    Ctl<Label> Label1{this, "Label1"};
    Ctl<Label> Label4{this, "Label4"};
    Ctl<Image> Image1{this, "Image1"};
    Ctl<Image> pic7{this, "pic7"};
    Ctl<Image> imgKat{this, "imgKat"};
    Ctl<TextBox> Text1{this, "Text1"};
};
"""
SCREEN_CPP = r"""
frmDemo::frmDemo()
    : LessonPage({
          .heading = "Een woordje uitleg",  // Label1 {1, 2, 3, 4} in a comment is no box
          .image1 = {{8040, 5160, 3495, 3015}, "frmdemo.Image1.gif"},
      })
{
}
const Row Rows[] = {
    {&F::pic7, {2280, 1560, 2895, 1815}, "\\synthesizer.WMF", &F::pic7_Click, &F::Label4, "synthesizer", {3240, 3120, 1695, 375}},
};
void frmDemo::extras()
{
    hint(Label1, QStringLiteral("Klik op het RODE getal"),
         {5280, 5160, 2295, 1935});
    number(lbl90, "90", {10080, 5040, 615, 735}, &frmDemo::lbl90_Click);
    textBox(Text1, QString(), {360, 1320, 11175, 3735}, TextBox::MultiLine);
    image(imgKat, {2640, 4800, 6375, 1000})->stretch();
}
"""


class LabelsOverPictures(unittest.TestCase):
    def test_boxes_are_read_as_the_screens_write_them(self):
        kinds = dict(check.CONTROL_RE.findall(SCREEN_H)[i][::-1] for i in range(6))
        labels, pictures = check.screen_boxes(SCREEN_CPP, kinds)
        self.assertEqual(labels, [("Label4", (3240, 3120, 1695, 375)), ("Label1", (5280, 5160, 2295, 1935)),
                                  ("lbl90", (10080, 5040, 615, 735))])
        self.assertEqual(pictures, [("Image1", (8040, 5160, 3495, 3015), "frmdemo.Image1.gif"),
                                    ("pic7", (2280, 1560, 2895, 1815), "synthesizer.WMF"),
                                    ("imgKat", (2640, 4800, 6375, 1000), None)])

    def test_a_picture_whose_file_cannot_be_told_is_reported(self):
        with tempfile.TemporaryDirectory() as root:
            os.makedirs(os.path.join(root, "src", "demo"))
            for name, text in (("frmdemo.h", SCREEN_H), ("frmdemo.cpp", SCREEN_CPP)):
                with open(os.path.join(root, "src", "demo", name), "w") as f:
                    f.write(text)
            old = check.ROOT
            check.ROOT = root
            try:
                problems = check.check_labels([("resources/pictures/frmdemo.Image1.gif", "gif", "-", "")])
            finally:
                check.ROOT = old
        # Image1's file is missing here, pic7's is no row of the manifest given, and imgKat's
        # picture is loaded at run time.
        expected = [("Label4 over pic7", "not one row"), ("Label1 over imgKat", "cannot be told"),
                    ("lbl90 over Image1", "cannot be read")]
        self.assertEqual(len(problems), len(expected), problems)
        for pair, why in expected:
            self.assertTrue(any(pair in p and why in p for p in problems), (pair, problems))


def blot_gif(data, box):
    """The GIF with a dark square drawn in box (x0, y0, x1, y1)."""
    return subprocess.run(["convert", "gif:-", "-fill", "#202020", "-draw", "rectangle %d,%d %d,%d" % box, "gif:-"],
                          input=data, check=True, capture_output=True).stdout


def blot_jpeg(data, box):
    return subprocess.run(["convert", "jpeg:-", "-fill", "#202020", "-draw", "rectangle %d,%d %d,%d" % box,
                           "-quality", "90", "jpeg:-"], input=data, check=True, capture_output=True).stdout


def blot_wmf(data, box):
    """The metafile with a red filled ellipse over box (in picture pixels) before its end."""
    left, top, right, bottom = struct.unpack_from("<hhhh", data, 6)
    w, h = check.wmf_size(data)
    slot = check.WmfShapes(data, w, h).objects.index(None)
    x0, y0, x1, y1 = (round(left + box[0] * (right - left) / w), round(top + box[1] * (bottom - top) / h),
                      round(left + box[2] * (right - left) / w), round(top + box[3] * (bottom - top) / h))
    extra = (struct.pack("<IHHIH", 7, 0x02FC, 0, 0x0000FF, 0) + struct.pack("<IHH", 4, 0x012D, slot)
             + struct.pack("<IHhhhh", 7, 0x0418, y1, x1, y0, x0))
    spoiled = bytearray(data[:-6] + extra + data[-6:])
    struct.pack_into("<I", spoiled, 22 + 6, (len(spoiled) - 22) // 2)
    return bytes(spoiled)


class SpoiledPictures(unittest.TestCase):
    """Copies of the real pictures under labels, each spoiled with a drawn spot under one label."""

    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        root = self.tmp.name
        self.old_root = check.ROOT
        os.symlink(os.path.join(self.old_root, "src"), os.path.join(root, "src"))
        for d in check.OWNED_DIRS:
            os.makedirs(os.path.join(root, d))
            for name in os.listdir(os.path.join(self.old_root, d)):
                os.symlink(os.path.join(self.old_root, d, name), os.path.join(root, d, name))
        check.ROOT = root
        self.rows, _ = check.read_manifest()

    def tearDown(self):
        check.ROOT = self.old_root
        self.tmp.cleanup()

    def spoil(self, path, how, box):
        """Puts a spoiled copy in place of the picture; returns what puts the real one back."""
        with open(os.path.join(self.old_root, path), "rb") as f:
            data = how(f.read(), box)
        copy = os.path.join(check.ROOT, path)
        os.remove(copy)
        with open(copy, "wb") as f:
            f.write(data)
        return lambda: (os.remove(copy), os.symlink(os.path.join(self.old_root, path), copy))

    def test_a_drawn_spot_under_a_label_is_found(self):
        self.assertEqual(check.check_labels(self.rows), [])
        cases = [
            # picture, spoiler, spot in picture pixels, the label over it
            ("resources/pictures/frmorkest6e5.Image1.gif", blot_gif, (150, 10, 152, 12), "frmorkest6e5.cpp: lbl90 over Image1"),
            ("resources/pictures/frmorkest6e5.Image1.gif", blot_gif, (200, 140, 201, 141), "frmorkest6e5.cpp: lbl240 over Image1"),
            ("content/Beeld2/synthesizer.WMF", blot_wmf, (110, 108, 116, 114), "frmorkest7d.cpp: Label4 over pic7"),
            ("resources/pictures/frmorkest6f5b.Image1.jpg", blot_jpeg, (169, 150, 176, 170), "frmorkest6f5b.cpp: Label7 over Image1"),
        ]
        for path, how, box, label in cases:
            with self.subTest(label):
                restore = self.spoil(path, how, box)
                problems = check.check_labels(self.rows)
                restore()
                self.assertEqual(len(problems), 1, problems)
                self.assertIn(label, problems[0])
                self.assertIn(path, problems[0])


if __name__ == "__main__":
    unittest.main()
