#!/usr/bin/python3
"""A block of 四字熟語 played in a real X session, as a player plays it.

Usage: question_set_x_test.py GAME_FOLDER

The game, copied as a player unpacks it, runs on an X server with a window
manager of its own (screen_reader.py's desktop, without Orca). The player
chooses ゲーム > 問題集 > 四字熟語 by keyboard, and plays the ten questions of
the first block by typing romaji key by key. The game says each question's
kana aloud (読み上げ is on) and its speech is captured: that is how the test
learns the shuffle, and the idiom it is of comes from the set's own file.
Every question must be an idiom of the set, and every answer typed right;
the block is cleared, and the notebook's record holds the ten idioms.
"""
import os
import shutil
import sys
import tempfile
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from screen_reader import Desktop, Failure, folded, wait_until  # noqa: E402

# How the game spells out small kana and the long mark; see core/spoken_kana.
SPOKEN_SMALL = {"ちいさい" + big: small for small, big in zip("ぁぃぅぇぉっゃゅょゎ", "あいうえおつやゆよわ")}
SPOKEN_SMALL["のばすぼう"] = "ー"

# Kunrei romaji, as a player without an input method types it: a syllable at
# a time, ゃゅょ joined to the syllable before, っ as the next consonant
# doubled, ん as n (n' before a vowel, y or n; nn at the end).
KANA_ROWS = {
    "": "あいうえお", "k": "かきくけこ", "g": "がぎぐげご", "s": "さしすせそ", "z": "ざじずぜぞ",
    "t": "たちつてと", "d": "だぢづでど", "n": "なにぬねの", "h": "はひふへほ", "b": "ばびぶべぼ",
    "p": "ぱぴぷぺぽ", "m": "まみむめも", "r": "らりるれろ",
}
SPELLING = {kana: consonant + vowel for consonant, row in KANA_ROWS.items() for kana, vowel in zip(row, "aiueo")}
SPELLING.update({"や": "ya", "ゆ": "yu", "よ": "yo", "わ": "wa", "を": "wo", "ー": "-"})


def romaji(kana):
    syllables = []
    i = 0
    while i < len(kana):
        if kana[i] in "っん":
            syllables.append(kana[i])
        elif i + 1 < len(kana) and kana[i + 1] in "ゃゅょ":
            syllables.append(SPELLING[kana[i]][:-1] + SPELLING["やゆよ"["ゃゅょ".index(kana[i + 1])]])
            i += 1
        else:
            syllables.append(SPELLING[kana[i]])
        i += 1
    keys = ""
    for i, syllable in enumerate(syllables):
        following = syllables[i + 1] if i + 1 < len(syllables) else ""
        if syllable == "っ":
            keys += following[0]
        elif syllable == "ん":
            keys += "nn" if not following else "n'" if following[0] in "aiueoyn" else "n"
        else:
            keys += syllable
    return keys


def letters_key(text):
    """The kana of a text, small ones as big, in a fixed order: what a
    shuffle keeps."""
    big = dict(zip("ぁぃぅぇぉっゃゅょゎ", "あいうえおつやゆよわ"))
    return "".join(sorted(big.get(c, c) for c in text))


def read_set(path):
    with open(path, encoding="utf-8") as lines:
        return [line.split("\t")[0] for line in lines if line.strip() and not line.startswith("#")]


def play(desktop, folder, idioms):
    by_letters = {}
    for idiom in idioms:
        by_letters.setdefault(letters_key(idiom), []).append(idiom)
    speech = desktop.speech
    desktop.start_game(folder)
    # Once the title has ended, F2 says that Enter starts the first question.
    deadline = time.monotonic() + 60
    while True:
        desktop.press("F2")
        try:
            speech.next_utterance(timeout=1)
            break
        except Failure:
            if time.monotonic() > deadline:
                raise Failure("the title did not end within 60 s")
    desktop.press("alt+g")
    time.sleep(0.5)
    # ゲーム opens on 最初から: ことわざ帳, 問題集, whose submenu opens on 標準.
    desktop.press("Down", "Down", "Right")
    time.sleep(0.5)
    desktop.press("Down", "Down", "Return")
    time.sleep(0.5)
    with open(os.path.join(folder, "settei.txt"), encoding="utf-8") as choices:
        if "question_set=idioms" not in choices.read():
            raise Failure("四字熟語 was not chosen by the keys")
    answered = []
    for number in range(1, 11):
        speech.skip()
        desktop.press("Return")
        speech.expect(r"だい%dもん" % number)
        spelled = speech.next_utterance()
        while "、" not in spelled:  # the rest of the number's line, or the kana's own
            spelled = speech.next_utterance()
        letters = "".join(SPOKEN_SMALL.get(part, part) for part in folded(spelled).strip("。").split("、"))
        candidates = by_letters.get(letters_key(letters), [])
        if not candidates:
            raise Failure("question %d (%s) is no idiom of the set" % (number, spelled))
        for idiom in candidates:  # an anagram of another idiom: each in turn
            desktop.type(romaji(idiom))
            try:
                speech.expect(r"せいかい", timeout=8)
                answered.append(idiom)
                break
            except Failure:
                desktop.press(*["BackSpace"] * (2 * len(idiom)))
        else:
            raise Failure("no idiom of %s was taken as the answer to question %d" % (candidates, number))
        print("  %d: %s typed as %s" % (number, answered[-1], romaji(answered[-1])), flush=True)
    speech.expect(r"10もん クリア")
    # The record is written after each question, on a thread of its own.
    record = os.path.join(folder, "kotowaza.txt")

    def recorded():
        try:
            with open(record, encoding="utf-8") as lines:
                return sorted(line.split("\t")[0] for line in lines if line.strip())
        except FileNotFoundError:
            return []

    try:
        wait_until("the record of ten idioms", lambda: recorded() == sorted(answered), 10)
    except Failure:
        raise Failure("the notebook's record holds %s, not the ten idioms answered %s" % (recorded(), answered))


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    source = sys.argv[1]
    work = tempfile.mkdtemp(prefix="kotoba-sets.")
    folder = os.path.join(work, "game")
    shutil.copytree(source, folder)
    for kept in ("settei.txt", "record.dat", "kotowaza.txt", "kaitou.txt", "mondai.txt"):
        if os.path.exists(os.path.join(folder, kept)):
            os.remove(os.path.join(folder, kept))
    with open(os.path.join(folder, "settei.txt"), "w", encoding="utf-8") as choices:
        choices.write("speech=yes\n")
    idioms = read_set(os.path.join(folder, "data", "sets", "idioms.txt"))
    try:
        with Desktop(work, "ja", screen_reader=False) as desktop:
            play(desktop, folder, idioms)
    except Failure as failure:
        print("FAIL: %s\n   the run's files are kept in %s" % (failure, work), flush=True)
        sys.exit(1)
    print("a block of 四字熟語 played and cleared", flush=True)
    shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
