#!/usr/bin/python3
"""Start-up: process start to the splash window mapped on an X server, against an empty
Qt Widgets window measured in the same run. Usage: run.py BUILD_DIR [RUNS]"""
import os
import statistics
import subprocess
import sys
import time

build = os.path.abspath(sys.argv[1])
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 10
stage = os.path.join(build, "stage")

read_fd, write_fd = os.pipe()
xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "800x600x24"],
                        pass_fds=[write_fd], stderr=subprocess.DEVNULL)
os.close(write_fd)
display = ":" + os.read(read_fd, 16).decode().strip()
env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy")
env.pop("QT_QPA_PLATFORM", None)


def time_to_map(cmd, cwd):
    start = time.perf_counter()
    p = subprocess.Popen(cmd, cwd=cwd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    while True:
        out = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(p.pid)], env=env,
                             capture_output=True, text=True).stdout
        if out.strip():
            elapsed = time.perf_counter() - start
            break
        time.sleep(0.002)
    p.kill()
    p.wait()
    return elapsed


def rss_after(cmd, cwd, seconds):
    p = subprocess.Popen(cmd, cwd=cwd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(seconds)
    with open("/proc/%d/status" % p.pid) as f:
        rss = next(int(l.split()[1]) for l in f if l.startswith("VmRSS"))
    p.kill()
    p.wait()
    return rss / 1024


try:
    empty, ours = [], []
    for _ in range(runs):
        empty.append(time_to_map([os.path.join(build, "bench", "startup", "bench_emptywindow")], build))
        ours.append(time_to_map(["./tonivers2"], stage))
    e, o = statistics.median(empty), statistics.median(ours)
    print("empty Qt window mapped : median %.3f s (min %.3f, max %.3f)" % (e, min(empty), max(empty)))
    print("tonivers2 splash mapped: median %.3f s (min %.3f, max %.3f)" % (o, min(ours), max(ours)))
    print("ratio                  : %.2f (budget 1.5)" % (o / e))
    print("resident memory, start screen with music (after 6 s): %.1f MB (budget 80)" % rss_after(["./tonivers2"], stage, 6.0))
finally:
    xvfb.terminate()
