#!/usr/bin/env python3
"""Builds the word game's 100 levels and writes them to assets/words/Words.plist.

The build does not run this; the plist it writes is committed. After changing first_words.txt, allow.txt,
deny.txt or the rules below, run it again from the top of the repository and read the levels it prints:

    python3 tools/words/make_words.py            # needs /usr/share/dict/american-english (wamerican)

Options: --dict PATH (another system word list), --out PATH (write elsewhere), --quiet.
The output depends only on the input lists, so a second run writes the same bytes.

Rules of a level: its words together use 3 or 4 distinct letters (the wheel has 3 or 4 tiles), their
lengths follow the grid layout of the level's range, each word uses a letter once (a tile is used once
per word), no word twice in a level, every word from the child allow-lists (first_words.txt, allow.txt) and in the system word list,
and no letter set from which a deny-list word can be traced.
"""

import argparse
import hashlib
import itertools
import os
import sys
from xml.sax.saxutils import escape

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))

LEVEL_COUNT = 100

# Word lengths of each grid layout and the levels that use it; the game reads the same table from
# game/minigames/word_layouts.h.
LAYOUTS = [
    ((1, 52), (2, 3)),
    ((53, 56), (3, 3)),
    ((57, 64), (2, 2, 3)),
    ((65, 71), (2, 3, 3)),
    ((72, 74), (2, 2, 3)),
    ((75, 92), (3, 3, 4)),
    ((93, 95), (2, 3, 4)),
    ((96, 100), (4, 4)),
]

# The first levels stay on three tiles: the short word hides inside the long one.
THREE_TILES_UNTIL = 30

# Scores of a candidate level (lower wins). A letter set seen before is avoided hardest, then words
# seen before, then letters shared with the previous level, then real words the child could trace on
# the wheel that the grid has no room for (they would be judged wrong). Words beyond the first words
# cost extra in the early levels, less and less until FIRST_WORDS_UNTIL.
SAME_SET_COST = 1000
REUSED_WORD_COST = 12
SHARED_LETTER_COST = 4
UNLISTED_WORD_COST = 2
LETTER_SPREAD_COST = 3
FIRST_WORDS_COST = 30
FIRST_WORDS_UNTIL = 60


def read_word_file(path):
    words = []
    with open(path, encoding="ascii") as f:
        for line in f:
            words.extend(line.split("#", 1)[0].split())
    return words


def load_dictionary(path):
    with open(path, encoding="utf-8") as f:
        return {w for w in (line.strip() for line in f) if w.isascii() and w.isalpha() and w.islower()}


def check_allow_list(allow, dictionary):
    problems = []
    seen = set()
    for w in allow:
        if w in seen:
            problems.append(f"{w}: listed twice")
        seen.add(w)
        if not (w.isascii() and w.isalpha() and w.islower()):
            problems.append(f"{w}: not lower case letters a-z")
        elif w not in dictionary:
            problems.append(f"{w}: not in the system word list")
        if not 2 <= len(w) <= 4:
            problems.append(f"{w}: a level word has 2 to 4 letters")
        if len(set(w)) != len(w):
            problems.append(f"{w}: uses a letter twice")
    return problems


def spells_denied(letters, deny):
    return any(len(set(d)) == len(d) and set(d) <= letters for d in deny)


def layout_for(level):
    for (first, last), lengths in LAYOUTS:
        if first <= level <= last:
            return lengths
    raise ValueError(f"no layout for level {level}")


def candidates(lengths, by_length, deny, max_letters):
    """Every ordered choice of distinct words with these lengths on 3..max_letters letters."""
    found = []

    def extend(chosen, letters):
        if len(chosen) == len(lengths):
            if 3 <= len(letters) <= max_letters and not spells_denied(letters, deny):
                found.append((tuple(chosen), frozenset(letters)))
            return
        for w in by_length.get(lengths[len(chosen)], []):
            joined = letters | set(w)
            if w not in chosen and len(joined) <= max_letters:
                extend(chosen + [w], joined)

    extend([], frozenset())
    return found


def tie_break(level, words):
    digest = hashlib.sha256(f"{level}:{','.join(words)}".encode()).digest()
    return int.from_bytes(digest[:8], "big") / 2**64


