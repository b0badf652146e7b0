// The music and the cues as the window works them, and the about window.
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <filesystem>

#include "ui/Unit2.h"
#include "ui/game_timer.h"
#include "ui/label.h"
#include "ui/menu_item.h"
#include "ui/picture_box.h"
#include "window_fixture.h"
#include "window_tests.h"

namespace {

QString InDir(const StartedWindow& w, const char* name)
{
    return QString::fromStdString(w.dir.file(name));
}

// The rows of a test run with 再生 and with 停止 checked.
void MusicOnAndOff()
{
    QTest::addColumn<bool>("musicOn");
    QTest::newRow("music on") << true;
    QTest::newRow("music off") << false;
}

// The title, then BGM > 停止 for the rows without music.
void RunTitleWithMusic(TForm1& form, bool musicOn)
{
    RunTitle(form);
    if (!musicOn)
        form.S1->action()->trigger();
}

// Delivers the move straight to the widget, in its own coordinates and before returning, so the
// result does not depend on where the real cursor is.
void MoveMouse(QWidget* widget, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

}  // namespace

// Each private slot is a test run by QtTest, and a slot ending in _data fills the rows for its
// namesake. Most tests start a window, run the title, clear w.sound, act, and then compare the
// whole log, so an extra or misplaced player call fails as surely as a missing one. Q_OBJECT in a
// .cpp file is why the moc output is included at the end.
class MusicTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the other slots. The tests call the timer handlers themselves, and the
    // exact sound logs leave no room for ticks of their own.
    void initTestCase() { GameTimer::SetFrozenForTests(true); }

    void theMusicStartsAtTheEndOfTheTitle()
    {
        StartedWindow w;
        TForm1& form = *w.form;
        RunTitle(form);
        QCOMPARE(w.sound, (QStringList{"file " + InDir(w, "data/tema.mid"), "open", "play"}));
        QVERIFY(form.State.MusicOpened);
        QVERIFY(form.Timer2->enabled());
        QCOMPARE(form.Timer2->interval(), 1000);
        QVERIFY(form.BGM1->enabled());
        QVERIFY(w.errors.isEmpty());
    }

    void withoutMusicTheGameGoesOnQuietly()
    {
        // The hook removes the tune before the title ends, which is when the form first tries to
        // open it.
        StartedWindow w([](const TestDir& dir) { std::filesystem::remove(dir.file("data/tema.mid")); });
        TForm1& form = *w.form;
        RunTitle(form);
        // One failure gives one message naming the path, and the title must still finish: its
        // label goes, and the start button is enabled and has the focus.
        QCOMPARE(w.errors.size(), 1);
        QVERIFY(w.errors[0].contains(InDir(w, "data/tema.mid")));
        QVERIFY(form.LblTitle->isHidden());
        QVERIFY(form.BGM1->enabled());
        QVERIFY(form.BitBtnStart->isEnabled());
        QCOMPARE(form.focusWidget(), static_cast<QWidget*>(form.BitBtnStart));
        QVERIFY(!form.State.MusicOpened);
        QVERIFY(!form.Timer2->enabled());

        // Nothing that needs the player reports the failure again.
        w.sound.clear();
        form.Timer2Timer();
        form.S1->action()->trigger();
        form.About2->action()->trigger();
        // Setting the number spares playing the earlier questions. Ten ticks without an answer
        // then run the question out, which the buzzer marks.
        form.State.QuestionNo = 9;
        form.BitBtnStart->click();
        for (int tick = 0; tick < 10; ++tick)
            form.Timer1Timer();
        QTest::keyClick(form.focusWidget(), Qt::Key_Return);
        QCOMPARE(w.errors.size(), 1);
        // The cue sounds although the player never opened. The poll, the stop item, the about
        // window and Return add no entry of their own.
        QCOMPARE(w.sound, QStringList{"cue " + InDir(w, "data/Buzz03.wav")});

        // 再生 tries again, and with the file back the music and its loop start.
        w.dir.write("data/tema.mid", "MThd");
        // The log still holds the buzzer from above, so mid(1) skips that entry.
        form.P1->action()->trigger();
        QCOMPARE(w.sound.mid(1), (QStringList{"file " + InDir(w, "data/tema.mid"), "open", "play"}));
        QVERIFY(form.State.MusicOpened);
        QVERIFY(form.Timer2->enabled());
    }

