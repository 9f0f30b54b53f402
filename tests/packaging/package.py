#!/usr/bin/env python3
"""What a school installs: the install tree and the Debian package, made and checked.

  package.py install BUILD DEST   install the build into the prefix DEST (emptied first)
  package.py deb BUILD DEST       make the .deb in DEST (emptied first), unpacked into DEST/root
  package.py metadata PREFIX      menu entry, icons, AppStream data and manual as installed
  package.py control DEST         the package's control data: Depends, Section, no scripts
  package.py lintian DEST         lintian finds no error in the package

CMAKE and CPACK in the environment name the tools of the build.
"""
import glob
import gzip
import os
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
    done = run(os.environ.get("CPACK", "cpack"), "-G", "DEB", "--config", os.path.join(build, "CPackConfig.cmake"),
               "-B", dest)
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

    manual = os.path.join(share, "man", "man1", "tonivers2.1.gz")
    with gzip.open(manual, "rt", encoding="utf-8") as f:
        check(".SH NAME" in f.read(), "the manual is a compressed man page")
    done = run("man", "--warnings", "-l", manual, env=dict(os.environ, MANWIDTH="80"))
    check(done.returncode == 0 and not done.stderr.strip(), "man renders it without warnings %s" % done.stderr.strip())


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
    {"install": install, "deb": deb, "metadata": metadata, "control": control, "lintian": lintian}[command](*args)
    if FAILED:
        sys.exit(1)
    print("1 passed, 0 failed")
