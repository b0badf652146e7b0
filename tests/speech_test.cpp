// The game's own voice: what it says at each step of a game, in Japanese,
// only while the player asked for it or a screen reader runs.
#include <QApplication>
#include <QPushButton>
#include <QtTest>

#include "ui/game_timer.h"
#include "ui/menu_item.h"
#include "ui/speech/speech_messages.h"
#include "window_fixture.h"
#include "window_tests.h"

Q_DECLARE_METATYPE(SpokenMessage)

namespace {

SpokenPart Ja(const char* text)
{
    return {QString::fromUtf8(text), QStringLiteral("ja")};
}

void PressKey(TForm1& form, Qt::Key key)
{
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &form;
    QTest::keyClick(target, key);
}

SpokenMessage Last(const StartedWindow& w)
{
    return w.said.isEmpty() ? SpokenMessage{} : w.said.back();
}

QString Text(const SpokenMessage& message)
{
    return SpeechMessages::AsText(message);
}

}  // namespace

class SpeechTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { GameTimer::SetFrozenForTests(true); }

    void messages_data()
    {
        QTest::addColumn<SpokenMessage>("message");
        QTest::addColumn<SpokenMessage>("expected");
        QTest::newRow("question: number, kana one by one, points")
            << SpeechMessages::Question(3, QStringLiteral("のしっう"), 2500)
            << SpokenMessage{Ja("だい3もん"), Ja("の、し、ちいさいつ、う"), Ja("2500てん")};
        QTest::newRow("reshuffle") << SpeechMessages::Reshuffle(QStringLiteral("うしの"))
                                   << SpokenMessage{Ja("う、し、の")};
        QTest::newRow("paused: no kana") << SpeechMessages::Paused(4, 700)
                                         << SpokenMessage{Ja("だい4もん、700てん、ちゅうだんちゅう")};
        QTest::newRow("right") << SpeechMessages::Right(800, 5300)
                               << SpokenMessage{Ja("せいかい。800てん かくとく、ごうけい 5300てん")};
        QTest::newRow("time out: the answer as a proverb")
            << SpeechMessages::TimeOut(QStringLiteral("いしのうえにもさんねん"))
            << SpokenMessage{Ja("じかんぎれ。こたえは"), Ja("いしのうえにもさんねん")};
        QTest::newRow("block") << SpeechMessages::BlockClear(20, 9100, 8000)
                               << SpokenMessage{Ja("20もん クリア。とくてん 9100、もくひょう 8000")};
        QTest::newRow("game over") << SpeechMessages::GameOver(3000, 4000)
                                   << SpokenMessage{
                                          Ja("ゲームオーバー。とくてん 3000、もくひょう 4000。エンターキーで さいしょから はじめます")};
        QTest::newRow("game clear")
            << SpeechMessages::GameClear(41000)
            << SpokenMessage{Ja("ゲームクリア。とくてん 41000。エンターキーで さいしょから はじめます")};
        QTest::newRow("high score") << SpeechMessages::NewHighScore() << SpokenMessage{Ja("しんきろく たっせい")};
    }
    void messages()
    {
        QFETCH(SpokenMessage, message);
        QFETCH(SpokenMessage, expected);
        QCOMPARE(message, expected);
    }

    // Nothing is said, and the speech library is never asked for, while the
    // player has not chosen speech and no screen reader runs.
    void silentUnlessChosen()
    {
        StartedWindow w;
        TForm1& form = *w.form;
        RunTitle(form);
        QVERIFY(!form.SpeechItem->checked());
        form.BitBtnStart->click();
        form.Timer1Timer();
        PressKey(form, Qt::Key_F2);
        Answer(form);
        QCOMPARE(w.speechLoads, 0);
        QVERIFY(w.said.isEmpty());
        emit form.Help2->menu()->aboutToShow();
        QVERIFY2(!form.RepeatItem->enabled(), "nothing to repeat with while silent");
    }

    // Chosen in the menu: each step of a question is said, a new message
    // cutting off the last; F2 says the question as it stands.
    void aQuestionFromStartToEnd()
    {
        StartedWindow w;
        TForm1& form = *w.form;
        RunTitle(form);
        form.SpeechItem->action()->trigger();
        QVERIFY(form.SpeechItem->checked());
        QCOMPARE(QString::fromStdString(w.dir.read("settei.txt")), QStringLiteral("speech=yes\n"));

        form.BitBtnStart->click();
        const QString shuffled = QString::fromStdU16String(form.State.Shuffled);
        QCOMPARE(Last(w), SpeechMessages::Question(1, shuffled, form.State.Points));
        QCOMPARE(form.EditAns->accessibleDescription(), Text(Last(w)));

        form.Timer1Timer();  // a reshuffle while the line falls
        const QString reshuffled = QString::fromStdU16String(form.State.Shuffled);
        QCOMPARE(Last(w), SpeechMessages::Reshuffle(reshuffled));
        QCOMPARE(form.EditAns->accessibleDescription(),
                 Text(SpeechMessages::Question(1, reshuffled, form.State.Points)));

        PressKey(form, Qt::Key_F2);
        QCOMPARE(Last(w), SpeechMessages::Question(1, reshuffled, form.State.Points));

        // A pause hides the kana from the ear too.
        form.PauseRound();
        PressKey(form, Qt::Key_F2);
        QCOMPARE(Last(w), SpeechMessages::Paused(1, form.State.Points));
        form.BitBtnSaikai->click();

        const int points = form.State.Points;
        Answer(form);
        QCOMPARE(Last(w), SpeechMessages::Right(points, points));
        QVERIFY2(form.BitBtnStart->hasFocus(), "the focus goes to GO with the result in its description");
        QVERIFY(form.BitBtnStart->accessibleDescription().startsWith(Text(SpeechMessages::Right(points, points))));
        PressKey(form, Qt::Key_F2);
        QCOMPARE(Last(w), SpeechMessages::Right(points, points));

        // Left to time out: the answer is said as a proverb.
        form.BitBtnStart->click();
        const QString answer = AnswerOf(form);
        while (form.BitBtnStart->isEnabled() == false)
            form.Timer1Timer();
        QCOMPARE(Last(w), SpeechMessages::TimeOut(answer));
        QVERIFY(form.BitBtnStart->accessibleDescription().startsWith(Text(SpeechMessages::TimeOut(answer))));

        // Turned off: the voice stops, and nothing more is said.
        form.SpeechItem->action()->trigger();
        QCOMPARE(Last(w), SpokenMessage{});
        const qsizetype count = w.said.size();
        form.BitBtnStart->click();
        QCOMPARE(w.said.size(), count);
        QCOMPARE(w.speechLoads, 1);
    }

    // The end of a block, of a game, and a new record, after the question's
    // own result, in one message.
    void blockResultsAndTheEnd()
    {
        StartedWindow w;
        TForm1& form = *w.form;
        RunTitle(form);
        form.Voice().SetScreenReaderRunning(true);

        form.State.QuestionNo = 9;
        form.State.Score = 0;
        form.BitBtnStart->click();
        const int points = form.State.Points;
        Answer(form);
        const int target = kotoba::BlockTarget(form.State.Level, 10);
        QVERIFY(points < target);
        QCOMPARE(Last(w), SpeechMessages::Right(points, points) + SpeechMessages::GameOver(points, target));
        QCOMPARE(form.EditAns->accessibleDescription(), Text(Last(w)));

        PressKey(form, Qt::Key_Return);  // a new game
        QCOMPARE(form.BitBtnStart->accessibleDescription(), TForm1::tr("次の問題を始めます"));
        form.State.QuestionNo = 19;
        form.State.Score = 30000;
        form.BitBtnStart->click();
        const int more = form.State.Points;
        Answer(form);
        QCOMPARE(Last(w), SpeechMessages::Right(more, 30000 + more) +
                              SpeechMessages::BlockClear(20, 30000 + more, kotoba::BlockTarget(form.State.Level, 20)));

        form.State.QuestionNo = 49;
        form.State.Score = 99000;
        form.State.HighScore = 1000;
        form.BitBtnStart->click();
        const int last = form.State.Points;
        Answer(form);
        const int total = 99000 + last;
        QCOMPARE(Last(w), SpeechMessages::Right(last, total) +
                              SpeechMessages::BlockClear(50, total, kotoba::BlockTarget(form.State.Level, 50)) +
                              SpeechMessages::GameClear(total) + SpeechMessages::NewHighScore());

        form.Voice().SetScreenReaderRunning(false);
        QCOMPARE(Last(w), SpokenMessage{});
    }

    // The choice outlasts a restart.
    void theChoiceIsKept()
    {
        StartedWindow w([](const TestDir& dir) { dir.write("settei.txt", "speech=yes\n"); });
        QVERIFY(w.form->SpeechItem->checked());
        QVERIFY(w.form->Voice().Speaking());
        RunTitle(*w.form);
        w.form->SpeechItem->action()->trigger();
        QCOMPARE(QString::fromStdString(w.dir.read("settei.txt")), QStringLiteral("speech=no\n"));
    }
};

static RegisterWindowTest<SpeechTest> registered;

#include "speech_test.moc"
