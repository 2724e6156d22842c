#!/usr/bin/env bash
# Plays battles one after another, each back to the menu, and watches the resident memory. Once
# every kind has been played it must stay flat: the last quarter's peak within LIMIT MiB of the
# second quarter's.
# Usage: memory.sh PATH-TO-KORVEL-PLAYTEST BATTLES [LIMIT-MIB]
set -euo pipefail
playtest=$(realpath "$1")
battles=$2
limit=${3:-32}
scratch=$(mktemp -d)
trap 'kill "${game:-}" 2>/dev/null || true; rm -rf "$scratch"' EXIT
export SDL_AUDIODRIVER=none

{
    printf 'menu\nads none\n'
    for battle in $(seq "$battles"); do
        # Ten kinds of battle, over all five heroes, come round again and again, so that what
        # stays in memory after the first round is only what is cached for good.
        kind=$((battle % 10))
        if ((kind < 5)); then
            printf 'battle campaign %d %d 30\n' $((kind + 1)) $((kind * 23 % 100 + 1))
        else
            printf 'battle survival %d %d 30\n' $((kind - 4)) $((kind * 3 % 20 + 1))
        fi
        printf 'auto on\nwait 3\nshot %s/battle.png\ntap PauseButton\ntap Pause/Content/Quit\nuntil BtnModes 15\n' "$scratch"
        # The marker lets the watcher count the battles.
        printf 'pref MemoryBattle %d\n' "$battle"
    done
} >"$scratch/script"

"$playtest" --data-dir "$scratch/data" "$scratch/script" >"$scratch/log" 2>&1 &
game=$!
: >"$scratch/samples"
while kill -0 $game 2>/dev/null; do
    done=$(grep -o '"MemoryBattle":[0-9]*' "$scratch/data/prefs.json" 2>/dev/null | cut -d: -f2 || true)
    rss=$(awk '/^VmRSS/ { print int($2 / 1024) }' /proc/$game/status 2>/dev/null || true)
    [ -n "$rss" ] && echo "${done:-0} $rss" >>"$scratch/samples"
    sleep 0.2
done
wait $game || { tail -n 20 "$scratch/log"; exit 1; }

peak() { awk -v from="$1" -v to="$2" '$1 >= from && $1 < to && $2 > m { m = $2 } END { print m + 0 }' "$scratch/samples"; }
first=$(peak 0 $((battles / 10)))
second=$(peak $((battles / 4)) $((battles / 2)))
last=$(peak $((battles * 3 / 4)) $((battles + 1)))
echo "resident MiB, peak: first tenth $first, second quarter $second, last quarter $last"
((last - second <= limit)) || { echo "memory grew by $((last - second)) MiB" >&2; exit 1; }
