#!/bin/sh
# Builds the data readers' libFuzzer targets into $OUT (default build-fuzz/ at the repo root).
set -e
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
OUT=${OUT:-$ROOT/build-fuzz}
mkdir -p "$OUT"
CXX=${CXX:-clang++}
FLAGS="-std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -I$ROOT"
READERS="data/XMLNode.cpp data/XMLNodeList.cpp data/XMLParser.cpp data/CSVReader.cpp
  data/XmlInfo.cpp data/ItemInfo.cpp data/LevelInfo.cpp data/LevelsInfo.cpp
  data/LocalizationText.cpp data/LocalizationTable.cpp engine/base/Log.cpp engine/base/Resources.cpp"
SRC=""
for f in $READERS; do SRC="$SRC $ROOT/$f"; done
for t in xml_parser csv_reader levels localization_text; do
    $CXX $FLAGS "$ROOT/tools/fuzz/fuzz_$t.cpp" $SRC -lpugixml -o "$OUT/fuzz_$t"
    mkdir -p "$OUT/corpus_$t"
    cp "$ROOT"/tools/fuzz/seeds/* "$ROOT/assets/xml/levels.xml" "$ROOT/assets/xml/localisation.txt" \
        "$OUT/corpus_$t/"
done
echo "built in $OUT"
