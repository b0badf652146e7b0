// The menu commands, pausing, a new game, closing with the save prompt,
// the Enter key after a game, help and the own-question file.
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>
#include <QAbstractTextDocumentLayout>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QtTest>

#include <filesystem>

#include "core/learning/local_time.h"
#include "core/saved_game.h"
#include "ui/Unit2.h"
#include "ui/desktop.h"
#include "ui/game_timer.h"
#include "ui/help_window.h"
#include "ui/label.h"
#include "ui/menu_item.h"
#include "ui/notebook/notebook_keeper.h"
#include "window_fixture.h"
#include "window_tests.h"

namespace {

// Compared whole with the text the window asked, line break included, so a change to the prompt's
// wording must be made here as well.
const QString kSavePrompt = QStringLiteral("ゲームを保存しますか？\n以前のデータは破棄されます。");

// What Qt's accessibility bridge does while a screen reader runs: it takes
// every key press from the windows, to hand it on once the reader has heard
// of it, or never, when the reader's answer comes late.
class KeyPressHolder : public QObject {
public:
    // Lets a test prove that a key really arrived here and was swallowed, rather than never having
    // been sent.
    int held = 0;

protected:
    // Returning true ends the delivery, so the widget the key was meant for never handles it.
    // Every other event type passes, including the shortcut override event Qt sends ahead of a key
    // press, which is why window shortcuts can still work under this filter.
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Only presses are held. A key release still reaches its widget, so one QTest::keyClick
        // raises the count by one and not by two.
        if (event->type() != QEvent::KeyPress)
            return false;
        ++held;
        return true;
    }
};

// Emits the signal by hand instead of popping the menu up, so whatever the window does when a menu
// opens happens with no popup on the screen to take the keyboard. The menu stays invisible, so
// tests that check visibility send real keys instead.
void OpenMenu(MenuItem* menu)
{
    emit menu->menu()->aboutToShow();
}

// The answer log of a player whose clock says 2026-12-15: the proverb missed
// ten days ago is due and the least likely recalled, the one answered hard
// then is due next (though it comes first in the log and in the bank), and
// the one answered easily yesterday is not due.
const char kDueLog[] =
    "2026-12-05 10:00:00\tquestion\tさるもきからおちる\tright\t30\t100\n"
    "2026-12-05 10:01:00\tquestion\tかねもちけんかせず\tmissed\t0\t100\n"
    "2026-12-14 10:00:00\tquestion\tせいてんのへきれき\tright\t90\t100\n";

// Stands in for the system clock in the notebook. It lies ten days after the first two entries of
// kDueLog and one day after the last, so what counts as due does not depend on the day the tests
// run.
kotoba::LocalTime OnTheFifteenth()
{
    return kotoba::MakeLocalTime(2026, 12, 15, 20, 30, 0);
}

// The game states the save prompt cares about.
enum class Moment { AfterTitle, DuringFirst, AfterFirst, DuringSecond, GameOver, GameClear, AfterResume };

// Drives a fresh window to the given state through its own buttons and timer handler. The title is
// run first in each case, since the game cannot be started before it. Call it once per window: it
// does not wind back a game already under way.
void Reach(StartedWindow& w, Moment moment)
{
    TForm1& form = *w.form;
    RunTitle(form);
    switch (moment) {
    // The two share one path because the resume is not done here. The caller puts a record.dat in
    // the folder and queues a Yes before the window is built, and running the title is then
    // enough.
    case Moment::AfterTitle:
    case Moment::AfterResume:
        break;
    case Moment::DuringFirst:
        form.BitBtnStart->click();
        break;
    case Moment::AfterFirst:
        form.BitBtnStart->click();
        Answer(form);
        break;
    case Moment::DuringSecond:
        form.BitBtnStart->click();
        Answer(form);
        form.BitBtnStart->click();
        break;
    case Moment::GameOver:
        // Starting adds one to the number, so 9 becomes question 10 without nine questions being
        // played. Nothing is answered and no points are gained, and the ten ticks of the timer
        // handler then bring the game to its end.
        form.State.QuestionNo = 9;
        form.BitBtnStart->click();
        for (int tick = 0; tick < 10; ++tick)
            form.Timer1Timer();
        break;
    case Moment::GameClear:
        // 49 becomes question 50 when the game starts. An answer given at once is worth 100 points
        // in these tests, so 2900 grows to 3000 and the game is cleared.
        form.State.QuestionNo = 49;
        form.State.Score = 2900;
        form.BitBtnStart->click();
        Answer(form);
        break;
    }
}

// The ways a running clock is paused: the four top menus, the about window,
// and a close that did not happen.
enum class PauseWay { GameMenu, OwnQuestionMenu, MusicMenu, HelpMenu, AboutWindow, FailedClose };

// The about window is passed in for the one case that needs it, and must outlive the call because
// the form is given its address. A QVERIFY that fails in here returns from this helper only; the
// calling test goes on to its own checks.
void Pause(StartedWindow& w, TForm2& about, PauseWay way)
{
    TForm1& form = *w.form;
    switch (way) {
    case PauseWay::GameMenu:
        OpenMenu(form.N9);
        break;
    case PauseWay::OwnQuestionMenu:
        OpenMenu(form.N3);
        break;
    case PauseWay::MusicMenu:
        OpenMenu(form.BGM1);
        break;
    case PauseWay::HelpMenu:
        OpenMenu(form.Help2);
        break;
    case PauseWay::AboutWindow:
        form.AttachAboutWindow(&about);
        // The closing is queued before the command is triggered. If the about window runs an event
        // loop of its own, trigger() does not return until it is closed, so a close written after
        // it would come too late.
        QTimer::singleShot(0, &about, [&about] { about.close(); });
        form.About2->action()->trigger();
        break;
    case PauseWay::FailedClose:
        // With the audio refusing to close, form.close() returns false and the window stays. The
        // flag is cleared again afterwards so that a later close of the same window is not refused
        // too.
        w.audio->failClose = true;
        QVERIFY(!form.close());
        w.audio->failClose = false;
        break;
    }
}

// Where the element with this anchor starts in the browser's document, or -1.
int AnchorTop(const QTextBrowser& browser, const QString& anchor)
{
    // Anchor names are kept in the character format of text fragments, so each fragment of each
    // block is looked at and the first match wins. The result is in document coordinates, which
    // can be compared with the value of the vertical scroll bar.
    const QTextDocument* document = browser.document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            if (fragment.fragment().charFormat().anchorNames().contains(anchor))
                return int(document->documentLayout()->blockBoundingRect(block).top());
    return -1;
}

}  // namespace

