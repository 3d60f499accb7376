#!/usr/bin/env python3
"""Checks the Turkish meanings of the English lemmas against the development
pairs.

    python3 tools/en-tr-lexicon/check_meanings.py [--dev FILE] [--below 0.3]
                                                 [--min 5] [--top 300]

Every English word of a pair is led back to the lexicon entry the engine's
word analysis would pick (the word, its lower-case form, an "'s" stem or the
stem after cutting "s", "ed", "d" or "ing"), and an inflected form to its
lemma. For each lemma the share of its pairs whose Turkish side contains its
meaning is counted: a Turkish word that starts with the meaning's main word,
allowing the usual stem changes (git/gid-, kitap/kitab-, çocuk/çocuğ-,
bekle/bekli-, ağız/ağz-). Lemmas under the threshold are listed by
frequency, each with the Turkish stems that are most typical of its pairs
(frequent there, rare elsewhere): the word the translators actually used.
"""
import argparse
import collections
import math
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, HERE)
import build_lexicon  # noqa: E402
from check_lexicon import WORD, load  # noqa: E402

VOWELS = "aeıioöuü"
# Light words of a meaning that say nothing about the choice of the word.
LIGHT = {"et", "ol", "yap", "daha", "en", "bir", "çok", "ile", "için", "kadar",
         "gibi", "ver", "al", "çık", "gel", "git", "ge", "kal", "tut", "at"}
MUTATION = {"t": "d", "p": "b", "ç": "c", "k": "ğ", "g": "ğ"}


def tr_lower(text):
    return text.replace("I", "ı").replace("İ", "i").lower()


def stem_variants(word):
    """Word starts that count as the Turkish word under any ending."""
    w = tr_lower(word)
    out = {w}
    if w and w[-1] in MUTATION:
        out.add(w[:-1] + MUTATION[w[-1]])
        if w.endswith("nk"):
            out.add(w[:-1] + "g")
    if len(w) >= 2 and w[-1] in "ae" and w[-2] not in VOWELS:
        # bekle -> bekliyor, anla -> anlıyor
        out.add(w[:-1] + ("i" if w[-1] == "e" else "ı"))
        out.add(w[:-1] + ("u" if w[-1] == "a" and last_vowel(w[:-1]) in "ou" else
                          "ü" if last_vowel(w[:-1]) in "öü" else ("i" if w[-1] == "e" else "ı")))
    if len(w) >= 4 and w[-1] not in VOWELS and w[-2] in "ıiuü" and w[-3] not in VOWELS:
        out.add(w[:-2] + w[-1])  # ağız -> ağzı, burun -> burnu
    return {v for v in out if len(v) >= 2}


def last_vowel(w):
    for ch in reversed(w):
        if ch in VOWELS:
            return ch
    return ""


def probes(meaning):
    """Stem variants of the main word of a meaning (the first word that is
    not a light word; the last word when all are light)."""
    words = [w for w in meaning.replace("*", "").split("_") if w]
    main = [w for w in words if tr_lower(w) not in LIGHT]
    pick = main[0] if main else (words[-1] if words else "")
    # an adjective made of a participle (korkmuş, sıkılmış) counts by its verb
    pick = re.sub(r"(m[ıiuü]ş|[ıiuü]k)$", "", tr_lower(pick)) if len(pick) > 6 else pick
    return stem_variants(pick) if pick else set()


def common_prefix(a, b):
    n = 0
    while n < min(len(a), len(b)) and a[n] == b[n]:
        n += 1
    return n


def matches(probe_set, tr_words):
    """A Turkish word starts with a probe, or shares all but its last two
    letters with a long one (dışarıda / dışarı, etrafta / etrafına)."""
    for t in tr_words:
        for p in probe_set:
            if t.startswith(p) or len(p) >= 6 and common_prefix(t, p) >= len(p) - 2:
                return True
    return False


