#!/usr/bin/env python3
"""Measures how much of real Turkish prose the analyser reduces to a stem,
on the Turkish manual pages of Debian's manpages-tr.

usage: manpages_coverage.py ZELMOR_CLI [--man DIR] [--failures N]
                            [--all] [--dump FILE] [--cache FILE]

--cache keeps the extracted sentences in FILE (rendering all pages takes a
few minutes) and reads them from there on the next run.

How the text is counted:
- Every page under DIR (default /usr/share/man/tr) is rendered by man(1)
  with formatting kept, so bold text (program names, options, literal
  file names) can be told from prose.  The synopsis and the translator,
  author, copyright and bug-report sections are left out (they are command
  lines or the same boilerplate on every page).
- Each rendered line is a paragraph; it is cut into sentences after . ! ? ;
  or : followed by a space.  A sentence counts when it has six or more
  words (tokens with a letter).  A sentence that occurs on several pages is
  counted once (--all counts every occurrence).
- The counted tokens are the letter words: after stripping quotes, brackets
  and punctuation, only letters of the Turkish alphabet (no q, w, x, no
  digits, no apostrophe).  Left out as names: bold words, words with a
  capital letter other than the first letter of the sentence, a word in
  capitals, and the names of the pages (ls, tar, mount ...).
- Each distinct word is analysed, lower-cased, by "zelmor-cli analyse tr";
  a token counts as reduced to a stem when the analysis names an entry that
  is not the engine's fallback for an unknown word.
"""
import json
import os
import re
import subprocess
import sys
from collections import Counter
from concurrent.futures import ThreadPoolExecutor

SKIP_SECTIONS = {"KULLANIM", "ÇEVİREN", "TELİF HAKKI", "YAZAN", "YAZANLAR",
                 "GERİBİLDİRİM", "HATA BİLDİRİMİ", "YAZILIM HATALARI", "SYNOPSIS",
                 "AUTHOR", "AUTHORS", "COPYRIGHT"}
LETTERS = "abcçdefgğhıijklmnoöprsştuüvyzâîû"
WORD = re.compile("[" + LETTERS + "]+")
STRIP = "\"'“”‘’«»()[]{}<>,.;:!?…*"
UPPER = {"i": "İ", "ı": "I"}


def tr_lower(s):
    return s.replace("İ", "i").replace("I", "ı").lower()


def render(path):
    env = dict(os.environ, MAN_KEEP_FORMATTING="1", GROFF_NO_SGR="1", MANWIDTH="4000")
    out = subprocess.run(["man", "--nh", "--nj", "-E", "UTF-8", "-l", path], env=env,
                         capture_output=True, text=True, errors="replace").stdout
    return out.splitlines()


def decode(line):
    """Removes the overstrike marks; returns the text and a bold flag per character."""
    text, bold = [], []
    i = 0
    while i < len(line):
        if i + 2 < len(line) and line[i + 1] == "\b":
            ch = line[i + 2]
            text.append(ch)
            bold.append(line[i] == ch)
            i += 3
            while i + 1 < len(line) and line[i] == "\b":  # bold written more than twice
                i += 2
        else:
            text.append(line[i])
            bold.append(False)
            i += 1
    return "".join(text), bold


def sentences_of(path):
    section = ""
    for raw in render(path):
        text, bold = decode(raw)
        if not text.strip():
            continue
        if not text.startswith(" "):
            section = text.strip()
            continue
        if section in SKIP_SECTIONS:
            continue
        tokens = []  # (word, is_bold)
        for m in re.finditer(r"\S+", text):
            tokens.append((m.group(), any(bold[m.start():m.end()])))
        sentence = []
        for tok in tokens:
            sentence.append(tok)
            if re.search(r"[.!?;:]$", tok[0]) and not re.fullmatch(r"\W*\w\W*|.*\.\w+\.", tok[0]):
                yield sentence
                sentence = []
        if sentence:
            yield sentence