// QtTest runs each private slot as a test, and a slot ending in _data supplies the rows for the
// one it is named after. Every test builds its own window or windows, so no game state passes from
// one to the next; the freeze of the timers is what they share.
class MenusTest : public QObject {
    Q_OBJECT

private slots:
    // With the real clock stopped, a question moves on only when a test calls Timer1Timer itself,
    // so slow machines cannot change a result. Timer1 still reports whether it is enabled, which
    // is how the tests tell a running question from a paused one.
    void initTestCase() { GameTimer::SetFrozenForTests(true); }

    // F10 opens the first menu that can open with no command chosen, as
    // Left and Right open the menus beside it, round from end to end and
    // past a menu that cannot open; Down then chooses the first command.
    void theKeyboardOpensTheMenus()
    {
        StartedWindow w;
        TForm1& form = *w.form;
        RunTitle(form);
        // All three conditions count: the bar marks this menu, its popup is on the screen, and no
        // command in it is highlighted yet. A menu that opened with its first command already
        // chosen would fail the last one.
        const auto opened = [&](MenuItem* menu) {
            return form.MainMenu1->activeAction() == menu->action() && menu->menu()->isVisible() &&
                   !menu->menu()->activeAction();
        };
        // Sent to whichever widget has the focus, as the player's key would be, so this also shows
        // that the focused control does not keep F10 for itself.
        QTest::keyClick(form.focusWidget(), Qt::Key_F10);
        QVERIFY(opened(form.N9));
        // From here on the keys go to the open popup and not to the form, because an open menu is
        // what receives the keyboard.
        QTest::keyClick(form.N9->menu(), Qt::Key_Right);
        QVERIFY(opened(form.N6));
        QVERIFY(!form.N9->menu()->isVisible());
        QTest::keyClick(form.N6->menu(), Qt::Key_Down);
        QCOMPARE(form.N6->menu()->activeAction(), form.H1->action());
        QTest::keyClick(form.N6->menu(), Qt::Key_Left);
        QVERIFY(opened(form.N9));
        QTest::keyClick(form.N9->menu(), Qt::Key_Left);
        QVERIFY(opened(form.Help2));
        QTest::keyClick(form.Help2->menu(), Qt::Key_Right);
        QVERIFY(opened(form.N9));
        QTest::keyClick(form.N9->menu(), Qt::Key_Escape);
        QVERIFY(!form.N9->menu()->isVisible());

        // Right on 問題集 opens its submenu, and Left closes it again.
        QTest::keyClick(form.focusWidget(), Qt::Key_F10);
        QVERIFY(opened(form.N9));
        // The entry is made active directly rather than by counting presses of Down, so the test
        // does not depend on how many commands stand above it.
        form.N9->menu()->setActiveAction(form.SetMenu->action());
        QTest::keyClick(form.N9->menu(), Qt::Key_Right);
        QTRY_VERIFY(form.SetMenu->menu()->isVisible());
        // The bar still stands on N9, so Right went into the submenu and did not move on to the
        // next top menu. Unlike a top menu, the submenu opens with its first command chosen, as
        // the next check shows.
        QCOMPARE(form.MainMenu1->activeAction(), form.N9->action());
        QCOMPARE(form.SetMenu->menu()->activeAction(), form.StandardSetItem->action());
        QTest::keyClick(form.SetMenu->menu(), Qt::Key_Left);
        QTRY_VERIFY(!form.SetMenu->menu()->isVisible());
        QVERIFY(form.N9->menu()->isVisible());
        QTest::keyClick(form.N9->menu(), Qt::Key_Escape);
        QVERIFY(!form.N9->menu()->isVisible());

        // While a question runs the level cannot be chosen: Right passes it.
        form.BitBtnStart->click();
        // This check gives the next step its meaning. With N6 open to choice, Right would stop
        // there, as it did at the start of the test; disabled, it is passed and N3 opens.
        QVERIFY(!form.N6->enabled());
        QTest::keyClick(form.focusWidget(), Qt::Key_F10);
        QVERIFY(opened(form.N9));
        QTest::keyClick(form.N9->menu(), Qt::Key_Right);
        QVERIFY(opened(form.N3));
        QTest::keyClick(form.N3->menu(), Qt::Key_Escape);
    }

    // The prompt is expected once a question has been finished in this sitting and the game has
    // not ended. During question 2 it appears because question 1 is done. After a resume at
    // question 12 nothing new has been played, so it does not. Moments travel as int and are cast
    // back in the test.
    void closingAsksOnlyWhenAQuestionIsFinished_data()
    {
        QTest::addColumn<int>("moment");
        QTest::addColumn<bool>("asks");
        QTest::newRow("after the title") << int(Moment::AfterTitle) << false;
        QTest::newRow("during question 1") << int(Moment::DuringFirst) << false;
        QTest::newRow("after question 1") << int(Moment::AfterFirst) << true;
        QTest::newRow("during question 2") << int(Moment::DuringSecond) << true;
        QTest::newRow("game over") << int(Moment::GameOver) << false;
        QTest::newRow("game clear") << int(Moment::GameClear) << false;
        QTest::newRow("after a resume, before a question") << int(Moment::AfterResume) << false;
    }

    void closingAsksOnlyWhenAQuestionIsFinished()
    {
        QFETCH(int, moment);
        QFETCH(bool, asks);
        const bool resume = Moment(moment) == Moment::AfterResume;
        // The answers are used in order. In the resume row, Yes takes up the stored game and No
        // would be left for a save prompt; in the other rows the first prompt is the save prompt
        // and gets the Yes.
        StartedWindow w(
            [&](const TestDir& dir) {
                if (resume)
                    dir.write("record.dat", RecordBytes({900, 2500, 12, 1, 0}));
            },
            {Dialogs::Answer::Yes, Dialogs::Answer::No});
        Reach(w, Moment(moment));
        if (resume)
            QCOMPARE(w.form->State.QuestionNo, 12);
        QVERIFY(w.form->close());
        // The question about resuming is counted too. The resume row expects 1 + 0 = 1 and the row
        // after question 1 expects 0 + 1 = 1, so the text of the last prompt is checked as well
        // wherever a save prompt is due.
        QCOMPARE(w.asked.size(), (resume ? 1 : 0) + (asks ? 1 : 0));
        if (asks)
            QCOMPARE(w.asked.last(), kSavePrompt);
        // Also holds for the rows closed in the middle of a question: the clock must not run on
        // behind a closed window.
        QVERIFY(!w.form->Timer1->enabled());
    }

