#!/bin/sh
# Builds the leaderboard server (Release, in build-server/) and runs it in the
# foreground until stopped. It prints one line, "listening on HOST:PORT", once it
# accepts. The build's own output goes to build-server/build.log.
#
#   ./scripts/server.sh [--listen HOST:PORT] [--data DIR] [--postgres URL] [more options]
#
# Defaults: 127.0.0.1:8787, SQLite in the data folder
# ($XDG_DATA_HOME/pairlink-server, else ~/.local/share/pairlink-server).
# pairlink-server --help lists the other options (threads, replays, pool, trusted
# proxies, CORS origins, rate limits).
set -e
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${BUILD:-$ROOT/build-server}
mkdir -p "$BUILD"
if ! { cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DPAIRLINK_TESTS=OFF -DPAIRLINK_BENCH=OFF &&
       cmake --build "$BUILD" --target pairlink-server pairlink-server-load; } \
        > "$BUILD/build.log" 2>&1; then
    tail -30 "$BUILD/build.log" >&2
    echo "server.sh: the build failed (see $BUILD/build.log)" >&2
    exit 1
fi
listen=127.0.0.1:8787
data=${XDG_DATA_HOME:-$HOME/.local/share}/pairlink-server
have_listen=0
have_store=0
for a in "$@"; do
    case $a in
        --listen) have_listen=1 ;;
        --data|--postgres) have_store=1 ;;
    esac
done
[ $have_listen -eq 1 ] || set -- --listen "$listen" "$@"
[ $have_store -eq 1 ] || set -- --data "$data" "$@"
exec "$BUILD/pairlink-server" "$@"
