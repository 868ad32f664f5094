#!/bin/sh
# Measures the leaderboard server under load on this machine: 200 clients at once
# (CLIENTS) sending true games of today's deals for 10 s (SECONDS_EACH), the day's
# Classic and the day's Journey taking turns (MODE=classic or journey for one), against one
# server on SQLite and then on a PostgreSQL 15 started here for the run (initdb and
# pg_ctl in a temporary folder, Unix socket only; as root it runs as nobody). Each
# store is measured twice: every client sending as soon as it is answered (the most it
# accepts; the latency is then 200 / that rate by itself), and at an offered 2000 games/s
# (RATE) spread over the clients, for the latency at that load. Prints the accepted
# games per second and the latencies of each. A measurement, not a test.
set -e
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${BUILD:-$ROOT/build-server}
CLIENTS=${CLIENTS:-200}
SECONDS_EACH=${SECONDS_EACH:-10}
RATE=${RATE:-2000}
MODE=${MODE:-both}
"$ROOT/scripts/deps.sh"
mkdir -p "$BUILD"
{ cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPAIRLINK_TESTS=OFF \
      -DPAIRLINK_BENCH=OFF && cmake --build "$BUILD" --target pairlink-server pairlink-server-load; } \
    > "$BUILD/build.log" 2>&1 || { tail -30 "$BUILD/build.log"; exit 1; }

TMP=$(mktemp -d)
SERVER_PID=""
cleanup() {
    [ -n "$SERVER_PID" ] && kill "$SERVER_PID" 2>/dev/null || true
    [ -n "$PG_STOP" ] && $PG_STOP > /dev/null 2>&1 || true
    rm -rf "$TMP"
}
trap cleanup EXIT INT TERM

# Starts the server with the given store options; sets SERVER_PID and PORT.
start_server() {
    "$BUILD/pairlink-server" --listen 127.0.0.1:0 --threads $((CLIENTS + 56)) \
        --device-rate 100000 --address-rate 100000000 "$@" > "$TMP/server.out" 2>&1 &
    SERVER_PID=$!
    for _ in $(seq 100); do
        PORT=$(sed -n 's/^listening on 127.0.0.1://p' "$TMP/server.out")
        [ -n "$PORT" ] && return 0
        sleep 0.1
    done
    cat "$TMP/server.out"
    exit 1
}
stop_server() {
    kill "$SERVER_PID"
    wait "$SERVER_PID" || true
    SERVER_PID=""
}

echo "machine: $(nproc) processors, $(sed -n 's/^model name[^:]*: //p' /proc/cpuinfo | head -1)"
# Both runs of one store: flat out, then at the offered rate.
measure() {
    "$BUILD/pairlink-server-load" --target 127.0.0.1:"$PORT" --clients "$CLIENTS" \
        --seconds "$SECONDS_EACH" --mode "$MODE" --label "$1" || true
    "$BUILD/pairlink-server-load" --target 127.0.0.1:"$PORT" --clients "$CLIENTS" \
        --seconds "$SECONDS_EACH" --rate "$RATE" --mode "$MODE" --label "$1" || true
}

"$BUILD/pairlink-server-load" --replays 5000 --mode "$MODE"
start_server --data "$TMP/sqlite"
measure "SQLite (WAL, synchronous FULL)"
stop_server

PGBIN=$(ls -d /usr/lib/postgresql/15/bin 2>/dev/null || ls -d /usr/lib/postgresql/*/bin | tail -1)
mkdir -p "$TMP/pg" "$TMP/sock"
AS=""
if [ "$(id -u)" -eq 0 ]; then
    chmod 755 "$TMP"
    chown nobody "$TMP/pg" "$TMP/sock"
    AS="runuser -u nobody --"
fi
$AS "$PGBIN/initdb" -D "$TMP/pg" -U pairlink -A trust -E UTF8 --locale=C > /dev/null
$AS "$PGBIN/pg_ctl" -D "$TMP/pg" -l "$TMP/sock/pg.log" -w start \
    -o "-c listen_addresses='' -k $TMP/sock -c max_connections=300 -c shared_buffers=256MB" > /dev/null
PG_STOP="$AS $PGBIN/pg_ctl -D $TMP/pg -m fast -w stop"
start_server --postgres "postgresql://pairlink@/postgres?host=$TMP/sock" --pool 32
measure "PostgreSQL $("$PGBIN/postgres" --version | awk '{print $3}') (fsync on, synchronous_commit on)"
stop_server
