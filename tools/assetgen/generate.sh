#!/bin/sh
# Builds the asset generator and rewrites every generated image and sound under assets/.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
cmake -S "$root/tools/assetgen" -B "$root/build-assetgen" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build-assetgen"
"$root/build-assetgen/assetgen" --out "$root/assets" "$@"
