#!/usr/bin/env bash
# Measures the game in a real window on a private X server (Xvfb, software drawing as on
# any machine without a GPU driver): a level on a stored board of side-by-side pairs,
# one pair removed every 0.5 s of the wall clock (the combo bar runs, tiles fade). Prints
# CPU (% of one core, from /proc/PID/task/*/schedstat over the measured seconds) and wake-ups a
# second (context switches of all the game's threads, from /proc/PID/task/*/status) for
# play and for four screens at rest (the menu, the level with its clock running, the
# pause panel, the window hidden), threads, peak memory (VmHWM) and the first frame's time from the game's
# log, and leaves screenshots.
# --mute stores the music turned off (music keeps the sound device, and its thread,
# awake). --win removes all 35 pairs instead, waits while the win panel opens and its
# celebration plays, and prints the peak before the last pair too (CPU counts the
# whole level and the win). --perf records the play span with perf (call graphs) into
# DIR/perf.data, for `perf report -i DIR/perf.data`.
#
#   scripts/measure-window.sh [BINARY] [--seconds N | --win] [--mute] [--perf] [--out DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
BIN=build-rel/pairlink SECONDS_=12 WIN_= OUT= REST=4 MUTE= PERF=
while [ $# -gt 0 ]; do
    case "$1" in
        --seconds) SECONDS_=$2; shift 2 ;;
        --win) WIN_=1; shift ;;
        --mute) MUTE=1; shift ;;
        --perf) PERF=1; shift ;;
        --out) OUT=$2; shift 2 ;;
        *) BIN=$1; shift ;;
    esac
done
[ -n "$OUT" ] || OUT=$(mktemp -d /tmp/measure-window.XXXXXX)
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
    [ -n "$MUTE" ] && echo "store set musicVolume float 0"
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
# Nanoseconds on a CPU of every thread (schedstat: finer than the 10 ms ticks of stat).
cpuNs() { cat /proc/"$GAME"/task/*/schedstat 2>/dev/null | awk '{n += $1} END {printf "%d", n}'; }
status() { awk -v k="$1:" '$1 == k {print $2}' "/proc/$GAME/status"; }
# Voluntary and involuntary context switches (each wake-up is one) of every thread, and
# of the main thread alone.
switches() { cat /proc/"$GAME"/task/*/status 2>/dev/null | awk '/ctxt_switches/ {n += $2} END {print n}'; }
mainSwitches() { awk '/ctxt_switches/ {n += $2} END {print n}' /proc/"$GAME"/task/"$GAME"/status; }
now() { date +%s.%N; }
# A screenshot as PNG (a 24/32-bit TrueColor xwd dump, converted here: no ImageMagick).
shot() {
    xwd -root -silent >"$OUT/$1.xwd" 2>/dev/null || return 0
    python3 - "$OUT/$1.xwd" "$OUT/$1.png" <<'PY' && rm -f "$OUT/$1.xwd"
import struct, sys, zlib
d = open(sys.argv[1], "rb").read()
h = struct.unpack(">25I", d[:100])
w, hgt, bpp, bpl = h[4], h[5], h[11], h[12]
pix, step, order = h[0] + h[19] * 12, h[11] // 8, "big" if h[7] == 1 else "little"
rows = []
for y in range(hgt):
    line = d[pix + y * bpl:pix + y * bpl + w * step]
    out = bytearray(w * 3)
    for x in range(w):
        v = int.from_bytes(line[x * step:(x + 1) * step], order)
        out[x * 3:x * 3 + 3] = bytes(((v >> 16) & 255, (v >> 8) & 255, v & 255))
    rows.append(b"\0" + bytes(out))
def chunk(k, b):
    return struct.pack(">I", len(b)) + k + b + struct.pack(">I", zlib.crc32(k + b) & 0xffffffff)
open(sys.argv[2], "wb").write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, hgt, 8, 2, 0, 0, 0))
                              + chunk(b"IDAT", zlib.compress(b"".join(rows), 6)) + chunk(b"IEND", b""))
