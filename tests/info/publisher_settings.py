"""The publisher's addresses reach the program unchanged, whatever characters they hold.

Usage: publisher_settings.py CMAKE GENERATOR CXX SOURCE_DIR

Configures and builds the small project in settings/ with the addresses below (given to CMake
as the one who packages the program gives them, on its command line) and compares what its
program prints with the addresses' bytes.
"""
import os
import subprocess
import sys
import tempfile

ADDRESSES = {
    "e-mail with a hash, a semicolon and a letter beyond ASCII":
        ("juf.noëlla#muziek;klas6@regenboog.example", "https://www.korivel.example/#contact"),
    "quotes, backslashes, dollars and a make variable":
        ('"info"\\korivel$HOME@korivel.example', "https://www.korivel.example/a;b?c=${x}&d=$(y)\\\"e\"#f"),
}


def main():
    cmake, generator, compiler, source = sys.argv[1:5]
    project = os.path.join(os.path.dirname(os.path.abspath(__file__)), "settings")
    failed = 0
    with tempfile.TemporaryDirectory() as build:
        for name, (email, website) in ADDRESSES.items():
            configure = [cmake, "-S", project, "-B", build, "-G", generator,
                         "-DCMAKE_CXX_COMPILER=" + compiler, "-DTONIVERS_SOURCE_DIR=" + source,
                         "-DTONIVERS_PUBLISHER_EMAIL=" + email, "-DTONIVERS_PUBLISHER_WEBSITE=" + website]
            steps = [configure, [cmake, "--build", build], [os.path.join(build, "show")]]
            out = None
            for step in steps:
                result = subprocess.run(step, capture_output=True)
                if result.returncode != 0:
                    sys.stdout.write(result.stdout.decode(errors="replace") + result.stderr.decode(errors="replace"))
                    break
                out = result.stdout.decode()
            else:
                got = [bytes.fromhex(line).decode("utf-8", errors="replace") for line in out.split()]
                if got == [email, website]:
                    print("ok   " + name)
                    continue
                print("     got %r\n     set %r" % (got, [email, website]))
            print("FAIL " + name)
            failed += 1
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
