#!/usr/bin/python3
"""The game played by keyboard under Orca, in Japanese and in English.

Usage: screen_reader_test.py GAME_FOLDER [LANGUAGE...]

Each language gets a desktop of its own (screen_reader.py) on which three
games (GAMES) are played as a blind player plays them, each copied with two
questions of the player's own that it asks first. Every step waits for what
is spoken: by Orca, and by anything else that speaks through
speech-dispatcher, the game too. What was spoken is printed step by step; a
failing step prints what was spoken since the step before it and the last
texts Orca sent to speech, and the run's folder is kept.

A step: player.step(name, keys, pattern...) presses the keys (as xdotool
names them) and waits for each pattern in turn, a regular expression over
the texts spoken, one a line; line(part...) makes one of literal parts
(w.* in the language's own words). player.flat_review(name) reads the window
line by line with Orca's flat review and returns the lines.
"""
import os
import re
import shutil
import struct
import sys
import tempfile
import time

# Nothing is written into the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from screen_reader import Desktop, Failure, folded  # noqa: E402

# The player's own questions, asked before the built-in ones, typed in romaji.
OWN_QUESTIONS = {
    "さるもきからおちる": "sarumokikaraochiru",
    "いぬもあるけばぼうにあたる": "inumoarukebabouniataru",
}


class Words:
    """What Orca says in one language: the game's texts and Orca's own."""

    def __init__(self, **words):
        self.__dict__.update(words)


JAPANESE = Words(
    language="ja",
    title="コトバマゼッチャ",
    frame="フレーム",
    push_button="プッシュボタン",
    text="テキスト",
    go_description="次の問題を始めます",
    answer="答え",
    answer_description="問題のことわざを入力します",
    right_picture="正解！！",
    background="背景",
    # The game's own voice, and the same words in GO's and the box's descriptions.
    question="だい{}もん",
    points="{}てん",
    right=r"せいかい。\d+てん かくとく、ごうけい \d+てん",
    time_up="じかんぎれ。こたえは",
    game_clear_said="ゲームクリア。とくてん",
    game_over_said="ゲームオーバー。とくてん",
    joined="。",
    menus=["ゲーム", "レベル", "自作問題", "BGM", "復習", "ヘルプ"],
    levels=["高", "中", "低"],
    due_first="期限の来たことわざを先に出す",
    radio_button="ラジオボタン",
    check_box="チェックボックス",
    display_time="問題文の表示時間：%s",
    display_label="問題文の表示時間",
    new_game="最初から",
    quit="終了",
    confirm="確認",
    alert="警告",
    resume_question="前回の続きからゲームを始めますか？",
    start_anew="Enterキーを押すと最初からゲームを始めます。",
    play_again="Enterキーを押すとゲームを再開します。",
    master="名人級！",
    game_over="GAME OVER!!",
    save_question="ゲームを保存しますか？",
    old_data_lost="以前のデータは破棄されます。",
    yes="はい(Y)",
    no="いいえ(N)",
    marks=["小", "中", "大"],
    slider="スライダー",
)

ENGLISH = Words(
    language="en",
    title="コトバマゼッチャ",
    frame="frame",
    push_button="push button",
    text="text",
    go_description="Starts the next question",
    answer="Answer",
    answer_description="Type the proverb of the question",
    right_picture="Correct!!",
    background="Background",
    question="Question {}.",
    points="{} points.",
    right=r"Right! \d+ points won, \d+ in all\.",
    # Speech may part the sentences onto lines of their own.
    time_up=r"Time is up\.\s*The answer was",
    game_clear_said=r"Game clear!",
    game_over_said=r"Game over\.\s*Score",
    joined=" ",
    menus=["Game", "Level", "My Questions", "Music", "Review", "Help"],
    levels=["High", "Medium", "Low"],
    due_first="Due Proverbs First",
    radio_button="radio button",
    check_box="check box",
    display_time="Display time: %s",
    display_label="Display time",
    new_game="New Game",
    quit="Quit",
    confirm="Confirm",
    alert="alert",
    resume_question="Continue the game you saved last time?",
    start_anew="Press Enter to start a new game.",
    play_again="Press Enter to play again.",
    master="Master!",
    game_over="GAME OVER!!",
    save_question="Save the game?",
    old_data_lost="A game saved before will be replaced.",
    yes="Yes",
    no="No",
    marks=["Short", "Mid", "Long"],
    slider="slider",
)


def line(*parts):
    """A regular expression for one utterance made of `parts` in this order."""
    return r"^" + r"\W*".join(re.escape(folded(part)) for part in parts)


def has_line(lines, pattern):
    return any(re.search(pattern, folded(said)) for said in lines)


def refuse(lines, pattern, what):
    """Fails when a line matches `pattern`."""
    for said in lines:
        if re.search(pattern, folded(said)):
            raise Failure("flat review read %s: %r" % (what, said))


