#!/usr/bin/env python3
"""Share of English content words left untranslated in the Turkish output.

Reads the English lines (--source, or the first column of a TSV) and the
translations on standard input, line by line. Content words are the English
word tokens of two or more letters that are not function words (articles,
pronouns, be/have/do, modals, prepositions, conjunctions ...) and not names:
a word with a capital letter anywhere but at the start of its sentence, with
a digit or in capitals throughout is a name, and so is a capitalised first
word that is not a dictionary word in lower case. A content word counts as
untranslated when it stands in the Turkish line as a word of its own (or
before an apostrophe: iPad'i) and hunspell (tr_TR) does not take it for a
Turkish word (program, radyo are both). With --wordnet DIR (the Debian
wordnet-base files) only words WordNet knows count as content words, after
cutting -s, -es, -ies, -ed, -ing, -er, -est: program and library names
written in lower case (emacs, debhelper) are left out.

    zelmor-cli translate en-tr --lines < en.txt | untranslated.py --source en.txt [--show N]
"""
import argparse
import collections
import re
import subprocess
import sys

FUNCTION = set("""a an the this that these those i me my mine you your yours he him his she her hers it its we us our
ours they them their theirs myself yourself himself herself itself ourselves yourselves themselves am is are was were
be been being have has had having do does did done doing will would shall should can could may might must ought
not no nor and or but if then than so as of in on at by for with from to into onto about over under up down out off
through between among against during before after above below again further once here there when where why how what
which who whom whose all any both each few more most other some such only own same too very just also s t don
isn aren wasn weren hasn haven hadn doesn didn won wouldn shan shouldn can't cannot couldn mustn needn let ll re ve
d m o y etc vs via per""".split())

WORD = re.compile(r"[A-Za-z][A-Za-z'-]*")


def content_words(line, lower_words):
    out = []
    for i, m in enumerate(WORD.finditer(line)):
        w = m.group(0).strip("'-")
        for part in re.split(r"['-]", w):
            if len(part) < 2 or part.lower() in FUNCTION:
                continue
            if any(c.isupper() for c in part[1:]) or part.isupper():
                continue  # names, acronyms: GNUstep, CUPS
            if part[0].isupper():
                before = line[:m.start()].rstrip()
                first = i == 0 or (before and before[-1] in ".!?:")
                if not first or part.lower() not in lower_words:
                    continue
            out.append(part.lower())
    return out


def is_english(word, lemmas):
    if word in lemmas:
        return True
    for cut, add in (("ies", "y"), ("es", ""), ("s", ""), ("ed", ""), ("ed", "e"), ("ing", ""), ("ing", "e"),
                     ("er", ""), ("er", "e"), ("est", ""), ("ied", "y")):
        if word.endswith(cut) and len(word) > len(cut) + 2 and word[:-len(cut)] + add in lemmas:
            return True
    return False


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--source", required=True)
    ap.add_argument("--show", type=int, default=20)
    ap.add_argument("--wordnet", help="WordNet folder (index.noun ...): count only English words")
    args = ap.parse_args()
    lemmas = None
    if args.wordnet:
        lemmas = set()
        for pos in ("noun", "verb", "adj", "adv"):
            with open(f"{args.wordnet}/index.{pos}", encoding="latin-1") as f:
                lemmas.update(line.split(" ", 1)[0] for line in f if not line.startswith(" "))
    with open(args.source, encoding="utf-8") as f:
        english = [line.rstrip("\n").split("\t")[0] for line in f]
    turkish = [line.rstrip("\n") for line in sys.stdin]
    # lower-case words of the English text: a capitalised first word that
    # also occurs in lower case is a dictionary word (Print, Fast)
    lower_words = {w for line in english for w in WORD.findall(line) if w.islower()}
    pairs = []
    for en, tr in zip(english, turkish):
        tr_words = {w.lower() for w in re.findall(r"[A-Za-zÇĞİÖŞÜçğıöşü]+", tr.replace("’", "'").split("'")[0] + " " +
                                                   " ".join(t.split("'")[0] for t in tr.split()))}
        for w in content_words(en, lower_words):
            if lemmas is not None and not is_english(w, lemmas):
                continue
            pairs.append((w, w in tr_words))
    candidates = sorted({w for w, kept in pairs if kept})
    res = subprocess.run(["hunspell", "-d", "tr_TR", "-l"], input="\n".join(candidates) + "\n",
                         capture_output=True, text=True, check=True)
    not_turkish = set(res.stdout.split())
    left = collections.Counter(w for w, kept in pairs if kept and w in not_turkish)
    total, bad = len(pairs), sum(left.values())
    print(f"content words {total}  untranslated {bad}  share {bad / max(total, 1):.4f}")
    for w, n in left.most_common(args.show):
        print(f"  {n:6d}  {w}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
