#!/bin/sh
# Fails, naming each file, when a C++ file in git is not laid out as .clang-format says.
# It changes nothing: run `clang-format -i FILE` on the files it names.
#   scripts/check-format.sh
set -eu
cd "$(dirname "$0")/.."
format=${CLANG_FORMAT:-clang-format}
command -v "$format" > /dev/null ||
    { echo "check-format: $format not found (./scripts/deps.sh installs it)" >&2; exit 1; }
# A source tree without git (an unpacked archive) has no list of files to check.
git rev-parse --is-inside-work-tree > /dev/null 2>&1 ||
    { echo "check-format: not a git checkout, nothing checked" >&2; exit 77; }
list=$(mktemp) out=$(mktemp)
trap 'rm -f "$list" "$out"' EXIT
git ls-files -z -- '*.cpp' '*.cc' '*.c' '*.h' '*.hpp' > "$list"
count=$(tr -cd '\0' < "$list" | wc -c)
status=0
xargs -0 "$format" --dry-run --Werror < "$list" > "$out" 2>&1 || status=$?
if [ "$status" -ne 0 ]; then
    drift=$(sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' \
            "$out" | sort -u)
    if [ -n "$drift" ]; then
        echo "check-format: not formatted ($("$format" --version)):" >&2
        echo "$drift" | sed 's/^/  /' >&2
    else
        cat "$out" >&2  # clang-format itself failed (a bad .clang-format, a missing file)
    fi
    exit 1
fi
echo "check-format: $count files formatted"
