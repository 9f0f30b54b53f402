#!/usr/bin/env python3
"""Faults that tools/texts/check must catch.

Each case copies the texts, the word list and the checker into a scratch tree,
spoils one file in one way and expects the checker to fail with a telling
message. Run: python3 tools/texts/test_check.py
"""

import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

HERE = Path(__file__).resolve().parent
ROOT = HERE.parent.parent
CRLF = "\r\n"


def replace_first(old, new):
    def spoil(text):
        assert old in text, old
        return text.replace(old, new, 1)
    return spoil


def lijst_lines(change):
    def spoil(data):
        lines = data.decode("cp1252").split(CRLF)
        return CRLF.join(change(lines)).encode("cp1252", errors="strict")
    return spoil


# (what, file under resources/texts or the word list, how to spoil it, expected message)
TEXT_CASES = [
    ("lone LF", "frmorkest6e.Text1.txt", replace_first(CRLF, "\n"), "lone LF"),
    ("lone CR", "frmorkest6e.Text1.txt", replace_first(CRLF, "\r"), "lone CR"),
    ("line too long", "frmorkest6e2.Text1.txt",
     replace_first(CRLF, " " + "x" * 10 + CRLF), "characters long (at most 82)"),
    ("paragraphs joined", "frminleiding.Text1.txt", replace_first(CRLF * 2, CRLF),
     "4 paragraphs, expected 5"),
    ("introduction longer than its field", "frminleiding.Text1.txt",
     lambda t: t + CRLF * 2 + "Nog een regel." + CRLF + "En nog een.", "only 17 fit"),
    ("opening changed", "frmorkest6e3.Text1.txt", replace_first("De leider", "De baas"),
     "does not open with"),
    ("final CR LF missing", "frmorkest6d.Text1.txt", lambda t: t[:-2],
     "does not end with CR LF"),
    ("a third line ends in an ellipsis", "frmorkest6d.Text1.txt",
     replace_first("." + CRLF, " \u2026" + CRLF), "3 line(s) end with"),
    ("voice page breaks inside a paragraph", "frmorkest6f3.Text1.txt",
     replace_first(". ", "." + CRLF), "a line break inside a paragraph"),
    ("ellipsis on a voice page without one", "frmorkest6f.Text1.txt",
     replace_first(".", " \u2026"), 'holds "\u2026"'),
    ("ellipsis missing on a voice page that needs one", "frmorkest6f2.Text1.txt",
     lambda t: t.replace("\u2026", "..."), 'holds no "\u2026"'),
    ("description breaks mid-sentence", "frmorkest8d.txt3.txt",
     replace_first(" orgel ", " orgel" + CRLF), "in the middle of a sentence"),
    ("character outside Windows-1252", "frmorkest6e5.Text1.txt",
     replace_first("80", "\u2669 = 80"), "not in Windows-1252: U+2669"),
    ("tab in the aims text", "frminfo2.Text1.txt", replace_first(" ", "\t"),
     "holds a tab character"),
    ("no tab in the information text", "frminfo.Text1.txt",
     lambda t: t.replace("\t", "        "), "holds no tab character"),
    ("help text far too long", "frmhelp.Text1.txt",
     replace_first(CRLF, CRLF + ("- Nog een punt." + CRLF) * 20), "expected 826"),
    ("misspelt word", "frmorkest6e4.Text1.txt", replace_first("orkest", "orkets"),
     "unknown words: orkets"),
    ("thank-you line without a credit", "frmintro.lblVerlo.txt",
     replace_first("OpenClipart", "Clipart"), "credit missing: OpenClipart"),
    ("thank-you line wrapped by hand", "frmintro.lblVerlo.txt",
     replace_first(" - ", CRLF), "holds a line break"),
]

