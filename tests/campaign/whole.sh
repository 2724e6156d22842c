#!/usr/bin/env bash
# Plays all hundred levels in a row with the first hero, spending what the game pays. Slow, so only
# CI asks for it (KORVEL_CI=1); elsewhere it is skipped.
set -euo pipefail
[ "${KORVEL_CI:-}" = 1 ] || exit 77
exec "$1" campaign --hero 1
