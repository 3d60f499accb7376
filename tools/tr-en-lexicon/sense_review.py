#!/usr/bin/env python3
"""Reviews the English of the Turkish-English lexicon against a parallel
corpus (Turkish <TAB> English | English ...).

Every source sentence goes through "zelmor-cli translate tr-en --trace
--lines"; the trace names the dictionary entry each word was read with.  For
each stem the tool counts the sentences it occurs in and the sentences whose
references contain the entry's English (any inflected form).  Stems whose
English rarely shows up are listed with the reference words that come with
the stem more often than chance: the candidates for a better everyday sense.
A second list gives the words the engine left untranslated (unknown stems and
suffix chains the analyser refused), most frequent first.

usage: sense_review.py ZELMOR_CLI PAIRS.tsv [--min N] [--top N] [--unknown N]
                       [--stem STEM ...]
  --min N      only stems seen in at least N sentences (default 4)
  --top N      list N stems, most missed first (default 80)
  --unknown N  list N untranslated words (default 60)
  --stem S     show only these stems, with example sentences

The review is a lexicographer's aid: change an entry only when the better
word is the everyday sense over many sentences, never to fit one.
"""
import argparse
import math
import re
import subprocess
import sys
from collections import Counter, defaultdict

STOP = set("""a an the to of in on at for with by from and or but not no yes be is am are was were been being
do does did done have has had i you he she it we they me him her us them my your his its our their this that
these those there what who whom which when where why how so all some any
will would can could shall should may might must 's 't s t 're 've 'll 'd 'm n't don doesn didn isn aren wasn
weren won wouldn can't cannot couldn shouldn haven hasn hadn let let's get got go going gonna want as if than
then into one mine yours ours theirs""".split())

IRREGULAR = dict(p.split(":") for p in """
arose:arise awoke:awake was:be were:be bore:bear beat:beat became:become began:begin begun:begin bent:bend
bit:bite bitten:bite bled:bleed blew:blow blown:blow broke:break broken:break brought:bring built:build
bought:buy caught:catch chose:choose chosen:choose came:come dealt:deal dug:dig did:do done:do drew:draw
drawn:draw drank:drink drunk:drink drove:drive driven:drive ate:eat eaten:eat fell:fall fallen:fall fed:feed
felt:feel fought:fight found:find fled:flee flew:fly flown:fly forgot:forget forgotten:forget
forgave:forgive forgiven:forgive froze:freeze frozen:freeze got:get gotten:get gave:give given:give went:go
gone:go grew:grow grown:grow hung:hang had:have heard:hear hid:hide hidden:hide held:hold kept:keep
knew:know known:know laid:lay led:lead left:leave lent:lend lay:lie lain:lie lit:light lost:lose made:make
meant:mean met:meet paid:pay rode:ride ridden:ride rang:ring rung:ring rose:rise risen:rise ran:run
said:say saw:see seen:see sought:seek sold:sell sent:send shook:shake shaken:shake shot:shoot shown:show
sang:sing sung:sing sank:sink sat:sit slept:sleep spoke:speak spoken:speak spent:spend stood:stand
stole:steal stolen:steal stuck:stick struck:strike swore:swear sworn:swear swam:swim swum:swim took:take
taken:take taught:teach tore:tear torn:tear told:tell thought:think threw:throw thrown:throw
understood:understand woke:wake woken:wake wore:wear worn:wear won:win wrote:write written:write
children:child men:man women:woman feet:foot teeth:tooth mice:mouse people:person better:good best:good
worse:bad worst:bad lied:lie lying:lie died:die dying:die tied:tie tying:tie
""".split())


def norm(word):
    """A crude stem that puts the inflected forms of an English word together
    (cats/cat, tried/try, making/make, stopped/stop)."""
    w = word.lower().strip("'")
    if w.endswith("'s"):
        w = w[:-2]
    w = IRREGULAR.get(w, w)
    if len(w) > 4 and w.endswith(("ies", "ied")):
        w = w[:-3] + "y"
    elif len(w) > 5 and w.endswith("ing"):
        w = w[:-3]
    elif len(w) > 4 and w.endswith("ed"):
        w = w[:-2]
    elif len(w) > 4 and w.endswith(("ches", "shes", "sses", "xes")):
        w = w[:-2]
    elif len(w) > 3 and w.endswith("s") and not w.endswith(("ss", "us", "is")):
        w = w[:-1]
    if len(w) > 3 and w[-1] == w[-2] and w[-1] not in "aeiouls":
        w = w[:-1]  # stopp -> stop, runn -> run
    if len(w) > 3 and w.endswith("e"):
        w = w[:-1]  # make/mak(ing)
    return w


def words(text):
    return re.findall(r"[a-z]+(?:'[a-z]+)?", text.lower())


def content(text):
    return {norm(w) for w in words(text) if w not in STOP and len(w) > 1}


ENTRY_STOP = {"a", "an", "the", "to", "be", "of", "get", "go", "do", "have", "make", "take"}


