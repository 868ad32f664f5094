#!/usr/bin/env bash
# Builds the game for the browser and writes a static site to build-web/site/: the
# dependencies once into a cache (~/.cache/pairlink-web, or $PAIRLINK_WEB_CACHE), then
# the game with Debian's emscripten. Installs the Debian packages it needs when missing.
#
#   ./scripts/web.sh            builds the site
#   ./scripts/web.sh --serve    builds it, then serves it on http://127.0.0.1:8080
#   ./scripts/web.sh --test     a test build (the page answers driver commands) in
#                               build-web/test-site/, for the browser test
set -euo pipefail
cd "$(dirname "$0")/.."
MODE=${1:-}

PACKAGES="emscripten cmake ninja-build build-essential pkg-config dpkg-dev tcl
nlohmann-json3-dev fonts-wqy-microhei python3-fonttools python3-pil vorbis-tools zopfli
pngquant"
missing=""
for p in $PACKAGES; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
        missing="$missing $p"
done
if [ -n "$missing" ]; then
    echo "Installing:$missing"
    SUDO=""
    [ "$(id -u)" -ne 0 ] && SUDO="sudo"
    export DEBIAN_FRONTEND=noninteractive
    $SUDO apt-get update -qq
    # shellcheck disable=SC2086
    $SUDO apt-get install -y -qq --no-install-recommends $missing >/dev/null
fi

# Debian's emscripten runs its tools on Debian's node, whose modules live there.
export NODE_PATH=/usr/share/nodejs
# Debian's python, which has the fonttools and PIL packages installed above.
PY=/usr/bin/python3
CACHE=${PAIRLINK_WEB_CACHE:-$HOME/.cache/pairlink-web}
DEPS="$CACHE/deps-v4"
./scripts/web/deps.sh "$DEPS"

OUT=build-web
BUILD=$OUT/release SITE=$OUT/site HOOKS=OFF
if [ "$MODE" = "--test" ]; then BUILD=$OUT/test SITE=$OUT/test-site HOOKS=ON; fi
mkdir -p "$OUT"
# What the first screen needs goes in the game's package; the rest in a second file.
$PY scripts/web/site.py assets "$OUT/assets" "$OUT/rest"
[ -f "$OUT/font.ttf" ] && [ "$OUT/font.ttf" -nt scripts/web/site.py ] &&
    [ -z "$(find assets/xml data scenes -newer "$OUT/font.ttf" -print -quit)" ] ||
    $PY scripts/web/site.py font "$OUT/font.ttf"
# CMake keeps the libraries' folders it found: a build made on other libraries starts over.
[ ! -f "$BUILD/CMakeCache.txt" ] || grep -qx "SDL2_DIR:PATH=$DEPS/lib/cmake/SDL2" "$BUILD/CMakeCache.txt" ||
    rm -f "$BUILD/CMakeCache.txt"
emcmake cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DWEB_DEPS="$DEPS" \
    -DWEB_FONT="$PWD/$OUT/font.ttf" -DWEB_ASSETS="$PWD/$OUT/assets" \
    -DPAIRLINK_WEB_TEST_HOOKS=$HOOKS >/dev/null
cmake --build "$BUILD" --target pairlink
$PY scripts/web/site.py pack "$OUT/rest" "$BUILD/pairlink-rest.data"
$PY scripts/web/site.py site "$BUILD" "$SITE"

if [ "$MODE" = "--serve" ]; then
    echo "Serving on http://127.0.0.1:8080/ (Ctrl-C stops)"
    exec $PY -m http.server 8080 --bind 127.0.0.1 --directory "$SITE"
fi