def shuffle_of(answer, spoken):
    """The first word of `spoken` made of exactly the kana of `answer`."""
    for word in re.findall(r"[ぁ-ゖー]+", spoken):
        if sorted(word) == sorted(answer):
            return word
    return None


class Player:
    """A blind player's steps: keys pressed, then what Orca must say."""

    def __init__(self, desktop, words):
        self.desktop = desktop
        self.speech = desktop.speech
        self.words = words
        self.heard = []  # (step, what was spoken), for the report

    def step(self, name, keys, *expected, timeout=20):
        """Presses `keys` and waits for each expected utterance in turn. Keys
        pressed one after another come faster than Orca speaks: it says only
        what the last one led to."""
        start = len(self.speech.all())
        if keys:
            self.desktop.press(*keys)
        try:
            for pattern in expected:
                self.speech.expect(pattern, timeout)
        except Failure as failure:
            raise Failure("step %r: %s" % (name, failure))
        self.heard.append((name, self.speech.all()[start:self.speech.heard_to]))

    def mark(self):
        """Where speech stands now, for a step that listens from before its keys."""
        return len(self.speech.all())

    def hears(self, name, keys, *expected, timeout=20, since=None):
        """Presses `keys` and waits until every expected utterance has been
        spoken since (or since the mark `since`), in any order: the game's
        own voice and Orca speak side by side."""
        start = self.mark() if since is None else since
        if keys:
            self.desktop.press(*keys)
        patterns = [re.compile(pattern, re.MULTILINE) for pattern in expected]
        deadline = time.monotonic() + timeout
        while True:
            spoken = folded(self.speech.all()[start:])
            missing = [p.pattern for p in patterns if not p.search(spoken)]
            if not missing:
                break
            if time.monotonic() > deadline:
                raise Failure("step %r: not spoken within %d s: %s\nspoken since the step began:\n%s\n%s" % (
                    name, timeout, missing, spoken, self.speech.orca_said()))
            time.sleep(0.05)
        self.speech.skip()
        self.heard.append((name, self.speech.all()[start:]))

    def flat_review(self, name):
        """Orca's flat review of the window, top to bottom: its lines."""
        start = len(self.speech.all())
        try:
            lines = self.desktop.flat_review()
        except Failure as failure:
            raise Failure("step %r: %s" % (name, failure))
        self.heard.append((name, self.speech.all()[start:self.speech.heard_to]))
        return lines

    def report(self):
        for name, spoken in self.heard:
            print("  %s:" % name)
            for said in spoken.strip("\n").split("\n"):
                print("    | " + said)


def prepare_game(source, folder, saved=None):
    """The game as a player unpacks it, with the player's own questions
    asked first, and a saved game (score, questions finished) to go on with."""
    shutil.copytree(source, folder)
    with open(os.path.join(folder, "mondai.txt"), "w", encoding="utf-8") as questions:
        questions.write("".join(question + "\n" for question in OWN_QUESTIONS))
    with open(os.path.join(folder, "settei.txt"), "w", encoding="utf-8") as choices:
        choices.write("own_questions_first=yes\n")
    if saved:
        score, finished = saved
        # record.dat: score, high score, questions finished, display time
        # (the shortest), level (中), little-endian 32-bit each.
        with open(os.path.join(folder, "record.dat"), "wb") as record:
            record.write(struct.pack("<5i", score, 2500, finished, 0, 0))


def menu(name):
    """A menu or a command said alone, by its name."""
    return line(name) + r"\W*$"


def go(w):
    return line("GO", w.push_button), line(w.go_description)


def answer_by_review(player, review, tries=1):
    """The own question whose shuffle flat review read, as a listener puts
    it together; when Orca, still busy with what the game had just said,
    reviewed without the question's line, the kana the game spelled."""
    for attempt in range(tries):
        lines = player.flat_review(review)
        asked = [answer for answer in OWN_QUESTIONS if any(shuffle_of(answer, text) for text in lines)]
        if len(asked) == 1:
            return asked[0]
    # The kana as the game itself spelled them, one by one.
    spelled = [said.replace("、", "") for said in player.speech.all().split("\n")[-40:]]
    asked = [answer for answer in OWN_QUESTIONS if any(shuffle_of(answer, said) for said in spelled)]
    if len(asked) != 1:
        raise Failure("neither flat review nor the game's voice gave a shuffle of one own question:\n" +
                      "\n".join(lines))
    return asked[0]


def review_until(player, review, pattern, tries=10):
    """Flat review, again until a line matches `pattern`; the lines."""
    for attempt in range(tries):
        lines = player.flat_review(review)
        if has_line(lines, pattern):
            return lines
    raise Failure("flat review read no line matching %r in %d tries" % (pattern, tries))