def entry_words(english):
    """The words of an entry's English that should show up in a reference:
    all but articles and light verbs (be afraid -> afraid, just -> just)."""
    ws = {norm(w) for w in words(english) if w not in ENTRY_STOP}
    return ws or {norm(w) for w in words(english)}


# "11--->2=tamir et;..PP..2;*;repair;repaired;" : word number, key, class,
# English of the entry the engine read the word with
ENTRY = re.compile(r"\d1--->(\d+)=([^;]*);([^;]*);[^;]*;([^;]*);")
WORD = re.compile(r"\d-TR->([^;]*);([^;]*);")


def read_pairs(path):
    pairs = []
    for line in open(path, encoding="utf-8"):
        parts = line.rstrip("\n").split("\t")
        if len(parts) >= 2 and parts[0].strip():
            pairs.append((parts[0].strip(), [r.strip() for r in parts[1].split("|")]))
    return pairs


def trace(cli, sources):
    out = subprocess.run([cli, "translate", "tr-en", "--trace", "--lines"], input="\n".join(sources) + "\n",
                         capture_output=True, text=True, check=True).stdout.split("\n")
    return out[:len(sources)]


def english_of(ing):
    """The lexicon English without the article the trace adds (the car)."""
    ing = re.sub(r"^((to|in|from|with|at|on|of) )?((the|a|an|my|your|his|her|our|their|its) )?", "",
                 ing.strip())
    return ing.replace("_", " ")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("cli")
    ap.add_argument("pairs")
    ap.add_argument("--min", type=int, default=4)
    ap.add_argument("--top", type=int, default=80)
    ap.add_argument("--unknown", type=int, default=60)
    ap.add_argument("--stem", nargs="*", default=[])
    a = ap.parse_args()

    pairs = read_pairs(a.pairs)
    lines = trace(a.cli, [p[0] for p in pairs])
    ref_words = [set().union(*(content(r) for r in refs)) for _, refs in pairs]
    ref_all = [{norm(w) for r in refs for w in words(r)} for _, refs in pairs]
    df = Counter()
    for ws in ref_words:
        df.update(ws)
    total = len(pairs)

    seen = defaultdict(list)       # (key, class) -> sentence numbers
    english = {}                   # (key, class) -> English words
    unknown = Counter()
    unknown_at = defaultdict(list)
    for n, line in enumerate(lines):
        for m in WORD.finditer(line):
            surface, stem = m.group(1), m.group(2)
            if surface.startswith("*") and not stem:
                w = surface[1:]
                # names: capitalised words that do not start the sentence
                if w[:1].isupper() and not pairs[n][0].startswith(w):
                    continue
                if not re.search(r"[a-zA-Zçğıöşüâîû]", w):
                    continue
                unknown[w.lower()] += 1
                unknown_at[w.lower()].append(n)
        done = set()
        for m in ENTRY.finditer(line):
            # the case letter after the class letter (FG dative, FI locative)
            # would split one stem into several rows: keep the class only
            key, cls, ing = m.group(2), m.group(3)[2:3], m.group(4)
            if key.startswith("*") or not ing or (key, cls) in done:
                continue
            done.add((key, cls))
            seen[(key, cls)].append(n)
            english[(key, cls)] = english_of(ing)

    rows = []
    for k, ns in seen.items():
        if a.stem and k[0] not in a.stem:
            continue
        if len(ns) < (1 if a.stem else a.min):
            continue
        mine = entry_words(english[k])
        if not mine:
            continue
        miss = [n for n in ns if not (mine & ref_all[n])]
        if not a.stem and len(miss) < len(ns) / 2:
            continue
        cand = Counter()
        for n in miss:
            cand.update(ref_words[n])
        scored = []
        for w, c in cand.items():
            if c < 2 and len(miss) > 2:
                continue
            expect = len(miss) * df[w] / total
            scored.append((c * math.log(c / expect), c, w))
        scored.sort(reverse=True)
        rows.append((len(miss), len(ns), k, english[k], scored[:6], miss))
    rows.sort(key=lambda r: (-r[0], r[2]))

    print("# stems whose English is rarely in the references: missed/seen stem class English -> reference words")
    for miss_n, seen_n, (key, cls), eng, scored, miss in rows[:a.top if not a.stem else None]:
        cands = " ".join("%s:%d" % (w, c) for _, c, w in scored)
        print("%4d/%-4d %-16s %s %-22s -> %s" % (miss_n, seen_n, key, cls, eng, cands))
        if a.stem:
            for n in miss[:12]:
                print("      %s  =>  %s" % (pairs[n][0], " | ".join(pairs[n][1])))
    if a.stem:
        return
    print("\n# untranslated words: count word  (first sentence => references)")
    for w, c in unknown.most_common(a.unknown):
        n = unknown_at[w][0]
        print("%4d %-18s %s  =>  %s" % (c, w, pairs[n][0], " | ".join(pairs[n][1])))


if __name__ == "__main__":
    sys.exit(main())