    void theLoopPoll_data()
    {
        // The columns are long, and QtTest insists on the exact type when a row is filled, hence
        // the L on the numbers.
        QTest::addColumn<long>("position");
        QTest::addColumn<long>("length");
        QTest::addColumn<bool>("musicOn");
        QTest::addColumn<bool>("restarts");
        // The poll restarts once position >= length, so 1000 of 1000 restarts and 999 of 1000 does
        // not. A length of 0 at position 0 also counts as the end.
        QTest::newRow("at the end") << 1000L << 1000L << true << true;
        QTest::newRow("past the end") << 1400L << 1000L << true << true;
        QTest::newRow("before the end") << 999L << 1000L << true << false;
        QTest::newRow("a tune of no length") << 0L << 0L << true << true;
        QTest::newRow("at the end, music off") << 1000L << 1000L << false << false;
    }

    void theLoopPoll()
    {
        QFETCH(long, position);
        QFETCH(long, length);
        QFETCH(bool, musicOn);
        QFETCH(bool, restarts);
        StartedWindow w;
        TForm1& form = *w.form;
        RunTitleWithMusic(form, musicOn);
        w.sound.clear();
        w.audio->position = position;
        w.audio->length = length;
        // Called directly, so the row without music also reaches the handler, though its timer is
        // off by then. A restart rewinds the open player and does not open the file again.
        form.Timer2Timer();
        QCOMPARE(w.sound, restarts ? (QStringList{"seek 0", "play"}) : QStringList{});
    }

    void playAndStop()
    {
        StartedWindow w;
        TForm1& form = *w.form;
        RunTitle(form);
        w.sound.clear();
        form.P1->action()->trigger();  // already on
        QVERIFY(w.sound.isEmpty());
        form.S1->action()->trigger();
        QCOMPARE(w.sound, QStringList{"stop"});
        QVERIFY(form.S1->checked() && !form.P1->checked());
        // With the music off the loop poll has nothing to do: it rests.
        QVERIFY(!form.Timer2->enabled());
        // A second stop must add nothing: the log keeps its single entry, which mid(1) then skips
        // after the music is turned on again.
        form.S1->action()->trigger();
        QCOMPARE(w.sound.size(), 1);
        form.P1->action()->trigger();  // from the beginning: opened anew
        QCOMPARE(w.sound.mid(1), (QStringList{"file " + InDir(w, "data/tema.mid"), "open", "play"}));
        QVERIFY(form.P1->checked() && !form.S1->checked());
        QVERIFY(form.Timer2->enabled());
        QCOMPARE(form.Timer2->interval(), 1000);
        w.sound.clear();
        w.audio->position = w.audio->length;
        // Goes through the timer's own callback instead of calling Timer2Timer, so it also proves
        // that the handler is connected. Position equal to length makes the poll restart.
        form.Timer2->onTimer();
        QCOMPARE(w.sound, (QStringList{"seek 0", "play"}));
    }

    void choosingAnotherTune_data()
    {
        MusicOnAndOff();
    }

    void choosingAnotherTune()
    {
        QFETCH(bool, musicOn);
        StartedWindow w;
        TForm1& form = *w.form;
        RunTitleWithMusic(form, musicOn);
        w.dir.write("曲/春 の 海.mid", "MThd");
        const QString tune = InDir(w, "曲/春 の 海.mid");
        // One queued file answers one dialog. The second trigger below finds the queue empty,
        // which stands for cancelling.
        w.files.push_back(tune);
        w.sound.clear();
        form.N2->action()->trigger();
        QCOMPARE(w.asked.last(), QStringLiteral("曲の選択"));
        QVERIFY(w.dir.read("data/record.txt") == tune.toStdString() + "\r\n");
        QCOMPARE(QString::fromStdString(form.State.MusicPath), tune);
        // The old tune is stopped and closed before the new one is opened. With the music off the
        // new tune is still opened, but it is not played and the poll stays off.
        QStringList expected{"stop", "close", "file " + tune, "open"};
        if (musicOn)
            expected << "play";
        QCOMPARE(w.sound, expected);
        QCOMPARE(form.Timer2->enabled(), musicOn);

        // A cancelled dialog changes nothing.
        w.sound.clear();
        form.N2->action()->trigger();
        QVERIFY(w.sound.isEmpty());
    }