def counted_words(sentence, names):
    if sum(1 for w, _ in sentence if re.search(r"[^\W\d_]", w)) < 6:
        return []
    words = []
    for n, (tok, is_bold) in enumerate(sentence):
        w = tok.strip(STRIP)
        if not w or is_bold:
            continue
        lower = tr_lower(w)
        if not WORD.fullmatch(lower):
            continue
        if w != lower:
            if n > 0 or w.isupper() and len(w) > 1 or tr_lower(w[1:]) != w[1:]:
                continue
        if lower in names:
            continue
        words.append(lower)
    return words


def analyse_batch(cli, part):
    # each word is its own sentence, with "ve" between so that two words
    # never join (tamir etti) and a particle stays a word of its own (da, mi);
    # the analyser takes at most 20 words a call
    text = " ve. ".join(w + "." for w in part)
    run = subprocess.run([cli, "analyse", "tr"], input=text, capture_output=True, text=True)
    if run.returncode:
        sys.exit("analyse tr failed: " + run.stderr.strip())
    got = re.findall(r"^(\S.*)\n  stem:.*\n  suffix:.*\n  entry:  ([^;]*);([^;]*);", run.stdout, re.M)
    found = {}
    for word, key, ek in got:
        unknown = not key or key.startswith("*") and ek.startswith("..F*")
        for piece in re.sub(r"\([^)]*\)", "", word).split("_"):
            found.setdefault(piece, not unknown)
    return {w: found.get(w) for w in part}


def analyse(cli, words):
    """Analyses each word alone; returns {word: covered}."""
    result = {}
    batches = [words[i:i + 10] for i in range(0, len(words), 10)]
    with ThreadPoolExecutor(2) as pool:
        for part in pool.map(lambda b: analyse_batch(cli, b), batches):
            result.update(part)
    return result


def main():
    args = sys.argv[1:]
    cli = args[0]
    man = args[args.index("--man") + 1] if "--man" in args else "/usr/share/man/tr"
    show = int(args[args.index("--failures") + 1]) if "--failures" in args else 0
    dump = args[args.index("--dump") + 1] if "--dump" in args else None
    pages = sorted(os.path.join(d, f) for d, _, fs in os.walk(man) for f in fs if ".gz" in f or re.search(r"\.\d$", f))
    names = set()
    for p in pages:
        base = os.path.basename(p).split(".")[0]
        names.update(tr_lower(x) for x in re.split(r"[_\-]", base) if x)
    cache = args[args.index("--cache") + 1] if "--cache" in args else None
    if cache and os.path.exists(cache):
        with open(cache, encoding="utf-8") as f:
            extracted = json.load(f)
    else:
        extracted = [(s, counted_words(s, names)) for p in pages for s in sentences_of(p)]
        if cache:
            with open(cache, "w", encoding="utf-8") as f:
                json.dump(extracted, f, ensure_ascii=False)
    seen = set()
    tokens = []
    kept_sentences = []
    for s, words in extracted:
        if not words:
            continue
        key = " ".join(w for w, _ in s)
        if key in seen and "--all" not in args:
            continue
        seen.add(key)
        kept_sentences.append(key)
        tokens.extend(words)
    if dump:
        with open(dump, "w", encoding="utf-8") as f:
            f.write("\n".join(kept_sentences) + "\n")
    types = sorted(set(tokens))
    cover = analyse(cli, types)
    lost = [w for w in types if cover[w] is None]
    covered = sum(1 for w in tokens if cover[w])
    missing = Counter(w for w in tokens if not cover[w])
    print("pages: %d  sentences: %d  tokens: %d  types: %d" % (len(pages), len(kept_sentences), len(tokens), len(types)))
    print("tokens reduced to a stem: %d  share: %.4f" % (covered, covered / max(len(tokens), 1)))
    print("types reduced to a stem: %d  share: %.4f" % (sum(1 for w in types if cover[w]), sum(1 for w in types if cover[w]) / max(len(types), 1)))
    if lost:
        print("words the analysis did not list (counted as missed): %d" % len(lost), file=sys.stderr)
    for w, c in missing.most_common(show):
        print(c, w)


if __name__ == "__main__":
    main()
