// When the game asks the desktop's input method to switch on: each time the
// entry box takes the focus in the game's active window, after the focus has
// settled.
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "window_fixture.h"
#include "window_tests.h"

class InputMethodTest : public QObject {
    Q_OBJECT

private slots:
    void eachFocusOfTheEntryAsksOnceAfterTheFocusHasSettled()
    {
        StartedWindow w;
        TForm1& form = *w.form;
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        RunTitle(form);
        QCoreApplication::processEvents();
        QCOMPARE(w.inputMethodRequests, 0);  // the start button has the focus

        form.BitBtnStart->click();
        QVERIFY(form.EditAns->hasFocus());
        QTRY_COMPARE(w.inputMethodRequests, 1);

        // A pause takes the focus to the resume button; resuming brings it back.
        form.PauseRound();
        QVERIFY(form.BitBtnSaikai->hasFocus());
        QCoreApplication::processEvents();
        QCOMPARE(w.inputMethodRequests, 1);
        form.BitBtnSaikai->click();
        QVERIFY(form.EditAns->hasFocus());
        // Not from inside the focus change: the input method has not heard of
        // the new focus yet.
        QCOMPARE(w.inputMethodRequests, 1);
        QTRY_COMPARE(w.inputMethodRequests, 2);
        QTest::qWait(20);
        QCOMPARE(w.inputMethodRequests, 2);
    }

    void theEntryThatCannotTakeTheInputMethodDoesNotAsk_data()
    {
        QTest::addColumn<bool>("focusMovesOn");
        QTest::addColumn<bool>("inputMethodEnabled");
        // Asked then, the input method would switch on for whatever it had
        // last: possibly another program.
        QTest::newRow("the focus moves on before the request") << true << true;
        QTest::newRow("the entry takes no input method") << false << false;
    }

    void theEntryThatCannotTakeTheInputMethodDoesNotAsk()
    {
        QFETCH(bool, focusMovesOn);
        QFETCH(bool, inputMethodEnabled);
        StartedWindow w;
        TForm1& form = *w.form;
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        RunTitle(form);

        form.EditAns->setAttribute(Qt::WA_InputMethodEnabled, inputMethodEnabled);
        form.EditAns->setFocus();
        QVERIFY(form.EditAns->hasFocus());
        if (focusMovesOn)
            form.BitBtnStart->setFocus();
        QTest::qWait(20);
        QCOMPARE(w.inputMethodRequests, 0);

        // The same window does ask once the entry can take the input method
        // and keeps the focus.
        form.EditAns->setAttribute(Qt::WA_InputMethodEnabled, true);
        form.BitBtnStart->setFocus();
        form.EditAns->setFocus();
        QTRY_COMPARE(w.inputMethodRequests, 1);
    }

    void onlyTheGamesActiveWindowAsks()
    {
        StartedWindow w;
        TForm1& form = *w.form;
        RunTitle(form);
        QWidget other;
        other.setWindowTitle(QStringLiteral("another program"));
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));

        // The game gives the entry the focus while another window is active.
        form.BitBtnStart->click();
        QTest::qWait(20);
        QCOMPARE(w.inputMethodRequests, 0);

        // Back in the game, the entry that has its focus asks.
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QVERIFY(form.EditAns->hasFocus());
        QTRY_COMPARE(w.inputMethodRequests, 1);
    }
};

static RegisterWindowTest<InputMethodTest> registerInputMethodTest;

#include "input_method_test.moc"
