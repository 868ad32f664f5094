#!/usr/bin/env bash
# Measures how long the game's process lives on after the player closes it, in a real
# window on a private X server: Escape on the menu, and the window manager's close (a
# WM_DELETE_WINDOW message) during a level. Prints the milliseconds from the close to the
# end of the process for each of three runs; the close message is sent from a Python
# helper whose own start-up (~0.1 s) is not counted.
#
#   scripts/measure-exit.sh [BINARY]
set -euo pipefail
cd "$(dirname "$0")/.."
BIN=${1:-build-rel/pairlink}
[ -x "$BIN" ] || { echo "no game at $BIN (build Release: cmake --build build-rel)" >&2; exit 1; }
command -v Xvfb >/dev/null && command -v xdotool >/dev/null ||
    { echo "needs xvfb and xdotool" >&2; exit 1; }
DATA=$(mktemp -d /tmp/measure-exit-data.XXXXXX)
printf 'store set one string yes\nstore set policy_accept int 1\nquit\n' |
    "$BIN" --headless --data-dir "$DATA" --script - >/dev/null
D=:$((90 + RANDOM % 100))
Xvfb "$D" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
XVFB=$!
trap 'kill $XVFB 2>/dev/null || true; rm -rf "$DATA"' EXIT
export DISPLAY=$D
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

# Sends WM_DELETE_WINDOW to window $1 once a line arrives on stdin; prints nothing.
WM_CLOSE='
import ctypes, sys
x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
class Msg(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("l", ctypes.c_long * 5)]
class Event(ctypes.Union):
    _fields_ = [("xclient", Msg), ("pad", ctypes.c_long * 24)]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                         ctypes.POINTER(Event)]
x.XFlush.argtypes = [ctypes.c_void_p]
d = x.XOpenDisplay(None)
e = Event()
e.xclient.type, e.xclient.window, e.xclient.format = 33, int(sys.argv[1]), 32
e.xclient.message_type = x.XInternAtom(d, b"WM_PROTOCOLS", 0)
e.xclient.l[0] = x.XInternAtom(d, b"WM_DELETE_WINDOW", 0)
sys.stdin.readline()
x.XSendEvent(d, e.xclient.window, 0, 0, ctypes.byref(e))
x.XFlush(d)
'

run() {  # $1: how to close, $2: first scene
    for n in 1 2 3; do
        SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} "$BIN" --data-dir "$DATA" --scene "$2" \
            >/dev/null 2>&1 &
        local game=$! win=
        for _ in $(seq 100); do
            win=$(xdotool search --pid "$game" 2>/dev/null | head -1 || true)
            [ -n "$win" ] && break
            sleep 0.05
        done
        [ -n "$win" ] || { echo "no window appeared" >&2; exit 1; }
        sleep 2
        local t0
        if [ "$1" = escape ]; then
            t0=$(date +%s%N)
            xdotool key --window "$win" Escape
        else
            exec 3> >(python3 -c "$WM_CLOSE" "$win")
            sleep 1  # the helper is up and waiting
            t0=$(date +%s%N)
            echo >&3
        fi
        while kill -0 "$game" 2>/dev/null; do sleep 0.005; done
        echo "$1 on $2, run $n: $((($(date +%s%N) - t0) / 1000000)) ms to the end of the process"
        exec 3>&- 2>/dev/null || true
    done
}
run escape Menu
run wm-close Game
