#!/usr/bin/env python3
"""Writes the default word list the program ships: every word of a spell checker's dictionary (a .dic file
of stems with their affix flags and the .aff file that defines the flags), with the prefixes and suffixes
the flags allow, one word to a line, sorted. Only words of the letters A-Z and a-z are kept: the program
reads a word list letter by letter and would split a word at any other character.

Usage: make_word_list.py DICTIONARY.dic AFFIXES.aff OUTPUT
"""
import re
import sys


def read_affixes(path):
    """{flag: (is_prefix, cross_product, [(strip, add, condition regex)])} from the .aff file."""
    rules = {}
    with open(path, encoding="utf-8", errors="replace") as aff:
        lines = [line.split() for line in aff]
    i = 0
    while i < len(lines):
        fields = lines[i]
        i += 1
        if len(fields) < 4 or fields[0] not in ("PFX", "SFX"):
            continue
        kind, flag, cross, count = fields[0], fields[1], fields[2] == "Y", int(fields[3])
        entries = []
        for fields in lines[i:i + count]:
            strip = "" if fields[2] == "0" else fields[2]
            add = "" if fields[3] == "0" else fields[3].split("/")[0]
            condition = fields[4] if len(fields) > 4 else "."
            pattern = "^" + condition if kind == "PFX" else condition + "$"
            entries.append((strip, add, re.compile(pattern)))
        i += count
        rules[flag] = (kind == "PFX", cross, entries)
    return rules


def forms(stem, flags, rules):
    """The stem and every word its flags make of it."""
    words = {stem}
    suffixed = []
    for flag in flags:
        if flag not in rules or rules[flag][0]:
            continue
        _, cross, entries = rules[flag]
        for strip, add, condition in entries:
            if condition.search(stem) and stem.endswith(strip):
                word = stem[:len(stem) - len(strip)] + add
                words.add(word)
                if cross:
                    suffixed.append(word)
    for flag in flags:
        if flag not in rules or not rules[flag][0]:
            continue
        _, cross, entries = rules[flag]
        for strip, add, condition in entries:
            bases = [stem] + (suffixed if cross else [])
            for base in bases:
                if condition.search(base) and base.startswith(strip):
                    words.add(add + base[len(strip):])
    return words


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    dictionary, affixes, output = sys.argv[1:]
    rules = read_affixes(affixes)
    letters = re.compile(r"^[A-Za-z]+$")
    words = set()
    with open(dictionary, encoding="utf-8", errors="replace") as dic:
        next(dic, None)  # the entry count
        for line in dic:
            entry = line.strip()
            if not entry:
                continue
            stem, _, flags = entry.partition("/")
            for word in forms(stem, flags, rules):
                if letters.match(word):
                    words.add(word)
    with open(output, "w", encoding="ascii", newline="\n") as out:
        out.write("\n".join(sorted(words)) + "\n")


if __name__ == "__main__":
    main()
