#!/usr/bin/env bash
# Plays battles one after another, each back to the menu, and watches the resident memory. After
# the first tenth it must stay flat: the last quarter's peak within LIMIT MiB of the second's.
# Usage: memory.sh PATH-TO-KORVEL-PLAYTEST BATTLES [LIMIT-MIB]
set -euo pipefail
playtest=$(realpath "$1")
battles=$2
limit=${3:-16}
scratch=$(mktemp -d)
trap 'kill "${game:-}" 2>/dev/null || true; rm -rf "$scratch"' EXIT
export SDL_AUDIODRIVER=none

{
    printf 'menu\nads none\n'
    for battle in $(seq "$battles"); do
        case $((battle % 3)) in
            0) printf 'battle campaign %d %d 30\n' $((battle % 5 + 1)) $((battle % 30 + 1)) ;;
            1) printf 'battle survival %d %d 30\n' $((battle % 5 + 1)) $((battle % 20 + 1)) ;;
            2) printf 'battle campaign %d %d 30\n' $((battle % 5 + 1)) $((battle % 100 + 1)) ;;
        esac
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