def resolve(word, entries, first=False):
    """The key the engine's word analysis finds for a word, or None. A
    capitalised first word is read in lower case when that is a word."""
    def ok(w):
        f = entries.get(w)
        return f is not None and f[0] and "???" not in f[0]

    def cls(w):
        return entries[w][0][2:3] if ok(w) else None
    order = (word.lower(), word) if first else (word, word.lower())
    for w in order:
        if ok(w):
            return w
        if re.search(r"'s$", w, re.I):
            stem = w[:-2].lower()
            return stem if ok(stem) else None
        if w.endswith("s'"):
            return w[:-2] if ok(w[:-2]) else None
        if len(w) > 1 and w[-1] in "sS" and cls(w[:-1]) in ("F", "P"):
            return w[:-1]
        if w[-2:].lower() == "ed" and cls(w[:-2]) == "P":
            return w[:-2]
        if w[-1:] in "dD" and cls(w[:-1]) == "P":
            return w[:-1]
        if w[-3:].lower() == "ing" and cls(w[:-3]) == "P":
            return w[:-3]
    return None


def turkish_words(side):
    return [tr_lower(t) for t in re.findall(r"[^\W\d_]+", side)]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--dev", default=os.path.join(ROOT, "..", "shared", "eval", "tatoeba-en-tr.dev.tsv"))
    ap.add_argument("--below", type=float, default=0.3)
    ap.add_argument("--min", type=int, default=5, help="least number of pairs of a lemma")
    ap.add_argument("--top", type=int, default=300)
    ap.add_argument("--classes", default="FF,PP,VV,U8", help="class letters of the lemmas checked")
    a = ap.parse_args()
    entries = load()
    _, origin, _, _ = build_lexicon.build()
    classes = set(a.classes.split(","))

    def lemma_of(key):
        o = origin.get(key, "")
        # an inflected form's origin is its lemma; a lemma's is "words-NN.txt:line"
        return o if o in entries else key

    pairs = []
    with open(a.dev, encoding="utf-8") as f:
        for line in f:
            cols = line.rstrip("\n").split("\t")
            if len(cols) >= 2:
                pairs.append((cols[0], [turkish_words(s) for s in cols[1].split(" | ")]))
    # document frequency of Turkish word starts (5 letters) for the typical-stem hint
    df = collections.Counter()
    for _, alts in pairs:
        df.update({w[:5] for ws in alts for w in ws})
    n_pairs = len(pairs)
    stats = collections.defaultdict(lambda: [0, 0, 0, collections.Counter()])
    for en, alts in pairs:
        lemmas = set()
        for i, tok in enumerate(WORD.findall(en)):
            key = resolve(tok, entries, i == 0)
            if key:
                lemmas.add(lemma_of(key))
        for lem in lemmas:
            f = entries.get(lem)
            if not f or f[0][2:4] not in classes:
                continue
            s = stats[lem]
            s[0] += 1
            if any(matches(probes(f[2]), ws) for ws in alts):
                s[1] += 1
            else:
                other = [f[3]] if f[3] else []
                if lem + "(2)" in entries:
                    other.append(entries[lem + "(2)"][2])
                if any(matches(probes(o), ws) for o in other for ws in alts):
                    s[2] += 1
                s[3].update({w[:5] for ws in alts for w in ws})
    rows = []
    for lem, (n, hit, alt, miss_words) in stats.items():
        if n >= a.min and hit / n < a.below:
            rows.append((n, lem, hit, alt, miss_words))
    rows.sort(key=lambda r: -r[0])
    total = sum(1 for s in stats.values() if s[0] >= a.min)
    print("lemmas with at least %d pairs: %d; meaning found in under %d%% of them: %d"
          % (a.min, total, round(a.below * 100), len(rows)))
    for n, lem, hit, alt, miss_words in rows[: a.top]:
        typical = sorted(miss_words.items(),
                         key=lambda kv: -kv[1] * math.log(n_pairs / (1 + df[kv[0]])))[:6]
        print("%5d %-16s %-22s %3d%% alt:%-3d | %s" % (
            n, lem, entries[lem][2], round(100 * hit / n), alt,
            " ".join("%s(%d)" % kv for kv in typical)))


if __name__ == "__main__":
    main()
