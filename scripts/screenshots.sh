#!/usr/bin/env bash
# Makes the README's pictures from the current build, so they stay true: each one is a
# scripted session of the headless game (a fixed clock, software drawing, a fresh data
# folder, a fixed seed) that sets up a stored game, plays to the moment and takes the
# screenshot. Writes docs/*.png and docs/screens/*.png (under OUT instead of the
# repository when OUT is set).
#
#   [OUT=DIR] scripts/screenshots.sh [BINARY]   (default: build-rel/pairlink, else build-test's)
set -euo pipefail
cd "$(dirname "$0")/.."
BIN=${1:-}
if [ -z "$BIN" ]; then
    for b in build-rel/pairlink build-test/pairlink build/pairlink; do
        [ -x "$b" ] && { BIN=$b; break; }
    done
fi
[ -n "$BIN" ] && [ -x "$BIN" ] || { echo "no game binary: build it first" >&2; exit 1; }
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ASSETS=$(pwd)/assets
TMP=$(mktemp -d /tmp/pairlink-shots.XXXXXX)
trap 'rm -rf "$TMP"' EXIT
DEST=${OUT:-$(pwd)}
mkdir -p "$DEST/docs/screens"

# The stored game every picture starts from: the consent answered, a level in play on
# a board of side-by-side pairs, row i holding icons 1 + (5 i + k) mod 20 at columns
# 2k and 2k + 1, so (i, 2k) and (i, 2k + 1) are a pair and joined at once.
stored() {  # $1 level, $2 coins, then KEY=VALUE... overrides of single cells "iIJ=ICON"
    local level=$1 money=$2
    shift 2
    echo "store set one string yes"
    echo "store set policy_accept int 1"
    echo "store set newgames int 0"
    echo "store set new int 0"
    echo "store set level int $level"
    echo "store set money int $money"
    echo "store set moneyr int 12480"
    echo "store set levelr int 6"
    echo "store set timer1 float 241"
    echo "store set timer2 float 5"
    echo "store set combo int 0"
    echo "store set solvable int 0"
    for i in 0 1 2 3 4 5 6; do
        for j in 0 1 2 3 4 5 6 7 8 9; do
            echo "store set icon$i$j int $((1 + (i * 5 + j / 2) % 20))"
            echo "store set active$i$j int 1"
        done
    done
    for cell in "$@"; do  # iIJ=ICON, 0 for an empty place
        local at=${cell%%=*} icon=${cell#*=}
        at=${at#i}
        echo "store set icon$at int $icon"
        echo "store set active$at int $([ "$icon" = 0 ] && echo 0 || echo 1)"
    done
}

# Runs one session: $1 the picture, $2 WxH, $3 language, then the script on stdin.
shoot() {
    local out=$1 size=$2 lang=$3 data
    data=$(mktemp -d "$TMP/data.XXXXXX")
    { cat; echo "screenshot $DEST/$out"; echo "quit"; } >"$TMP/script"
    "$BIN" --headless --assets "$ASSETS" --data-dir "$data" --size "$size" --lang "$lang" \
        --seed 7 --script "$TMP/script" >"$TMP/out.json" 2>"$TMP/err.log" ||
        { echo "$out failed:" >&2; grep error "$TMP/out.json" >&2; cat "$TMP/err.log" >&2; exit 1; }
    if grep -q '"error"' "$TMP/out.json"; then
        echo "$out: the script went wrong:" >&2
        grep '"error"' "$TMP/out.json" >&2
        exit 1
    fi
    echo "$out"
}

# Removes the pairs of row 0 but its last, so the board shows play under way.
played() {
    for k in 0 1 2 3; do
        echo "tap cell0$((2 * k))"
        echo "tap cell0$((2 * k + 1))"
        echo "wait 0.4"
    done
}

{ stored 3 4730; echo "scene Menu"; echo "wait 1.5"; } | shoot docs/menu.png 1280x720 English
{ stored 3 4730; echo "scene Game"; played; echo "wait 1.5"; } | shoot docs/game.png 1280x720 English
{ stored 3 4730; echo "scene Game"; played; echo "wait 1.5"; } |
    shoot docs/phone-portrait.png 390x844 English

{ stored 3 4730; echo "scene Game"; played; echo "tap cell10"; echo "key right";
  echo "key down"; echo "wait 0.3"; } | shoot docs/screens/select_and_key.png 1280x720 English
# Two cats, one walled in by the tiles around it: no line joins them.
{ stored 3 4730; echo "scene Game"; echo "tap cell42"; echo "tap cell02"; echo "wait 0.15"; } |
    shoot docs/screens/refused_a.png 1280x720 English
{ stored 3 4730; echo "scene Game"; played; echo "tap s_bonus2"; echo "wait 0.25"; } |
    shoot docs/screens/bomb_a.png 1280x720 English
{ stored 3 4730; echo "scene Game"; played; echo "tap s_bonus4"; echo "wait 0.3"; } |
    shoot docs/screens/shuffle_a.png 1280x720 English
{ stored 3 4730; echo "scene Game"; played; echo "tap B_pause"; echo "wait 0.5"; } |
    shoot docs/screens/pause.png 1280x720 English
# A first game's first level, left alone until the hand shows a pair.
{ stored 1 0; echo "store set levelr int 0"; echo "store set moneyr int 0";
  echo "scene Game"; echo "wait 11"; } | shoot docs/screens/hand.png 1280x720 English

# The last pair of a level: the win panel, its confetti early and late.
last_pair() {
    local cells=() i j
    for i in 0 1 2 3 4 5 6; do
        for j in 0 1 2 3 4 5 6 7 8 9; do
            [ "$i$j" = 00 ] || [ "$i$j" = 01 ] || cells+=("i$i$j=0")
        done
    done
    stored 5 12300 "${cells[@]}"
    echo "scene Game"
    echo "tap cell00"
    echo "tap cell01"
}
{ last_pair; echo "wait 0.6"; } | shoot docs/screens/win_celebration_a.png 1280x720 English
{ last_pair; echo "wait 1.2"; } | shoot docs/screens/win_celebration_b.png 1280x720 English

# A resting pointer over the bomb: its name and price.
tip() {
    stored 3 4730
    echo "scene Game"
    echo "frames 5"
    echo "hover s_bonus2"
    echo "wait 0.6"
}
tip | shoot docs/screens/bonus_tip_landscape.png 1280x720 English
tip | shoot docs/screens/bonus_tip_portrait.png 720x1280 English