PY
}
# A span of the run: "begin" notes the clocks, "end NAME" prints its CPU and wake-ups.
begin() { t0=$(now) c0=$(cpuNs) s0=$(switches) m0=$(mainSwitches); }
RESULTS=()
end() {
    local t1 c1 s1 m1
    t1=$(now) c1=$(cpuNs) s1=$(switches) m1=$(mainSwitches)
    RESULTS+=("$1" "$(python3 -c "d = $t1 - $t0; print(f'{100 * ($c1 - $c0) / 1e9 / d:.2f} % of one core, {($s1 - $s0) / d:.1f} wake-ups/s (main thread {($m1 - $m0) / d:.1f})')")")
}
click() { xdotool mousemove --window "$WIN" "$1" "$2" click 1; }  # window pixels
# Resting spans begin a second after the screen changed, when its moves have ended.
sleep 1.5
begin; sleep "$REST"; end "menu at rest"
shot menu
click 640 418  # the menu's play button: the stored level continues
sleep 2
xdotool mousemove --window "$WIN" 1270 710  # off the board and the buttons
sleep 1
begin; sleep "$REST"; end "level at rest, clock running"

# The board's cells at 1280 x 720: 67 px apart, the first centred at (338, 152). A pair
# every 0.5 s by the wall clock, however long the clicks take.
PERF_PID=
if [ -n "$PERF" ]; then
    perf record -q ${PERF_ARGS:--g} -p "$GAME" -o "$OUT/perf.data" >/dev/null 2>&1 &
    PERF_PID=$!
fi
begin
start=$(date +%s%N)
end_=$((start + SECONDS_ * 1000000000))
n=0
while if [ -n "$WIN_" ]; then [ "$n" -lt 35 ]; else [ "$(date +%s%N)" -lt "$end_" ]; fi; do
    i=$((n / 5 % 7)) k=$((n % 5))
    [ "$n" = 34 ] && hwm_play=$(status VmHWM)
    click $((338 + 67 * 2 * k)) $((152 + 67 * i))
    click $((338 + 67 * (2 * k + 1))) $((152 + 67 * i))
    n=$((n + 1))
    wait_ns=$((start + n * 500000000 - $(date +%s%N)))
    [ "$wait_ns" -gt 0 ] && sleep "$(printf '%d.%09d' $((wait_ns / 1000000000)) $((wait_ns % 1000000000)))"
done
# The last tiles fade, the win panel opens, the confetti and the count end.
[ -n "$WIN_" ] && sleep 5
end "$([ -n "$WIN_" ] && echo "playing to the win" || echo "playing")"
[ -n "$PERF_PID" ] && { kill -INT "$PERF_PID"; wait "$PERF_PID" 2>/dev/null || true; }
threads=$(status Threads)
hwm=$(status VmHWM)
if [ -n "$WIN_" ]; then shot win; else shot after-pairs; fi
if [ -z "$WIN_" ]; then
    xdotool key --window "$WIN" Escape  # the pause panel
    sleep 2
    begin; sleep "$REST"; end "paused"
    shot paused
    # Hidden (unmapped, as a minimised window is): nothing runs until it is shown.
    xdotool windowunmap "$WIN"
    sleep 1
    begin; sleep "$REST"; end "hidden"
    xdotool windowmap "$WIN"
    sleep 1
    shot shown-again
fi
kill "$GAME"; wait "$GAME" 2>/dev/null || true; GAME=
mb() { awk -v k="$1" 'BEGIN {printf "%.1f MB", k / 1024}'; }
first=$(sed -n 's/.*first frame drawn after \([0-9]*\) ms.*/\1/p' "$OUT/game.log" | head -1)
printf '%-30s %s\n' "${RESULTS[@]}" "pairs removed" "$n" "threads" "$threads" \
    "peak memory (VmHWM)" "$(mb "$hwm")" \
    ${WIN_:+"peak before the last pair" "$(mb "$hwm_play")"} \
    "first frame" "${first:-?} ms" "log and screenshots" "$OUT"
