#!/usr/bin/env bash
# Kills the game with SIGKILL at random moments while it plays level after level, and so saves
# often. After each kill the game must start again on the folder, and every file must be either
# what it was before that run or something that the game reads without setting it aside.
# Usage: kill-save.sh PATH-TO-KORVEL-PLAYTEST KILLS [SEED]
set -euo pipefail
playtest=$(realpath "$1")
kills=$2
RANDOM=${3:-1}
scratch=$(mktemp -d)
trap 'kill -9 "${game:-}" 2>/dev/null || true; rm -rf "$scratch"' EXIT
export SDL_AUDIODRIVER=none
data=$scratch/data
before=$scratch/before
mkdir -p "$data" "$before"
# Kills that left a file half written.
midway=0

fail() {
    echo "after kill $1: $2" >&2
    exit 1
}

# The saves, without the lock, the log and the files that a save is written through.
saves() {
    (cd "$data" && find . -type f ! -name lock ! -name analytics.log ! -name '*.tmp' | sort)
}

for kill in $(seq "$kills"); do
    rm -rf "$before" && cp -a "$data" "$before"
    touch "$scratch/started"
    "$playtest" --data-dir "$data" --seed "$kill" campaign --hero $((RANDOM % 2 + 1)) \
        >/dev/null 2>&1 &
    game=$!
    sleep "$((RANDOM % 2)).$(printf %03d $((RANDOM % 1000)))"
    kill -9 $game 2>/dev/null || true
    wait $game 2>/dev/null || true
    if [ -n "$(find "$data" -name '*.tmp' -newer "$scratch/started")" ]; then midway=$((midway + 1)); fi

    log=$(printf 'wait 1\nmenu\nwait 1\nsee\n' | "$playtest" --data-dir "$data" --verbose 2>&1) ||
        fail "$kill" "the game did not start again: $(tail -n 5 <<<"$log")"
    if grep -E "Cannot read|previous copy|damaged" <<<"$log"; then fail "$kill" "a file was damaged"; fi
    if [ -n "$(find "$data" -name '*.damaged-*')" ]; then fail "$kill" "a file was set aside"; fi
    for file in $(saves); do
        [ -f "$before/$file" ] || continue
        cmp -s "$data/$file" "$before/$file" || [ -s "$data/$file" ] ||
            fail "$kill" "$file is empty"
    done
    # Now and then from nothing, so that the first saves are killed too.
    if ((kill % 50 == 0)); then rm -rf "$data" && mkdir -p "$data"; fi
done
echo "$kills kills, $midway of them in the middle of writing a file: every file was whole and" \
    "the game started again each time"
