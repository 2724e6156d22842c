#!/usr/bin/env bash
# Plays on a small disk of its own, fills it, and then makes it read-only. Each time the game must
# say why it cannot save, and every file saved before must stay as it was.
# Needs root, for the mounts; without them it is skipped (77).
# Usage: disk.sh PATH-TO-KORVEL-PLAYTEST
set -euo pipefail
playtest=$(realpath "$1")
scratch=$(mktemp -d)
disk=$scratch/disk
mkdir -p "$disk"
cleanup() {
    umount "$disk" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT
export SDL_AUDIODRIVER=none
mount -t tmpfs -o size=8m tmpfs "$disk" 2>/dev/null || { echo "cannot mount a disk: skipped"; exit 77; }
data=$disk/data

fail() {
    echo "$*" >&2
    exit 1
}

# The files as they are, to compare with later.
keep() {
    rm -rf "$scratch/kept" && mkdir "$scratch/kept"
    cp -a "$data/." "$scratch/kept"
    rm -f "$scratch/kept/lock" "$scratch/kept/analytics.log" "$scratch"/kept/*.tmp
}
unchanged() {
    (cd "$scratch/kept" && find . -type f) | while read -r file; do
        cmp -s "$scratch/kept/$file" "$data/$file" || fail "$1: $file changed"
    done
}

printf 'menu\ngive coin 1234\nwait 1\n' | "$playtest" --data-dir "$data" >/dev/null
grep -q '"coin":1734' "$data/DataCoin.json" || fail "the first coins were not saved"
keep

# A full disk.
dd if=/dev/zero of="$disk/filler" bs=64k 2>/dev/null || true
said=$(printf 'wait 1\npref Probe 1\nwait 0.2\nexpect "The disk is full, so the game cannot save. Make some room; what was saved before is kept."\nwait 7\nexpect no "The disk is full, so the game cannot save. Make some room; what was saved before is kept."\n' |
    "$playtest" --data-dir "$data" 2>&1) || fail "on a full disk: $said"
unchanged "on a full disk"
rm "$disk/filler"
printf 'wait 1\ngive coin 1\nwait 1\n' | "$playtest" --data-dir "$data" >/dev/null
grep -q '"coin":1735' "$data/DataCoin.json" || fail "the coins were not kept, or not saved once there was room"
keep

# A disk that is read-only: the game will not start on it, and says why.
mount -o remount,ro "$disk"
said=$(printf 'wait 1\n' | "$playtest" --data-dir "$data" 2>&1) && fail "started on a read-only disk"
[[ $said == *"cannot write to the data folder"* ]] || fail "on a read-only disk: $said"
unchanged "on a read-only disk"
mount -o remount,rw "$disk"
echo "a full and a read-only disk: the game said so, and nothing saved was lost"
