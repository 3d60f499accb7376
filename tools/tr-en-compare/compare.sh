#!/bin/sh
# Byte-for-byte comparison of the Turkish-English engine's output with a saved
# baseline, for changes that must not change what the engine writes (a
# refactoring, a speed-up).
#
#   tools/tr-en-compare/compare.sh record [BASELINE_DIR]   # save the output of the current build
#   tools/tr-en-compare/compare.sh check  [BASELINE_DIR]   # compare the current build with it
#
# Both runs translate the Turkish column of every dev set named below, once
# with --lines and once with --lines --trace (the trace shows each stage's
# intermediate codes, so a change that the final English hides still shows).
# The engine reads the dictionary files of the program folder: compile the
# same data for both runs (build/zelmor-cli dict build --data data --out build).
#
# Environment: ZELMOR_CLI (default build/zelmor-cli), ZELMOR_EVAL_DIR
# (default /work/shared/eval). BASELINE_DIR defaults to /tmp/tr-en-baseline,
# outside the tree. check exits 1 and lists the differing lines when any
# output differs.
set -eu

mode=${1:-}
base=${2:-/tmp/tr-en-baseline}
cli=${ZELMOR_CLI:-build/zelmor-cli}
eval_dir=${ZELMOR_EVAL_DIR:-/work/shared/eval}
sets="tatoeba-tr-en.dev.tsv tatoeba-long-tr-en.dev.tsv"

case "$mode" in
  record|check) ;;
  *) echo "usage: $0 record|check [BASELINE_DIR]" >&2; exit 2 ;;
esac
[ -x "$cli" ] || { echo "$0: no executable $cli" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# run SET: writes SET.lines and SET.trace into $work
run() {
  cut -f1 "$eval_dir/$1" > "$work/$1.tr"
  "$cli" translate tr-en --lines < "$work/$1.tr" > "$work/$1.lines"
  "$cli" translate tr-en --lines --trace < "$work/$1.tr" > "$work/$1.trace"
}

status=0
for set in $sets; do
  run "$set"
  for kind in lines trace; do
    if [ "$mode" = record ]; then
      mkdir -p "$base"
      cp "$work/$set.$kind" "$base/$set.$kind"
      echo "recorded $base/$set.$kind ($(wc -l < "$work/$set.$kind") lines)"
    elif cmp -s "$base/$set.$kind" "$work/$set.$kind"; then
      echo "same      $set.$kind"
    else
      status=1
      echo "DIFFERENT $set.$kind:"
      # The line number is the sentence's line in the dev set.
      paste -d '\t' "$work/$set.tr" "$base/$set.$kind" "$work/$set.$kind" 2>/dev/null |
        awk -F '\t' '$2 != $3 { printf "  %d: %s\n    was: %s\n    now: %s\n", NR, $1, $2, $3 }' | head -40
    fi
  done
done
exit $status
