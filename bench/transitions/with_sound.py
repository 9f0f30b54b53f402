#!/usr/bin/python3
"""Every screen change with the music going to a real sound server, on a busy machine.

    bench/transitions/with_sound.py [--build DIR] [--repetitions R] [--busy N]

The transition table (bench_transitions) runs while the start-up piece plays through SDL's
PulseAudio driver into a private PulseAudio server with a null sink, clocked like a sound card;
N processes (default 2: both cores of these machines) spin meanwhile. Reported:

  - the worst frame: the largest click-to-paint time of any transition (and the worst median);
  - underruns: the server's own count of the times our stream had nothing ready when the sink
    needed it, between the stream's first sound and its end;
  - the recording of the sink's monitor: 10 ms blocks of silence inside the music (an underrun
    the listener hears as a gap) and the longest.

Needs pulseaudio and pulseaudio-utils (scripts/bootstrap installs them).
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time
from array import array

HERE = os.path.dirname(os.path.abspath(__file__))
RATE = 44100
BLOCK = RATE // 100  # 10 ms


def start_display():
    read_fd, write_fd = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "800x600x24", "-nolisten", "tcp"],
                            pass_fds=[write_fd], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_fd)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_fd, 16)
        if not chunk:
            sys.exit("with_sound: Xvfb did not start")
        number += chunk
    os.close(read_fd)
    return xvfb, ":" + number.decode().strip()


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


def gaps(path):
    """Silent 10 ms blocks between the first and the last sound of the recording."""
    samples = array("h")
    with open(path, "rb") as f:
        samples.frombytes(f.read())
    loud = []
    for start in range(0, len(samples) - 2 * BLOCK + 1, 2 * BLOCK):
        loud.append(any(samples[start:start + 2 * BLOCK]))
    if True not in loud:
        return len(loud) / 100, 0, 0
    first, last = loud.index(True), len(loud) - 1 - loud[::-1].index(True)
    silent, longest, run = 0, 0, 0
    for block in loud[first:last + 1]:
        run = run + 1 if not block else 0
        silent += not block
        longest = max(longest, run)
    return (last - first + 1) / 100, silent, longest * 10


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
    log, recording = os.path.join(work, "server.log"), os.path.join(work, "monitor.raw")
    xvfb, display = start_display()
    env = dict(os.environ, DISPLAY=display, XDG_RUNTIME_DIR=runtime, SDL_AUDIODRIVER="pulseaudio")
    for name in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "PULSE_SERVER", "SDL_DISKAUDIOFILE"):
        env.pop(name, None)
    processes = [xvfb]
    try:
        processes.append(start_sound_server(env, log))
        processes.append(subprocess.Popen(["openbox"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        time.sleep(0.5)
        processes.append(subprocess.Popen(["parec", "--device=bench.monitor", "--format=s16le", "--rate=%d" % RATE,
                                           "--channels=2", recording], env=env))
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
    heard, silent, longest = gaps(recording)
    print("%d transitions, %d repetitions each, %d spinning processes, music through PulseAudio's null sink:"
          % (len(rows), args.repetitions, args.busy))
    print("  worst frame: %.1f ms (%s); worst median %.1f ms" % (worst[2], worst[0], max(r[1] for r in rows)))
    print("  underruns the server counted: %d" % underruns(log))
    print("  recording: %.1f s of music, %d silent 10 ms blocks inside it, the longest gap %d ms"
          % (heard, silent, longest))
    shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
