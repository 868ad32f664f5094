#!/bin/sh
# Builds every libFuzzer target into $OUT (default build-fuzz/ at the repo root) with clang,
# through the small CMake project beside this script (ninja, parallel, object files kept:
# a second build recompiles what changed and relinks), and gives each its seed corpus.
set -e
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
OUT=${OUT:-$ROOT/build-fuzz}
mkdir -p "$OUT"
if [ ! -f "$OUT/cmake/build.ninja" ]; then
    CC=${CC:-clang} CXX=${CXX:-clang++} cmake -S "$ROOT/tools/fuzz" -B "$OUT/cmake" -G Ninja \
        -DCMAKE_BUILD_TYPE= > "$OUT/configure.log"
fi
cmake --build "$OUT/cmake" -- -j"$(nproc)" > "$OUT/build.log" || { tail -40 "$OUT/build.log"; exit 1; }
# The readers share one corpus of XML and tab-separated text; the others have their own.
for t in xml_parser csv_reader levels localization_text; do
    mkdir -p "$OUT/corpus_$t"
    cp "$ROOT"/tools/fuzz/seeds/*.* "$ROOT/assets/xml/levels.xml" "$ROOT/assets/xml/localisation.txt" \
        "$OUT/corpus_$t/"
done
for t in stored_game store_file more_games_reply icon driver submission; do
    mkdir -p "$OUT/corpus_$t"
    cp "$ROOT/tools/fuzz/seeds/$t"/* "$OUT/corpus_$t/"
done
for f in "$OUT"/cmake/fuzz_*; do
    [ -x "$f" ] && ln -sf "cmake/$(basename "$f")" "$OUT/$(basename "$f")"
done
echo "built in $OUT"