    void yesStoresTheProgressAndNoKeepsTheFile()
    {
        StartedWindow yes({}, {Dialogs::Answer::Yes});
        Reach(yes, Moment::DuringSecond);
        QVERIFY(yes.form->close());
        kotoba::SavedGameImage saved;
        kotoba::ReadSavedGameFile(yes.dir.file("record.dat"), saved);
        // Closing during question 2 stores one completed question: the one still running does not
        // count. The form can still be read after closing, as the fixture keeps it alive.
        QCOMPARE(saved.Completed, 1);
        QCOMPARE(saved.Score, yes.form->State.Score);

        // The first No declines to resume this stored game and the second declines to save the new
        // one. The file must then be the same byte for byte, so neither refusal may touch it.
        const std::string old = RecordBytes({100, 2500, 3, 1, 0});
        StartedWindow no([&](const TestDir& dir) { dir.write("record.dat", old); },
                         {Dialogs::Answer::No, Dialogs::Answer::No});
        Reach(no, Moment::DuringSecond);
        QVERIFY(no.form->close());
        QVERIFY(no.dir.read("record.dat") == old);
    }

    void cancellingTheCloseLeavesTheGamePaused()
    {
        StartedWindow w({}, {Dialogs::Answer::Cancel});
        TForm1& form = *w.form;
        Reach(w, Moment::DuringSecond);
        // close() returns false when the prompt is cancelled, but the question does not simply run
        // on. It stays paused with its label hidden and the focus on BitBtnSaikai, so the player
        // can go on from the keyboard.
        QVERIFY(!form.close());
        QVERIFY(form.isVisible());
        QVERIFY(!form.Timer1->enabled());
        QVERIFY(form.LblQ->isHidden());
        QVERIFY(!form.BitBtnSaikai->isHidden());
        QCOMPARE(form.focusWidget(), static_cast<QWidget*>(form.BitBtnSaikai));
        form.BitBtnSaikai->click();
        QVERIFY(form.Timer1->enabled());
        QVERIFY(!form.LblQ->isHidden());
        // Resuming gives the focus back to the answer field; otherwise the player would have to
        // click there before typing on.
        QCOMPARE(form.focusWidget(), static_cast<QWidget*>(form.EditAns));
    }

    void aFailedSaveKeepsTheWindowOpen()
    {
        StartedWindow w({}, {Dialogs::Answer::Yes});
        // Makes record.dat itself a folder, with another one inside, so that it can be neither
        // opened for writing nor replaced by a file. It is created after the window is built, so
        // the start sees no stored game and asks nothing.
        std::filesystem::create_directories(w.dir.file("record.dat/inside"));
        Reach(w, Moment::AfterFirst);
        QVERIFY(!w.form->close());
        QCOMPARE(w.errors.size(), 1);
        QVERIFY(w.form->isVisible());
    }

    void theExitCommandClosesLikeTheCloseBox()
    {
        // The first exit is cancelled and leaves the window open, and the second is answered with
        // No and closes it. The prompt therefore has to come again on the second try.
        StartedWindow w({}, {Dialogs::Answer::Cancel, Dialogs::Answer::No});
        Reach(w, Moment::AfterFirst);
        OpenMenu(w.form->N9);
        w.form->Exit1->action()->trigger();
        QCOMPARE(w.asked, QStringList{kSavePrompt});
        QVERIFY(w.form->isVisible());
        w.form->Exit1->action()->trigger();
        QVERIFY(!w.form->isVisible());
    }

    // "asks" says whether the save prompt comes and "starts" whether a new game follows. After a
    // resume the prompt is expected here, although closing in the same state brings none. In the
    // rows that do not ask, the queued answer is simply left over.
    void newGame_data()
    {
        QTest::addColumn<int>("moment");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asks");
        QTest::addColumn<bool>("starts");
        QTest::newRow("after a resume: asks") << int(Moment::AfterResume) << int(Dialogs::Answer::Yes) << true << true;
        QTest::newRow("during question 2, cancelled") << int(Moment::DuringSecond) << int(Dialogs::Answer::Cancel)
                                                      << true << false;
        QTest::newRow("during question 2, not saved") << int(Moment::DuringSecond) << int(Dialogs::Answer::No) << true
                                                      << true;
        QTest::newRow("during question 1") << int(Moment::DuringFirst) << int(Dialogs::Answer::Yes) << false << true;
        QTest::newRow("game over") << int(Moment::GameOver) << int(Dialogs::Answer::Yes) << false << true;
    }

    void newGame()
    {
        QFETCH(int, moment);
        QFETCH(int, answer);
        QFETCH(bool, asks);
        QFETCH(bool, starts);
        const bool resume = Moment(moment) == Moment::AfterResume;
        const std::string saved = RecordBytes({900, 2500, 12, 1, 0});
        std::deque<Dialogs::Answer> answers;
        // The prompt about resuming comes before the save prompt, so its Yes must stand first in
        // the queue. The row's own answer then goes to the save prompt.
        if (resume)
            answers.push_back(Dialogs::Answer::Yes);
        answers.push_back(Dialogs::Answer(answer));
        StartedWindow w(
            [&](const TestDir& dir) {
                if (resume)
                    dir.write("record.dat", saved);
            },
            answers);
        TForm1& form = *w.form;
        Reach(w, Moment(moment));
        // Read before the command runs, since a cancelled new game must leave the number as it
        // was, for example 2 during question 2.
        const int questionNo = form.State.QuestionNo;
        OpenMenu(form.N9);
        form.N10->action()->trigger();
        QCOMPARE(w.asked.size(), (resume ? 1 : 0) + (asks ? 1 : 0));
        // Whether the command was carried out or cancelled, the title must not be played again.
        QVERIFY(!form.State.TitleRunning);
        if (starts) {
            QCOMPARE(form.State.QuestionNo, 0);
            QVERIFY(form.BitBtnStart->isEnabled());
            QVERIFY(form.BitBtnSaikai->isHidden());
            QVERIFY(!form.LblQ->isHidden());
            // The level is locked while a question runs and must be open to choice again once the
            // new game is ready.
            QVERIFY(form.N6->enabled());
        } else {
            QCOMPARE(form.State.QuestionNo, questionNo);
            QVERIFY(!form.BitBtnSaikai->isHidden());
            QVERIFY(form.LblQ->isHidden());
        }
        if (resume)  // Yes stored the same progress again
            QVERIFY(w.dir.read("record.dat") == saved);
    }