LIJST_CASES = [
    ("empty line", lijst_lines(lambda l: l[:3] + [""] + l[3:]), "line 4 is empty"),
    ("line without a bar", lijst_lines(lambda l: [l[0].replace("|", " ")] + l[1:]),
     'line 1 has no "|"'),
    ("empty meaning", lijst_lines(lambda l: [l[0].split("|")[0] + "|"] + l[1:]),
     "line 1: empty meaning"),
    ("word twice", lijst_lines(lambda l: l + [l[0]]), "stands already on line 1"),
    ("two words swapped", lijst_lines(lambda l: [l[1], l[0]] + l[2:]),
     "line 2: 'ACCORDEON' belongs before 'ADAGIO' (alphabetical order)"),
    ("accented word out of place", lijst_lines(
        lambda l: [x for x in l if not x.startswith("HOBOÏST|")]
        + [x for x in l if x.startswith("HOBOÏST|")]), "'HOBOÏST' belongs before"),
    ("lone LF", lambda d: d.replace(b"\r\n", b"\n", 1), "lone LF"),
    ("byte undefined in Windows-1252", lambda d: d.replace(b"|", b"\x81|", 1),
     "bytes that Windows-1252 does not define"),
    ("stored as UTF-8", lambda d: d.decode("cp1252").encode("utf-8"), "unknown words"),
]


class CheckerCatchesFaults(unittest.TestCase):

    def setUp(self):
        self.scratch = Path(tempfile.mkdtemp(prefix="texts-check-"))
        shutil.copytree(ROOT / "resources" / "texts", self.scratch / "resources" / "texts")
        shutil.copytree(ROOT / "content" / "Data", self.scratch / "content" / "Data")
        tools = self.scratch / "tools" / "texts"
        tools.mkdir(parents=True)
        for name in ("check", "accepted-words.txt"):
            shutil.copy2(HERE / name, tools / name)

    def tearDown(self):
        shutil.rmtree(self.scratch)

    def run_check(self, *args):
        result = subprocess.run([sys.executable, str(self.scratch / "tools" / "texts" / "check"),
                                 *args], capture_output=True, text=True, check=False)
        return result.returncode, result.stdout

    def test_the_texts_as_delivered_pass(self):
        code, out = self.run_check()
        self.assertEqual(code, 0, out)

    def test_spoilt_texts_fail(self):
        for what, name, spoil, message in TEXT_CASES:
            with self.subTest(what):
                path = self.scratch / "resources" / "texts" / name
                original = path.read_bytes()
                path.write_bytes(spoil(original.decode("utf-8")).encode("utf-8"))
                try:
                    code, out = self.run_check("--only", name)
                finally:
                    path.write_bytes(original)
                self.assertEqual(code, 1, out)
                self.assertIn(message, out)

    def test_spoilt_word_lists_fail(self):
        path = self.scratch / "content" / "Data" / "Lijst.txt"
        original = path.read_bytes()
        for what, spoil, message in LIJST_CASES:
            with self.subTest(what):
                path.write_bytes(spoil(original))
                try:
                    code, out = self.run_check("--only", "Lijst.txt")
                finally:
                    path.write_bytes(original)
                self.assertEqual(code, 1, out)
                self.assertIn(message, out)

    def test_a_missing_text_fails_the_full_run(self):
        (self.scratch / "resources" / "texts" / "frmorkest8d.txt7.txt").unlink()
        code, out = self.run_check()
        self.assertEqual(code, 1)
        self.assertRegex(out, r"FAIL +- +resources/texts/frmorkest8d.txt7.txt\n +missing")

    def test_a_binary_file_is_reported_not_crashed_on(self):
        (self.scratch / "resources" / "texts" / "frmorkest6f4.Text1.txt").write_bytes(
            b"\xff\xfe\x00\x01garbage")
        code, out = self.run_check("--only", "frmorkest6f4.Text1.txt")
        self.assertEqual(code, 1)
        self.assertIn("cannot be read as UTF-8", out)


if __name__ == "__main__":
    unittest.main()
