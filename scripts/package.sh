#!/bin/sh
# Builds the Debian package with CPack and prints its path. By default a Release build
# in build-release (the one play.sh uses); --build-dir packages a build already
# configured (the tests reuse theirs), --out chooses where the .deb goes.
#   scripts/package.sh [--build-dir DIR] [--out DIR]
# Install it with: sudo apt install ./pairlink_*.deb
set -e
cd "$(dirname "$0")/.."
build= out=
while [ $# -gt 0 ]; do
    case "$1" in
        --build-dir) build=$2; shift 2 ;;
        --out) out=$2; shift 2 ;;
        *) echo "usage: scripts/package.sh [--build-dir DIR] [--out DIR]" >&2; exit 2 ;;
    esac
done
if [ -z "$build" ]; then
    ./scripts/deps.sh
    build=build-release
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPAIRLINK_TESTS=OFF \
          -DPAIRLINK_BENCH=OFF > /dev/null
    cmake --build "$build" --target pairlink
fi
out=${out:-$build/package}
mkdir -p "$out"
cpack --config "$build/CPackConfig.cmake" -B "$out" > "$out/cpack.log" ||
    { cat "$out/cpack.log" >&2; exit 1; }
ls "$out"/pairlink_*.deb
