#!/usr/bin/env bash
# The translate commands as a shell user and a script meet them: options,
# exit codes, pipelines, typographic input, JSON and files.
set -uo pipefail
cli="$1"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
expect_code() {  # expected-code description command...
  local want=$1 what=$2; shift 2
  "$@" >/dev/null 2>&1; local got=$?
  [ "$got" -eq "$want" ] || fail "$what: exit $got, expected $want"
}

expect_code 0 "--version" "$cli" --version
"$cli" --version | grep -q '^zelmor-cli [0-9]' || fail "--version prints the version"
expect_code 0 "translate --help" "$cli" translate en-tr --help
"$cli" translate tr-en --help | grep -q -- '--lines' || fail "translate --help shows the options"
expect_code 2 "unknown option" "$cli" translate tr-en --bogus
expect_code 2 "option without its value" "$cli" translate en-tr --data
expect_code 2 "unknown command" "$cli" transl
expect_code 1 "missing dictionaries" "$cli" translate en-tr --data "$scratch/none" "I read a book."
expect_code 1 "unreadable input file" "$cli" translate en-tr -i "$scratch/none.txt"
expect_code 1 "invalid UTF-8" sh -c "printf 'I \\377 read.\\n' | '$cli' translate en-tr"
if [ -w /dev/full ]; then
  expect_code 1 "write error on stdout" sh -c "'$cli' translate en-tr 'I read a book.' > /dev/full"
fi

# --lines streams: an endless input gives its first lines at once.
out=$(timeout 20 sh -c "yes 'I read a book.' | '$cli' translate en-tr --lines | head -3")
[ "$(printf '%s\n' "$out" | wc -l)" -eq 3 ] && [ -n "$(printf '%s' "$out" | head -1)" ] ||
  fail "--lines on endless input: got '$out'"

# Paragraph mode: blank lines between paragraphs, no internal markers, no
# leading blanks.
out=$(printf 'I read a book.\n\nYou go home. He came.\nShe sleeps.\n' | "$cli" translate en-tr)
printf '%s\n' "$out" | grep -qi 'e-o-[ps]' && fail "paragraph mode prints an internal marker: $out"
printf '%s\n' "$out" | grep -q '^ ' && fail "paragraph mode starts a line with a blank: $out"
[ "$(printf '%s\n' "$out" | sed -n 2p)" = "" ] || fail "paragraphs are not separated by a blank line: $out"

# Typographic input translates like its ASCII form.
for pair in "It’s John’s book.|It's John's book." $'\xEF\xBB\xBFI read a book.|I read a book.'; do
  typo=${pair%%|*}; plain=${pair#*|}
  [ "$("$cli" translate en-tr "$typo")" = "$("$cli" translate en-tr "$plain")" ] || fail "typographic input: $typo"
done
nfd=$(printf 'I\xcc\x87c\xcc\xa7eri gel.')   # İ and ç written as letter + combining mark
[ "$("$cli" translate tr-en "$nfd")" = "$("$cli" translate tr-en 'İçeri gel.')" ] || fail "decomposed letters"

# --json: one valid object a line.
printf 'I read a book.\nHe came.\n' | "$cli" translate en-tr --lines --json > "$scratch/out.json"
python3 - "$scratch/out.json" <<'PY' || fail "--json output"
import json, sys
rows = [json.loads(l) for l in open(sys.argv[1], encoding="utf-8")]
assert len(rows) == 2 and rows[0]["source"] == "I read a book." and rows[0]["translation"], rows
PY

# Files as arguments.
printf 'Kitap okuyorum.\n' > "$scratch/in.txt"
"$cli" translate tr-en -i "$scratch/in.txt" -o "$scratch/out.txt" || fail "-i/-o"
[ -s "$scratch/out.txt" ] || fail "-o wrote nothing"

# The GoldenDict "program" source: zelmor-cli translate en-tr %GDWORD%
[ -n "$("$cli" translate en-tr book)" ] || fail "one word as GoldenDict passes it"

if [ "$failures" -eq 0 ]; then echo "all translate command checks passed"; else exit 1; fi