    void openingAMenuPausesARunningQuestionOnly()
    {
        StartedWindow w;
        TForm1& form = *w.form;
        Reach(w, Moment::AfterFirst);
        // Between questions no clock is running, so opening the same menus must neither hide the
        // question label nor offer BitBtnSaikai.
        for (MenuItem* menu : {form.N9, form.N3, form.BGM1, form.ReviewMenu, form.Help2})
            OpenMenu(menu);
        QVERIFY(form.BitBtnSaikai->isHidden());
        QVERIFY(!form.LblQ->isHidden());

        form.BitBtnStart->click();
        for (MenuItem* menu : {form.N9, form.N3, form.BGM1, form.ReviewMenu, form.Help2}) {
            OpenMenu(menu);
            QVERIFY(!form.Timer1->enabled());
            QVERIFY(form.LblQ->isHidden());
            QVERIFY(!form.BitBtnSaikai->isHidden());
            QCOMPARE(form.focusWidget(), static_cast<QWidget*>(form.BitBtnSaikai));
            // Taken while paused and compared after resuming: a pause must not move the question,
            // or the player would gain or lose time by opening a menu.
            const int top = form.LblQ->y();
            form.BitBtnSaikai->click();
            QVERIFY(form.Timer1->enabled());
            QVERIFY(form.BitBtnSaikai->isHidden());
            QCOMPARE(form.LblQ->y(), top);
        }
    }

    void aPauseFreezesTheCelebration()
    {
        StartedWindow w;
        TForm1& form = *w.form;
        Reach(w, Moment::GameClear);
        // One tick before the pause and one after it must give a BlinkIndex of 2. A pause that
        // reset the celebration would leave 1, and one that let it tick on would give more.
        form.Timer1Timer();
        OpenMenu(form.Help2);
        QVERIFY(!form.Timer1->enabled());
        QVERIFY(!form.BitBtnSaikai->isHidden());
        form.BitBtnSaikai->click();
        QVERIFY(form.Timer1->enabled());
        // Resuming must bring back the celebration's own pace of 50 ms and not the interval of a
        // question.
        QCOMPARE(form.Timer1->interval(), 50);
        form.Timer1Timer();
        QCOMPARE(form.State.BlinkIndex, 2);
    }

