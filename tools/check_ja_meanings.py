#!/usr/bin/python3
"""Checks the game's Japanese meanings of the built-in proverbs.

    tools/check_ja_meanings.py [MEANINGS [PROVERBS]]

MEANINGS is resources/meanings/ja-meanings.txt and PROVERBS the list of the
built-in proverbs, core/builtin_proverbs.inc, both by default taken from the
source tree this script stands in. The file must be UTF-8 with LF line ends;
lines starting with # are comments; every other line is reading<TAB>meaning.
Every built-in reading has exactly one line and no other reading has any.
A meaning is one or two plain Japanese sentences: 15 to 60 characters, ending
in 。, with no tab, no Latin letters and none of the dictionary's markup
(/ between senses, (n) or (P) tags, {field} or [reading] notes, ; between
glosses): a meaning that slipped in from the English dictionary would have them.

Prints every fault with its line and exits 1 when there is one, else 0.
"""

import os
import re
import sys
import unicodedata

MIN_CHARS = 15
MAX_CHARS = 60


def read_builtin_readings(path):
    with open(path, "rb") as f:
        text = f.read().decode("utf-8")
    # Only the u"..." literals are proverbs; the file's comment has none.
    return re.findall(r'u"([^"\\]*)"', text)


def has_latin_letter(text):
    for ch in text:
        if ch.isalpha() and unicodedata.name(ch, "").startswith(("LATIN", "FULLWIDTH LATIN")):
            return True
    return False


# What EDICT's lines are made of besides their words.
DICTIONARY_MARKUP = set("/(){}[];")


def check(meanings_path, proverbs_path):
    """Returns the list of faults found, empty when the file is right."""
    readings = read_builtin_readings(proverbs_path)
    if not readings:
        return [f"{proverbs_path}: no built-in proverbs found"]
    builtin = set(readings)

    with open(meanings_path, "rb") as f:
        raw = f.read()
    faults = []
    try:
        text = raw.decode("utf-8")
    except UnicodeDecodeError as error:
        return [f"{meanings_path}: not UTF-8 ({error})"]
    if text.startswith("\ufeff"):
        faults.append(f"{meanings_path}: starts with a byte-order mark")
    if "\r" in text:
        faults.append(f"{meanings_path}: has CR characters; lines must end with LF only")
    if text and not text.endswith("\n"):
        faults.append(f"{meanings_path}: the last line has no line end")

    seen = {}
    for number, line in enumerate(text.split("\n"), 1):
        line = line.rstrip("\r")
        where = f"{meanings_path}:{number}"
        if line.startswith("#"):
            continue
        if line == "":
            if number < text.count("\n") + 1:
                faults.append(f"{where}: empty line")
            continue
        fields = line.split("\t")
        if len(fields) != 2:
            faults.append(f"{where}: expected reading<TAB>meaning, found {len(fields) - 1} tabs")
            continue
        reading, meaning = fields
        if reading not in builtin:
            faults.append(f"{where}: {reading!r} is not a built-in proverb")
        elif reading in seen:
            faults.append(f"{where}: {reading} again (first on line {seen[reading]})")
        else:
            seen[reading] = number
        length = len(meaning)
        if not MIN_CHARS <= length <= MAX_CHARS:
            faults.append(f"{where}: meaning of {reading} has {length} characters,"
                          f" not {MIN_CHARS} to {MAX_CHARS}")
        if not meaning.endswith("。"):
            faults.append(f"{where}: meaning of {reading} does not end with 。")
        if meaning.count("。") > 2:
            faults.append(f"{where}: meaning of {reading} has more than two sentences")
        if has_latin_letter(meaning):
            faults.append(f"{where}: meaning of {reading} has Latin letters")
        markup = sorted(DICTIONARY_MARKUP.intersection(meaning))
        if markup:
            faults.append(f"{where}: meaning of {reading} has the dictionary's markup {''.join(markup)}")

    for reading in readings:
        if reading not in seen:
            faults.append(f"{meanings_path}: no meaning for {reading}")
    return faults


def main(argv):
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    if len(argv) > 3:
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    meanings = argv[1] if len(argv) > 1 else os.path.join(root, "resources", "meanings", "ja-meanings.txt")
    proverbs = argv[2] if len(argv) > 2 else os.path.join(root, "core", "builtin_proverbs.inc")
    try:
        faults = check(meanings, proverbs)
    except OSError as error:
        print(f"check_ja_meanings: {error}", file=sys.stderr)
        return 1
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
