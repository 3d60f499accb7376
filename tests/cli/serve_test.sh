#!/usr/bin/env bash
# End-to-end check of "zelmor-cli serve" on loopback: curl for the answers
# and errors of the LibreTranslate API, a client trickling one byte a
# second, a reload under SIGHUP, and the npm "libretranslate" client
# translating both ways when npm can install it into this test's folder.
#
# usage: serve_test.sh ZELMOR_CLI DATA_DIR CLIENT_DIR
set -u
cli=$1 data=$2 client_dir=$3
work=$(mktemp -d)
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# start NAME ARGS...: starts a server on a free loopback port; sets $port.
start() {
    local name=$1
    shift
    "$cli" serve --host 127.0.0.1 --port 0 --threads 2 --data "$data" "$@" 2>"$work/$name.log" &
    pids+=($!)
    port=
    for _ in $(seq 1 100); do
        port=$(grep -o 'listening on http://127.0.0.1:[0-9]*' "$work/$name.log" | grep -o '[0-9]*$')
        [ -n "$port" ] && return 0
        sleep 0.1
    done
    echo "server $name did not start:"
    cat "$work/$name.log"
    exit 1
}

# check NAME WANT_STATUS WANT_SUBSTRING CURL_ARGS...
check() {
    local name=$1 want_status=$2 want=$3
    shift 3
    local out status
    out=$(curl -s -o "$work/body" -w '%{http_code}' --max-time 20 "$@")
    status=$out
    local body
    body=$(cat "$work/body")
    if [ "$status" != "$want_status" ]; then
        fail "$name: status $status, want $want_status; body: ${body:0:200}"
    elif [[ "$body" != *"$want"* ]]; then
        fail "$name: body lacks '$want': ${body:0:200}"
    fi
}

printf '# keys of the test\nuser-key\nadmin-key admin\n' >"$work/keys"
start main --api-keys "$work/keys" --timeout 3
main=$port
url=http://127.0.0.1:$main
J=(-H 'Content-Type: application/json')

check languages 200 '{"code":"tr","name":"Turkish","targets":["en"]}' "$url/languages"
check en-tr 200 '"translatedText":"Bir kitap okuyorum."' "${J[@]}" \
    -d '{"q":"I read a book.","source":"en","target":"tr","api_key":"user-key"}' "$url/translate"
check tr-en-form 200 '"translatedText":"' \
    --data-urlencode 'q=Kitap okuyorum.' -d source=tr -d target=en -d api_key=user-key "$url/translate"
check auto 200 '"detectedLanguage":{"confidence":' "${J[@]}" \
    -d '{"q":"Kitap okuyorum.","source":"auto","target":"en","api_key":"user-key"}' "$url/translate"
check auto-language 200 '"language":"tr"' "${J[@]}" \
    -d '{"q":"Kitap okuyorum.","source":"auto","target":"en","api_key":"user-key"}' "$url/translate"
check batch 200 '"translatedText":["' "${J[@]}" \
    -d '{"q":["I read a book.","Where is the station?"],"source":"en","target":"tr","api_key":"user-key"}' "$url/translate"
check html 200 '<p>Bir kitap okuyorum.</p>' "${J[@]}" \
    -d '{"q":"<p>I read a book.</p>","source":"en","target":"tr","format":"html","api_key":"user-key"}' "$url/translate"
check lines 200 '\n' "${J[@]}" \
    -d '{"q":"I read a book.\nWhere is the station?","source":"en","target":"tr","api_key":"user-key"}' "$url/translate"
check detect 200 '[{"confidence":' "${J[@]}" -d '{"q":"Kitap okuyorum.","api_key":"user-key"}' "$url/detect"

# Errors, each answered {"error": ...} with its status.
check no-key 403 '{"error":"Invalid API key"}' "${J[@]}" -d '{"q":"Hi","source":"en","target":"tr"}' "$url/translate"
check bad-key 403 '{"error":"Invalid API key"}' "${J[@]}" \
    -d '{"q":"Hi","source":"en","target":"tr","api_key":"guess"}' "$url/translate"
check missing-q 400 '"Invalid request: missing q parameter"' "${J[@]}" \
    -d '{"source":"en","target":"tr","api_key":"user-key"}' "$url/translate"
check language 400 '"de is not supported"' "${J[@]}" \
    -d '{"q":"Hi","source":"en","target":"de","api_key":"user-key"}' "$url/translate"
check format 400 '"rtf format is not supported"' "${J[@]}" \
    -d '{"q":"Hi","source":"en","target":"tr","format":"rtf","api_key":"user-key"}' "$url/translate"
check invalid-json 400 '"Invalid request: the body is not valid JSON' "${J[@]}" -d '{"q": "Hi", ' "$url/translate"
check wrong-type 400 '"Invalid request: q must be a string or an array of strings"' "${J[@]}" \
    -d '{"q":{"text":"Hi"},"source":"en","target":"tr","api_key":"user-key"}' "$url/translate"
printf '{"q":"Hi \xff there","source":"en","target":"tr","api_key":"user-key"}' >"$work/bad-utf8"
check invalid-utf8 400 '"Invalid request: the body is not valid UTF-8' "${J[@]}" --data-binary @"$work/bad-utf8" "$url/translate"
head -c 10000000 /dev/zero | tr '\0' a >"$work/10mb"
check 10-mb-body 413 '"Request body too large' "${J[@]}" --data-binary @"$work/10mb" "$url/translate"
python3 -c 'import json; print(json.dumps({"q": ["Hi"] * 100000, "source": "en", "target": "tr", "api_key": "user-key"}))' >"$work/many"
check 100000-texts 400 '"Invalid request: request (100000) exceeds batch limit (1000)"' "${J[@]}" \
    --data-binary @"$work/many" "$url/translate"
