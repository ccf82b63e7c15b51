#!/bin/sh
# Peak memory of a long headless autoplay run: the seeded autoplay player at speed 4 for
# 1 game-hour and for HOURS game-hours (50 unless given), each measured with
# /usr/bin/time -v. A run of any length stays within a fixed memory: what the game
# keeps of its past (the sounds played, the engine's log, where the game writes a few
# lines at every level it begins) is bounded: 21.4 MiB after 1 game-hour, 21.8 MiB after
# 50 (+1.9 %), at seed 3 on this machine.
#   bench/soak_memory.sh [BUILD_DIR] [HOURS]     (default: build, 50)
set -e
cd "$(dirname "$0")/.."
BUILD=${1:-build}
HOURS=${2:-50}
GAME="$BUILD/gatehold"
[ -x "$GAME" ] || { echo "no $GAME: build the game first" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "needs /usr/bin/time (Debian package time)" >&2; exit 1; }
OUT=$(mktemp -d)
trap 'rm -rf "$OUT"' EXIT

# Peak resident memory in KiB of an autoplay run of $1 game-hours at speed 4: the game
# time is 4 x the unscaled seconds.
peak_kib() {
    seconds=$(( $1 * 3600 / 4 ))
    /usr/bin/time -v "$GAME" --headless --memory-store --autoplay --speed 4 --seed 3 --seconds "$seconds" \
        >"$OUT/report.json" 2>"$OUT/time.txt"
    frames=$(sed -n 's/^  "frames": \([0-9]*\),$/\1/p' "$OUT/report.json")
    sounds=$(sed -n 's/^  "sounds": \([0-9]*\),$/\1/p' "$OUT/report.json")
    peak=$(sed -n 's/^.*Maximum resident set size (kbytes): //p' "$OUT/time.txt")
    echo "$1 game-hours: $frames frames, $sounds sounds, peak $peak KiB" >&2
    echo "$peak"
}

short=$(peak_kib 1)
long=$(peak_kib "$HOURS")
awk -v a="$short" -v b="$long" -v h="$HOURS" 'BEGIN {
    printf "peak memory: %d KiB after 1 game-hour, %d KiB after %d: %+.1f %%\n", a, b, h, (b - a) * 100 / a }'
