#!/usr/bin/env python3
"""Counts the English words of the development sentences that the engine
itself does not find, by running `zelmor-cli translate en-tr --trace`.

    python3 tools/en-tr-lexicon/check_coverage.py --cli BUILD/zelmor-cli
                                                 [--data DIR] [--dev FILE] [--top 60]

The trace shows every analysed word as "ENG[n]=key;n.CODE;...". A word the
dictionary does not know comes back as a name: code "F*" with "*" before the
key and the word itself as its meaning. Real names are left out of the count: a word counts as unknown when it
also occurs written in lower case somewhere in the development sentences (or
when it is itself lower case), so "Tom" is a name and "zork" or a
sentence-initial "Zork" seen elsewhere as "zork" is a miss. The comma marker
"n9" is not a word. Reports word types and tokens found, and the most
frequent misses.
"""
import argparse
import collections
import os
import re
import subprocess

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
ENG = re.compile(r"ENG\[\d+\]=([^;]*);\d+\.([^;]*);[^;]*;([^;]*);")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--cli", required=True)
    ap.add_argument("--data", help="folder of the compiled dictionary files")
    ap.add_argument("--dev", default=os.path.join(ROOT, "..", "shared", "eval", "tatoeba-en-tr.dev.tsv"))
    ap.add_argument("--top", type=int, default=60)
    a = ap.parse_args()
    with open(a.dev, encoding="utf-8") as f:
        english = [line.split("\t")[0] for line in f if "\t" in line]
    lower_words = set()
    for s in english:
        lower_words.update(w.lower() for w in re.findall(r"[A-Za-z][A-Za-z'\-]*", s) if w[0].islower())
    cmd = [a.cli, "translate", "en-tr", "--trace", "--lines"] + (["--data", a.data] if a.data else [])
    out = subprocess.run(cmd, input="\n".join(english) + "\n", capture_output=True,
                         text=True, check=True).stdout
    seen, missed = collections.Counter(), collections.Counter()
    for line in out.split("\n"):
        for key, code, meaning in ENG.findall(line):
            word = key.lstrip("*")
            if not word or word == "n9" or not re.search(r"[A-Za-z]", word):
                continue
            lw = word.lower()
            # found names (Japan -> *Japonya, FBI) keep a meaning of their own
            unknown = (code[:2] == "F*" and key.startswith("*")
                       and meaning.lstrip("*") == word)
            is_name = word[0].isupper() and lw not in lower_words
            if unknown and is_name:
                continue
            seen[lw] += 1
            if unknown:
                missed[lw] += 1
    types, tokens = len(seen), sum(seen.values())
    mt, mk = len(missed), sum(missed.values())
    print("engine coverage: %d of %d word types (%.2f%%), %d of %d tokens (%.2f%%)"
          % (types - mt, types, 100.0 * (types - mt) / max(1, types),
             tokens - mk, tokens, 100.0 * (tokens - mk) / max(1, tokens)))
    print("most frequent misses: " + ", ".join("%s(%d)" % kv for kv in missed.most_common(a.top)))


if __name__ == "__main__":
    main()
