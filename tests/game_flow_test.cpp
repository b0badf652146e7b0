// A game through the window's handlers: the title, questions, block results
// and the celebration. The tests call the tick handler themselves.
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QtTest>

#include <filesystem>

#include "core/block_result.h"
#include "core/saved_game.h"
#include "ui/game_timer.h"
#include "ui/label.h"
#include "ui/menu_item.h"
#include "ui/picture_box.h"
#include "window_fixture.h"
#include "window_tests.h"

namespace {

// Plays the form through its handlers and checks state, labels, controls and the saved file after
// each step. A StartedWindow gives a test its own form, with files and dialog answers where it
// needs them. RunTitle has to come before a question can be played; StartQuestion then sets the
// progress and clicks the start button, and Tick lets the text fall. Setting the text of EditAns
// is enough to have an answer judged.
const QString kTitle = QStringLiteral("コトバマゼッチャ");

// Starts the next question with `before` questions already played and
// `score` points so far.
void StartQuestion(TForm1& form, int before, int score)
{
    // The click itself raises QuestionNo, so this is one less than the question wanted: 9 starts
    // question 10, the last of the first block.
    form.State.QuestionNo = before;
    form.State.Score = score;
    form.BitBtnStart->click();
}

// Saves what the window shows when SCREENSHOT_DIR is set, and returns it.
QImage Screen(TForm1& form, const char* name)
{
    const QImage shot = form.grab().toImage();
    if (const QByteArray dir = qgetenv("SCREENSHOT_DIR"); !dir.isEmpty()) {
        QDir().mkpath(QString::fromLocal8Bit(dir));
        shot.save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
    }
    return shot;
}

// How many pixels of `area` (client coordinates) are close to `color`.
int PixelsOf(TForm1& form, const QImage& shot, QRect area, QColor color)
{
    // The shot shows the whole window, so client coordinates must be moved by the place of the
    // central widget in it.
    area.translate(form.centralWidget()->pos());
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
        {
            const QColor pixel = shot.pixelColor(x, y);
            // Adds 1 when the three channel differences sum to less than 90. Against pure green
            // (0, 255, 0), a pixel of (20, 230, 30) differs by 75 and counts, while (40, 215, 40)
            // differs by 120 and does not. The margin lets slightly blended text edges count too.
            count += std::abs(pixel.red() - color.red()) + std::abs(pixel.green() - color.green()) +
                         std::abs(pixel.blue() - color.blue()) <
                     90;
        }
    return count;
}

// Calls the handler directly, so it runs whether or not Timer1 is enabled. Zero ticks do nothing,
// which the "at once" rows of aRightAnswer use.
void Tick(TForm1& form, int ticks = 1)
{
    for (int i = 0; i < ticks; ++i)
        form.Timer1Timer();
}

}  // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data fills the table for
// the slot without that ending, which then runs once for each row; the names in QFETCH must match
// those in addColumn. Q_OBJECT in a .cpp file also needs the .moc include at the end.
class GameFlowTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test, so the setting is in place before any window
    // is made.
    void initTestCase() { GameTimer::SetFrozenForTests(true); }

    // Ticks 1 to 4 show some other text of the title's length in LblQ. The fourth also puts the
    // real title into LblTitle and shows the logo. The fifth stops the timer, changes LblTitle to
    // the music note and enables the controls.
    void titleTickByTick()
    {
        StartedWindow w;
        TForm1& form = *w.form;
        for (int tick = 1; tick <= 4; ++tick) {
            form.Timer1Timer();
            const QString shown = form.LblQ->text();
            QVERIFY(shown != kTitle);
            QCOMPARE(shown.size(), kTitle.size());
            QVERIFY(!shown.startsWith(QStringLiteral("ッ")) && !shown.startsWith(QStringLiteral("ャ")));
            QCOMPARE(form.State.TitleTicks, tick);
            QCOMPARE(form.LblTitle->text(), tick < 4 ? shown + QLatin1Char(' ') : kTitle + QLatin1Char(' '));
            QCOMPARE(form.ImageRogo->isHidden(), tick < 4);
            QVERIFY(form.Timer1->enabled());
            QVERIFY(!form.BitBtnStart->isEnabled());
            QVERIFY(!form.N9->enabled());
        }
        form.Timer1Timer();
        QVERIFY(w.asked.isEmpty());
        QVERIFY(!form.Timer1->enabled());
        // The flag outlasts the title's last tick; the first question clears it, as
        // theLevelIsFixedFromTheFirstQuestion checks.
        QVERIFY(form.State.TitleRunning);
        QVERIFY(!form.ImageRogo->isHidden());
        QVERIFY(form.LblTitle->isHidden());
        QCOMPARE(form.LblTitle->text(), QStringLiteral("ＢＧＭ読み込み中..."));
        QCOMPARE(form.LblTitle->font().pixelSize(), 24);
        QCOMPARE(form.LblTitle->width(), form.LblTitle->textExtent().width());
        // Score and goal: at the middle level the first block of ten asks for 400 points.
        QCOMPARE(form.LblTotalScore->text(), QStringLiteral("0/400 "));
        QVERIFY(!form.LblTotalScore->isHidden());
        QCOMPARE(form.LblLevel->text(), QStringLiteral("中"));
        QVERIFY(!form.LblLevel->isHidden());
        QVERIFY(form.LblNo->text().isEmpty() && form.LblHS->isHidden());
        QVERIFY(form.M1->checked() && !form.H1->checked() && !form.E1->checked());
        QVERIFY(form.EditAns->isEnabled());
        for (MenuItem* menu : {form.N9, form.N6, form.N3, form.BGM1, form.ReviewMenu, form.Help2})
            QVERIFY(menu->enabled());
        QVERIFY(!form.N4->enabled() && !form.N5->enabled());
        QVERIFY(form.BitBtnStart->isEnabled());
        QCOMPARE(form.focusWidget(), static_cast<QWidget*>(form.BitBtnStart));
        QVERIFY(w.errors.isEmpty());
    }

    void theMusicNoteIsOnScreenWhileTheMusicOpens()
    {
        StartedWindow w;
        TForm1& form = *w.form;
        // Paints of the title label, with what it showed then.
        QStringList painted;
        // Notes the label's text at each paint event. Returning false passes the event on, so the
        // label still paints itself as usual.
        struct PaintSpy : QObject {
            GameLabel* label;
            QStringList* painted;
            bool eventFilter(QObject*, QEvent* event) override
            {
                if (event->type() == QEvent::Paint)
                    *painted << label->text();
                return false;
            }
        } spy;
        spy.label = form.LblTitle;
        spy.painted = &painted;
        form.LblTitle->installEventFilter(&spy);
        QString shownAtOpen;
        QStringList paintedAtOpen;
        // Both values are copied at the moment the music opens. A look at the list after RunTitle
        // would also accept a paint that came too late.
        w.audio->onOpen = [&] {
            shownAtOpen = form.LblTitle->isVisible() ? form.LblTitle->text() : QString();
            paintedAtOpen = painted;
        };
        RunTitle(form);
        QCOMPARE(shownAtOpen, QStringLiteral("ＢＧＭ読み込み中..."));
        QVERIFY(paintedAtOpen.contains(QStringLiteral("ＢＧＭ読み込み中...")));
        QVERIFY(form.LblTitle->isHidden());
    }

    void ownQuestionsUnlockTheirMenuAtTheEndOfTheTitle()
    {
        StartedWindow w([](const TestDir& dir) { dir.write("mondai.txt", "あいう\n"); });
        RunTitle(*w.form);
        QVERIFY(w.form->N4->enabled() && w.form->N5->enabled());
    }

    // Completed questions must be from 1 to 49 for an offer, so 0 and 50 bring none. A display
    // time out of range does not prevent the offer but is moved into 0 to 2: 5 becomes 2 and -3
    // becomes 0.
    void resumeOffer_data()
    {
        QTest::addColumn<int>("completed");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("savedDisplayTime");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<int>("trackBar");
        QTest::newRow("the saved game 23") << 23 << 1 << 0 << true << 0;
        QTest::newRow("display time above the range") << 20 << 0 << 5 << true << 2;
        QTest::newRow("display time below the range") << 20 << 0 << -3 << true << 0;
        QTest::newRow("nothing to resume") << 0 << 0 << 1 << false << 1;
        QTest::newRow("no question left") << 50 << 0 << 1 << false << 1;
        QTest::newRow("unknown level") << 12 << 3 << 1 << false << 1;
    }

    void resumeOffer()
    {
        QFETCH(int, completed);
        QFETCH(int, level);
        QFETCH(int, savedDisplayTime);
        QFETCH(bool, asked);
        QFETCH(int, trackBar);
        StartedWindow w(
            [&](const TestDir& dir) {
                // The order of the values is score, high score, completed questions, display time,
                // level.
                dir.write("record.dat", RecordBytes({1900, 3000, completed, savedDisplayTime, level}));
            },
            {Dialogs::Answer::Yes});
        TForm1& form = *w.form;
        RunTitle(form);
        QCOMPARE(w.asked, asked ? QStringList{QStringLiteral("前回の続きからゲームを始めますか？")} : QStringList{});
        QCOMPARE(form.TrackBar1->value(), trackBar);
        // Without an offer the game stands at its beginning, so the checks on restored values
        // below do not apply.
        if (!asked) {
            QCOMPARE(form.State.QuestionNo, 0);
            QVERIFY(form.N6->enabled());
            return;
        }
        QCOMPARE(form.State.QuestionNo, completed);
        QCOMPARE(form.State.Score, 1900);
        QCOMPARE(form.State.Level, level);
        QVERIFY(!form.N6->enabled());
        QCOMPARE(form.LblNo->text(), QStringLiteral("第%1問").arg(completed));
        QVERIFY(!form.LblNo->isHidden());
        QCOMPARE(form.LblHS->text(), QStringLiteral("3000"));
        QVERIFY(!form.LblHS->isHidden());
        // The track bar's own handler priced the points for the saved display time.
        QCOMPARE(form.LblScore->text(), QString::number(kotoba::PointsFor(100, trackBar)) + QLatin1Char(' '));
    }

    void resumingTheExampleGame()
    {
        StartedWindow w([](const TestDir& dir) { dir.write("record.dat", RecordBytes({1900, 2500, 23, 0, 1})); },
                        {Dialogs::Answer::Yes});
        TForm1& form = *w.form;
        RunTitle(form);
        QCOMPARE(form.LblNo->text(), QStringLiteral("第23問"));
        // The goal grows by 500 with each block at the high level. Question 23 lies in the third
        // block, so it is 3 × 500 = 1500.
        QCOMPARE(form.LblTotalScore->text(), QStringLiteral("1900/1500 "));
        QCOMPARE(form.LblLevel->text(), QStringLiteral("高"));
        QVERIFY(form.H1->checked() && !form.M1->checked() && !form.E1->checked());
        QCOMPARE(form.TrackBar1->value(), 0);
        form.BitBtnStart->click();
        QCOMPARE(form.State.QuestionNo, 24);
        // Display time 0 starts at 3000 ms, and two finished blocks take off 500 each.
        QCOMPARE(form.Timer1->interval(), 2000);
        QCOMPARE(form.Timer1->enabled(), true);
    }

    void decliningTheResumeLeavesTheSavedGame()
    {
        const std::string record = RecordBytes({1900, 2500, 23, 0, 1});
        StartedWindow w([&](const TestDir& dir) { dir.write("record.dat", record); }, {Dialogs::Answer::No});
        TForm1& form = *w.form;
        RunTitle(form);
        QCOMPARE(w.asked.size(), 1);
        QCOMPARE(form.State.QuestionNo, 0);
        QCOMPARE(form.State.Score, 0);
        QCOMPARE(form.State.Level, 0);
        // The saved display time is dropped along with the rest: the record holds 0, but the bar
        // stands at 1.
        QCOMPARE(form.TrackBar1->value(), 1);
        QVERIFY(form.N6->enabled());
        QCOMPARE(form.LblTotalScore->text(), QStringLiteral("0/400 "));
        // Comparing the whole file shows that declining neither rewrites nor deletes it.
        QVERIFY(w.dir.read("record.dat") == record);
    }

    // Each tick takes a tenth of the starting points, and the display time scales them by 1.2, 1
    // or 0.8. After the third tick a base of 70 is left, shown as 84, 70 or 56.
    void anUnansweredQuestion_data()
    {
        QTest::addColumn<int>("displayTime");
        QTest::addColumn<QList<int>>("points");  // at the start and after each tick
        QTest::newRow("short") << 0 << QList<int>{120, 108, 96, 84, 72, 60, 48, 36, 24, 12, 0};
        QTest::newRow("middle") << 1 << QList<int>{100, 90, 80, 70, 60, 50, 40, 30, 20, 10, 0};
        QTest::newRow("long") << 2 << QList<int>{80, 72, 64, 56, 48, 40, 32, 24, 16, 8, 0};
    }

    void anUnansweredQuestion()
    {
        QFETCH(int, displayTime);
        QFETCH(QList<int>, points);
        StartedWindow w;
        TForm1& form = *w.form;
        RunTitle(form);
        form.TrackBar1->setValue(displayTime);
        StartQuestion(form, 0, 0);
        QCOMPARE(form.Timer1->interval(), 3000 + 1000 * displayTime);
        QVERIFY(!form.TrackBar1->isEnabled() && !form.N6->enabled() && !form.BitBtnStart->isEnabled());
        QCOMPARE(form.LblQ->y(), 40);
        QCOMPARE(form.LblScore->text(), QString::number(points[0]) + QLatin1Char(' '));
        for (int tick = 1; tick <= 10; ++tick) {
            // Counting draws shows a reshuffle even when it happens to give the same text as
            // before; comparing the texts would miss that.
            const int drawsBefore = w.draws;
            Tick(form);
            // The text starts at 40 and falls 25 with each tick, so the tenth brings it to 40 +
            // 250 = 290, where the question ends.
            QCOMPARE(form.LblQ->y(), 40 + 25 * tick);
            QCOMPARE(form.LblScore->y(), 40 + 25 * tick);
            QCOMPARE(form.State.Points, points[tick]);
            QCOMPARE(form.LblScore->text(), QString::number(points[tick]) + QLatin1Char(' '));
            QCOMPARE(w.draws > drawsBefore, tick <= 9);  // reshuffled through the ninth tick
            QCOMPARE(form.LblQ->text(), QString::fromStdU16String(form.State.Shuffled));
            QCOMPARE(form.Timer1->enabled(), tick < 10);
        }
        QCOMPARE(form.LblQ->y(), 290);
        QCOMPARE(form.LblSeikai->text(), AnswerOf(form));
        QVERIFY(!form.LblSeikai->isHidden());
        QCOMPARE(form.State.Score, 0);
        QCOMPARE(form.LblTotalScore->text(), QStringLiteral("0/400 "));
        QVERIFY(form.TrackBar1->isEnabled());
        QVERIFY(form.BitBtnStart->isEnabled());
        // With the focus back on the start button, the next question can be started from the
        // keyboard.
        QCOMPARE(form.focusWidget(), static_cast<QWidget*>(form.BitBtnStart));
    }

    // An answer earns what is left after the ticks so far. Nine ticks leave 10 of the base 100,
    // and display time 0 makes that 12.
    void aRightAnswer_data()
    {
        QTest::addColumn<int>("displayTime");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<int>("earned");
        QTest::newRow("short, at once") << 0 << 0 << 120;
        QTest::newRow("middle, at once") << 1 << 0 << 100;
        QTest::newRow("long, at once") << 2 << 0 << 80;
        QTest::newRow("middle, after three ticks") << 1 << 3 << 70;
        QTest::newRow("short, after nine ticks") << 0 << 9 << 12;
    }

    void aRightAnswer()
    {
        QFETCH(int, displayTime);
        QFETCH(int, ticks);
        QFETCH(int, earned);
        StartedWindow w;
        TForm1& form = *w.form;
        RunTitle(form);
        form.TrackBar1->setValue(displayTime);
        StartQuestion(form, 0, 0);
        Tick(form, ticks);
        // Kept to check that judging the answer does not move the text from where it had fallen
        // to.
        const int top = form.LblQ->y();
        // setText sends textChanged just as typing does, so no Enter key is needed to get the
        // entry judged.
        form.EditAns->setText(AnswerOf(form));
        QCOMPARE(form.State.Score, earned);
        QCOMPARE(form.LblTotalScore->text(), QStringLiteral("%1/400 ").arg(earned));
        QVERIFY(!form.ImageSeikai->isHidden());
        QVERIFY(!form.Timer1->enabled());
        QVERIFY(form.TrackBar1->isEnabled());
        QVERIFY(form.BitBtnStart->isEnabled());
        QCOMPARE(form.focusWidget(), static_cast<QWidget*>(form.BitBtnStart));
        QCOMPARE(form.LblQ->y(), top);
        QCOMPARE(form.LblScore->text(), QString::number(earned) + QLatin1Char(' '));
        // Typing on after the answer changes nothing.
        form.EditAns->setText(AnswerOf(form) + QStringLiteral("あ"));
        // The longer entry before makes this a real change. QLineEdit sends no textChanged when
        // the new text equals the old, and nothing would be tested.
        form.EditAns->setText(AnswerOf(form));
        QCOMPARE(form.State.Score, earned);
    }

    // An entry has to equal the answer exactly: spaces are not trimmed, and katakana or half-width
    // forms are not taken as hiragana.
    void nearMissesDoNotCount_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::newRow("trailing space") << QStringLiteral("おににかなぼう ");
        QTest::newRow("leading ideographic space") << QStringLiteral("　おににかなぼう");
        QTest::newRow("katakana") << QStringLiteral("オニニカナボウ");
        QTest::newRow("half-width katakana") << QStringLiteral("ｵﾆﾆｶﾅﾎﾞｳ");
        QTest::newRow("one character short") << QStringLiteral("おににかなぼ");
    }

    void nearMissesDoNotCount()
    {
        QFETCH(QString, entry);
        StartedWindow w;
        TForm1& form = *w.form;
        RunTitle(form);
        StartQuestion(form, 0, 0);
        // Replaces the drawn answer with the one the rows come close to. Entries are compared with
        // State.Answer as it is when they arrive, so setting it after the start is early enough.
        form.State.Answer = u"おににかなぼう";
        form.EditAns->setText(entry);
        QCOMPARE(form.State.Score, 0);
        QVERIFY(form.Timer1->enabled());
        QVERIFY(!form.BitBtnStart->isEnabled());
        QVERIFY(form.ImageSeikai->isHidden());
        // The failed entry cost nothing: the exact answer still earns the full 100.
        form.EditAns->setText(QStringLiteral("おににかなぼう"));
        QCOMPARE(form.State.Score, 100);
    }

    // Display time 0, 1 or 2 gives 3000, 4000 or 5000 ms, less 500 for each finished block.
    // Question 31 has three blocks behind it, so display time 1 gives 4000 - 1500 = 2500. The
    // value -1 marks rows where the start must not set an interval.
    void tickIntervals_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<QList<int>>("intervals");  // for display time 0, 1, 2
        QTest::newRow("first block") << 0 << QList<int>{3000, 4000, 5000};
        QTest::newRow("question 10") << 9 << QList<int>{3000, 4000, 5000};
        QTest::newRow("question 11") << 10 << QList<int>{2500, 3500, 4500};
        QTest::newRow("question 21") << 20 << QList<int>{2000, 3000, 4000};
        QTest::newRow("question 30") << 29 << QList<int>{2000, 3000, 4000};
        QTest::newRow("question 31") << 30 << QList<int>{1500, 2500, 3500};
        QTest::newRow("question 40") << 39 << QList<int>{1500, 2500, 3500};
        QTest::newRow("question 41") << 40 << QList<int>{1000, 2000, 3000};
        QTest::newRow("question 50") << 49 << QList<int>{1000, 2000, 3000};
        // Past the last question the interval is left as it was.
        QTest::newRow("50 before") << 50 << QList<int>{-1, -1, -1};
        QTest::newRow("60 before") << 60 << QList<int>{-1, -1, -1};
    }

    void tickIntervals()
    {
        QFETCH(int, before);
        QFETCH(QList<int>, intervals);
        for (int displayTime = 0; displayTime <= 2; ++displayTime) {
            StartedWindow w;
            RunTitle(*w.form);
            w.form->TrackBar1->setValue(displayTime);
            w.form->Timer1->setInterval(1234);  // what a question past the last keeps
            const int previous = w.form->Timer1->interval();
            StartQuestion(*w.form, before, 0);
            QCOMPARE(w.form->Timer1->interval(), intervals[displayTime] < 0 ? previous : intervals[displayTime]);
        }
    }

    void anAnswerTypedDuringAPauseStopsTheShuffling()
    {
        StartedWindow w;
        TForm1& form = *w.form;
        RunTitle(form);
        StartQuestion(form, 0, 0);
        Tick(form, 2);
        // Opening this menu pauses the question. Sending the signal by hand has the same effect
        // without a menu on the screen.
        emit form.N9->menu()->aboutToShow();
        form.EditAns->setText(AnswerOf(form));  // a paused question takes no answer
        form.BitBtnSaikai->click();
        QCOMPARE(form.State.Score, 0);
        // With the answer in the box the text still falls, but no longer changes.
        const QString shown = form.LblQ->text();
        const int draws = w.draws;
        for (int tick = 1; tick <= 3; ++tick) {
            Tick(form);
            QCOMPARE(form.LblQ->text(), shown);
            // The two ticks before the pause had brought the text to 40 + 50 = 90. It goes on from
            // there, so the pause itself moved nothing.
            QCOMPARE(form.LblQ->y(), 90 + 25 * tick);
        }
        QCOMPARE(w.draws, draws);
        // Once the box no longer holds the answer, the next tick shuffles again. That is the sixth
        // tick, well within the nine that reshuffle.
        form.EditAns->setText({});
        Tick(form);
        QVERIFY(w.draws > draws);
    }

    void theTrackBarBetweenQuestionsOnlyRepricesThePoints()
    {
        StartedWindow w;
        TForm1& form = *w.form;
        RunTitle(form);
        StartQuestion(form, 0, 0);
        Tick(form, 2);
        form.EditAns->setText(AnswerOf(form));
        // Two ticks left 80 of the base 100. Display time 0 shows that as 80 × 1.2 = 96, but
        // points already earned stay as they were.
        QCOMPARE(form.State.Score, 80);
        form.TrackBar1->setValue(0);
        QCOMPARE(form.LblScore->text(), QStringLiteral("96 "));
        QCOMPARE(form.State.Score, 80);
        QCOMPARE(form.LblTotalScore->text(), QStringLiteral("80/400 "));
        QCOMPARE(form.focusWidget(), static_cast<QWidget*>(form.BitBtnStart));
        form.BitBtnStart->click();
        QCOMPARE(form.Timer1->interval(), 3000);
        QCOMPARE(form.LblScore->text(), QStringLiteral("120 "));
    }

    void theEnterKeyPlaysFromTheKeyboard()
    {
        StartedWindow w;
        TForm1& form = *w.form;
        RunTitle(form);
        // Key_Return is the main key and Key_Enter the one on the keypad; both must start a
        // question just as Space does.
        QTest::keyClick(form.BitBtnStart, Qt::Key_Return);
        QCOMPARE(form.State.QuestionNo, 1);
        QCOMPARE(form.focusWidget(), static_cast<QWidget*>(form.EditAns));
        // The start button is disabled while a question runs, so each one must be answered before
        // the next key can work.
        form.EditAns->setText(AnswerOf(form));
        QTest::keyClick(form.BitBtnStart, Qt::Key_Enter);
        QCOMPARE(form.State.QuestionNo, 2);
        form.EditAns->setText(AnswerOf(form));
        QTest::keyClick(form.BitBtnStart, Qt::Key_Space);
        QCOMPARE(form.State.QuestionNo, 3);
    }

    // A block asks for 300, 400 or 500 points at level -1, 0 or 1, and the goal adds up over the
    // blocks. At the middle level 40 questions need 4 × 400 = 1600, so 1599 loses by one point.
    // Reaching the goal exactly is enough.
    void blockResults_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("total");  // after the block's last answer, worth 100
        QTest::addColumn<bool>("passed");
        QTest::addColumn<QString>("rank");
        QTest::newRow("middle 399") << 0 << 10 << 399 << false << QString();
        QTest::newRow("middle 400") << 0 << 10 << 400 << true << QStringLiteral("並！");
        QTest::newRow("middle 600") << 0 << 10 << 600 << true << QStringLiteral("上級者！");
        QTest::newRow("middle 800") << 0 << 10 << 800 << true << QStringLiteral("名人級！");
        QTest::newRow("low 299") << -1 << 10 << 299 << false << QString();
        QTest::newRow("low 300") << -1 << 10 << 300 << true << QStringLiteral("並！");
        QTest::newRow("high 499") << 1 << 10 << 499 << false << QString();
        QTest::newRow("high 1000 at 20") << 1 << 20 << 1000 << true << QStringLiteral("並！");
        QTest::newRow("middle 1599 at 40") << 0 << 40 << 1599 << false << QString();
        QTest::newRow("middle 1999 at 50") << 0 << 50 << 1999 << false << QString();
    }

    void blockResults()
    {
        QFETCH(int, level);
        QFETCH(int, n);
        QFETCH(int, total);
        QFETCH(bool, passed);
        QFETCH(QString, rank);
        StartedWindow w;
        TForm1& form = *w.form;
        RunTitle(form);
        form.State.Level = level;
        // The track bar is left at display time 1, where an answer given at once earns 100.
        // Starting 100 below therefore ends exactly on the total.
        StartQuestion(form, n - 1, total - 100);
        form.EditAns->setText(AnswerOf(form));
        QCOMPARE(form.State.Score, total);
        QCOMPARE(form.ImageGameOver->isHidden(), passed);
        // A lost block waits for the Enter key and keeps the start button disabled; a passed one
        // leaves the button ready for the next question.
        QCOMPARE(form.State.WaitingForEnter, !passed);
        QCOMPARE(form.BitBtnStart->isEnabled(), passed);
        QCOMPARE(form.LblMsg->text(), rank);
        QVERIFY(!form.State.Celebrating);
        if (passed) {
            QCOMPARE(form.LblClear->text(), QStringLiteral("%1問クリア！！").arg(n));
            QVERIFY(!form.LblClear->isHidden());
        } else {
            QCOMPARE(form.EditAns->text(), QStringLiteral("Enterキーを押すとゲームを再開します。"));
            QVERIFY(!form.Timer1->enabled());
            // The window began without a record, and losing must not write one.
            QVERIFY(!QFile::exists(QString::fromStdString(w.dir.file("record.dat"))));
        }
        // The next question clears the block's result.
        if (passed) {
            form.BitBtnStart->click();
            QVERIFY(form.LblClear->isHidden());
            QCOMPARE(form.LblMsg->text(), QString());
        }
    }

    void aTimeoutCanEndTheGame()
    {
        StartedWindow w;
        TForm1& form = *w.form;
        RunTitle(form);
        // Question 10 will run out at 350 points, below the 400 needed, so the tenth tick has to
        // show the answer and end the game as well.
        StartQuestion(form, 9, 350);
        Tick(form, 10);
        QVERIFY(!form.ImageGameOver->isHidden());
        QVERIFY(form.State.WaitingForEnter);
        QVERIFY(!form.BitBtnStart->isEnabled());
        QVERIFY(!form.LblSeikai->isHidden());
    }

    // Only a total above the old high score is a new record; equalling it is not.
    void gameClear_data()
    {
        QTest::addColumn<int>("highScore");
        QTest::addColumn<int>("total");
        QTest::addColumn<bool>("newRecord");
        QTest::newRow("new record") << 2500 << 3200 << true;
        QTest::newRow("equal to the record") << 3200 << 3200 << false;
        QTest::newRow("below the record") << 4000 << 3200 << false;
    }

    void gameClear()
    {
        QFETCH(int, highScore);
        QFETCH(int, total);
        QFETCH(bool, newRecord);
        // A run that read a saved game before: its other fields are written back.
        StartedWindow w([&](const TestDir& dir) { dir.write("record.dat", RecordBytes({700, highScore, 7, 2, -1})); },
                        {Dialogs::Answer::No});
        TForm1& form = *w.form;
        // The saved 700 points are within 120 × 7 = 840, so the resume is offered and uses up the
        // No given above.
        RunTitle(form);
        StartQuestion(form, 49, total - 100);
        form.EditAns->setText(AnswerOf(form));

        QVERIFY(form.State.WaitingForEnter && form.State.Celebrating);
        QCOMPARE(form.State.NewRecord, newRecord);
        QCOMPARE(form.State.HighScore, std::max(highScore, total));
        QCOMPARE(form.LblClear->text(), newRecord ? QStringLiteral("新記録達成！") : QString());
        QVERIFY(!form.LblClear->isHidden());
        // 3200 points over five blocks are 640 for each, between the 600 and 800 rows of
        // blockResults, and give the rank of the 600 row.
        QCOMPARE(form.LblMsg->text(), QStringLiteral("上級者！"));
        QVERIFY(form.ImageSeikai->isHidden());
        QCOMPARE(form.EditAns->text(), QStringLiteral("Enterキーを押すと最初からゲームを始めます。"));
        QVERIFY(form.Timer1->enabled());
        QCOMPARE(form.Timer1->interval(), 50);
        QVERIFY(!form.BitBtnStart->isEnabled());
        const auto places = kotoba::CelebrationLetterPlaces();
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(form.LetterImages[i]->pos(), QPoint(places[i].left, places[i].top));
            QVERIFY(!form.LetterImages[i]->isHidden());
        }
        kotoba::SavedGameImage saved;
        kotoba::ReadSavedGameFile(w.dir.file("record.dat"), saved);
        QCOMPARE(saved.HighScore, std::max(highScore, total));
        // With no completed questions, OffersResume turns this record down, so a finished game is
        // not offered again while its high score is kept.
        QCOMPARE(saved.Completed, 0);
        QCOMPARE(saved.Score, 700);
        QCOMPARE(saved.DisplayTime, 2);
        QCOMPARE(saved.Level, -1);
        QCOMPARE(form.LblHS->text(), QString::number(highScore));  // shown anew by the next game
    }

    void theCelebrationBlinks()
    {
        StartedWindow w;
        TForm1& form = *w.form;
        RunTitle(form);
        StartQuestion(form, 49, 2900);
        form.EditAns->setText(AnswerOf(form));
        QVERIFY(form.State.NewRecord);
        // One letter is hidden at a time: tick 1 hides letter 1, tick 10 hides letter 0 and tick
        // 11 hides letter 1 again. Twenty-one ticks cover the change from 9 to 0 twice.
        for (int tick = 1; tick <= 21; ++tick) {
            Tick(form);
            for (int i = 0; i < 10; ++i)
                QCOMPARE(form.LetterImages[i]->isHidden(), i == tick % 10);
            QCOMPARE(form.LblTotalScore->isHidden(), tick % 2 == 1);
            QCOMPARE(form.LblClear->isHidden(), tick % 2 == 1);
        }
    }

    void aFailedGameClearWriteStillCelebrates()
    {
        StartedWindow w;
        TForm1& form = *w.form;
        RunTitle(form);
        // A directory that is not empty takes the place of record.dat, so the file can be neither
        // written nor put there by replacing what exists. It is made after the title, which
        // therefore does not meet it.
        std::filesystem::create_directories(w.dir.file("record.dat/inside"));
        StartQuestion(form, 49, 2900);
        form.EditAns->setText(AnswerOf(form));
        QCOMPARE(w.errors.size(), 1);
        QVERIFY(w.errors[0].contains(QString::fromStdString(w.dir.file("record.dat"))));
        QVERIFY(form.State.Celebrating && form.State.WaitingForEnter);
        // The new high score, 2900 + 100, holds in memory even though writing it failed.
        QCOMPARE(form.State.HighScore, 3000);
        QCOMPARE(form.EditAns->text(), AnswerOf(form));  // the instruction never came
    }

    void noAnswerCountsTwice()
    {
        // After the answer that lost the game.
        StartedWindow lost;
        RunTitle(*lost.form);
        // The answer brings 200 to 300, short of the 400 needed after question 10, so the game is
        // lost.
        StartQuestion(*lost.form, 9, 200);
        lost.form->EditAns->setText(AnswerOf(*lost.form));
        QVERIFY(lost.form->State.WaitingForEnter);
        // By now the box holds the instruction about the Enter key, so setting the answer again is
        // a real change and reaches the handler.
        lost.form->EditAns->setText(AnswerOf(*lost.form));
        QCOMPARE(lost.form->State.Score, 300);

        // During a pause.
        StartedWindow paused;
        TForm1& form = *paused.form;
        RunTitle(form);
        StartQuestion(form, 0, 0);
        // This and the next two lines set up a pause by hand: timer off, question hidden, resume
        // button showing. An answer must earn nothing in that state.
        form.Timer1->setEnabled(false);
        form.LblQ->hide();
        form.BitBtnSaikai->show();
        form.EditAns->setText(AnswerOf(form));
        QCOMPARE(form.State.Score, 0);
        QVERIFY(form.ImageSeikai->isHidden());
    }

    void anAnswerJudgedInsideATickEndsTheQuestionThere()
    {
        StartedWindow w;
        TForm1& form = *w.form;
        RunTitle(form);
        StartQuestion(form, 9, 300);
        // The answer arrives while the tick's shuffle lets messages through.
        QTimer::singleShot(0, &form, [&form] { form.EditAns->setText(AnswerOf(form)); });
        // A zero timer fires only when events are processed, so the answer queued above arrives
        // inside this call and not before it.
        Tick(form);
        QCOMPARE(form.State.Score, 400);
        QCOMPARE(form.LblQ->y(), 40);
        // The rest of the tick is given up once the answer is judged. The text stays at 40 and no
        // tenth is taken off, so the full 100 makes 300 into 400 and clears the block.
        QCOMPARE(form.State.BasePoints, 100);
        QCOMPARE(form.LblScore->text(), QStringLiteral("100 "));
        QVERIFY(form.LblSeikai->isHidden());
        QCOMPARE(form.LblClear->text(), QStringLiteral("10問クリア！！"));
        QVERIFY(form.BitBtnStart->isEnabled());
    }

    void screensOfAGame()
    {
        StartedWindow w;
        TForm1& form = *w.form;
        // The fourth tick is the one that shows the real title in LblTitle; a fifth would replace
        // it with the music note.
        Tick(form, 4);
        QImage shot = Screen(form, "title");
        QVERIFY(PixelsOf(form, shot, form.LblTitle->geometry(), Qt::green) > 200);
        RunTitle(form);

        StartQuestion(form, 12, 1000);
        Tick(form, 3);
        shot = Screen(form, "question");
        QVERIFY(PixelsOf(form, shot, form.LblQ->geometry(), Qt::yellow) > 100);
        QVERIFY(PixelsOf(form, shot, form.LblScore->geometry(), Qt::green) > 20);
        QVERIFY(PixelsOf(form, shot, form.LblNo->geometry(), Qt::cyan) > 50);

        form.EditAns->setText(AnswerOf(form));
        shot = Screen(form, "right-answer");
        // Here the count has an upper limit: the picture must cover its area and leave hardly any
        // black.
        QVERIFY(PixelsOf(form, shot, form.ImageSeikai->geometry(), Qt::black) < 100);

        // Question 20 ends with 1200 points, above the 800 that two blocks need, so the clear text
        // and a rank appear.
        StartQuestion(form, 19, 1100);
        form.EditAns->setText(AnswerOf(form));
        shot = Screen(form, "block-clear");
        QVERIFY(PixelsOf(form, shot, form.LblClear->geometry(), Qt::cyan) > 300);
        QVERIFY(PixelsOf(form, shot, form.LblMsg->geometry(), Qt::green) > 200);

        // Question 30 runs out at 100 of the 1200 points needed, so the tenth tick shows the
        // answer on a lost game.
        StartQuestion(form, 29, 100);
        Tick(form, 10);
        shot = Screen(form, "game-over");
        QVERIFY(PixelsOf(form, shot, form.LblSeikai->geometry(), Qt::yellow) > 100);

        StartedWindow clear;
        RunTitle(*clear.form);
        StartQuestion(*clear.form, 49, 3900);
        clear.form->EditAns->setText(AnswerOf(*clear.form));
        Tick(*clear.form, 3);
        shot = Screen(*clear.form, "celebration");
        // A new record: its text blinks, on for even ticks and off for odd ones.
        QVERIFY(clear.form->LblClear->isHidden());
        QVERIFY(PixelsOf(*clear.form, shot, clear.form->LblClear->geometry(), Qt::cyan) < 20);
        // The fourth tick is even, which brings the blinking text back for the next shot.
        Tick(*clear.form);
        shot = Screen(*clear.form, "celebration-record");
        QCOMPARE(clear.form->LblClear->text(), QStringLiteral("新記録達成！"));
        QVERIFY(PixelsOf(*clear.form, shot, clear.form->LblClear->geometry(), Qt::cyan) > 300);
    }

    void theLevelIsFixedFromTheFirstQuestion()
    {
        StartedWindow w;
        TForm1& form = *w.form;
        RunTitle(form);
        QVERIFY(form.N6->enabled());
        // Clicks the button without StartQuestion, so the state is just as the title left it. This
        // first click also ends the title: the flag is cleared, the logo and note go, and the
        // score labels appear.
        form.BitBtnStart->click();
        QVERIFY(!form.N6->enabled());
        QVERIFY(!form.State.TitleRunning);
        QVERIFY(form.ImageRogo->isHidden() && form.LblTitle->isHidden());
        QVERIFY(!form.LblScore->isHidden() && !form.LblHS->isHidden() && !form.LblTotalScore->isHidden());
        QCOMPARE(form.LblNo->text(), QStringLiteral("第1問"));
    }
};

// A static object at file level is constructed before main runs, so the test class is registered
// without being named there.
static RegisterWindowTest<GameFlowTest> registerGameFlowTest;

#include "game_flow_test.moc"