check no-such-path 404 '"error"' "$url/../../etc/passwd"
check no-static-files 404 '"error"' "$url/pavolkx.txt"
check reload-user 403 '{"error":"Invalid API key"}' -X POST -d api_key=user-key "$url/reload"
check reload-admin 200 '"reloaded":true' -X POST -d api_key=admin-key "$url/reload"

# A client trickling its request one byte a second is dropped at the
# 3-second deadline while others are answered.
(
    exec 3<>"/dev/tcp/127.0.0.1/$main"
    for c in P O S T ' ' / t r a n s l a t e ' ' H T T P; do
        printf '%s' "$c" >&3 2>/dev/null || break
        sleep 1
    done
) &
slow=$!
sleep 1.5
start_ns=$(date +%s%N)
check while-slow 200 '"translatedText"' "${J[@]}" \
    -d '{"q":"Good morning.","source":"en","target":"tr","api_key":"user-key"}' "$url/translate"
[ $(( ($(date +%s%N) - start_ns) / 1000000 )) -lt 2000 ] || fail "a request waited behind the slow client"
for _ in $(seq 1 80); do kill -0 $slow 2>/dev/null || break; sleep 0.1; done
if kill -0 $slow 2>/dev/null; then
    fail "the slow client was not dropped within 9 seconds"
    kill $slow
fi
wait $slow 2>/dev/null

# Endless headers, sent fast, are cut off at the request's byte budget
# (the body limit + 64 KiB), long before 20 MB.
python3 - "$main" <<'PY' || fail "endless headers were not cut off"
import socket, sys
s = socket.create_connection(("127.0.0.1", int(sys.argv[1])))
s.sendall(b"GET /languages HTTP/1.1\r\nHost: x\r\n")
try:
    for _ in range(700):
        s.sendall(b"X-Padding: 0123456789abcdef\r\n" * 1000)
except OSError:
    sys.exit(0)
sys.exit(1)
PY
check after-endless-headers 200 '"code":"en"' "$url/languages"

# SIGHUP reloads; the service answers on.
kill -HUP "${pids[0]}"
for _ in $(seq 1 100); do
    [ "$(grep -c 'dictionaries reloaded' "$work/main.log")" -ge 2 ] && break
    sleep 0.1
done
[ "$(grep -c 'dictionaries reloaded' "$work/main.log")" -ge 2 ] || fail "SIGHUP did not reload"
check after-reload 200 '"translatedText":"Bir kitap okuyorum."' "${J[@]}" \
    -d '{"q":"I read a book.","source":"en","target":"tr","api_key":"user-key"}' "$url/translate"

# A per-client rate limit.
start limited --req-limit 2
limited=$port
for i in 1 2; do
    check "within-limit-$i" 200 '"translatedText"' -d q=Hi -d source=en -d target=tr "http://127.0.0.1:$limited/translate"
done
check over-limit 429 '{"error":"Too many requests: the limit is 2 per minute"}' \
    -d q=Hi -d source=en -d target=tr "http://127.0.0.1:$limited/translate"

# The npm client, when npm can fetch it.
if ! command -v npm >/dev/null || ! command -v node >/dev/null; then
    echo "SKIP: npm or node is not installed; the libretranslate client was not tried"
elif [ ! -d "$client_dir/node_modules/libretranslate" ] &&
    ! (mkdir -p "$client_dir" && cd "$client_dir" &&
        timeout 180 npm install --no-audit --no-fund --no-save --loglevel=error --fetch-retries=1 libretranslate@1 >"$work/npm.log" 2>&1); then
    echo "SKIP: npm could not install the libretranslate client (no network?):"
    tail -3 "$work/npm.log"
else
    cat >"$work/client.js" <<'JS'
const { translate } = require(process.argv[2] + "/node_modules/libretranslate");
const apiurl = process.argv[3];
(async () => {
    const tr = await translate({ query: "I read a book.", source: "en", target: "tr", apiurl, apiKey: "user-key" });
    const en = await translate({ query: "Kitap okuyorum.", source: "tr", target: "en", apiurl, apiKey: "user-key" });
    const auto = await translate({ query: "Ben her gün okula gidiyorum.", target: "en", apiurl, apiKey: "user-key" });
    let unknown = "accepted";
    try {
        await translate({ query: "Hallo", source: "de", target: "tr", apiurl, apiKey: "user-key" });
    } catch (e) {
        unknown = e.message;
    }
    const languages = await (await fetch(apiurl + "/languages")).json();
    console.log(JSON.stringify({ tr, en, auto, unknown, languages: languages.map((l) => l.code) }));
})().catch((e) => { console.log("client error: " + e); process.exit(1); });
JS
    out=$(node "$work/client.js" "$client_dir" "$url")
    echo "libretranslate client: $out"
    [[ "$out" == *'"tr":"Bir kitap okuyorum."'* ]] || fail "client en->tr: $out"
    [[ "$out" == *'"en":"I'* ]] || fail "client tr->en: $out"
    [[ "$out" == *'"auto":"I'* ]] || fail "client auto->en: $out"
    [[ "$out" == *'"unknown":"This language was not found/does not exist."'* ]] || fail "client unknown language: $out"
    [[ "$out" == *'"languages":["en","tr"]'* ]] || fail "client languages: $out"
fi

# Every server is still up and stops cleanly on SIGTERM.
for p in "${pids[@]}"; do
    kill -0 "$p" 2>/dev/null || fail "a server died"
    kill -TERM "$p"
done
for p in "${pids[@]}"; do wait "$p" || fail "a server did not stop cleanly"; done
pids=()
if [ $failures -ne 0 ]; then
    echo "server log:"
    cat "$work/main.log"
    exit 1
fi
echo "serve: all checks passed"
