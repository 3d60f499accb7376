#!/usr/bin/env python3
"""Share of Turkish words that hunspell (tr_TR) accepts.

Reads Turkish lines (one translation a line) and checks every word with
`hunspell -d tr_TR -l`. Names are left out: words written with a capital
letter anywhere but at the start of a sentence, words with an apostrophe
(Tom'un) and words with digits.

    zelmor-cli translate en-tr --lines < english.txt | turkish_words.py [--show N]
"""
import argparse
import collections
import re
import subprocess
import sys

WORD = re.compile(r"[A-Za-zÇĞİÖŞÜçğıöşüÂâÎîÛû'’0-9]+")


def words_of(line):
    out = []
    start = True
    for m in WORD.finditer(line):
        w = m.group(0)
        before = line[:m.start()].rstrip()
        if before and before[-1] in ".!?":
            start = True
        name = ("'" in w or "’" in w or any(c.isdigit() for c in w)
                or (not start and w[0].isupper()))
        start = False
        if not name:
            out.append(w)
    return out


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--show", type=int, default=20, help="list the N most frequent rejected words")
    args = ap.parse_args()
    counts = collections.Counter()
    for line in sys.stdin:
        counts.update(words_of(line.strip()))
    if not counts:
        print("no words")
        return 1
    unique = list(counts)
    res = subprocess.run(["hunspell", "-d", "tr_TR", "-l"], input="\n".join(unique) + "\n",
                         capture_output=True, text=True, check=True)
    rejected = set(res.stdout.split())
    total = sum(counts.values())
    bad = sum(n for w, n in counts.items() if w in rejected)
    print(f"words {total}  accepted {total - bad}  share {(total - bad) / total:.4f}")
    worst = sorted(((n, w) for w, n in counts.items() if w in rejected), reverse=True)[:args.show]
    for n, w in worst:
        print(f"  {n:6d}  {w}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
