#!/usr/bin/python3
"""Every screen change with the music going to a real sound server, on a busy machine.

    bench/transitions/with_sound.py [--build DIR] [--repetitions R] [--busy N]

The transition table (bench_transitions) runs while the start-up piece plays through SDL's
PulseAudio driver into a private PulseAudio server with a null sink, clocked like a sound card;
N processes (default 2: both cores of these machines) spin meanwhile. Reported:

  - the worst frame: the largest click-to-paint time of any transition (and the worst median);
  - underruns: the server's own count of the times our stream had nothing ready when the sink
    needed it (a gap the listener hears), between the stream's first sound and its end. The
    recording alone cannot tell them: the table passes through listening screens, which
    silence the music on purpose.

Needs pulseaudio and pulseaudio-utils (scripts/bootstrap installs them).
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "e2e"))
from desktop import start_display  # noqa: E402

RATE = 44100


def start_sound_server(env, log):
    server = subprocess.Popen(["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--log-level=debug",
                               "--log-target=file:" + log, "-L", "module-null-sink sink_name=bench rate=%d" % RATE,
                               "-L", "module-native-protocol-unix"],
                              env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    deadline = time.time() + 10
    while time.time() < deadline:
        if subprocess.run(["pactl", "info"], env=env, capture_output=True).returncode == 0:
            return server
        time.sleep(0.1)
    server.kill()
    sys.exit("with_sound: PulseAudio did not start")


def underruns(log):
    """Underruns of our stream the server logged and saw end: the stream ran dry and later went
    on. The server also says "end of underrun" once as the stream first starts, and "underrun"
    once as a stream that is closed runs dry; neither counts."""
    count, dry = 0, False
    with open(log, errors="replace") as f:
        for line in f:
            if "nderrun" in line and "'Audio Stream'" in line:
                dry = True
            elif "end of underrun" in line and dry:
                count, dry = count + 1, False
    return count


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=os.path.join(HERE, "..", "..", "build"))
    parser.add_argument("--repetitions", type=int, default=20)
    parser.add_argument("--busy", type=int, default=2)
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    work = tempfile.mkdtemp(prefix="tonivers-bench-")
    runtime = os.path.join(work, "runtime")
    os.mkdir(runtime, 0o700)
    log = os.path.join(work, "server.log")
    xvfb, display = start_display("800x600")
    env = dict(os.environ, DISPLAY=display, XDG_RUNTIME_DIR=runtime, SDL_AUDIODRIVER="pulseaudio")
    for name in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "PULSE_SERVER", "SDL_DISKAUDIOFILE"):
        env.pop(name, None)
    processes = [xvfb]
    try:
        processes.append(start_sound_server(env, log))
        processes.append(subprocess.Popen(["openbox"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        time.sleep(0.5)
        spinners = [subprocess.Popen([sys.executable, "-c", "while True: pass"]) for _ in range(args.busy)]
        processes += spinners
        out = subprocess.run([os.path.join(build, "bench", "transitions", "bench_transitions"), str(args.repetitions)],
                             cwd=os.path.join(build, "stage"), env=env, capture_output=True, text=True)
    finally:
        for p in reversed(processes):
            p.terminate()
            p.wait()
    rows = []
    for line in out.stdout.splitlines():
        parts = line.split()
        if len(parts) == 8 and parts[1] == ">":
            rows.append((parts[0] + " > " + parts[2], float(parts[3]), float(parts[4])))
    if out.returncode != 0 or not rows:
        sys.exit("with_sound: bench_transitions failed: " + out.stderr.strip()[-400:])
    worst = max(rows, key=lambda r: r[2])
    print("%d transitions, %d repetitions each, %d spinning processes, music through PulseAudio's null sink:"
          % (len(rows), args.repetitions, args.busy))
    print("  worst frame: %.1f ms (%s); worst median %.1f ms" % (worst[2], worst[0], max(r[1] for r in rows)))
    print("  underruns the server counted: %d" % underruns(log))
    shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