def quit_by_menu(player, desktop, w):
    player.step("F10: the game menu", ["F10"], menu(w.menus[0]))
    player.step("Up: its last command", ["Up"], menu(w.quit))
    player.step("Return: quit", ["Return"])
    desktop.wait_for_game_end()


def resume(player, w):
    player.step("the window opens", [], line(w.title, w.frame))
    player.step("the saved game is offered, said in full", [], line(w.alert, w.confirm), line(w.resume_question),
                line(w.yes, w.push_button), timeout=30)
    player.step("Space: yes", ["space"], *go(w), timeout=30)
    # Orca meets the pictures and labels that show later while they are hidden.
    player.flat_review("flat review after the title")


def play_two_questions(desktop, game, words):
    """A first game: the menus, the display time, a right answer, a question
    out of time, and the save prompt when the game closes."""
    player = Player(desktop, words)
    w = words
    desktop.start_game(game)
    try:
        player.step("the window opens", [], line(w.title, w.frame))
        player.step("the title ends on GO", [], line("GO", w.push_button), line(w.go_description), timeout=30)
        # Orca meets the pictures and labels that show later while they are
        # hidden. No decoration is read, nor a name from the code.
        lines = player.flat_review("flat review after the title")
        refuse(lines, re.escape(w.background), "the background picture")
        refuse(lines, r"Lbl|Image[A-Z]", "a name from the code")

        # The menus by keyboard: F10 opens the first, the arrows move along
        # the bar with each menu's name said, without its access key; the
        # commands say whether they are checked, checked or not.
        player.step("F10 opens the first menu", ["F10"], menu(w.menus[0]))
        player.step("Right: the next menu", ["Right"], menu(w.menus[1]))
        player.step("Down: the first level", ["Down"], line(w.levels[0]), line("not selected", w.radio_button))
        player.step("Down: the level chosen", ["Down"], line(w.levels[1]), line("selected", w.radio_button))
        player.step("Left: the menu before", ["Left"], menu(w.menus[0]))
        player.step("Left: round to the last menu", ["Left"], menu(w.menus[-1]))
        player.step("Left: the menu before", ["Left"], menu(w.menus[-2]))
        player.step("Down: a check box", ["Down"], line(w.due_first, w.check_box, "not checked"))
        player.step("Escape twice: back to GO", ["Escape", "Escape"], line("GO", w.push_button),
                    line(w.go_description))

        # The display time is said by its marks, never as a number. The game
        # gives the focus back to GO after each move; the shortest time lets
        # the second question run out of time sooner.
        moved_to = lambda mark: line(w.display_time % mark) + r"\W*$"
        focused_time = lambda mark: line(w.display_time % mark, w.slider) + r"\W*$"
        player.step("Shift+Tab: the display time", ["shift+Tab"], focused_time(w.marks[1]))
        player.step("Right: a longer display time", ["Right"], moved_to(w.marks[2]), *go(w))
        player.step("Shift+Tab: the display time again", ["shift+Tab"], focused_time(w.marks[2]))
        player.step("Left: back to the middle", ["Left"], moved_to(w.marks[1]), *go(w))
        player.step("Shift+Tab: the display time once more", ["shift+Tab"], focused_time(w.marks[1]))
        player.step("Left: the shortest", ["Left"], moved_to(w.marks[0]), *go(w))
        lines = player.flat_review("flat review with the display time")
        if not has_line(lines, line(w.display_label, w.marks[0]) + r"\W*$"):
            raise Failure("flat review did not read the display time by its mark")
        refuse(lines, r"percent|\d\s*%", "the display time as a number")

        # The first question: the focus moves into the answer box.
        # The game says the question: its number, the kana one by one, the
        # points; Orca reads the same from the box's description with the focus.
        kana = r"[ぁ-ゖ](、(ちいさい)?[ぁ-ゖ])+"
        question = re.escape(w.question.format(1))
        # The points as the display time chosen prices them.
        points = re.escape(w.points).replace(r"\{\}", r"\d+")
        player.hears("GO starts the first question", ["Return"], line(w.answer, w.text),
                     "^" + question + "$", "^" + kana + "$", "^" + points + "$",
                     "^" + question + r"\W*" + kana + r"\W*" + points)
        answer = answer_by_review(player, "flat review of the first question")
        typed = player.mark()
        desktop.type(OWN_QUESTIONS[answer])
        # The result, said by the game and read by Orca from GO's description.
        player.hears("the right answer typed", [], line("GO", w.push_button), "^" + w.right + "$",
                     "^" + w.right + r"\W*" + re.escape(w.go_description), since=typed)
        lines = player.flat_review("flat review after the right answer")
        if not has_line(lines, re.escape(folded(w.right_picture))):
            raise Failure("flat review did not read the right-answer picture")

        # The second question runs out of time: its answer shows.
        player.step("GO starts the second question", ["Return"], line(w.answer, w.text))
        other = next(question for question in OWN_QUESTIONS if question != answer)
        player.hears("the time runs out", [], line("GO", w.push_button), "^" + w.time_up + "$",
                     "^" + other + "$",
                     "^" + w.time_up + r"\W*" + other + r"\W*" + re.escape(w.go_description), timeout=90)
        # F2 says the last result again.
        player.hears("F2 repeats it", ["F2"], "^" + w.time_up + "$", "^" + other + "$")
        lines = player.flat_review("flat review after the time ran out")
        if not has_line(lines, r"(^|\s)" + other + r"(\s|$)"):
            raise Failure("flat review did not read the answer " + other)

        # The game closes with the save prompt.
        player.step("F10: the game menu", ["F10"], menu(w.menus[0]))
        player.step("Down: a new game", ["Down"], menu(w.new_game))
        player.step("Up: round to quit", ["Up"], menu(w.quit))
        player.step("Return: the save prompt, said in full", ["Return"], line(w.alert, w.confirm),
                    line(w.save_question), line(w.old_data_lost), line(w.yes, w.push_button))
        player.step("Tab: the other answer", ["Tab"], line(w.no, w.push_button))
        player.step("Space: no, and the game closes", ["space"])
        desktop.wait_for_game_end()
    finally:
        player.report()


