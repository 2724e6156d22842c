#!/usr/bin/env bash
# Starts the real program in a real window, and plays it there with the mouse and the keys.
# Usage: window.sh PATH-TO-KORVEL PATH-TO-KORVEL-PLAYTEST
set -euo pipefail
korvel=$1
playtest=$2
scratch=$(mktemp -d)
started=()
trap 'kill "${started[@]}" 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export SDL_AUDIODRIVER=none

fail() {
    echo "$*" >&2
    exit 1
}

# refuses WORDS COMMAND...: it must fail with one line that has those words.
refuses() {
    local words=$1 said
    shift
    said=$(timeout 20 "$@" 2>&1) && fail "started although: $words"
    [[ $said == *"$words"* && $said != *$'\n'* ]] || fail "expected one line with '$words': $said"
}

eventually() {
    for _ in $(seq 300); do
        "$@" && return
        sleep 0.1
    done
    fail "never came true: $*"
}

refuses display "$korvel" --data-dir "$scratch/data"
touch "$scratch/file"
refuses "cannot write" "$korvel" --data-dir "$scratch/file/data"
cp "$korvel" "$scratch/korvel"
refuses "resources are missing" "$scratch/korvel" --data-dir "$scratch/data"

Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$scratch/display" 2>/dev/null &
started+=($!)
eventually test -s "$scratch/display"
export DISPLAY=":$(cat "$scratch/display")"

# A player who has been through the tutorials today, and so has already been offered the starter
# pack. The playtest's clock starts at noon on 5 January 2026.
hours=$((($(date +%s) - $(date -d '2026-01-05 12:00' +%s)) / 3600))
printf 'clock +%dh\nmenu\n' "$hours" | "$playtest" --data-dir "$scratch/data" >/dev/null

"$korvel" --data-dir "$scratch/data" --dev >"$scratch/log" 2>&1 &
game=$!
started+=($game)
eventually xdotool search --onlyvisible --name Korvel
refuses "another copy" "$korvel" --data-dir "$scratch/data"

# The title's Play opens the map, where Escape offers to quit and Yes does.
eventually grep -q '^debug: scene Menu' "$scratch/log"
sleep 3
# Untouched, it is drawn less often, and takes less than a core.
ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }
before=$(ticks)
sleep 2
used=$(($(ticks) - before))
((used < 2 * $(getconf CLK_TCK))) || fail "the idle title took $used ticks in two seconds"
# Out of sight, as a window manager leaves a minimised window, it waits and takes next to nothing.
window=$(xdotool search --onlyvisible --name Korvel | head -1)
xdotool windowunmap --sync "$window"
sleep 1
before=$(ticks)
sleep 2
used=$(($(ticks) - before))
((used * 20 < 2 * $(getconf CLK_TCK))) || fail "the hidden window took $used ticks in two seconds"
xdotool windowmap --sync "$window"
xdotool windowfocus --sync "$window"
sleep 1
xdotool mousemove 640 580 click 1
sleep 2
xdotool key Escape
sleep 2
xdotool mousemove 755 360 click 1
for _ in $(seq 100); do
    kill -0 $game 2>/dev/null || break
    sleep 0.1
done
kill -0 $game 2>/dev/null && fail "the game did not answer the mouse and the keys: $(cat "$scratch/log")"
wait $game || fail "quitting ended with $?: $(cat "$scratch/log")"
! grep '^error' "$scratch/log"
