#!/usr/bin/env bash
# Signs up and logs in with curl against the server run alone. Usage: alone.sh PATH-TO-SERVER
set -euo pipefail
scratch=$(mktemp -d)
trap 'kill ${server:-} 2>/dev/null || true; rm -rf "$scratch"' EXIT

if KORVEL_APP_KEY= "$1" --data-dir "$scratch" --port 0 --app-id test; then exit 1; fi

mkfifo "$scratch/address"
KORVEL_APP_KEY=open "$1" --data-dir "$scratch" --port 0 --app-id test >"$scratch/address" &
server=$!
read -r address <"$scratch/address"

post() {
    curl --silent --noproxy '*' "$address$1" \
        --data 'app_id=test&app_key=open&provider=Email&email=a@b.c&username=ada&password=pw'
}
[[ $(post /account/register) == *'"status":200'* ]]
[[ $(post /account/login) == *'"status":200,"data":{"user_name":"ada"'* ]]

kill $server
wait $server
