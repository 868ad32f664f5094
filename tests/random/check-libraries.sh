#!/bin/sh
# The game's generator gives the same draws with libstdc++ (the desktop build) and with
# libc++ (the browser build's library): the daily deal is one board everywhere.
set -e
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
g++ -std=c++20 -I"$ROOT" "$ROOT/tests/random/draws.cc" -o "$TMP/stdcxx"
clang++ -std=c++20 -stdlib=libc++ -I"$ROOT" "$ROOT/tests/random/draws.cc" -o "$TMP/cxx"
"$TMP/stdcxx" > "$TMP/stdcxx.txt"
"$TMP/cxx" > "$TMP/cxx.txt"
if ! cmp -s "$TMP/stdcxx.txt" "$TMP/cxx.txt"; then
    echo "the generator draws differently with libstdc++ and libc++:"
    diff "$TMP/stdcxx.txt" "$TMP/cxx.txt" | head -10
    exit 1
fi
echo "the same $(wc -l < "$TMP/cxx.txt") draws with libstdc++ and libc++"
