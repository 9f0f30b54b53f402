#!/usr/bin/env python3
"""What a school installs: the install tree and the Debian package, made and checked.

  package.py install BUILD DEST   install the build into the prefix DEST (emptied first)
  package.py deb BUILD DEST       make the .deb in DEST (emptied first), unpacked into DEST/root
  package.py metadata PREFIX      menu entry, icons, AppStream data, manual and guide as installed
  package.py copyright PREFIX SOURCE   the copyright file: machine-readable, every licence given,
                                  the usage agreement word for word the LICENSE of SOURCE
  package.py control DEST         the package's control data: Depends, Section, no scripts
  package.py lintian DEST         lintian finds no error in the package

CMAKE and CPACK in the environment name the tools of the build.
"""
import glob
import gzip
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

FAILED = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    if not condition:
        FAILED.append(what)


def run(*args, **kw):
    return subprocess.run(list(args), capture_output=True, text=True, **kw)


def fresh(folder):
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)


def the_deb(dest):
    debs = glob.glob(os.path.join(dest, "*.deb"))
    if len(debs) != 1:
        sys.exit("expected one .deb in %s, found %r" % (dest, debs))
    return debs[0]


# --- making -------------------------------------------------------------------------------
def install(build, dest):
    fresh(dest)
    done = run(os.environ.get("CMAKE", "cmake"), "--install", build, "--prefix", dest)
    print(done.stdout[-2000:] + done.stderr)
    check(done.returncode == 0, "cmake --install into %s" % dest)


def deb(build, dest):
    fresh(dest)
    # As make package packs: the members of the archive take their modes from the umask.
    done = run(os.environ.get("CPACK", "cpack"), "-G", "DEB", "--config", os.path.join(build, "CPackConfig.cmake"),
               "-B", dest, preexec_fn=lambda: os.umask(0o022))
    print(done.stdout[-2000:] + done.stderr)
    check(done.returncode == 0, "cpack makes the package")
    if done.returncode == 0:
        unpacked = run("dpkg-deb", "-x", the_deb(dest), os.path.join(dest, "root"))
        check(unpacked.returncode == 0, "dpkg-deb -x unpacks it %s" % unpacked.stderr)


# --- checking -----------------------------------------------------------------------------
def desktop_entry(path):
    entry = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            if "=" in line and not line.startswith("#"):
                key, value = line.rstrip("\n").split("=", 1)
                entry[key] = value
    return entry


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return struct.unpack(">II", head[16:24])


def metadata(prefix):
    share = os.path.join(prefix, "share")
    apps = os.path.join(share, "applications", "tonivers2.desktop")
    done = run("desktop-file-validate", apps)
    check(done.returncode == 0 and not done.stdout.strip(), "desktop-file-validate: %s" % (done.stdout.strip() or "clean"))

    entry = desktop_entry(apps)
    launcher = os.path.join(prefix, "bin", entry.get("Exec", "?"))
    check(os.access(launcher, os.X_OK), "the menu entry starts the launcher %s" % launcher)
    check("Path" not in entry, "the menu entry leaves the working directory to the launcher")

    icons = os.path.join(share, "icons", "hicolor")
    for n in (16, 22, 24, 32, 48, 64, 128, 256):
        icon = os.path.join(icons, "%dx%d" % (n, n), "apps", entry.get("Icon", "?") + ".png")
        check(os.path.isfile(icon) and png_size(icon) == (n, n), "icon %dx%d" % (n, n))
    check(os.path.isfile(os.path.join(icons, "scalable", "apps", entry.get("Icon", "?") + ".svg")), "scalable icon")

    infos = glob.glob(os.path.join(share, "metainfo", "*.metainfo.xml"))
    check(len(infos) == 1, "one AppStream file %r" % infos)
    if infos:
        done = run("appstreamcli", "validate", "--no-net", "--pedantic", infos[0])
        check(done.returncode == 0, "appstreamcli validate --no-net: %s" % (done.stdout + done.stderr).strip())
        component = ET.parse(infos[0]).getroot()
        check(component.findtext("launchable") == "tonivers2.desktop", "the AppStream data launches the menu entry")
        # The screenshot's web address is the publisher's website followed by the file's path
        # under share/, where the package carries the same picture.
        homepage = component.findtext("url[@type='homepage']")
        image = component.find("screenshots/screenshot/image")
        url = image.text if image is not None else ""
        relative = url[len(homepage) + 1:] if url.startswith(homepage + "/") else None
        picture = os.path.join(share, relative) if relative else ""
        check(os.path.isfile(picture), "the screenshot %s is in the package" % url)
        if os.path.isfile(picture):
            size = (int(image.get("width")), int(image.get("height")))
            check(png_size(picture) == size, "the screenshot is a %dx%d PNG" % size)

        # The licence names the usage agreement in the copyright file, and the help link the
        # teacher's guide, both by the same rule.
        licence = component.findtext("project_license")
        check(licence.startswith("LicenseRef-proprietary=%s/" % homepage), "the licence names the agreement: %s" % licence)
        help_url = component.findtext("url[@type='help']") or ""
        for url in (licence.split("=", 1)[1].split()[0], help_url):
            relative = url[len(homepage) + 1:] if url.startswith(homepage + "/") else "?"
            check(os.path.isfile(os.path.join(share, relative)), "%s is in the package under share/" % url)
        check(help_url.endswith("/doc/tonivers2/handleiding/index.html"), "the help link is the teacher's guide")

    manual = os.path.join(share, "man", "man1", "tonivers2.1.gz")
    with gzip.open(manual, "rt", encoding="utf-8") as f:
        page = f.read()
    check(".SH NAME" in page, "the manual is a compressed man page")
    guide = "/usr/share/doc/tonivers2/handleiding/index.html"
    check(guide in page and os.path.isfile(os.path.join(share, guide[len("/usr/share/"):])),
          "the manual points to the teacher's guide, which is installed")
    done = run("man", "--warnings", "-l", manual, env=dict(os.environ, MANWIDTH="80"))
    check(done.returncode == 0 and not done.stderr.strip(), "man renders it without warnings %s" % done.stderr.strip())


