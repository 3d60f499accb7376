#!/usr/bin/env bash
# Every command that needs a dictionary exits non-zero, and says which file,
# which line and what is wrong, when that dictionary is damaged, unreadable
# or missing; the commands of the other direction keep working.
set -uo pipefail
cli=$1
prog=$2
work=$(mktemp -d)
trap 'chmod -R u+rwx "$work"; rm -rf "$work"' EXIT
status=0
fail() { echo "FAIL: $*"; status=1; }

fresh() {
  rm -rf "$work/p"
  mkdir -p "$work/p"
  cp "$prog"/pavolkx.txt "$prog"/zelmorx.txt "$prog"/usering.txt "$prog"/usertur.txt "$prog"/abbreviate.txt "$work/p/"
}

# expect CODE PATTERN -- command...: the exit code and a stderr line.
expect() {
  local code=$1 pattern=$2
  shift 3
  "$@" > "$work/out" 2> "$work/err" < /dev/null
  local got=$?
  [ "$got" -eq "$code" ] || fail "exit $got (want $code): $* / $(head -c 300 "$work/err")"
  if [ -n "$pattern" ] && ! grep -q -- "$pattern" "$work/err"; then
    fail "no '$pattern' on stderr of: $*"; cat "$work/err"
  fi
}

tr_commands() {
  expect "$1" "$2" -- "$cli" translate tr-en --data "$work/p" "Kitap okuyorum."
  expect "$1" "$2" -- "$cli" analyse tr --data "$work/p" "kitaplar"
  expect "$1" "$2" -- "$cli" dict lookup --data "$work/p" tr-en kitap
}
en_commands() {
  expect "$1" "$2" -- "$cli" translate en-tr --data "$work/p" "I read a book."
  expect "$1" "$2" -- "$cli" dict lookup --data "$work/p" en-tr book
}

# Sound data: every command works.
fresh
tr_commands 0 ""
en_commands 0 ""

# A damaged Turkish dictionary (lines 2 and 3 swapped) names its line.
fresh
{ sed -n 1p "$prog/zelmorx.txt"; sed -n 3p "$prog/zelmorx.txt"; sed -n 2p "$prog/zelmorx.txt"; sed -n '4,$p' "$prog/zelmorx.txt"; } > "$work/p/zelmorx.txt"
tr_commands 1 "zelmorx.txt, line 3: the key"
tr_commands 1 "dict build --data data --out $work/p"

# Cut short: the closing line is missing.
fresh
head -c 100000 "$prog/zelmorx.txt" > "$work/p/zelmorx.txt"
tr_commands 1 "zelmorx.txt, line [0-9]*: the last line is not the closing line"

# An empty English user dictionary stops the English commands; a .bak is offered.
fresh
: > "$work/p/usering.txt"
cp "$prog/usering.txt" "$work/p/usering.txt.bak"
en_commands 1 "usering.txt: the file is empty"
en_commands 1 "restore the previous version"

# An unreadable English dictionary stops the English commands, not the
# loads after it: the Turkish commands report it and still work.
fresh
rm "$work/p/pavolkx.txt"
mkdir "$work/p/pavolkx.txt"
en_commands 1 "pavolkx.txt: cannot be read"
tr_commands 0 "pavolkx.txt: cannot be read"

# A missing dictionary is an error for the commands that need it.
fresh
rm "$work/p/zelmorx.txt" "$work/p/usertur.txt"
tr_commands 1 "no zelmorx.txt in"
en_commands 0 ""

[ $status -eq 0 ] && echo "all unusable-data checks passed"
exit $status