    // The first column is the object name of the menu item, which the test looks up in the form.
    // The middle level has no row because it is the one the test returns to at the end, with a
    // total of 400.
    void levels_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("name");
        QTest::newRow("high") << "H1" << 1 << "0/500 " << "高";
        QTest::newRow("low") << "E1" << -1 << "0/300 " << "低";
    }

    void levels()
    {
        QFETCH(QString, item);
        QFETCH(int, level);
        QFETCH(QString, total);
        QFETCH(QString, name);
        StartedWindow w;
        TForm1& form = *w.form;
        RunTitle(form);
        auto* chosen = form.findChild<MenuItem*>(item);
        chosen->action()->trigger();
        QCOMPARE(form.State.Level, level);
        QCOMPARE(form.LblTotalScore->text(), total);
        QCOMPARE(form.LblLevel->text(), name);
        // Exactly one of the three levels may be checked, so choosing one has to clear the mark of
        // the others.
        for (MenuItem* each : {form.H1, form.M1, form.E1})
            QCOMPARE(each->checked(), each == chosen);

        // The level stays for the next game; choosing it again rewrites nothing.
        form.StartOver();
        // A new game resets the question number but not the level the player chose.
        QCOMPARE(form.State.Level, level);
        // A marker the window would not write itself. If choosing the same level again ran the
        // whole change once more, the total would replace it.
        form.LblTotalScore->setText(QStringLiteral("-"));
        chosen->action()->trigger();
        QCOMPARE(form.LblTotalScore->text(), QStringLiteral("-"));
        form.M1->action()->trigger();
        QCOMPARE(form.LblTotalScore->text(), QStringLiteral("0/400 "));
        QCOMPARE(form.LblLevel->text(), QStringLiteral("中"));
    }

    void ownQuestionChoice()
    {
        // The file must hold a question, as the item for own questions stays disabled without one.
        StartedWindow w([](const TestDir& dir) { dir.write("mondai.txt", "あいう\n"); });
        TForm1& form = *w.form;
        RunTitle(form);
        form.N4->action()->trigger();
        QVERIFY(form.N4->checked() && !form.N5->checked());
        // Choosing the checked item again must not switch it off. The two items are alternatives,
        // and one of them has to stay checked.
        form.N4->action()->trigger();
        QVERIFY(form.N4->checked() && !form.N5->checked());
        form.N5->action()->trigger();
        QVERIFY(!form.N4->checked() && form.N5->checked());
    }

    void theOwnQuestionChoiceOutlastsARestart()
    {
        StartedWindow first([](const TestDir& dir) { dir.write("mondai.txt", "じさくのもんだい\nべつのもんだい\n"); });
        RunTitle(*first.form);
        first.form->N4->action()->trigger();
        // The choice is written as soon as it is made, not when the window closes, so it is
        // already in the file here.
        QCOMPARE(QString::fromStdString(first.dir.read("settei.txt")), QStringLiteral("own_questions_first=yes\n"));
        QVERIFY2(first.errors.isEmpty(), qPrintable(first.errors.join('\n')));
        // Only the form is destroyed. The fixture, and with it the folder holding the settings and
        // the questions, lives on for the windows that follow.
        first.form.reset();
        // The later windows are given this program path, and they take the folder it lies in as
        // their own AppDir. That is how they find the settei.txt and mondai.txt of the first
        // window.
        const std::string program = first.dir.file("kotobamazeccha");
        {
            StartedWindow again({}, {}, false, program);
            TForm1& form = *again.form;
            QCOMPARE(form.State.AppDir, first.dir.dir());
            QVERIFY(form.N4->checked() && !form.N5->checked());
            // Only the check mark comes from the file: the items wait for the title.
            QVERIFY(!form.N4->enabled() && !form.N5->enabled());
            RunTitle(form);
            QVERIFY(form.N4->enabled() && form.N5->enabled());
            form.BitBtnStart->click();
            // Shows that the drawn question was taken from the own ones. Either of the two lines
            // may come first, so the next check accepts both.
            QCOMPARE(form.State.OwnUsedCount, 1);
            QVERIFY2(AnswerOf(form) == "じさくのもんだい" || AnswerOf(form) == "べつのもんだい", qPrintable(AnswerOf(form)));
            // Chosen back during a question, which plays on.
            OpenMenu(form.N3);
            form.N5->action()->trigger();
            form.BitBtnSaikai->click();
            Answer(form);
            // The full 100 points show that changing the choice in the middle of a question cost
            // it nothing and did not replace it.
            QCOMPARE(form.State.Score, 100);
            QCOMPARE(QString::fromStdString(first.dir.read("settei.txt")), QStringLiteral("own_questions_first=no\n"));
            QVERIFY2(again.errors.isEmpty(), qPrintable(again.errors.join('\n')));
        }
        {
            StartedWindow third({}, {}, false, program);
            QVERIFY(third.form->N5->checked() && !third.form->N4->checked());
        }
        // Without own questions the kept choice is checked but stays disabled,
        // and every question comes from the built-in proverbs.
        first.dir.write("settei.txt", "own_questions_first=yes\n");
        // Now the settings ask for own questions first while there are none. The choice stays
        // visible, but the draw has to fall back on the built-in proverbs without reporting an
        // error.
        std::filesystem::remove(first.dir.file("mondai.txt"));
        {
            StartedWindow fourth({}, {}, false, program);
            TForm1& form = *fourth.form;
            RunTitle(form);
            QVERIFY(form.N4->checked() && !form.N4->enabled() && !form.N5->enabled());
            form.BitBtnStart->click();
            QCOMPARE(form.State.OwnCount, 0);
            QVERIFY(!AnswerOf(form).isEmpty());
            QVERIFY2(fourth.errors.isEmpty(), qPrintable(fourth.errors.join('\n')));
        }
    }

    // 復習 > 期限の来たことわざを先に出す: unchecked, the log changes no draw;
    // checked, the due proverbs come first, the least likely recalled first.
    // The menu counts the proverbs due today whenever it opens, and the
    // choice outlasts a restart.
    void dueProverbsFirst()
    {
        // The control: a window with no answer log. The other window must draw the same question
        // and make the same draws, which shows that a log alone does not influence the game while
        // the item is unchecked.
        StartedWindow plain;
        RunTitle(*plain.form);
        plain.form->BitBtnStart->click();

        StartedWindow first([](const TestDir& dir) { dir.write("kaitou.txt", kDueLog); });
        TForm1& form = *first.form;
        // Set before the game starts, so that nothing is worked out as due from the real date.
        form.Notebook().SetClock(&OnTheFifteenth);
        RunTitle(form);
        QVERIFY(!form.DueFirstItem->checked());
        form.BitBtnStart->click();
        QCOMPARE(AnswerOf(form), AnswerOf(*plain.form));
        QCOMPARE(first.draws, plain.draws);
        // Guards the rest of the test. If the plain draw already gave the due proverb, seeing it
        // later would not show that the menu item had done anything.
        QVERIFY2(AnswerOf(form) != QStringLiteral("かねもちけんかせず"), "the seed happens to draw the due one");

        // Checked during the question, which plays on.
        OpenMenu(form.ReviewMenu);
        QVERIFY(form.BitBtnSaikai->isVisible());
        // The log names three proverbs, but the one answered with 90 points the day before is not
        // due, which leaves two.
        QCOMPARE(form.DueCountItem->caption(), QStringLiteral("今日の復習：2個"));
        QVERIFY(!form.DueCountItem->enabled());
        form.DueFirstItem->action()->trigger();
        QVERIFY(form.DueFirstItem->checked());
        QCOMPARE(QString::fromStdString(first.dir.read("settei.txt")), QStringLiteral("due_first=yes\n"));
        form.BitBtnSaikai->click();
        Answer(form);

        form.BitBtnStart->click();
        // The missed proverb comes before the one answered with 30 points, although it is second
        // in the log: the order follows how likely it is to be recalled, not where it stands.
        QCOMPARE(AnswerOf(form), QStringLiteral("かねもちけんかせず"));
        Answer(form);  // with every point left: easy, and due no more today
        OpenMenu(form.ReviewMenu);
        // Opening the menu again must count afresh: two were due, one has just been answered well,
        // so one is left.
        QCOMPARE(form.DueCountItem->caption(), QStringLiteral("今日の復習：1個"));
        form.BitBtnStart->click();
        QCOMPARE(AnswerOf(form), QStringLiteral("さるもきからおちる"));
        QVERIFY2(first.errors.isEmpty(), qPrintable(first.errors.join('\n')));
        // The form is closed down before another window opens on the same folder. The fixture
        // itself stays, as its folder is still needed.
        first.form.reset();

        {
            StartedWindow again({}, {}, false, first.dir.file("kotobamazeccha"));
            QCOMPARE(again.form->State.AppDir, first.dir.dir());
            QVERIFY(again.form->DueFirstItem->checked());
            RunTitle(*again.form);
            again.form->DueFirstItem->action()->trigger();
            QVERIFY(!again.form->DueFirstItem->checked());
            QCOMPARE(QString::fromStdString(first.dir.read("settei.txt")), QStringLiteral("due_first=no\n"));
        }
        StartedWindow third({}, {}, false, first.dir.file("kotobamazeccha"));
        QVERIFY(!third.form->DueFirstItem->checked());
    }

    void aChoiceThatCannotBeSavedIsToldOnceBetweenQuestions()
    {
        // A folder where the file should be: every save fails, also for root.
        StartedWindow w([](const TestDir& dir) {
            // An own question is needed so that N4 can be chosen. The folder in place of
            // settei.txt then lets the choice take effect in the game while saving it fails.
            dir.write("mondai.txt", "じさくのもんだい\n");
            std::filesystem::create_directories(dir.file("settei.txt"));
        });
        TForm1& form = *w.form;
        const QString file = QString::fromStdString('"' + w.dir.file("settei.txt") + '"');
        RunTitle(form);
        QVERIFY(form.N5->checked());
        form.BitBtnStart->click();
        OpenMenu(form.N3);
        form.N4->action()->trigger();
        QVERIFY(form.N4->checked());
        // Gives a message that was put off to the event loop the chance to appear. None may: a
        // message box would interrupt the running question.
        QCoreApplication::processEvents();
        QVERIFY2(w.errors.isEmpty(), qPrintable(w.errors.join('\n')));
        form.BitBtnSaikai->click();
        QVERIFY(form.Timer1->enabled());
        QCoreApplication::processEvents();
        QVERIFY(w.errors.isEmpty());
        Answer(form);
        QCOMPARE(form.State.Score, 100);
        // The message may come through the event loop after the answer, so the check waits for it
        // and does not read the list only once.
        QTRY_COMPARE(w.errors.size(), 1);
        QVERIFY2(w.errors[0].contains(file), qPrintable(w.errors[0]));

        // The same failure is not told again.
        form.N5->action()->trigger();
        // Two more saves fail here, one between questions and one during question 2, and neither
        // adds a message. The player knows already, and repeating it at every choice would only
        // disturb the game.
        form.BitBtnStart->click();
        form.N4->action()->trigger();
        Answer(form);
        QCoreApplication::processEvents();
        QCOMPARE(w.errors.size(), 1);
        QCOMPARE(form.State.QuestionNo, 2);

        // Once a save has succeeded, a new failure is news again: between
        // questions it is told at once.
        std::filesystem::remove(w.dir.file("settei.txt"));
        // This save succeeds, as the folder is gone, and so makes the window ready to report
        // again. The folder is then put back, and the next failure raises the count from 1 to 2
        // without waiting.
        form.N5->action()->trigger();
        QCOMPARE(QString::fromStdString(w.dir.read("settei.txt")), QStringLiteral("own_questions_first=no\n"));
        std::filesystem::remove(w.dir.file("settei.txt"));
        std::filesystem::create_directories(w.dir.file("settei.txt"));
        form.N4->action()->trigger();
        QCOMPARE(w.errors.size(), 2);
        QVERIFY(w.errors[1].contains(file));
    }

    void aChoicesFileThatCannotBeReadIsToldAndNeverWrittenOver()
    {
        // A file whose reading fails, also for root.
        StartedWindow w([](const TestDir& dir) {
            dir.write("mondai.txt", "じさくのもんだい\n");
            // On Linux this file can be opened, but reading it from the start fails even for root,
            // because no memory is mapped at address zero. That separates a file that cannot be
            // read from one that is merely missing.
            std::filesystem::create_symlink("/proc/self/mem", dir.file("settei.txt"));
        });
        TForm1& form = *w.form;
        // Reported while the window is being built, before the title has run.
        QCOMPARE(w.errors.size(), 1);
        QVERIFY2(w.errors[0].contains(QString::fromStdString('"' + w.dir.file("settei.txt") + '"')),
                 qPrintable(w.errors[0]));
        RunTitle(form);
        QVERIFY(form.N5->checked());
        // The choice holds for this run only.
        form.N4->action()->trigger();
        QCoreApplication::processEvents();
        QCOMPARE(w.errors.size(), 1);
        // The link must still be there with the same target. A save that replaced the file would
        // have left a plain file in its place, and with it the player's unread settings would be
        // lost.
        QCOMPARE(std::filesystem::read_symlink(w.dir.file("settei.txt")).string(), std::string("/proc/self/mem"));
        form.BitBtnStart->click();
        // The choice could not be stored, yet it governs this run: the question drawn is the only
        // one in the own file.
        QCOMPARE(form.State.Answer, std::u16string(u"じさくのもんだい"));
    }

    void enterAfterTheGameStartsANewOne_data()
    {
        QTest::addColumn<int>("moment");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("game over, Enter") << int(Moment::GameOver) << int(Qt::Key_Return) << 0;
        QTest::newRow("game over, keypad Enter") << int(Moment::GameOver) << int(Qt::Key_Enter) << 0;
        QTest::newRow("game over, Shift+Enter") << int(Moment::GameOver) << int(Qt::Key_Return)
                                                << int(Qt::ShiftModifier);
        QTest::newRow("game clear, Ctrl+Enter") << int(Moment::GameClear) << int(Qt::Key_Return)
                                                << int(Qt::ControlModifier);
    }

    void enterAfterTheGameStartsANewOne()
    {
        QFETCH(int, moment);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        StartedWindow w;
        TForm1& form = *w.form;
        Reach(w, Moment(moment));
        // Both endings must leave the window waiting for Enter; without this check a game that
        // never ended could pass some of the later ones.
        QVERIFY(form.State.WaitingForEnter);
        QTest::keyClick(form.focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(!form.State.WaitingForEnter && !form.State.Celebrating);
        QCOMPARE(form.State.QuestionNo, 0);
        QVERIFY(form.BitBtnStart->isEnabled());
        QCOMPARE(form.focusWidget(), static_cast<QWidget*>(form.BitBtnStart));
        // The Enter that started the new game does not start its first question.
        QVERIFY(!form.Timer1->enabled());
        QVERIFY(form.EditAns->text().isEmpty());
        // The focus is already on BitBtnStart, so a second, separate press starts question 1. Had
        // the first press also reached that button, the question would have been running at the
        // checks above.
        QTest::keyClick(form.focusWidget(), Qt::Key_Return);
        QCOMPARE(form.State.QuestionNo, 1);
    }

    void enterOnAPausedCelebrationOnlyStartsANewGame_data()
    {
        QTest::addColumn<int>("way");
        QTest::addColumn<int>("key");
        // Six ways of pausing with two Enter keys each make twelve rows, because the two keys have
        // different key codes in Qt.
        const std::pair<const char*, PauseWay> ways[] = {
            {"game menu", PauseWay::GameMenu},   {"own-question menu", PauseWay::OwnQuestionMenu},
            {"music menu", PauseWay::MusicMenu}, {"help menu", PauseWay::HelpMenu},
            {"about window", PauseWay::AboutWindow}, {"failed close", PauseWay::FailedClose}};
        for (const auto& [name, way] : ways) {
            QTest::addRow("%s, Enter", name) << int(way) << int(Qt::Key_Return);
            QTest::addRow("%s, keypad Enter", name) << int(way) << int(Qt::Key_Enter);
        }
    }

    void enterOnAPausedCelebrationOnlyStartsANewGame()
    {
        QFETCH(int, way);
        QFETCH(int, key);
        StartedWindow w;
        TForm1& form = *w.form;
        TForm2 about(&form);
        Reach(w, Moment::GameClear);
        // One tick, so that the celebration is really under way when it is paused.
        form.Timer1Timer();
        Pause(w, about, PauseWay(way));
        QVERIFY(!form.Timer1->enabled());
        // The focus is on the button that would resume the celebration. That is what makes this
        // case delicate: an Enter passed on to it would set the old celebration going again.
        QCOMPARE(form.focusWidget(), static_cast<QWidget*>(form.BitBtnSaikai));
        // Forgets the sounds made so far, so that the check at the end sees only those that follow
        // the new game.
        w.sound.clear();
        // The key that starts the new game goes no further than the window.
        int keysAtTheButton = 0;
        struct KeySpy : QObject {
            int* count;
            bool eventFilter(QObject*, QEvent* event) override
            {
                *count += event->type() == QEvent::KeyPress;
                return false;
            }
        } spy;
        // Must be set before the filter is installed, as the pointer has no value of its own and
        // the filter writes through it at each event.
        spy.count = &keysAtTheButton;
        form.BitBtnSaikai->installEventFilter(&spy);

        QTest::keyClick(form.focusWidget(), Qt::Key(key));
        // Zero means that the window took the key before it got to the focused button. Checking
        // the result alone would not show this.
        QCOMPARE(keysAtTheButton, 0);
        QVERIFY(!form.State.WaitingForEnter && !form.State.Celebrating);
        QCOMPARE(form.State.QuestionNo, 0);
        QVERIFY(form.BitBtnSaikai->isHidden());
        QVERIFY(form.BitBtnStart->isEnabled());
        QCOMPARE(form.focusWidget(), static_cast<QWidget*>(form.BitBtnStart));
        QVERIFY(!form.Timer1->enabled());
        QVERIFY(form.LblQ->text().isEmpty());

        // Let the real clock run for several of the celebration's ticks: the
        // fresh screen must stay still and silent.
        const QString points = form.LblScore->text();
        const int top = form.LblQ->y();
        GameTimer::SetFrozenForTests(false);
        // Six periods of the celebration's 50 ms make 300 ms. A timer left running would have
        // ticked several times by then and moved, written or sounded something.
        QTest::qWait(6 * 50);
        // Frozen again at once, because the setting is shared by all windows and the other tests
        // rely on it.
        GameTimer::SetFrozenForTests(true);
        QVERIFY(!form.Timer1->enabled());
        QCOMPARE(form.LblScore->text(), points);
        QCOMPARE(form.LblQ->y(), top);
        QVERIFY(form.LblQ->text().isEmpty());
        QVERIFY(!form.LblClear->isVisible() || form.LblClear->text().isEmpty());
        // Only entries that begin with "cue " count against the new game; other entries in the
        // sound log are allowed.
        QVERIFY2(w.sound.filter(QStringLiteral("cue ")).isEmpty(), qPrintable(w.sound.join(", ")));
    }

    void aHiddenOrDisabledButtonTakesNoKey()
    {
        StartedWindow w;
        TForm1& form = *w.form;
        Reach(w, Moment::DuringFirst);
        QSignalSpy resumes(form.BitBtnSaikai, &QPushButton::clicked);
        QSignalSpy starts(form.BitBtnStart, &QPushButton::clicked);
        // The keys are sent straight to the buttons, past the focus, so that the buttons' own
        // state has to stop them. Space is included because it presses a focused button in Qt just
        // as well.
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
            QTest::keyClick(form.BitBtnSaikai, key);  // hidden
            QTest::keyClick(form.BitBtnStart, key);   // disabled while the question runs
        }
        QCOMPARE(resumes.count(), 0);
        QCOMPARE(starts.count(), 0);
        QCOMPARE(form.State.QuestionNo, 1);
    }

    void resumingOnlyResumesAPausedGame()
    {
        StartedWindow w;
        TForm1& form = *w.form;
        Reach(w, Moment::AfterFirst);
        // Calls the handler itself, as the button is hidden now and could not be clicked. The
        // handler has to notice on its own that nothing is paused, or it would start the clock
        // between questions.
        form.BitBtnSaikaiClick();  // between questions: nothing is paused
        QVERIFY(!form.Timer1->enabled());
        QVERIFY(form.BitBtnSaikai->isHidden());

        form.BitBtnStart->click();
        OpenMenu(form.N9);
        form.N10->action()->trigger();  // the prompt is cancelled: still paused
        QVERIFY(!form.BitBtnSaikai->isHidden());
        form.BitBtnSaikaiClick();
        QVERIFY(form.Timer1->enabled());
        QVERIFY(form.BitBtnSaikai->isHidden());
    }

    void otherKeysAndEnterDuringAGameDoNothing()
    {
        StartedWindow w;
        TForm1& form = *w.form;
        Reach(w, Moment::GameOver);
        // After a game only Enter leads on. Other keys, which a player may still be typing when
        // the game ends, must not skip the result.
        QTest::keyClick(form.focusWidget(), Qt::Key_Space);
        QTest::keyClick(form.focusWidget(), Qt::Key_A);
        QVERIFY(form.State.WaitingForEnter);

        StartedWindow playing;
        Reach(playing, Moment::DuringSecond);
        // Enter in the answer field must neither start the next question nor stop the clock of
        // this one.
        QTest::keyClick(playing.form->EditAns, Qt::Key_Return);
        QCOMPARE(playing.form->State.QuestionNo, 2);
        QVERIFY(playing.form->Timer1->enabled());
    }

    void createOrEditOwnQuestions()
    {
        StartedWindow w;
        TForm1& form = *w.form;
        RunTitle(form);
        form.C1->action()->trigger();
        const QString path = QString::fromStdString(w.dir.file("mondai.txt"));
        QCOMPARE(w.desktop, QStringList{QStringLiteral("open ") + path});
        // The file did not exist, so the command has to create it, empty, before it asks the
        // desktop to open it.
        QVERIFY(std::filesystem::is_regular_file(w.dir.file("mondai.txt")));
        QCOMPARE(std::filesystem::file_size(w.dir.file("mondai.txt")), std::uintmax_t(0));

        // An existing file must only be opened. The Windows line ending would show up any
        // rewriting, even one that kept the text.
        w.dir.write("mondai.txt", "あいう\r\n");
        form.C1->action()->trigger();
        QCOMPARE(w.desktop.size(), 2);
        QVERIFY(w.dir.read("mondai.txt") == "あいう\r\n");
    }

    // A desktop with no program for text files: the player is told which
    // file to open, during a question as between two.
    void createOrEditWithNothingToOpenTheFile()
    {
        for (const Moment moment : {Moment::AfterTitle, Moment::DuringFirst, Moment::GameOver}) {
            StartedWindow w;
            TForm1& form = *w.form;
            // Makes the desktop report that it could not open the file. The request is still
            // recorded, so the test can tell a failed attempt from none.
            w.desktopOpensFiles = false;
            Reach(w, moment);
            OpenMenu(form.N3);
            form.C1->action()->trigger();
            const QString path = QString::fromStdString(w.dir.file("mondai.txt"));
            QCOMPARE(w.desktop, QStringList{QStringLiteral("open ") + path});
            QCOMPARE(w.errors.size(), 1);
            QVERIFY2(w.errors.first().startsWith(path + QLatin1Char('\n')), qPrintable(w.errors.first()));
            QVERIFY2(w.errors.first().contains(QStringLiteral("開くプログラムが見つかりません")), qPrintable(w.errors.first()));
            QVERIFY(std::filesystem::is_regular_file(w.dir.file("mondai.txt")));
            // Only the running question was paused by opening the menu. After the title and after
            // the end of a game there is nothing to resume, so the button must stay hidden.
            QCOMPARE(!form.BitBtnSaikai->isHidden(), moment == Moment::DuringFirst);

            // Once a program is there again, the file opens with no error.
            w.desktopOpensFiles = true;
            form.C1->action()->trigger();
            QCOMPARE(w.errors.size(), 1);
        }
    }

    void helpOpensAtItsFirstSectionAndPauses()
    {
        StartedWindow w;
        TForm1& form = *w.form;
        Reach(w, Moment::DuringFirst);
        OpenMenu(form.Help2);
        // Opening the menu has paused the game already, so it is resumed first. The pause seen
        // below is then the work of the help command itself.
        form.BitBtnSaikai->click();
        form.Help1->action()->trigger();
        QCOMPARE(w.desktop, QStringList{QStringLiteral("help %1 at 1").arg(QString::fromStdString(
                                            w.dir.file("コトバマゼッチャ.hlp")))});
        QVERIFY(!form.Timer1->enabled());
        QVERIFY(!form.BitBtnSaikai->isHidden());
    }

    void theHelpWindow()
    {
        // Used here without the game or a desktop, so only the loading, the text and the scrolling
        // are tested.
        HelpWindow help;
        help.ShowFile(QStringLiteral(HELP_FILE), 1);
        QVERIFY(help.isVisible());
        const QString text = help.browser()->toPlainText();
        for (const char* topic : {"遊び方", "得点", "ブロックとレベル", "mondai.txt", "前回の続きから", "BGM", "ローマ字",
                                  "fcitx5-mozc", "ActiveByDefault=True", "~/.local/share/kotobamazeccha/",
                                  "$XDG_DATA_HOME/kotobamazeccha/", "/usr/share/games/kotobamazeccha/", "ことわざ帳",
                                  "kotowaza.txt", "苦手を自作問題に入れる", "EDICT", "CC BY-SA 3.0", "期限の来たことわざを先に出す",
                                  "due_first=yes", "今日の復習", "読み上げ", "speech=yes", "espeak-ng", "F2"})
            QVERIFY2(text.contains(QString::fromUtf8(topic)), topic);
        // Each numbered section is there, and opening at it brings it to the top.
        QScrollBar* scroll = help.browser()->verticalScrollBar();
        // If the whole text fitted in the window, the scroll value would stay at 0 and each
        // position check below would pass without any scrolling.
        QVERIFY(scroll->maximum() > 0);
        // The order jumps back and forth on purpose for the check, so a section cannot be at the
        // top merely because the one before it left the view there.
        for (int context : {6, 1, 7, 4, 9, 8, 10, 11}) {
            help.ShowFile(QStringLiteral(HELP_FILE), context);
            const int top = AnchorTop(*help.browser(), QStringLiteral("context-%1").arg(context));
            QVERIFY2(top >= 0, qPrintable(QStringLiteral("context-%1").arg(context)));
            // A section near the end cannot reach the top of the view. With a section at 900 and a
            // maximum of 700, the expected value is 700. Two pixels are allowed for rounding.
            QVERIFY(std::abs(scroll->value() - std::min(top, scroll->maximum())) <= 2);
        }

        // A missing file must not leave the old text standing: the window shows the path it looked
        // for.
        help.ShowFile(QStringLiteral("/nowhere/コトバマゼッチャ.hlp"), 1);
        QVERIFY(help.browser()->toPlainText().contains(QStringLiteral("/nowhere/コトバマゼッチャ.hlp")));
    }

    void theHelpWindowOpensWhollyOnTheScreen()
    {
        StartedWindow w;
        TForm1& form = *w.form;
        // The usable part of the screen, without panels or docks. The game is placed so that only
        // about 100 pixels are left to its right, and the help has to find another place.
        const QRect available = form.screen()->availableGeometry();
        // Right of the game there is no room on this screen for the help.
        form.move(available.right() - form.frameGeometry().width() - 100, available.top() + 40);
        // The real desktop object and not the recording one of the fixture, so an actual window
        // opens.
        SystemDesktop desktop;
        desktop.ShowHelp(&form, QStringLiteral(HELP_FILE), 1);
        QWidget* help = nullptr;
        // The help window is not handed back to the test, so it is found by its object name among
        // the top-level windows.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->objectName() == QLatin1String("HelpWindow"))
                help = window;
        QVERIFY(help && help->isVisible());
        // The frame is measured and not just the contents, so that the title bar and the borders
        // have to be on the screen as well.
        QVERIFY2(available.contains(help->frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(help->frameGeometry().x())
                                .arg(help->frameGeometry().y())
                                .arg(help->frameGeometry().width())
                                .arg(help->frameGeometry().height())));
    }

    void escapeClosesTheHelpAndTheGameHasTheKeys()
    {
        StartedWindow w;
        TForm1& form = *w.form;
        SystemDesktop desktop;
        desktop.ShowHelp(&form, QStringLiteral(HELP_FILE), 1);
        QWidget* help = nullptr;
        // The assignment stands inside the condition because the active window changes only after
        // some time. It is repeated at each try, so when the check succeeds the pointer is the
        // help window.
        QTRY_VERIFY((help = QApplication::activeWindow()) && help->objectName() == QLatin1String("HelpWindow"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!help->isVisible());
        // The window system hands the activation back with a delay, so this waits for the game to
        // have the keyboard again.
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&form));
    }

    // Escape is the help window's own shortcut, taken before the key press
    // reaches any control: it closes the help while the text has the keys
    // and a screen reader holds the key presses back.
    void escapeClosesTheHelpWhileAScreenReaderHoldsTheKeys()
    {
        StartedWindow w;
        SystemDesktop desktop;
        desktop.ShowHelp(w.form.get(), QStringLiteral(HELP_FILE), 1);
        QWidget* help = nullptr;
        QTRY_VERIFY((help = QApplication::activeWindow()) && help->objectName() == QLatin1String("HelpWindow"));
        auto* text = help->findChild<HelpBrowser*>();
        // The text must have the focus, since that is the case in which it could keep Escape for
        // itself.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(text));
        KeyPressHolder holder;
        // On the application object the filter sees the events of every widget before they do. It
        // is installed only after the waiting, so the count holds nothing but the keys sent below.
        qApp->installEventFilter(&holder);
        const int caret = text->textCursor().position();
        // The control step: Down would normally reach the text, but it is held and the caret
        // stays. This proves that the holder works, so Escape cannot get through as an ordinary
        // key press either.
        QTest::keyClick(text, Qt::Key_Down);
        QCOMPARE(holder.held, 1);
        QCOMPARE(text->textCursor().position(), caret);
        QTest::keyClick(text, Qt::Key_Escape);
        // Removed before the check, because a failing check leaves the test at once and no later
        // key press should be swallowed.
        qApp->removeEventFilter(&holder);
        QVERIFY(!help->isVisible());
    }

    void altAndALetterOpenATopMenu()
    {
        StartedWindow w;
        TForm1& form = *w.form;
        RunTitle(form);
        // Window shortcuts work only in the active window, so the test asks for activation and
        // waits for it before sending the key.
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::keyClick(&form, Qt::Key_G, Qt::AltModifier);
        // The menu opened this way is really on the screen, so it is closed at the end and does
        // not hold the keyboard when the test is over.
        QTRY_VERIFY(form.N9->menu()->isVisible());
        form.N9->menu()->close();
    }
};

static RegisterWindowTest<MenusTest> registerMenusTest;

#include "menus_test.moc"
