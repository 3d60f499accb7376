#!/usr/bin/env python3
"""Counts the English content words a translation dropped.

Runs "zelmor-cli translate en-tr --lines --words" over English sentences (a
plain file, one a line, or the first column of a TSV) and counts, over all
words, how each went: translated (its Turkish meaning is in the output),
absorbed (a function word: article, auxiliary, pronoun, case preposition,
subordinator), carried over unknown, or dropped (a content word that left no
trace). The dropped share is dropped / (translated + carried over + dropped).

  tools/en-tr-eval/dropped_words.py build/zelmor-cli ../shared/eval/tatoeba-long-en-tr.dev.tsv
  tools/en-tr-eval/dropped_words.py build/zelmor-cli FILE --max-share 0.08   # exit 1 above 8 %
"""
import argparse
import collections
import subprocess
import sys


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("cli")
    ap.add_argument("sentences")
    ap.add_argument("--max-share", type=float, help="fail when the dropped share is above this")
    ap.add_argument("--show", type=int, default=20, help="most often dropped words to list")
    args = ap.parse_args()

    with open(args.sentences, encoding="utf-8") as f:
        english = [line.rstrip("\n").split("\t")[0] for line in f if line.strip() and not line.startswith("#")]
    run = subprocess.run([args.cli, "translate", "en-tr", "--lines", "--words"], input="\n".join(english) + "\n",
                         capture_output=True, text=True, check=True)
    lines = run.stdout.rstrip("\n").split("\n")
    if len(lines) != len(english):
        sys.exit(f"{len(english)} sentences in, {len(lines)} lines out")

    kinds = collections.Counter()
    dropped = collections.Counter()
    examples = {}
    for source, line in zip(english, lines):
        translation, _, fates = line.partition("\t")
        for item in fates.split():
            word, _, where = item.rpartition(">")
            kind = {"-": "absorbed", "=": "carried over", "!": "dropped"}.get(where, "translated")
            kinds[kind] += 1
            if kind == "dropped":
                dropped[word.lower()] += 1
                examples.setdefault(word.lower(), (source, translation))
    content = kinds["translated"] + kinds["carried over"] + kinds["dropped"]
    share = kinds["dropped"] / content if content else 0.0
    print(f"sentences {len(english)}  words {sum(kinds.values())}  content words {content}")
    for kind in ("translated", "carried over", "absorbed", "dropped"):
        print(f"  {kind:13} {kinds[kind]}")
    print(f"dropped share {share:.3f}")
    for word, n in dropped.most_common(args.show):
        src, tr = examples[word]
        print(f"  {n:3} {word:15} {src}  ->  {tr}")
    if args.max_share is not None and share > args.max_share:
        print(f"dropped share {share:.3f} is above {args.max_share}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
