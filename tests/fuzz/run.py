#!/usr/bin/env python3
"""Runs one libFuzzer target for a while, its corpus seeded from our own files.

    tests/fuzz/run.py BUILD TARGET MINUTES

BUILD is a build folder configured with clang and -DTONIVERS_FUZZ=ON; TARGET is wordlist,
picture, sound or wmf. The corpus grows in BUILD/fuzz/TARGET/corpus from run to run; a finding
is written beside it (crash-*, leak-*, timeout-*, oom-*) and must end as a regression file under
tests/fuzz/regressions/TARGET once it is fixed. Prints the executions, the coverage and the
findings.
"""
import glob
import os
import re
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SEEDS = {
    "wordlist": ["content/Data"],
    "picture": ["content/Beeld", "content/Beeld2", "content/Beeld3", "resources/pictures", "tests/wmf"],
    "sound": ["content/Geluid", "content/Geluid2", "tests/sound/fixtures"],
    "wmf": ["content/Beeld2", "resources/pictures", "tests/wmf"],
}
PROGRAMS = {"wmf": "tests/wmf/wmf_fuzz"}
MAX_LEN = {"wordlist": 65536, "picture": 65536, "sound": 65536, "wmf": 65536}


def main():
    build, target, minutes = os.path.abspath(sys.argv[1]), sys.argv[2], float(sys.argv[3])
    program = os.path.join(build, PROGRAMS.get(target, "tests/fuzz/%s_fuzz" % target))
    work = os.path.join(build, "fuzz", target)
    corpus = os.path.join(work, "corpus")
    os.makedirs(corpus, exist_ok=True)
    regressions = os.path.join(ROOT, "tests/fuzz/regressions", target)
    seeds = [os.path.join(ROOT, s) for s in SEEDS[target]] + ([regressions] if os.path.isdir(regressions) else [])
    log = os.path.join(work, "fuzz.log")
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen",
               ASAN_OPTIONS="detect_leaks=1:allocator_may_return_null=1",
               UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1",
               LSAN_OPTIONS="suppressions=" + os.path.join(ROOT, "tests/fuzz/lsan.supp"))
    args = [program, corpus] + seeds + [
        "-max_total_time=%d" % int(minutes * 60), "-max_len=%d" % MAX_LEN[target], "-timeout=20",
        "-rss_limit_mb=2560", "-print_final_stats=1", "-artifact_prefix=" + work + "/"]
    began = time.time()
    with open(log, "w") as out:
        status = subprocess.call(args, stdout=out, stderr=subprocess.STDOUT, env=env)
    minutes = (time.time() - began) / 60
    text = open(log, errors="replace").read()
    coverage = re.findall(r"cov: (\d+) ft: (\d+)", text)
    executed = re.search(r"stat::number_of_executed_units: (\d+)", text)
    findings = sorted(glob.glob(os.path.join(work, "*-*")))
    findings = [f for f in findings if re.match(r"(crash|leak|timeout|oom|slow-unit)-", os.path.basename(f))]
    print("%s: %s executions in %.0f min, cov %s ft %s, corpus %d files, status %d, findings %d" % (
        target, executed.group(1) if executed else "?", minutes, coverage[-1][0] if coverage else "?",
        coverage[-1][1] if coverage else "?", len(os.listdir(corpus)), status, len(findings)))
    for f in findings:
        print("  " + f)
    sanitizer = re.findall(r"(ERROR: AddressSanitizer[^\n]*|runtime error[^\n]*|ERROR: libFuzzer[^\n]*)", text)
    for line in sorted(set(sanitizer))[:20]:
        print("  " + line)
    return 0 if not findings else 1


if __name__ == "__main__":
    sys.exit(main())
