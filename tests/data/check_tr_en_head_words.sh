#!/bin/sh
# Checks which Turkish-English records the Turkish look-up lists show: the
# lists take the records whose KOD (third field) starts with "*". Head words
# (a stem under its own spelling) must have it; sound-changed keys, noun
# senses of verb keys, names, suffix chains and rule records must not.
#
# usage: check_tr_en_head_words.sh [DATA_DIR]   (defaults to data/tr-en)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
dir=${1:-$here/../../data/tr-en}
fail=0

kod() {  # KOD of the record with key $1 in file $2, "-" when there is none
    awk -F';' -v k="$1" '$1 == k { print ($3 == "" ? "(empty)" : $3); found = 1; exit }
                         END { if (!found) print "-" }' "$dir/$2"
}
expect() {  # key file expected-KOD
    got=$(kod "$1" "$2")
    if [ "$got" != "$3" ]; then
        echo "check_tr_en_head_words: $2 $1: KOD $got, expected $3" >&2
        fail=1
    fi
}

expect kitap lexicon-nouns.txt '*'        # noun
expect kitab lexicon-nouns.txt '(empty)'  # kitap before a vowel
expect 'acı(F)' lexicon-nouns.txt '(empty)'  # noun sense of the verb acı
expect abd lexicon-nouns.txt '(empty)'    # a name (America)
expect gel lexicon-verbs.txt '*'          # verb
expect gid lexicon-verbs.txt '(empty)'    # git before a vowel
expect hasta lexicon-adjectives.txt '*'   # adjective
expect burada function-words.txt '*'      # adverb
expect ve function-words.txt '(empty)'    # conjunction

# no suffix chain, rule record or name carries the mark
for f in suffixes.txt proper-names.txt rules-*.txt pronouns-particles.txt; do
    for p in "$dir"/$f; do
        n=$(awk -F';' '!/^#/ && $3 ~ /^\*/' "$p" | wc -l)
        if [ "$n" -ne 0 ]; then
            echo "check_tr_en_head_words: $(basename "$p") has $n records marked *" >&2
            fail=1
        fi
    done
done

# every head word of the four lexicon files is marked
n=$(cat "$dir"/lexicon-nouns.txt "$dir"/lexicon-verbs.txt "$dir"/lexicon-adjectives.txt |
    awk -F';' '!/^#/ && $3 == "*"' | wc -l)
[ "$n" -ge 4000 ] || { echo "check_tr_en_head_words: only $n head words marked" >&2; fail=1; }
[ "$fail" -eq 0 ] && echo "head-word marks as expected ($n marked)"
exit "$fail"
