#!/usr/bin/env bash
# Lets the monkey loose on many seeds: from a fresh, a mid-game and a finished save, with the
# network on and off. A run fails on a crash, a sanitizer's report, a logged error or a screen that
# offers nothing to tap.
# Usage: monkey.sh PATH-TO-KORVEL-PLAYTEST RUNS STEPS [FIRST-SEED [SAVES-FOLDER [JOBS]]]
# A saves folder that holds fresh/, mid/ and finished/ is used as it is; one that does not is filled.
# With no saves folder only the fresh and mid-game saves are played, to keep a short run short.
set -euo pipefail
playtest=$(realpath "$1")
runs=$2
steps=$3
first=${4:-1}
saves=${5:-}
jobs=${6:-1}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export SDL_AUDIODRIVER=none

kinds=(fresh mid)
if [ -z "$saves" ]; then
    saves=$scratch/saves
else
    kinds+=(finished)
fi
mkdir -p "$saves"
if [ ! -d "$saves/fresh" ]; then
    mkdir -p "$saves/fresh"
    "$playtest" --data-dir "$saves/mid" campaign --to 8 >/dev/null
    printf 'menu\ngive coin 2000\ngive gem 200\nitem 3 Rare\n' |
        "$playtest" --data-dir "$saves/mid" >/dev/null
fi
if [[ " ${kinds[*]} " == *" finished "* && ! -d "$saves/finished" ]]; then
    "$playtest" --data-dir "$saves/finished.part" campaign --to 100 >/dev/null
    printf 'menu\ngive coin 900000\ngive gem 90000\ngive ticket 50\ngive stone 5000\n' |
        "$playtest" --data-dir "$saves/finished.part" >/dev/null
    mv "$saves/finished.part" "$saves/finished"
fi
# The game's own lock and log are not part of a save.
rm -f "$saves"/*/lock

one() {
    local seed=$1 kind=${kinds[$(($1 % ${#kinds[@]}))]} network=on
    (((seed / ${#kinds[@]}) % 2)) && network=off
    local data=$scratch/run$seed
    cp -r "$saves/$kind" "$data"
    if ! printf 'network %s\nmonkey %s\n' "$network" "$steps" |
        "$playtest" --seed "$seed" --data-dir "$data" >"$data.log" 2>&1; then
        echo "seed $seed, $kind save, network $network:"
        tail -n 30 "$data.log"
        rm -rf "$data"
        return 1
    fi
    rm -rf "$data" "$data.log"
}
export -f one
export scratch saves steps playtest
export kinds_list="${kinds[*]}"

failed=0
seq "$first" $((first + runs - 1)) |
    xargs -P "$jobs" -I{} bash -c 'kinds=($kinds_list); one {}' || failed=1
[ $failed = 0 ] && echo "$runs runs of $steps steps, seeds $first to $((first + runs - 1)): no fault"
exit $failed
