#!/usr/bin/env python3
"""One commit, one package: `make package` in another folder, later, gives the same .deb.

The first package is the one this build made (package_deb); the second comes from a clone of
the same commit in a folder of another name and depth, built from nothing by `make package`
under another umask and time zone, with this build's environment otherwise (a compiler launcher
and its settings, such as ccache's base folder, change how source paths reach the debugging
data). The two must be the same, byte for byte; when they are not, diffoscope (or a list of the
differing members) says where.

Usage: reproducible.py SOURCE FIRST_DEB_FOLDER WORK
Exit status 77 (skipped) when the source tree holds changes not yet committed: there is no
commit to build again.
"""
import os
import shutil
import subprocess
import sys
import time

from package import the_deb

SKIP = 77


def explain(first, second):
    """Where two packages differ: diffoscope's summary, or the members and files that differ."""
    if shutil.which("diffoscope"):
        done = subprocess.run(["diffoscope", "--no-progress", "--max-report-size", "200000", first, second],
                              capture_output=True, text=True)
        print(done.stdout[:20000] + done.stderr[-2000:])
        return
    for deb in (first, second):
        print(subprocess.run(["dpkg-deb", "--contents", deb], capture_output=True, text=True).stdout[:4000])


def main(source, first_folder, work):
    first = the_deb(first_folder)
    dirty = subprocess.run(["git", "-C", source, "status", "--porcelain", "--untracked-files=no"],
                           capture_output=True, text=True)
    if dirty.returncode != 0:
        print("SKIP: %s is no git checkout, so there is no commit to build again" % source)
        return SKIP
    if dirty.stdout.strip():
        print("SKIP: the source tree has changes not yet committed; commit them and run again:\n" + dirty.stdout)
        return SKIP

    shutil.rmtree(work, ignore_errors=True)
    elsewhere = os.path.join(work, "another", "folder-with-a-longer-name")
    os.makedirs(os.path.dirname(elsewhere))
    subprocess.run(["git", "clone", "--quiet", "--no-hardlinks", source, elsewhere], check=True)
    env = dict(os.environ, TZ="Pacific/Kiritimati", LC_ALL="C.UTF-8")
    for name in ("SOURCE_DATE_EPOCH", "MAKEFLAGS", "MAKELEVEL", "MFLAGS"):
        env.pop(name, None)
    started = time.time()
    done = subprocess.run(["make", "package", "BUILD=other-build"], cwd=elsewhere, env=env,
                          preexec_fn=lambda: os.umask(0o002), capture_output=True, text=True)
    print(done.stdout[-3000:] + done.stderr[-3000:])
    print("make package in %s took %.0f s" % (elsewhere, time.time() - started))
    if done.returncode != 0:
        print("FAIL make package in the other folder")
        return 1
    second = the_deb(os.path.join(elsewhere, "other-build"))

    with open(first, "rb") as a, open(second, "rb") as b:
        same = a.read() == b.read()
    print(("ok   " if same else "FAIL ") + "%s and %s are the same, byte for byte" % (first, second))
    if not same:
        explain(first, second)
        return 1
    shutil.rmtree(work, ignore_errors=True)
    print("1 passed, 0 failed")
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
