#!/usr/bin/env bash
# The browser test: builds the page's test build, installs Chromium and puppeteer-core
# (from Debian and npm; no browser is downloaded), plays the game by touch in it, and
# measures what the page costs.
# Exits 77 (skipped) only when emscripten cannot be installed on this machine.
set -euo pipefail
cd "$(dirname "$0")/../.."
if ! command -v emcc >/dev/null; then
    SUDO=""
    [ "$(id -u)" -ne 0 ] && SUDO="sudo"
    if ! { $SUDO apt-get update -qq && DEBIAN_FRONTEND=noninteractive \
           $SUDO apt-get install -y -qq --no-install-recommends emscripten >/dev/null; }; then
        echo "browser test skipped: emscripten cannot be installed here"
        exit 77
    fi
fi
if ! command -v chromium >/dev/null; then
    SUDO=""
    [ "$(id -u)" -ne 0 ] && SUDO="sudo"
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends \
        chromium >/dev/null
fi
./scripts/web.sh --test
# How the page's images are made (web.sh has installed pngquant, zopfli and PIL).
/usr/bin/python3 scripts/web/site_test.py
cd tests/web
[ -d node_modules/puppeteer-core ] ||
    PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --ignore-scripts >/dev/null
node play.test.mjs ../../build-web/test ../../build-web/test-site ../../build-web/browser-test
# What the page costs: the GPU process at rest and in play, the first frame on a slow line.
exec node perf.test.mjs ../../build-web/test-site
