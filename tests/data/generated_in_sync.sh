#!/usr/bin/env bash
# The committed data files that generators under tools/ write must be what
# those generators write today. Each generator runs in a temporary copy of
# tools/ and data/ (the tree is never touched); any file that differs fails
# the test, with its diff.
#
# usage: generated_in_sync.sh SOURCE_DIR
# The English-Turkish rule generator checks word forms with
# "hunspell -d tr_TR" (scripts/install-deps.sh installs hunspell and
# hunspell-tr); without it the generator would keep forms it otherwise
# drops, so its absence is an error here, not a quiet difference.
set -uo pipefail
src=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$src/tools" "$src/data" "$work/"
cp -r "$src/data" "$work/committed"

if ! echo kitap | hunspell -d tr_TR -l > /dev/null 2>&1; then
  echo "hunspell with the tr_TR dictionary is needed (scripts/install-deps.sh installs it)"
  exit 1
fi

status=0
# One generator a line, run from the copy's top folder, in the order a
# developer runs them (later ones read what earlier ones wrote).
while read -r generator; do
  [ -z "$generator" ] && continue
  if ! (cd "$work" && eval "$generator") > "$work/log" 2>&1; then
    echo "FAILED: $generator"; cat "$work/log"; status=1
  fi
done <<'EOF'
python3 tools/en-tr-lexicon/build_lexicon.py
python3 tools/en-tr-grammar/build_rules.py
python3 tools/tr-en-grammar/gen_compounds.py data/tr-en
python3 tools/tr-en-grammar/gen.py data/tr-en
python3 tools/tr-en-grammar/gen_cons.py data/tr-en
(cd tools/tr-en-lexicon && python3 gen_suffixes.py > ../../data/tr-en/suffixes.txt)
EOF

if ! diff -r -u "$work/committed" "$work/data" > "$work/diff"; then
  echo "committed data differs from what the generators under tools/ write:"
  head -c 20000 "$work/diff"
  status=1
fi
[ $status -eq 0 ] && echo "generated data in sync"
exit $status
