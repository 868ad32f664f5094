#!/usr/bin/env bash
# Measures the game in a real window on a private X server (Xvfb, software drawing as on
# any machine without a GPU driver): a level on a stored board of side-by-side pairs,
# one pair removed every 0.5 s (the combo bar runs, tiles fade). Prints CPU (% of one
# core, from /proc/PID/stat over the measured seconds), threads, peak memory (VmHWM)
# and the first frame's time from the game's log, and leaves a screenshot.
# --win removes all 35 pairs instead, waits while the win panel opens and its
# celebration plays, and prints the peak before the last pair too (CPU counts the
# whole level and the win).
#
#   scripts/measure-window.sh [BINARY] [--seconds N | --win] [--out DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
BIN=build-rel/pairlink SECONDS_=12 WIN_= OUT=$(mktemp -d /tmp/measure-window.XXXXXX)
while [ $# -gt 0 ]; do
    case "$1" in
        --seconds) SECONDS_=$2; shift 2 ;;
        --win) WIN_=1; shift ;;
        --out) OUT=$2; shift 2 ;;
        *) BIN=$1; shift ;;
    esac
done
[ -x "$BIN" ] || { echo "no game at $BIN (build Release: cmake --build build-rel)" >&2; exit 1; }
need=()
command -v Xvfb >/dev/null || need+=(xvfb)
command -v xdotool >/dev/null || need+=(xdotool)
command -v xwd >/dev/null || need+=(x11-apps)
if [ ${#need[@]} -gt 0 ]; then
    SUDO=; [ "$(id -u)" = 0 ] || SUDO=sudo
    $SUDO apt-get update -qq && $SUDO apt-get install -y -qq "${need[@]}" >/dev/null
fi
mkdir -p "$OUT"
DATA=$(mktemp -d /tmp/measure-window-data.XXXXXX)

# The stored level: row i holds pairs side by side, so (i, 2k) and (i, 2k+1) match.
{
    echo "data $DATA"
    for kv in "one string yes" "policy_accept int 1" "new int 0" "newgames int 0" \
              "level int 1" "money int 0" "combo int 0" "timer1 float 300" "timer2 float 5"; do
        echo "store set $kv"
    done
    for i in 0 1 2 3 4 5 6; do
        for j in 0 1 2 3 4 5 6 7 8 9; do
            echo "store set icon$i$j int $((1 + (i * 5 + j / 2) % 20))"
            echo "store set active$i$j int 1"
        done
    done
    echo quit
} | "$BIN" --headless --script - >/dev/null

DISPLAY_NO=:$((90 + RANDOM % 100))
Xvfb "$DISPLAY_NO" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
XVFB=$!
GAME=
cleanup() {
    [ -n "$GAME" ] && kill "$GAME" 2>/dev/null || true
    kill "$XVFB" 2>/dev/null || true
    rm -rf "$DATA"
}
trap cleanup EXIT
export DISPLAY=$DISPLAY_NO
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} "$BIN" --data-dir "$DATA" --size 1280x720 \
    >"$OUT/game.log" 2>&1 &
GAME=$!
WIN=
for _ in $(seq 100); do
    WIN=$(xdotool search --pid "$GAME" 2>/dev/null | head -1 || true)
    [ -n "$WIN" ] && break
    sleep 0.05
done
[ -n "$WIN" ] || { echo "no window appeared" >&2; cat "$OUT/game.log" >&2; exit 1; }
xdotool windowmove "$WIN" 0 0
sleep 1.5
click() { xdotool mousemove --window "$WIN" "$1" "$2" click 1; }  # window pixels
click 640 418  # the menu's play button: the stored level continues
sleep 2

ticks() { awk '{print $14 + $15}' "/proc/$GAME/stat"; }
status() { awk -v k="$1:" '$1 == k {print $2}' "/proc/$GAME/status"; }
shot() {
    xwd -root -silent >"$OUT/$1.xwd" 2>/dev/null || true
    command -v convert >/dev/null && convert "$OUT/$1.xwd" "$OUT/$1.png" 2>/dev/null || true
}
HZ=$(getconf CLK_TCK)
# The board's cells at 1280 x 720: 67 px apart, the first centred at (338, 152).
t0=$(date +%s.%N) c0=$(ticks)
end=$(($(date +%s%N) + SECONDS_ * 1000000000))
n=0
while if [ -n "$WIN_" ]; then [ "$n" -lt 35 ]; else [ "$(date +%s%N)" -lt "$end" ]; fi; do
    i=$((n / 5 % 7)) k=$((n % 5))
    [ "$n" = 34 ] && hwm_play=$(status VmHWM)
    click $((338 + 67 * 2 * k)) $((152 + 67 * i))
    click $((338 + 67 * (2 * k + 1))) $((152 + 67 * i))
    n=$((n + 1))
    sleep 0.5
done
# The last tiles fade, the win panel opens, the confetti and the count end.
[ -n "$WIN_" ] && sleep 5
t1=$(date +%s.%N) c1=$(ticks)
threads=$(status Threads)
hwm=$(status VmHWM)
if [ -n "$WIN_" ]; then shot win; else shot after-pairs; fi
kill "$GAME"; wait "$GAME" 2>/dev/null || true; GAME=
mb() { awk -v k="$1" 'BEGIN {printf "%.1f MB", k / 1024}'; }
first=$(sed -n 's/.*first frame drawn after \([0-9]*\) ms.*/\1/p' "$OUT/game.log" | head -1)
cpu=$(python3 -c "print(f'{100 * ($c1 - $c0) / $HZ / ($t1 - $t0):.1f}')")
printf '%-28s %s\n' "pairs removed" "$n" "CPU while playing" "$cpu % of one core" \
    "threads" "$threads" "peak memory (VmHWM)" "$(mb "$hwm")" \
    ${WIN_:+"peak before the last pair" "$(mb "$hwm_play")"} \
    "first frame" "${first:-?} ms" "log and screenshot" "$OUT"