    void theChosenTuneIsRememberedAtTheNextStart()
    {
        StartedWindow first;
        RunTitle(*first.form);
        first.dir.write("曲.mid", "MThd");
        first.files.push_back(InDir(first, "曲.mid"));
        first.form->N2->action()->trigger();
        const std::string stored = first.dir.read("data/record.txt");

        // The hook puts the record in place before the form reads it at its start. The record ends
        // in CR LF and MusicPath does not, so the comparison adds it back.
        StartedWindow next([&](const TestDir& dir) {
            dir.write("data/record.txt", stored);
            dir.write("曲.mid", "MThd");
        });
        // Each window has a folder of its own: the stored path names the first one's.
        QCOMPARE(QString::fromStdString(next.form->State.MusicPath) + "\r\n", QString::fromStdString(stored));
    }

    void aTuneThatCannotBeRememberedLeavesTheOldMusicPlaying()
    {
        StartedWindow w;
        TForm1& form = *w.form;
        RunTitle(form);
        // Without the data folder the record cannot be written. The failure has to come before the
        // player is touched, hence the empty log, while MusicPath already names the new tune.
        std::filesystem::remove_all(w.dir.file("data"));
        w.dir.write("other.mid", "MThd");
        w.files.push_back(InDir(w, "other.mid"));
        w.sound.clear();
        form.N2->action()->trigger();
        QCOMPARE(w.errors.size(), 1);
        QVERIFY(w.errors[0].contains(InDir(w, "data/record.txt")));
        QVERIFY(w.sound.isEmpty());
        QCOMPARE(QString::fromStdString(form.State.MusicPath), InDir(w, "other.mid"));
    }

    void cuesMarkTheEndsOfQuestions()
    {
        StartedWindow w;
        TForm1& form = *w.form;
        RunTitle(form);
        w.sound.clear();
        form.BitBtnStart->click();
        Answer(form);
        QCOMPARE(w.sound, QStringList{"cue " + InDir(w, "data/Doorchm2.wav")});
        form.BitBtnStart->click();
        for (int tick = 0; tick < 10; ++tick)
            form.Timer1Timer();
        QCOMPARE(w.sound.last(), "cue " + InDir(w, "data/Buzz03.wav"));

        w.sound.clear();
        // Puts the game one answer from its end without playing the questions before it, so the
        // answer's chime and the closing fanfare land in one log.
        form.State.QuestionNo = 49;
        form.State.Score = 2900;
        form.BitBtnStart->click();
        Answer(form);
        // The chime of the last answer, then the music stops and the fanfare cuts the chime off.
        QCOMPARE(w.sound, (QStringList{"cue " + InDir(w, "data/Doorchm2.wav"), "stop",
                                       "cue " + InDir(w, "data/fanfare5.wav")}));
    }

    void enterAfterAGameRestartsTheMusic_data()
    {
        MusicOnAndOff();
    }

    void enterAfterAGameRestartsTheMusic()
    {
        QFETCH(bool, musicOn);
        StartedWindow w;
        TForm1& form = *w.form;
        RunTitleWithMusic(form, musicOn);
        form.State.QuestionNo = 9;
        form.BitBtnStart->click();
        for (int tick = 0; tick < 10; ++tick)
            form.Timer1Timer();
        w.sound.clear();
        // The key goes to whichever widget has the focus after the game, so the test also relies
        // on the form having moved it to one that handles Return. The player is still open, so the
        // music is rewound without a new open, and with the music off nothing is logged.
        QTest::keyClick(form.focusWidget(), Qt::Key_Return);
        QCOMPARE(w.sound, musicOn ? (QStringList{"stop", "seek 0", "play"}) : QStringList{});
    }

    void closingClosesThePlayerLast()
    {
        // The queued No answers the one question asked. The window must close all the same:
        // close() returns false when a widget refuses.
        StartedWindow w({}, {Dialogs::Answer::No});
        TForm1& form = *w.form;
        RunTitle(form);
        form.BitBtnStart->click();
        Answer(form);
        w.sound.clear();
        QVERIFY(form.close());
        QCOMPARE(w.asked.size(), 1);
        QCOMPARE(w.sound, (QStringList{"stop", "close"}));
    }

