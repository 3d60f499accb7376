#!/usr/bin/env python3
"""First sentences of Debian package descriptions: an English text nobody
here wrote, for measuring how much of everyday English the lexicon covers.

Reads `apt-cache dumpavail` on standard input and prints, for the first N
packages in name order, the first sentence of the Description field: the
text of its long description up to the first ". " when the lists carry one,
otherwise the one-line synopsis (the package lists of a Debian system hold
only that). A text already printed for another package is skipped.

    apt-cache dumpavail | tools/en-tr-eval/debian_sentences.py [--count 5000]
"""
import argparse
import re
import sys


def packages(stream):
    name, desc, in_desc = None, [], False
    for line in stream:
        line = line.rstrip("\n")
        if not line:
            if name and desc:
                yield name, desc
            name, desc, in_desc = None, [], False
        elif line.startswith("Package:"):
            name = line.split(":", 1)[1].strip()
        elif line.startswith("Description:"):
            in_desc = True
            desc = [line.split(":", 1)[1].strip()]
        elif in_desc and line.startswith(" "):
            desc.append(line[1:])
        else:
            in_desc = False
    if name and desc:
        yield name, desc


def first_sentence(lines):
    if len(lines) == 1:
        return lines[0] or None
    para = []
    for line in lines[1:]:
        if line.strip() == ".":
            break
        para.append(line.strip())
    text = " ".join(para)
    m = re.search(r"^(.+?[.!?])(\s|$)", text)
    sentence = m.group(1) if m else text
    return sentence if 3 <= len(sentence.split()) <= 60 else None


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--count", type=int, default=5000)
    args = ap.parse_args()
    seen, found = set(), {}
    for name, desc in packages(sys.stdin):
        if name in seen:
            continue
        seen.add(name)
        s = first_sentence(desc)
        if s:
            found[name] = s
    printed = set()
    for name in sorted(found):
        if len(printed) >= args.count:
            break
        if found[name] not in printed:
            printed.add(found[name])
            print(found[name])


if __name__ == "__main__":
    main()
