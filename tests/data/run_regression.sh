#!/bin/sh
# Runs a sentence regression table through the translator: the first column
# of each case is translated with "zelmor-cli translate DIRECTION --lines"
# and must give the second. Both sides are compared with ASCII letters
# lower-cased (Turkish capitals are compared as written), blanks collapsed and
# the blank before . ? ! , dropped. Lines starting with "#" head the groups.
#
# A table whose name ends in "_formal.tsv" is translated with --formal (siz
# for "you" throughout).
#
# usage: run_regression.sh en-tr|tr-en [ZELMOR_CLI [TABLE]]
#   ZELMOR_CLI defaults to $ZELMOR_BINARY_DIR/zelmor-cli (the compiled
#   dictionaries are read from the program's folder), TABLE to the
#   direction's table next to this script (en_tr_regression.tsv ...).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
direction=${1:-}
case "$direction" in
    en-tr|tr-en) ;;
    *) echo "usage: run_regression.sh en-tr|tr-en [ZELMOR_CLI [TABLE]]" >&2; exit 2 ;;
esac
name=run_regression_$(echo "$direction" | tr - _)
cli=${2:-${ZELMOR_BINARY_DIR:-.}/zelmor-cli}
table=${3:-$here/$(echo "$direction" | tr - _)_regression.tsv}
[ -x "$cli" ] || { echo "$name: no zelmor-cli at $cli" >&2; exit 2; }
[ -r "$table" ] || { echo "$name: no table at $table" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
grep -v '^#' "$table" | grep -v '^[[:space:]]*$' > "$work/cases"
cut -f1 "$work/cases" > "$work/source"
cut -f2 "$work/cases" > "$work/expected"
case "$table" in
    *_formal.tsv) set -- --formal ;;
    *) set -- ;;
esac
"$cli" translate "$direction" --lines "$@" < "$work/source" > "$work/actual"

normalise() {
    sed -e 's/[[:space:]][[:space:]]*/ /g' -e 's/ \([.?!,]\)/\1/g' -e 's/^ //' -e 's/ $//' |
        LC_ALL=C tr 'A-Z' 'a-z'
}
normalise < "$work/expected" > "$work/expected.n"
normalise < "$work/actual" > "$work/actual.n"

cases=$(wc -l < "$work/cases")
lines=$(wc -l < "$work/actual")
if [ "$cases" -ne "$lines" ]; then
    echo "$name: $cases sentences in, $lines lines out" >&2
    exit 1
fi
paste "$work/source" "$work/expected.n" "$work/actual.n" |
    awk -F'\t' '$2 != $3 { printf "FAIL: %s\n  expected: %s\n  got:      %s\n", $1, $2, $3; bad++ }
                END { if (bad) { printf "%d of %d cases failed\n", bad, NR; exit 1 }
                      printf "all %d cases passed\n", NR }'
