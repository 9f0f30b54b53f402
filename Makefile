# Two entry points for a fresh machine: `make run` and `make test`; `make package` makes the .deb.
BUILD ?= build
STAGE := $(BUILD)/stage
# The monkey and the fuzz replays run in a build of their own with AddressSanitizer and
# UndefinedBehaviorSanitizer.
SANITIZE := $(BUILD)/sanitize

# Settings of the installation, passed to CMake only when given (on the command line or in the
# environment): make package TONIVERS_PUBLISHER_EMAIL=... TONIVERS_PUBLISHER_WEBSITE=...
SETTINGS := $(foreach v,TONIVERS_PUBLISHER_EMAIL TONIVERS_PUBLISHER_WEBSITE,$(if $($(v)),'-D$(v)=$($(v))'))

.PHONY: run test package build bootstrap clean

bootstrap:
	@scripts/bootstrap

build: bootstrap
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(SETTINGS) >/dev/null
	@cmake --build $(BUILD)

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "make run: no display. Start the program on a desktop, or give it a virtual one:" >&2; \
	  echo "  xvfb-run -s '-screen 0 1024x768x24' make run" >&2; \
	  exit 1; \
	fi
	@cd $(STAGE) && ./tonivers2

test: build
	@cmake -S . -B $(SANITIZE) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTONIVERS_SANITIZE=ON >/dev/null
	@cmake --build $(SANITIZE) --target test_monkey wordlist_replay picture_replay sound_replay
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2

# The package: what it installs is built (not the tests), then packed. Built twice from one
# commit, in any folders, it is the same file byte for byte (the archive's members take their
# modes from the umask).
package: bootstrap
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(SETTINGS) >/dev/null
	@cmake --build $(BUILD) --target package_contents
	@cd $(BUILD) && umask 022 && cpack -G DEB

clean:
	rm -rf $(BUILD)
