#!/bin/sh
# Every word the English-Turkish engine writes must be Turkish: the
# translations of the development sentences (when the evaluation folder is
# there) and of the multiple-choice test's sentences go through hunspell
# (tr_TR); a word it rejects fails the check unless it is on the reviewed
# list of correct forms the Turkish dictionary lacks
# (en_tr_reviewed_words.txt) or on the list of known faults still to mend
# (en_tr_open_words.txt, reported apart). Names are left out
# (tools/en-tr-eval/turkish_words.py).
#
# usage: check_en_tr_words.sh ZELMOR_CLI [EVAL_DIR]
#   EVAL_DIR defaults to $ZELMOR_EVAL_DIR, then ../shared/eval beside the tree.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
cli=${1:?zelmor-cli path}
eval_dir=${2:-${ZELMOR_EVAL_DIR:-$root/../shared/eval}}
command -v hunspell > /dev/null || { echo "check_en_tr_words: hunspell is needed" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
"$cli" learning sentences > "$work/test.en"
"$cli" translate en-tr --lines < "$work/test.en" > "$work/test.tr"
echo "test sentences:"
python3 "$root/tools/en-tr-eval/turkish_words.py" --source "$work/test.en" --show 0 \
    --reviewed "$here/en_tr_reviewed_words.txt" --open "$here/en_tr_open_words.txt" < "$work/test.tr" || status=1
if [ -r "$eval_dir/tatoeba-en-tr.dev.tsv" ]; then
    cut -f1 "$eval_dir/tatoeba-en-tr.dev.tsv" > "$work/dev.en"
    "$cli" translate en-tr --lines < "$work/dev.en" > "$work/dev.tr"
    echo "development sentences:"
    python3 "$root/tools/en-tr-eval/turkish_words.py" --source "$work/dev.en" --show 0 \
        --reviewed "$here/en_tr_reviewed_words.txt" --open "$here/en_tr_open_words.txt" < "$work/dev.tr" || status=1
else
    echo "no development sentences at $eval_dir: only the test sentences were checked"
fi
exit $status