def paragraphs(text):
    """The stanzas of a Debian control-style file: one {field: value} for each."""
    stanzas = []
    for block in re.split(r"\n\s*\n", text.strip("\n")):
        fields, last = {}, None
        for line in block.splitlines():
            if line[:1] in (" ", "\t") and last:
                fields[last] += "\n" + line
            elif ":" in line:
                last, value = line.split(":", 1)
                fields[last] = value.strip()
        stanzas.append(fields)
    return stanzas


def words(text):
    return " ".join(text.split())


def copyright(prefix, source):
    path = os.path.join(prefix, "share", "doc", "tonivers2", "copyright")
    with open(path, encoding="utf-8") as f:
        stanzas = paragraphs(f.read())
    check(stanzas[0].get("Format", "").startswith("https://www.debian.org/doc/packaging-manuals/copyright-format/1.0"),
          "the copyright file is machine-readable (DEP-5)")
    files = [s for s in stanzas if "Files" in s]
    texts = {s["License"].split("\n", 1)[0]: s["License"] for s in stanzas if "License" in s and "Files" not in s}
    check(files and files[0]["Files"] == "*", "the first Files stanza covers everything")
    for stanza in files:
        check(stanza.get("Copyright"), "%s: a copyright line" % stanza["Files"])
        for name in re.split(r" and | or ", stanza.get("License", "")):
            known = name in texts or os.path.exists(os.path.join("/usr/share/common-licenses", name))
            check(known and (name not in texts or "\n" in texts[name]), "%s: the licence %s is given in full" % (stanza["Files"], name))
    covered = " ".join(s["Files"] for s in files)
    for part in ("resources/*", "content/*", "content/Geluid/*.mp3", "resources/pictures/frmorkest8d.Image1.gif"):
        check(part in covered.split(), "the copyright file covers %s" % part)

    # The agreement, unwrapped, is LICENSE word for word.
    agreement = texts.get("KORIVEL-gebruiksovereenkomst", "")
    body = "\n".join(line[1:] for line in agreement.splitlines()[1:])
    body = body.split("\n.\n", 1)[-1].replace("\n.\n", "\n")
    with open(os.path.join(source, "LICENSE"), encoding="utf-8") as f:
        licence = f.read()
    check(words(body) == words(licence) and len(licence) > 4000, "the copyright file holds LICENSE word for word")
    with open(os.path.join(source, "resources", "texts", "frmgebruik.Text2.txt"), encoding="utf-8") as f:
        check(f.read() == licence, "the publisher screen's agreement is LICENSE itself")


def control(dest):
    package = the_deb(dest)
    fields = {}
    for name in ("Package", "Section", "Depends", "Maintainer", "Installed-Size"):
        fields[name] = run("dpkg-deb", "-f", package, name).stdout.strip()
        print("%s: %s" % (name, fields[name]))
    check(fields["Section"] == "education", "section education")
    depends = [d.strip() for d in fields["Depends"].split(",")]
    check("timgm6mb-soundfont | sf2-soundfont-gm" in depends, "depends on a General MIDI SoundFont")
    check("fonts-liberation2" in depends, "depends on the font the layouts are measured with")
    libraries = ("libc6", "libqt6widgets6", "libqt6gui6", "libqt6core6", "libfluidsynth3", "libmpg123-0", "libsdl2-2.0-0")
    for library in libraries:
        check(any(d.split(" ")[0] == library for d in depends), "depends on %s, found by shlibdeps" % library)
    with tempfile.TemporaryDirectory() as folder:
        run("dpkg-deb", "--control", package, folder)
        names = sorted(os.listdir(folder))
    check(names == ["control", "md5sums"], "no maintainer scripts (%s)" % ", ".join(names))


def lintian(dest):
    done = run("lintian", "--fail-on", "error", "--display-info", "--tag-display-limit", "0", the_deb(dest))
    print(done.stdout + done.stderr)
    errors = [line for line in done.stdout.splitlines() if line.startswith("E:")]
    check(done.returncode == 0 and not errors, "lintian finds no error (%d)" % len(errors))


if __name__ == "__main__":
    command, args = sys.argv[1], sys.argv[2:]
    {"install": install, "deb": deb, "metadata": metadata, "copyright": copyright, "control": control,
     "lintian": lintian}[command](*args)
    if FAILED:
        sys.exit(1)
    print("1 passed, 0 failed")
