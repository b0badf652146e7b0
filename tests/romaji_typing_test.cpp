// Romaji typed into the entry box through the window's own key path, and
// what an input method sends there.
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/question_bank.h"
#include "core/question_sets.h"
#include "core/text_encoding.h"
#include "ui/game_timer.h"
#include "ui/menu_item.h"
#include "ui/picture_box.h"
#include "reference_input_method.h"
#include "romanize.h"
#include "window_fixture.h"
#include "window_tests.h"

namespace {

using romanize::Romanization;
using romanize::Romanize;

// Presses a key as the platform delivers it: to the window, which hands it
// to the control with the focus. '\r' is Enter and '\b' Backspace.
void PressKey(TForm1& form, char key)
{
    if (key == '\r')
        QTest::keyClick(form.windowHandle(), Qt::Key_Return);
    else if (key == '\b')
        QTest::keyClick(form.windowHandle(), Qt::Key_Backspace);
    else
        QTest::keyClick(form.windowHandle(), key);
}

void TypeKeys(TForm1& form, const std::string& keys)
{
    for (char key : keys)
        PressKey(form, key);
}

// Starts a question with nothing played yet and makes `answer` its answer.
void StartQuestion(TForm1& form, const std::u16string& answer, int before = 0, int score = 0)
{
    form.State.QuestionNo = before;
    form.State.Score = score;
    form.BitBtnStart->click();
    form.State.Answer = answer;
}

void Commit(TForm1& form, const QString& commit, const QString& preedit = {})
{
    QInputMethodEvent event(preedit, {});
    event.setCommitString(commit);
    QApplication::sendEvent(form.EditAns, &event);
}

// A syllable: a kana with the small ゃ, ゅ or ょ after it.
std::set<std::u16string> Syllables(std::u16string_view kana)
{
    std::set<std::u16string> syllables;
    for (std::size_t i = 0; i < kana.size(); ++i) {
        const bool small = i + 1 < kana.size() && std::u16string_view(u"ゃゅょ").find(kana[i + 1]) != std::u16string_view::npos;
        syllables.emplace(kana.substr(i, small ? 2 : 1));
        i += small;
    }
    return syllables;
}

// The readings of the question sets the build made that hold a syllable no
// built-in proverb has, the first with each.
std::vector<std::u16string> SetReadingsWithNewSyllables()
{
    std::set<std::u16string> known;
    for (std::u16string_view proverb : kotoba::BuiltInProverbs())
        known.merge(Syllables(proverb));
    std::vector<std::u16string> readings;
    for (const char* path : {KOTOBA_PROVERBS_SET_FILE, KOTOBA_IDIOMS_SET_FILE}) {
        const kotoba::QuestionSetRead read = kotoba::ReadQuestionSetFile(path);
        if (!read.ok())
            qFatal("the question set %s cannot be read", path);
        for (const kotoba::SetQuestion& question : read.questions) {
            const std::set<std::u16string> syllables = Syllables(question.reading);
            if (std::any_of(syllables.begin(), syllables.end(), [&](const auto& s) { return !known.count(s); })) {
                readings.push_back(question.reading);
                known.insert(syllables.begin(), syllables.end());
            }
        }
    }
    return readings;
}

}  // namespace

class RomajiTypingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { GameTimer::SetFrozenForTests(true); }

    void romanizationOfTheTest()
    {
        // The routine the proverbs are typed with, checked by hand.
        QCOMPARE(Romanize(u"かねもちけんかせず", Romanization::Hepburn), std::string("kanemochikenkasezu"));
        QCOMPARE(Romanize(u"かねもちけんかせず", Romanization::Kunrei), std::string("kanemotikenkasezu"));
        QCOMPARE(Romanize(u"てはっちょう", Romanization::Hepburn), std::string("tehatchou"));
        QCOMPARE(Romanize(u"てはっちょう", Romanization::Kunrei), std::string("tehattyou"));
        QCOMPARE(Romanize(u"いしゃのふようじょう", Romanization::Hepburn), std::string("ishanofuyoujou"));
        QCOMPARE(Romanize(u"いしゃのふようじょう", Romanization::Kunrei), std::string("isyanohuyouzyou"));
        QCOMPARE(Romanize(u"たにんのそらに", Romanization::Hepburn), std::string("tanin'nosorani"));
        QCOMPARE(Romanize(u"こういんやのごとし", Romanization::Hepburn), std::string("kouin'yanogotoshi"));
        QCOMPARE(Romanize(u"いしんでんしん", Romanization::Hepburn), std::string("ishindenshin\r"));
        QCOMPARE(Romanize(u"いしんでんしん", Romanization::Kunrei), std::string("isindensinn"));
    }

    void everyProverbTypedInRomajiScores_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("kunrei");
        const auto builtIn = [](int i) { return QString::fromStdU16String(std::u16string(kotoba::BuiltInProverbs()[i])); };
        for (int i = 0; i < kotoba::kBuiltInCount; ++i)
            QTest::addRow("%d in Hepburn", i + 1) << builtIn(i) << false;
        // A handful also in Kunrei: si, ti, tu, hu, zi, sya, tya, zya and tt.
        for (int i : {3, 10, 14, 20, 29, 33, 36, 43, 85, 86})
            QTest::addRow("%d in Kunrei", i + 1) << builtIn(i) << true;
        // The syllables the question sets add (ぢ, ぴゃ...): the first reading
        // with each, in both styles. The core tests type every reading.
        for (const std::u16string& reading : SetReadingsWithNewSyllables())
            for (bool kunrei : {false, true})
                QTest::addRow("%s in %s", kotoba::EncodeUtf8(reading).c_str(), kunrei ? "Kunrei" : "Hepburn")
                    << QString::fromStdU16String(reading) << kunrei;
    }

    void everyProverbTypedInRomajiScores()
    {
        QFETCH(QString, answer);
        QFETCH(bool, kunrei);
        StartedWindow w;
        TForm1& form = *w.form;
        RunTitle(form);
        const std::u16string proverb = answer.toStdU16String();
        const std::string keys = Romanize(proverb, kunrei ? Romanization::Kunrei : Romanization::Hepburn);
        StartQuestion(form, proverb);
        QCOMPARE(form.focusWidget(), static_cast<QWidget*>(form.EditAns));
        QSignalSpy changes(form.EditAns, &QLineEdit::textChanged);
        TypeKeys(form, keys);
        QCOMPARE(form.EditAns->text(), QString::fromStdU16String(proverb));
        QCOMPARE(form.State.Score, 100);
        QVERIFY(!form.ImageSeikai->isHidden());
        // One change, so one judgement, per key: Enter included.
        QCOMPARE(changes.count(), static_cast<int>(keys.size()));
        // The Enter that finished a last ん did nothing more: no next question.
        QCOMPARE(form.State.QuestionNo, 1);
        QVERIFY(form.BitBtnStart->isEnabled());
        QCOMPARE(form.focusWidget(), static_cast<QWidget*>(form.BitBtnStart));
    }

    // A sample of the slips of the typo sweep (the key just pressed once more,
    // then Backspace, at every place), through the window's key path: every
    // tenth proverb in Hepburn. The answer counts at the very key at which
    // the input method would show it, and never when it would not.
    void aSlipMendedByBackspaceScoresAsInAnInputMethod_data()
    {
        QTest::addColumn<int>("entry");
        for (int i = 0; i < kotoba::kBuiltInCount; i += 10)
            QTest::addRow("%d", i + 1) << i;
    }

    void aSlipMendedByBackspaceScoresAsInAnInputMethod()
    {
        QFETCH(int, entry);
        StartedWindow w;
        TForm1& form = *w.form;
        RunTitle(form);
        const std::u16string proverb(kotoba::BuiltInProverbs()[static_cast<std::size_t>(entry)]);
        const std::string keys = Romanize(proverb, Romanization::Hepburn);
        for (std::size_t at = 1; at <= keys.size(); ++at) {
            if (keys[at - 1] == '\r')
                continue;
            const std::string slip = keys.substr(0, at) + keys[at - 1] + '\b' + keys.substr(at);
            StartQuestion(form, proverb);
            reference::Composer inputMethod;
            for (std::size_t i = 0; i < slip.size() && !form.BitBtnStart->isEnabled(); ++i) {
                PressKey(form, slip[i]);
                inputMethod.Type(static_cast<char16_t>(slip[i]));
                const bool reached = inputMethod.Shown() == proverb;
                if (form.BitBtnStart->isEnabled() != reached || form.State.Score != (reached ? 100 : 0))
                    QFAIL(qPrintable(QStringLiteral("%1 after key %2: the box shows %3, the input method %4")
                                         .arg(QString::fromStdString(slip).replace('\b', '<').replace('\r', '|'))
                                         .arg(i + 1)
                                         .arg(form.EditAns->text(), QString::fromStdU16String(inputMethod.Shown()))));
            }
            if (!form.BitBtnStart->isEnabled()) {
                QCOMPARE(form.EditAns->text(), QString::fromStdU16String(inputMethod.Shown()));
                form.EditAns->clear();
            }
        }
    }

    // Keys that are not letters: the punctuation marks, and a digit or a space
    // after n, which make it ん; the same keys during a pause and after it,
    // and left as they are for an answer in Latin letters.
    void punctuationAndNBeforeOtherKeys()
    {
        StartedWindow w;
        TForm1& form = *w.form;
        RunTitle(form);
        StartQuestion(form, u"かん、1「あ」〜。ほん ほん");
        QSignalSpy changes(form.EditAns, &QLineEdit::textChanged);
        TypeKeys(form, "kan");
        emit form.N9->menu()->aboutToShow();  // opening a menu pauses
        QVERIFY(form.BitBtnSaikai->isVisible());
        QCOMPARE(form.focusWidget(), static_cast<QWidget*>(form.BitBtnSaikai));
        form.BitBtnSaikai->click();
        QCOMPARE(form.focusWidget(), static_cast<QWidget*>(form.EditAns));
        QCOMPARE(form.EditAns->text(), QStringLiteral("かn"));
        // The focus comes back to the box with nothing selected and the
        // pending n still there to go on with.
        QVERIFY(!form.EditAns->hasSelectedText());
        TypeKeys(form, ",1[a]~.hon");
        QCOMPARE(form.EditAns->text(), QStringLiteral("かん、1「あ」〜。ほn"));
        // The Enter that finishes the last n does only that: the line edit
        // does not go on to take it as Enter.
        QSignalSpy entered(form.EditAns, &QLineEdit::returnPressed);
        TypeKeys(form, " hon\r");
        QCOMPARE(form.State.Score, 100);
        QCOMPARE(changes.count(), static_cast<int>(std::string("kan,1[a]~.hon hon\r").size()));  // one change a key
        QCOMPARE(entered.count(), 0);

        StartQuestion(form, u"Xn1,");
        TypeKeys(form, "Xn1,");
        QCOMPARE(form.EditAns->text(), QStringLiteral("Xn1,"));
        QCOMPARE(form.State.Score, 100);
    }

    // An own question that holds an ASCII mark gets that mark from its key,
    // and the other marks still turn Japanese.
    void anAnswerWithAnAsciiMarkGetsItFromItsKey_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::newRow("comma after n") << QStringLiteral("1,000えん.") << QStringLiteral("1,000en.")
                                       << QStringLiteral("1,000えん.");
        QTest::newRow("hyphen and a mark it lacks") << QStringLiteral("けん-けん、") << QStringLiteral("ken-ken,")
                                                    << QStringLiteral("けん-けん、");
        QTest::newRow("brackets and tilde") << QStringLiteral("[あ]~い") << QStringLiteral("[a]~i")
                                            << QStringLiteral("[あ]~い");
    }

    void anAnswerWithAnAsciiMarkGetsItFromItsKey()
    {
        QFETCH(QString, answer);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        StartedWindow w;
        TForm1& form = *w.form;
        RunTitle(form);
        StartQuestion(form, answer.toStdU16String());
        QSignalSpy changes(form.EditAns, &QLineEdit::textChanged);
        TypeKeys(form, keys.toStdString());
        QCOMPARE(form.EditAns->text(), shown);
        QCOMPARE(changes.count(), keys.size());  // one change a key
        QCOMPARE(form.State.Score, 100);
    }

    void enterAfterALostBlockStillStartsANewGame()
    {
        StartedWindow w;
        TForm1& form = *w.form;
        RunTitle(form);
        StartQuestion(form, u"いしんでんしん", 9, 200);
        TypeKeys(form, "ishindenshin\r");
        // The Enter that finished the answer lost the game and did no more.
        QCOMPARE(form.State.Score, 300);
        QVERIFY(!form.ImageGameOver->isHidden());
        QVERIFY(form.State.WaitingForEnter);
        QCOMPARE(form.EditAns->text(), QStringLiteral("Enterキーを押すとゲームを再開します。"));
        QVERIFY(!form.BitBtnStart->isEnabled());
        // The next one starts the new game, whatever has the focus.
        TypeKeys(form, "\r");
        QVERIFY(!form.State.WaitingForEnter);
        QCOMPARE(form.State.QuestionNo, 0);
        QVERIFY(form.ImageGameOver->isHidden());
        QVERIFY(form.EditAns->text().isEmpty());
        QVERIFY(form.BitBtnStart->isEnabled());
        QCOMPARE(form.focusWidget(), static_cast<QWidget*>(form.BitBtnStart));
    }

    void theCursorStaysWhereThePlayerTypes()
    {
        StartedWindow w;
        TForm1& form = *w.form;
        RunTitle(form);
        StartQuestion(form, u"かきくけこ");
        TypeKeys(form, "kakuke");
        QTest::keyClick(form.windowHandle(), Qt::Key_Left);
        QTest::keyClick(form.windowHandle(), Qt::Key_Left);
        TypeKeys(form, "k");
        QCOMPARE(form.EditAns->text(), QStringLiteral("かkくけ"));
        QCOMPARE(form.EditAns->cursorPosition(), 2);
        TypeKeys(form, "i");
        QCOMPARE(form.EditAns->text(), QStringLiteral("かきくけ"));
        QCOMPARE(form.EditAns->cursorPosition(), 2);
        // Backspace over a selection takes the selection only.
        QTest::keyClick(form.windowHandle(), Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(form.windowHandle(), Qt::Key_Backspace);
        QCOMPARE(form.EditAns->text(), QStringLiteral("かきけ"));
        TypeKeys(form, "ku");
        QCOMPARE(form.EditAns->text(), QStringLiteral("かきくけ"));
        QTest::keyClick(form.windowHandle(), Qt::Key_End);
        TypeKeys(form, "ko");
        QCOMPARE(form.State.Score, 100);

        // Typing over a selection replaces it; Backspace takes a pending letter.
        StartQuestion(form, u"あいう");
        TypeKeys(form, "sasi");
        QTest::keyClick(form.windowHandle(), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(form.EditAns->selectedText(), QStringLiteral("さし"));
        QSignalSpy entered(form.EditAns, &QLineEdit::returnPressed);
        TypeKeys(form, "\r");  // with no n to finish, Enter leaves the text alone and is Enter
        QCOMPARE(form.EditAns->text(), QStringLiteral("さし"));
        QCOMPARE(entered.count(), 1);
        TypeKeys(form, "ak");
        QCOMPARE(form.EditAns->text(), QStringLiteral("あk"));
        QTest::keyClick(form.windowHandle(), Qt::Key_Backspace);
        QCOMPARE(form.EditAns->text(), QStringLiteral("あ"));
        TypeKeys(form, "iu");
        QCOMPARE(form.State.Score, 100);
    }

    void modifiedKeysAreNotRomaji()
    {
        StartedWindow w;
        TForm1& form = *w.form;
        RunTitle(form);
        StartQuestion(form, u"あいう");
        TypeKeys(form, "ai");
        // Ctrl+A keeps selecting everything.
        QTest::keyClick(form.windowHandle(), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(form.EditAns->selectedText(), QStringLiteral("あい"));
        QTest::keyClick(form.windowHandle(), Qt::Key_End);
        // Letters with Alt or Meta go in as the line edit takes them.
        QTest::keyClick(form.windowHandle(), Qt::Key_U, Qt::AltModifier);
        QTest::keyClick(form.windowHandle(), Qt::Key_U, Qt::MetaModifier);
        QCOMPARE(form.EditAns->text(), QStringLiteral("あいuu"));
        QTest::keyClick(form.windowHandle(), Qt::Key_Backspace);
        QTest::keyClick(form.windowHandle(), Qt::Key_Backspace);
        // Shift only makes upper case, which counts as lower case.
        QTest::keyClick(form.windowHandle(), 'U', Qt::ShiftModifier);
        QCOMPARE(form.State.Score, 100);

        // Alt and a letter still opens its menu from the entry box.
        StartQuestion(form, u"あいう");
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QCOMPARE(form.focusWidget(), static_cast<QWidget*>(form.EditAns));
        QTest::keyClick(form.windowHandle(), Qt::Key_G, Qt::AltModifier);
        QTRY_VERIFY(form.N9->menu()->isVisible());
        form.N9->menu()->close();
        QVERIFY(form.EditAns->text().isEmpty());
    }

    void fullWidthLetterKeysAreRomajiToo()
    {
        StartedWindow w;
        TForm1& form = *w.form;
        RunTitle(form);
        StartQuestion(form, u"かね");
        for (QChar letter : QStringLiteral("ＫａＮｅ"))
            QTest::sendKeyEvent(QTest::Click, form.windowHandle(), Qt::Key_unknown, QString(letter), Qt::NoModifier);
        QCOMPARE(form.EditAns->text(), QStringLiteral("かね"));
        QCOMPARE(form.State.Score, 100);
    }

    void anAnswerInLatinLettersIsTypedAsItIs()
    {
        StartedWindow w;
        TForm1& form = *w.form;
        RunTitle(form);
        StartQuestion(form, u"ABC");
        TypeKeys(form, "abc");
        QCOMPARE(form.EditAns->text(), QStringLiteral("abc"));
        QCOMPARE(form.State.Score, 0);
        form.EditAns->clear();
        TypeKeys(form, "ABC");
        QCOMPARE(form.State.Score, 100);

        // The next question without Latin letters converts again.
        StartQuestion(form, u"あい", 0, 0);
        TypeKeys(form, "ai");
        QCOMPARE(form.State.Score, 100);
    }

    void whatAnInputMethodCommitsIsJudgedAsItIs_data()
    {
        QTest::addColumn<QString>("commit");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("scores");
        QTest::newRow("kana") << QStringLiteral("かねもちけんかせず") << QStringLiteral("かねもちけんかせず") << true;
        QTest::newRow("kanji") << QStringLiteral("金持ち喧嘩せず") << QStringLiteral("金持ち喧嘩せず") << false;
        QTest::newRow("katakana") << QStringLiteral("カネモチケンカセズ") << QStringLiteral("カネモチケンカセズ") << false;
        QTest::newRow("kana with a Latin letter") << QStringLiteral("かねもちけんかせずx") << QStringLiteral("かねもちけんかせずx")
                                                  << false;
        // Letters from an input method in direct mode are romaji like keys.
        QTest::newRow("letters in direct mode") << QStringLiteral("kanemotikenkasezu") << QStringLiteral("かねもちけんかせず")
                                                << true;
        QTest::newRow("full-width letters") << QStringLiteral("ｋａｎｅｍｏｃｈｉｋｅｎｋａｓｅｚｕ")
                                            << QStringLiteral("かねもちけんかせず") << true;
    }

    void whatAnInputMethodCommitsIsJudgedAsItIs()
    {
        QFETCH(QString, commit);
        QFETCH(QString, shown);
        QFETCH(bool, scores);
        StartedWindow w;
        TForm1& form = *w.form;
        RunTitle(form);
        StartQuestion(form, u"かねもちけんかせず");
        QSignalSpy changes(form.EditAns, &QLineEdit::textChanged);
        Commit(form, commit);
        QCOMPARE(form.EditAns->text(), shown);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(form.State.Score, scores ? 100 : 0);
    }

    // An input method that commits a final n as a letter (Mozc does, for
    // かn and Enter): one more Enter makes it ん, as when typed here.
    void aFinalNCommittedByAnInputMethodBecomesNWithOneMoreEnter_data()
    {
        QTest::addColumn<QString>("commit");
        QTest::newRow("full-width n") << QStringLiteral("いしんでんしｎ");
        QTest::newRow("n") << QStringLiteral("いしんでんしn");
    }

    void aFinalNCommittedByAnInputMethodBecomesNWithOneMoreEnter()
    {
        QFETCH(QString, commit);
        StartedWindow w;
        TForm1& form = *w.form;
        RunTitle(form);
        StartQuestion(form, u"いしんでんしん");
        Commit(form, commit);
        QCOMPARE(form.EditAns->text(), commit);
        QCOMPARE(form.State.Score, 0);
        TypeKeys(form, "\r");
        QCOMPARE(form.EditAns->text(), QStringLiteral("いしんでんしん"));
        QCOMPARE(form.State.Score, 100);
        // That Enter did no more: the next question waits for GO.
        QCOMPARE(form.State.QuestionNo, 1);
    }

    void thePreeditIsTheInputMethodsOwn()
    {
        StartedWindow w;
        TForm1& form = *w.form;
        RunTitle(form);
        StartQuestion(form, u"かねもち");
        QSignalSpy changes(form.EditAns, &QLineEdit::textChanged);
        Commit(form, {}, QStringLiteral("kane"));
        QVERIFY(form.EditAns->text().isEmpty());
        QCOMPARE(changes.count(), 0);
        // A key that reaches the box during the composition is the input
        // method's to give, and goes in as it is.
        TypeKeys(form, "a");
        QCOMPARE(form.EditAns->text(), QStringLiteral("a"));
        form.EditAns->clear();
        // The player turned the composition into letters: they stay letters.
        Commit(form, QStringLiteral("kane"));
        QCOMPARE(form.EditAns->text(), QStringLiteral("kane"));
        // With the input method idle again, letters are romaji once more.
        form.EditAns->clear();
        Commit(form, QStringLiteral("kanemoti"));
        QCOMPARE(form.State.Score, 100);

        // A composition that the focus took away does not keep romaji off.
        StartQuestion(form, u"かね");
        QVERIFY(QTest::qWaitForWindowActive(&form));
        Commit(form, {}, QStringLiteral("ka"));
        form.EditAns->clearFocus();
        form.EditAns->setFocus();
        form.EditAns->clear();
        TypeKeys(form, "kane");
        QCOMPARE(form.EditAns->text(), QStringLiteral("かね"));
        QCOMPARE(form.State.Score, 100);
    }
};

static RegisterWindowTest<RomajiTypingTest> registerRomajiTypingTest;

#include "romaji_typing_test.moc"