class Chooser:
    def __init__(self, first, allow, deny):
        self.first = set(first)
        self.deny = deny
        self.by_length = {}
        for w in first + allow:
            self.by_length.setdefault(len(w), []).append(w)
        self.set_used = {}
        self.word_used = {}
        self.letter_used = {}
        self.previous = frozenset()
        self.cache = {}
        self.traceable_cache = {}

    def traceable(self, letters, lengths):
        key = (letters, lengths)
        if key not in self.traceable_cache:
            found = {w for n in set(lengths) for w in self.by_length.get(n, []) if set(w) <= letters}
            self.traceable_cache[key] = found
        return self.traceable_cache[key]

    def unlisted(self, words, letters, lengths):
        return len(self.traceable(letters, lengths) - set(words))

    def unfamiliar(self, level, words):
        fade = max(0.0, 1.0 - (level - 1) / FIRST_WORDS_UNTIL)
        return fade * sum(1 for w in words if w not in self.first)

    def score(self, level, words, letters, lengths):
        spread = sum(self.letter_used.get(c, 0) for c in sorted(letters)) / max(1, level)
        return (
            SAME_SET_COST * self.set_used.get(letters, 0)
            + REUSED_WORD_COST * sum(self.word_used.get(w, 0) for w in words)
            + SHARED_LETTER_COST * len(letters & self.previous)
            + UNLISTED_WORD_COST * self.unlisted(words, letters, lengths)
            + LETTER_SPREAD_COST * spread
            + FIRST_WORDS_COST * self.unfamiliar(level, words)
            + tie_break(level, words)
        )

    def choose(self, level):
        lengths = layout_for(level)
        max_letters = 3 if level <= THREE_TILES_UNTIL else 4
        key = (lengths, max_letters)
        if key not in self.cache:
            self.cache[key] = candidates(lengths, self.by_length, self.deny, max_letters)
        options = self.cache[key]
        if not options:
            raise SystemExit(f"level {level}: no words fit the lengths {lengths}")
        words, letters = min(options, key=lambda o: self.score(level, o[0], o[1], lengths))
        self.set_used[letters] = self.set_used.get(letters, 0) + 1
        for w in words:
            self.word_used[w] = self.word_used.get(w, 0) + 1
        for c in letters:
            self.letter_used[c] = self.letter_used.get(c, 0) + 1
        self.previous = letters
        return [w.upper() for w in words]


def check_level(level, words):
    """The rules the game's validator applies, so a bad list never reaches the plist."""
    joined = "".join(words)
    problems = []
    if tuple(len(w) for w in words) != layout_for(level):
        problems.append("word lengths do not match the layout")
    if len(set(joined)) not in (3, 4):
        problems.append("not 3 or 4 distinct letters")
    if any(not ("A" <= c <= "Z") for c in joined):
        problems.append("a letter outside A-Z")
    if any(len(set(w)) != len(w) for w in words):
        problems.append("a word uses a letter twice")
    if len(set(words)) != len(words):
        problems.append("a word twice")
    return [f"level {level}: {p}" for p in problems]


def plist_text(levels):
    lines = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        '<plist version="1.0">',
        "<dict>",
        "\t<key>levels</key>",
        "\t<array>",
    ]
    for words in levels:
        lines.append("\t\t<dict>")
        for key in range(5):
            value = escape(words[key]) if key < len(words) else ""
            lines.append(f"\t\t\t<key>{key}</key>")
            lines.append(f"\t\t\t<string>{value}</string>")
        lines.append("\t\t</dict>")
    lines += ["\t</array>", "</dict>", "</plist>", ""]
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--dict", default="/usr/share/dict/american-english")
    parser.add_argument("--out", default=os.path.join(REPO, "assets", "words", "Words.plist"))
    parser.add_argument("--quiet", action="store_true")
    args = parser.parse_args()

    first = read_word_file(os.path.join(HERE, "first_words.txt"))
    allow = read_word_file(os.path.join(HERE, "allow.txt"))
    deny = set(read_word_file(os.path.join(HERE, "deny.txt")))
    problems = check_allow_list(first + allow, load_dictionary(args.dict))
    problems += [f"{w}: on the deny list" for w in first + allow if w in deny]
    if problems:
        sys.exit("first_words.txt, allow.txt:\n  " + "\n  ".join(problems))

    chooser = Chooser(first, allow, deny)
    levels = [chooser.choose(level) for level in range(1, LEVEL_COUNT + 1)]
    problems = list(itertools.chain.from_iterable(check_level(n, w) for n, w in enumerate(levels, 1)))
    if problems:
        sys.exit("\n".join(problems))

    with open(args.out, "w", encoding="utf-8", newline="\n") as f:
        f.write(plist_text(levels))
    if not args.quiet:
        for n, words in enumerate(levels, 1):
            wheel = "".join(dict.fromkeys("".join(words)))
            print(f"{n:3}  {wheel:4}  {' '.join(words)}")
        print(f"wrote {args.out}; letters used: {''.join(sorted(set(''.join(''.join(l) for l in levels))))}")


if __name__ == "__main__":
    main()
