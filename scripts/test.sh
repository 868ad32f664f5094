#!/bin/sh
# Installs what is missing, builds the game and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test. Any sanitizer report fails the run.
set -e
cd "$(dirname "$0")/.."
./scripts/deps.sh
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPAIRLINK_SANITIZE=ON \
      -DPAIRLINK_BENCH=OFF -DPAIRLINK_WERROR=ON > /dev/null
cmake --build build-test
(cd build-test && ctest --output-on-failure -j "$(nproc)" --timeout 600)
# The browser build, played by touch in Chromium (skipped only where emscripten cannot
# be installed).
status=0
./scripts/web/test.sh || status=$?
[ "$status" -eq 77 ] && status=0
exit "$status"
