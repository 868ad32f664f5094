#!/bin/sh
# Installs what is missing, builds the game and starts it. Extra arguments go to the game.
set -e
cd "$(dirname "$0")/.."
./scripts/deps.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DPAIRLINK_TESTS=OFF \
      -DPAIRLINK_BENCH=OFF > /dev/null
cmake --build build-release --target pairlink
exec ./build-release/pairlink "$@"