    void theAboutWindowLayout()
    {
        TForm2 form2(nullptr, QStringLiteral("https://example.org/kotoba"));
        form2.show();
        QCOMPARE(form2.windowTitle(), QStringLiteral("コトバマゼッチャのバージョン情報"));
        QCOMPARE(form2.size(), QSize(298, 127));
        QCOMPARE(form2.pos(), QPoint(202, 172));
        QVERIFY(!(form2.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(form2.palette().color(QPalette::Window), QColor(0, 128, 0));
        QCOMPARE(form2.Label1->text(), QStringLiteral("コトバマゼッチャ\u3000Ver 2.11 "));
        QCOMPARE(form2.Label1->pos(), QPoint(8, 16));
        QCOMPARE(form2.Label1->textColor(), QColor(255, 255, 0));
        QCOMPARE(form2.Label1->font().pixelSize(), 24);
        QVERIFY(form2.Label1->font().bold() && form2.Label1->font().italic());
        QCOMPARE(form2.ImageRogo->geometry(), QRect(88, 50, 200, 40));
        QCOMPARE(form2.ImageRogo->pictureSize(), QSize(200, 40));
        QCOMPARE(form2.Label2->text(), QStringLiteral("https://example.org/kotoba"));
        QCOMPARE(form2.Label2->pos(), QPoint(56, 100));
        QCOMPARE(form2.Label2->textColor(), QColor(128, 0, 128));
        QVERIFY(form2.Label2->font().underline());
        QCOMPARE(form2.Label2->font().pixelSize(), 16);
        // Without an address the window shows its default one. right() is x + width - 1, so the
        // largest value that passes is 297, the last pixel column of the 298 wide window.
        TForm2 standard;
        QCOMPARE(standard.Label2->text(), TForm2::DefaultMakerWebAddress());
        QVERIFY2(standard.Label2->geometry().right() < 298, "the address runs out of the window");
        QVERIFY(standard.Label1->geometry().right() < 298);
    }

    void theAddressLightsUpUnderTheMouseAndOpens()
    {
        TForm2 form2(nullptr, QStringLiteral("https://example.org/kotoba"));
        QStringList opened;
        // Replaces the opener with one that only records, so the click below starts no browser.
        form2.openAddress = [&](const QString& address) { opened << address; };
        form2.show();
        MoveMouse(form2.Label2, {5, 5});
        QCOMPARE(form2.Label2->textColor(), QColor(Qt::white));
        // Moving onto the other label or the picture leaves the address white. Only a move over
        // the form's own surface restores its colour, and (2, 120) is such a spot: it lies left of
        // all three children, which start at x 8, 56 and 88.
        MoveMouse(form2.Label1, {5, 5});
        MoveMouse(form2.ImageRogo, {5, 5});
        QCOMPARE(form2.Label2->textColor(), QColor(Qt::white));
        MoveMouse(&form2, {2, 120});
        QCOMPARE(form2.Label2->textColor(), QColor(128, 0, 128));
        QTest::mouseClick(form2.Label2, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(opened, QStringList{QStringLiteral("https://example.org/kotoba")});
        QVERIFY(form2.isVisible());
    }

    void theAboutWindowPausesAndSilences_data()
    {
        MusicOnAndOff();
    }

    void theAboutWindowPausesAndSilences()
    {
        QFETCH(bool, musicOn);
        StartedWindow w;
        TForm1& form = *w.form;
        // Declared after w, so it is destroyed first and leaves its parent's list of children
        // before the form goes. In the other order the form would delete an object on the stack.
        TForm2 form2(&form);
        form.AttachAboutWindow(&form2);
        RunTitleWithMusic(form, musicOn);
        form.BitBtnStart->click();
        w.sound.clear();
        QStringList whileOpen;
        bool wasModal = false;
        // The about window is modal and trigger() returns only once it is closed. The zero timer
        // fires inside that nested event loop, notes the state while the window is open, and
        // closes it. Without it the test would hang.
        QTimer::singleShot(0, &form2, [&] {
            wasModal = form2.isVisible() && form2.isModal();
            whileOpen = w.sound;
            form2.close();
        });
        form.About2->action()->trigger();
        QVERIFY(wasModal);
        QCOMPARE(whileOpen, musicOn ? QStringList{"stop"} : QStringList{});
        // Closing rewinds the music and plays it again, but the question stays paused: its timer
        // is off, the question label is hidden and BitBtnSaikai is shown.
        QCOMPARE(w.sound, musicOn ? (QStringList{"stop", "seek 0", "play"}) : QStringList{});
        QVERIFY(!form.Timer1->enabled());
        QVERIFY(!form.BitBtnSaikai->isHidden());
        QVERIFY(form.LblQ->isHidden());
    }
};

// Constructing this static object is what enters the class among the window tests; nothing else
// here refers to it.
static RegisterWindowTest<MusicTest> registerMusicTest;

#include "music_test.moc"
