#!/bin/sh
# Runs every fuzz target on its seed corpus for SECONDS each (default 5) and prints the
# executions of each. Exit 77 (skipped) without clang; 1 on any finding.
set -e
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
EACH=${1:-5}
OUT=${OUT:-$ROOT/build-fuzz}
if ! command -v clang++ > /dev/null 2>&1; then
    echo "fuzz: clang++ not found, skipped"
    exit 77
fi
OUT=$OUT "$ROOT/tools/fuzz/build.sh" > /dev/null
status=0
for t in xml_parser csv_reader levels localization_text stored_game store_file \
         more_games_reply icon driver submission; do
    dict=""
    case $t in
        xml_parser|levels) dict="-dict=$ROOT/tools/fuzz/xml.dict" ;;
        driver) dict="-dict=$ROOT/tools/fuzz/driver.dict" ;;
        submission) dict="-dict=$ROOT/tools/fuzz/submission.dict" ;;
    esac
    log="$OUT/fuzz_$t.log"
    # Findings land in $OUT as crash-*/timeout-*; the corpus grows in corpus_$t.
    if ! (cd "$OUT" && "./fuzz_$t" "corpus_$t" $dict -max_total_time="$EACH" -timeout=10 \
            -rss_limit_mb=2048 -print_final_stats=1 > "$log" 2>&1); then
        status=1
        echo "fuzz_$t: FOUND A FAULT (see $log)"
        grep -E "ERROR|SUMMARY|^fuzz: " "$log" | head -5
    fi
    execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "fuzz_$t: ${execs:-?} executions in $EACH s"
done
exit $status
