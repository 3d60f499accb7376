#!/usr/bin/env python3
"""Share of Turkish words that hunspell (tr_TR) accepts.

Reads Turkish lines (one translation a line) and checks every word with
`hunspell -d tr_TR -l`. Names are left out: words written with a capital
letter anywhere but at the start of a sentence, words with an apostrophe
(Tom'un) and words with digits. With --source (the English lines the
translations came from, line by line) a word that begins with a name of its
source line (a capitalised English word other than the first and "I") is
left out too, so "Tom mutlu." does not count Tom.

    zelmor-cli translate en-tr --lines < english.txt | turkish_words.py [--source english.txt] [--show N]

With --reviewed FILE (correct Turkish words hunspell lacks, one a line,
"#" comments) those words count as accepted, and the exit status is 1 when
any other word is rejected: each is listed with a sentence it came from.
"""
import argparse
import collections
import re
import subprocess
import sys

WORD = re.compile(r"[A-Za-zÇĞİÖŞÜçğıöşüÂâÎîÛû'’0-9]+")


ENGLISH_WORD = re.compile(r"[A-Za-z][A-Za-z'’-]*")


def names_of(english):
    """Names of an English line: (words a Turkish word may begin with, words
    it must equal). Capitalised words inside the sentence are the first
    kind; the first word (and the first after . ! ?) only counts when the
    Turkish word is that same word, since "A" or "The" start many words."""
    prefixes, exact = set(), set()
    for i, m in enumerate(ENGLISH_WORD.finditer(english)):
        w = m.group(0).split("'")[0].split("’")[0]
        if not w[:1].isupper() or w == "I":
            continue
        before = english[:m.start()].rstrip()
        if i == 0 or (before and before[-1] in ".!?"):
            exact.add(w.lower())
        elif len(w) >= 3:
            prefixes.add(w.lower())
        else:
            exact.add(w.lower())
    return prefixes, exact


def is_name(word, names):
    if not names:
        return False
    prefixes, exact = names
    low = word.replace("İ", "i").replace("I", "ı").lower()
    ascii_low = word.lower()
    return (low in exact or ascii_low in exact
            or any(low.startswith(n) or ascii_low.startswith(n) for n in prefixes))


def words_of(line, names=()):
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
        if not name and not is_name(w, names):
            out.append(w)
    return out


def turkish_lower(word):
    return word.replace("İ", "i").replace("I", "ı").lower()


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--show", type=int, default=20, help="list the N most frequent rejected words")
    ap.add_argument("--source", help="the English lines the translations came from (or a TSV: first column)")
    ap.add_argument("--reviewed", help="correct words hunspell lacks; fail on any other rejected word")
    ap.add_argument("--open", help="known wrong words (first column): listed apart, not failed")
    args = ap.parse_args()
    known_wrong = set()
    if args.open:
        with open(args.open, encoding="utf-8") as f:
            known_wrong = {line.split("\t")[0].strip() for line in f if line.strip() and not line.startswith("#")}
    reviewed = set()
    if args.reviewed:
        with open(args.reviewed, encoding="utf-8") as f:
            reviewed = {line.strip() for line in f if line.strip() and not line.startswith("#")}
    sources = []
    if args.source:
        with open(args.source, encoding="utf-8") as f:
            sources = [line.rstrip("\n").split("\t")[0] for line in f]
    counts = collections.Counter()
    example = {}
    for i, line in enumerate(sys.stdin):
        names = names_of(sources[i]) if i < len(sources) else ()
        found = words_of(line.strip(), names)
        counts.update(found)
        for w in found:
            example.setdefault(w, (sources[i] if i < len(sources) else "") + " -> " + line.strip())
    if not counts:
        print("no words")
        return 1
    unique = list(counts)
    res = subprocess.run(["hunspell", "-d", "tr_TR", "-l"], input="\n".join(unique) + "\n",
                         capture_output=True, text=True, check=True)
    rejected = {w for w in res.stdout.split() if turkish_lower(w) not in reviewed}
    total = sum(counts.values())
    bad = sum(n for w, n in counts.items() if w in rejected)
    print(f"words {total}  accepted {total - bad}  share {(total - bad) / total:.4f}")
    worst = sorted(((n, w) for w, n in counts.items() if w in rejected), reverse=True)[:args.show]
    for n, w in worst:
        print(f"  {n:6d}  {w}")
    still_wrong = sorted(w for w in rejected if turkish_lower(w) in known_wrong)
    if still_wrong:
        print(f"{len(still_wrong)} known wrong word(s) still written: {' '.join(still_wrong)}")
    rejected = {w for w in rejected if turkish_lower(w) not in known_wrong}
    if args.reviewed and rejected:
        print(f"{len(rejected)} word(s) neither accepted by hunspell nor reviewed:")
        for w in sorted(rejected):
            print(f"  {w}\t{example[w]}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