def play_last_question(desktop, game, words):
    """A saved game of 49 questions goes on to the game's clear: the ten
    letters of GAME CLEAR!! are decoration, never read."""
    player = Player(desktop, words)
    w = words
    desktop.start_game(game)
    try:
        resume(player, w)
        player.step("GO starts the last question", ["Return"], line(w.answer, w.text))
        answer = answer_by_review(player, "flat review of the last question")
        typed = player.mark()
        desktop.type(OWN_QUESTIONS[answer])
        # The game says the result, the block's and the game's clear.
        player.hears("the game's clear is said", [], "^" + w.right + "$", "^" + w.game_clear_said, since=typed)
        # The focus stays in the answer box, which says how to go on: Orca
        # says nothing of it after typing. Read until the rank shows.
        lines = review_until(player, "flat review of the game's clear", re.escape(folded(w.master)))
        refuse(lines, r"(^|\s)(G|A|E|C|R|!!)(\s|$)", "a letter of GAME CLEAR!!")
        quit_by_menu(player, desktop, w)
    finally:
        player.report()


def play_tenth_question_missed(desktop, game, words):
    """A saved game of 9 questions and no points: the tenth runs out of time
    and the game is over; GAME OVER!!, hidden when Orca first met it, is
    read."""
    player = Player(desktop, words)
    w = words
    desktop.start_game(game)
    try:
        resume(player, w)
        player.step("GO starts the tenth question", ["Return"], line(w.answer, w.text))
        started = player.mark()
        player.step("the time runs out: the game is over", [], line(w.play_again), timeout=90)
        player.hears("the game over is said", [], "^" + w.time_up + "$", "^" + w.game_over_said, since=started)
        lines = player.flat_review("flat review of the game's end")
        if not has_line(lines, re.escape(w.game_over)):
            raise Failure("flat review did not read GAME OVER!!")
        player.step("Return: a new game", ["Return"], *go(w))
        quit_by_menu(player, desktop, w)
    finally:
        player.report()


# The games played in each language, each in a folder of its own, with the
# saved game it goes on with.
GAMES = [
    ("two questions", play_two_questions, None),
    ("the last question", play_last_question, (4900, 49)),
    ("the tenth question missed", play_tenth_question_missed, (0, 9)),
]


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    source = sys.argv[1]
    languages = sys.argv[2:] or ["ja", "en"]
    table = {"ja": JAPANESE, "en": ENGLISH}
    failed = False
    for language in languages:
        work = tempfile.mkdtemp(prefix="kotoba-orca-%s." % language)
        print("== %s in %s" % (language, work), flush=True)
        started = time.monotonic()
        try:
            with Desktop(work, language) as desktop:
                for number, (name, play, saved) in enumerate(GAMES):
                    print("= " + name, flush=True)
                    game = os.path.join(work, "game%d" % number)
                    prepare_game(source, game, saved)
                    play(desktop, game, table[language])
            # A sanitized build's reports go to the game's own log.
            with open(os.path.join(work, "game.log"), errors="replace") as log:
                report = re.search(r"^.*(Sanitizer|runtime error:).*$", log.read(), re.MULTILINE)
            if report:
                raise Failure("the game's log has a sanitizer report: " + report.group(0))
            print("== %s passed in %.0f s" % (language, time.monotonic() - started), flush=True)
            shutil.rmtree(work, ignore_errors=True)
        except Failure as failure:
            failed = True
            print("FAIL (%s): %s" % (language, failure), flush=True)
            print("   the run's files are kept in " + work, flush=True)
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
