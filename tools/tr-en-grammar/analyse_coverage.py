#!/usr/bin/env python3
"""Measures how many word tokens of a Turkish text the engine itself reduces
to a dictionary stem, by running "zelmor-cli analyse tr" on each sentence.

usage: analyse_coverage.py ZELMOR_CLI TSV [--sample N] [--failures N]
TSV: Turkish sentence in the first column (the eval set layout).
A token counts as covered when the analysis names an entry that is not the
engine's fallback for an unknown word (a "*word" key the sentence did not
spell as a name). Names are left out: words with an apostrophe, capitalised
words inside a sentence, a capitalised first word that the file never
writes in small letters (Robert, Gunter: names, where Kitap is also
written kitap), and the comma marker "n9".
"""
import random
import re
import subprocess
import sys
from collections import Counter

cli, tsv = sys.argv[1], sys.argv[2]
sample = int(sys.argv[sys.argv.index("--sample") + 1]) if "--sample" in sys.argv else 0
show = int(sys.argv[sys.argv.index("--failures") + 1]) if "--failures" in sys.argv else 0

sentences = [line.split("\t")[0] for line in open(tsv, encoding="utf-8") if line.strip()]


def tr_lower(w):
    return w.replace("İ", "i").replace("I", "ı").lower()


# words the file writes in small letters somewhere: a capitalised first word
# that never appears so is a name
small = {w for s in sentences for w in re.findall(r"[^\W\d_]+", s) if w == tr_lower(w)}

if sample:
    random.Random(1).shuffle(sentences)
    sentences = sentences[:sample]

total = covered = 0
missing = Counter()
for s in sentences:
    out = subprocess.run([cli, "analyse", "tr", s], capture_output=True, text=True).stdout
    first = (re.findall(r"[^\W\d_]+", s) or [""])[0]
    words = re.findall(r"^(\S.*)\n  stem:.*\n  suffix:.*\n  entry:  ([^;]*);([^;]*);", out, re.M)
    for n, (word, key, ek) in enumerate(words):
        if word == "n9" or "'" in word or word.startswith("*") and n > 0:
            continue
        if n > 0 and word[:1].isupper():
            continue
        if n == 0 and first[:1].isupper() and tr_lower(first) == word and word not in small:
            continue
        if re.fullmatch(r"[0-9.,:/]+", word):
            continue
        total += 1
        unknown = key.startswith("*") and ek.startswith("..F*") and not word.startswith("*")
        if unknown or not key:
            missing[word.lower()] += 1
        else:
            covered += 1
print("tokens (without names): %d  reduced to a stem: %d  share: %.4f" % (total, covered, covered / max(total, 1)))
for w, c in missing.most_common(show):
    print(c, w)
