#!/usr/bin/env bash
# Translates the 2,200 sentences of the multiple-choice test and reports how
# many came out empty and how many of their words hunspell accepts; prints a
# random sample of pairs for review.
#   tools/en-tr-eval/test_sentences.sh build/zelmor-cli [SAMPLE]
set -euo pipefail
cli=${1:?zelmor-cli path}
sample=${2:-50}
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
"$cli" learning sentences > "$tmp/en.txt"
"$cli" translate en-tr --lines < "$tmp/en.txt" > "$tmp/tr.txt"
echo "sentences $(wc -l < "$tmp/en.txt")  empty translations $(grep -c '^[[:space:]]*$' "$tmp/tr.txt" || true)"
python3 "$here/turkish_words.py" --source "$tmp/en.txt" --show 15 < "$tmp/tr.txt"
echo "--- sample of $sample"
paste "$tmp/en.txt" "$tmp/tr.txt" | shuf -n "$sample" --random-source=<(yes)
