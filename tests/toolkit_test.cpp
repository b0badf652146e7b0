// The small layer of window parts the game is built from.
#include <QAbstractButton>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QTimer>
#include <QtTest>

#include <cerrno>
#include <stdexcept>

#include "core/errors.h"
#include "ui/error_box.h"
#include "ui/fonts.h"
#include "ui/game_timer.h"
#include "ui/help_window.h"
#include "ui/window_placement.h"
#include "ui/label.h"
#include "ui/language.h"
#include "ui/menu_item.h"
#include "ui/open_dialog.h"
#include "ui/picture_box.h"
#include "system_error_words.h"
#include "test_dir.h"
#include "window_tests.h"

// Checks the window parts one at a time, without starting the main window. Qt Test runs each
// private slot as a test; a slot whose name ends in _data fills a table first, and the slot of the
// same name then runs once for each row, fetching the columns by name, so both must agree on names
// and types. A failed check returns from its slot at once, so anything shared that a slot changes
// has to be put back before its checks.
class ToolkitTest : public QObject {
    Q_OBJECT

private slots:
    // The frozen state is static and so outlives this class. The timer tests need running timers,
    // and the cleanup sets the state to frozen again for whatever runs later in the same program.
    void initTestCase() { GameTimer::SetFrozenForTests(false); }
    void cleanupTestCase() { GameTimer::SetFrozenForTests(true); }

    void timerStartsStoppedWithTheDefaultInterval()
    {
        GameTimer timer(nullptr, QStringLiteral("t"));
        QCOMPARE(timer.enabled(), false);
        QCOMPARE(timer.interval(), 1000);
        // A stopped timer has no time left to tell and answers -1, as QTimer does; the later tests
        // use this to see that a timer is stopped.
        QCOMPARE(timer.remainingTime(), -1);
    }

    void timerCallsOncePerInterval()
    {
        GameTimer timer(nullptr, QStringLiteral("t"));
        int calls = 0;
        timer.onTimer = [&] { ++calls; };
        timer.setInterval(20);
        timer.setEnabled(true);
        // Runs the event loop until the third call. Three intervals take about 60 ms; the 5
        // seconds are only a limit for a busy machine, so the test does not depend on exact
        // timing.
        QTRY_VERIFY_WITH_TIMEOUT(calls >= 3, 5000);
        timer.setEnabled(false);
        // Taken after the stop, so a call made just before it is not held against the timer. The
        // 100 ms that follow would have room for about five more calls at 20 ms.
        const int stoppedAt = calls;
        QTest::qWait(100);
        QCOMPARE(calls, stoppedAt);
    }

    void timerKeepsItsPhaseWhenNothingChanges()
    {
        GameTimer timer(nullptr, QStringLiteral("t"));
        timer.setInterval(10000);
        timer.setEnabled(true);
        QTest::qWait(300);
        const int before = timer.remainingTime();
        // After 300 ms about 9700 of the 10000 should be left; 50 ms are allowed for inexact
        // timing. This shows that the timer really advanced, without which the comparison below
        // would prove nothing.
        QVERIFY(before <= 9750);
        timer.setInterval(10000);
        timer.setEnabled(true);
        // A restart would bring the remaining time back to about 10000, above the value read
        // before. Time only runs down otherwise, so "not more than before" holds however slow the
        // machine is.
        QVERIFY2(timer.remainingTime() <= before, "setting the same interval or state restarted the timer");
    }

    void timerRestartsOnANewIntervalOrANewStart()
    {
        GameTimer timer(nullptr, QStringLiteral("t"));
        timer.setInterval(10000);
        timer.setEnabled(true);
        QTest::qWait(300);
        timer.setInterval(20000);
        // Under the old interval no more than 10000 could be left, so a value above 19000 can only
        // come from the new one. The second of slack is for slow machines.
        QVERIFY(timer.remainingTime() > 19000);

        timer.setEnabled(false);
        QCOMPARE(timer.remainingTime(), -1);
        timer.setInterval(10000);  // a stopped timer only takes the value
        QCOMPARE(timer.remainingTime(), -1);
        timer.setEnabled(true);
        QVERIFY(timer.remainingTime() > 9000);
    }

    void autoSizedLabelFollowsItsText_data()
    {
        QTest::addColumn<int>("align");
        QTest::addColumn<QString>("text");
        QTest::newRow("left, long") << int(GameLabel::Align::Left) << QStringLiteral("コトバマゼッチャ ");
        QTest::newRow("left, empty") << int(GameLabel::Align::Left) << QString();
        // The right-aligned rows have one text wider and one narrower in character count, so the
        // left edge has to move by different amounts while the right edge stays.
        QTest::newRow("right, long") << int(GameLabel::Align::Right) << QStringLiteral("1900/1500 ");
        QTest::newRow("right, short") << int(GameLabel::Align::Right) << QStringLiteral("0/400 ");
    }

    void autoSizedLabelFollowsItsText()
    {
        QFETCH(int, align);
        QFETCH(QString, text);
        QWidget window;
        // The box spans x from 257 to 257 + 151 = 408. These two edges are what the checks below
        // hold on to, whatever width the text gives the label.
        GameLabel label(&window, QStringLiteral("l"), {257, 5, 151, 24});
        label.setFont(GameFont(24, true, true));
        label.setAlign(GameLabel::Align(align));
        label.setAutoSize(true);
        label.setText(text);

        const QFontMetrics metrics(label.font());
        // An empty label is measured as one space, so it keeps some width and the full height of a
        // line instead of shrinking to nothing.
        const QString measured = text.isEmpty() ? QStringLiteral(" ") : text;
        QCOMPARE(label.width(), metrics.horizontalAdvance(measured));
        QCOMPARE(label.height(), metrics.height());
        QCOMPARE(label.y(), 5);
        // Alignment chooses the edge that stays: a right-aligned label grows and shrinks to the
        // left and still ends at 408, any other row here still starts at 257.
        if (GameLabel::Align(align) == GameLabel::Align::Right)
            QCOMPARE(label.x() + label.width(), 408);
        else
            QCOMPARE(label.x(), 257);
    }

    // Auto-sizing is not switched on here, so neither the font, the alignment nor a text far too
    // long may move or resize the box given at construction.
    void fixedLabelKeepsItsBox()
    {
        QWidget window;
        GameLabel label(&window, QStringLiteral("l"), {8, 40, 361, 20});
        label.setFont(GameFont(16));
        label.setAlign(GameLabel::Align::Center);
        label.setText(QStringLiteral("とてもながいもんだいぶんがはいりきらないときでもはこはかわらない"));
        QCOMPARE(label.geometry(), QRect(8, 40, 361, 20));
    }

    // A text too long for its fixed box is narrowed to fit, not cut off:
    // the blocks at both its ends are drawn where they are read.
    void aTextTooLongForItsBoxIsNarrowed()
    {
        QWidget window;
        GameLabel label(&window, QStringLiteral("l"), {0, 0, 100, 20});
        label.setFont(GameFont(16));
        label.setOpaque(Qt::black);
        label.setTextColor(Qt::white);
        label.setAlign(GameLabel::Align::Center);
        label.setText(QStringLiteral("■ーーーーーーーーーー■"));
        // Makes sure the case is the one meant: unless the text is over one and a half times the
        // 100 of the box, the label would hardly have to narrow it and the test would pass for
        // nothing.
        QVERIFY(QFontMetrics(label.font()).horizontalAdvance(label.text()) > 150);
        const QImage shot = label.grab().toImage();
        const qreal ratio = shot.devicePixelRatio();
        for (const int end : {0, int(label.text().size()) - 1}) {
            // Cuts the character's place down to what the label shows. A character lying wholly
            // outside the box leaves an empty rectangle, which the next check catches.
            const QRect character = label.characterRect(end) & label.rect();
            QVERIFY(!character.isEmpty());
            // Character places are in the label's units, the shot in device pixels. At a ratio of
            // 2, a place at (0, 2) sized 8 x 16 becomes (0, 4) sized 16 x 32.
            const QRect block(character.topLeft() * ratio, character.size() * ratio);  // in the shot's pixels
            // The text is white on opaque black, so a pixel brighter than the middle grey of 128
            // counts as drawn; the smoothed edges fall to one side or the other.
            int ink = 0;
            for (int y = block.top(); y <= block.bottom(); ++y)
                for (int x = block.left(); x <= block.right(); ++x)
                    ink += qGray(shot.pixel(x, y)) > 128;
            // More than a third of the place must be lit, as a block glyph need not fill its whole
            // cell. For a place of 8 x 20 = 160 pixels, 54 are enough (162 > 160) and 53 are not
            // (159).
            QVERIFY2(ink * 3 > block.width() * block.height(),
                     qPrintable(QStringLiteral("character %1: %2 of %3 pixels drawn")
                                    .arg(end)
                                    .arg(ink)
                                    .arg(block.width() * block.height())));
        }
    }

    void aLabelRefitsWhenItsFontChanges()
    {
        QWidget window;
        // The box starts with no size at all, so the width and height can only come from the text
        // and the font.
        GameLabel label(&window, QStringLiteral("l"), {40, 88, 0, 0});
        label.setFont(GameFont(48, true, true));
        label.setAutoSize(true);
        label.setText(QStringLiteral("ＢＧＭ読み込み中..."));
        const int wide = label.width();
        // Only the font changes, with no new text set: the label has to measure itself again by
        // itself, and its left edge has to stay at 40.
        label.setFont(GameFont(24, true, true));
        QVERIFY(label.width() < wide);
        QCOMPARE(label.width(), QFontMetrics(label.font()).horizontalAdvance(label.text()));
        QCOMPARE(label.x(), 40);
    }

    void pictureFits()
    {
        QWidget window;
        QPixmap picture(150, 52);
        picture.fill(Qt::red);
        PictureBox stretched(&window, QStringLiteral("a"), {0, 0, 241, 33}, PictureBox::Fit::Stretch);
        PictureBox ownSize(&window, QStringLiteral("b"), {0, 0, 300, 300}, PictureBox::Fit::OwnSize);
        // The width is the tighter side: 145 / 150 is about 0.967, while 57 / 52 is above 1. The
        // height becomes 52 x 0.967 = 50.27, so 50, and the picture sits at the top left of the
        // box, not in its middle.
        PictureBox scaled(&window, QStringLiteral("c"), {136, 152, 145, 57}, PictureBox::Fit::ScaleDownToFit);
        // The box has room to spare both ways, and this fit only ever shrinks: the picture keeps
        // its 150 x 52.
        PictureBox small(&window, QStringLiteral("d"), {0, 0, 400, 400}, PictureBox::Fit::ScaleDownToFit);
        for (PictureBox* box : {&stretched, &ownSize, &scaled, &small})
            box->setPicture(picture);
        QCOMPARE(stretched.pictureRect(), QRect(0, 0, 241, 33));
        QCOMPARE(ownSize.pictureRect(), QRect(0, 0, 150, 52));
        QCOMPARE(scaled.pictureRect(), QRect(0, 0, 145, 50));
        QCOMPARE(small.pictureRect(), QRect(0, 0, 150, 52));
    }

    // A stretched picture fills its box at every size the box takes, and a
    // new picture takes its place.
    void aStretchedPictureFollowsItsBox()
    {
        QWidget window;
        window.resize(40, 40);
        QPalette palette;
        palette.setColor(QPalette::Window, Qt::blue);
        // The blue background marks the places the box does not cover; without the automatic fill
        // the palette's colour might not be painted behind it.
        window.setPalette(palette);
        window.setAutoFillBackground(true);
        QImage red(10, 10, QImage::Format_RGB32);
        red.fill(Qt::red);
        PictureBox box(&window, QStringLiteral("p"), {0, 0, 20, 20}, PictureBox::Fit::Stretch);
        box.setPicture(QPixmap::fromImage(red));
        // The colour at a point of the window, in its own pixels.
        const auto colourAt = [&](int x, int y) {
            // A new shot for each question, so every answer shows the window as it is after the
            // latest change. The point is scaled because the shot is in device pixels.
            const QImage shot = window.grab().toImage();
            return shot.pixelColor(QPoint(x, y) * shot.devicePixelRatio());
        };
        QCOMPARE(colourAt(15, 15), QColor(Qt::red));
        QCOMPARE(colourAt(25, 25), QColor(Qt::blue));
        // Only the box changes, the picture is not set again. The point (35, 35), outside the old
        // 20 x 20, has to turn red through the resize alone.
        box.resize(40, 40);
        QCOMPARE(colourAt(15, 15), QColor(Qt::red));
        QCOMPARE(colourAt(35, 35), QColor(Qt::red));
        QImage green(10, 10, QImage::Format_RGB32);
        green.fill(Qt::green);
        box.setPicture(QPixmap::fromImage(green));
        QCOMPARE(colourAt(35, 35), QColor(Qt::green));
    }

    // A picture's file is read when it is first needed, and once: a file
    // that could not be read is not tried again at every paint, until the
    // file is chosen again.
    void aPictureFileIsReadOnce()
    {
        TestDir dir;
        const QString path = QString::fromStdString(dir.file("p.png"));
        QWidget window;
        window.resize(20, 20);
        PictureBox box(&window, QStringLiteral("p"), {0, 0, 20, 20}, PictureBox::Fit::Stretch);
        // The file does not exist yet. Choosing it is not an error in itself; the failure comes
        // with the first read.
        box.setPictureFile(path);
        // Grabbing paints the box, which makes it want its picture: this is the one try that
        // fails.
        window.grab();
        QVERIFY(box.picture().isNull());
        QImage red(20, 20, QImage::Format_RGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(path));
        // The file is there by now, but a second paint must not look for it again, so the picture
        // stays empty.
        window.grab();
        QVERIFY(box.picture().isNull());
        // The very same path counts as a new choice and clears the earlier failure. No paint comes
        // before the next check, so asking for the size has to be enough to get the file read.
        box.setPictureFile(path);
        QCOMPARE(box.pictureSize(), QSize(20, 20));
    }

    // A transparent picture without an alpha channel lets the window show
    // through where it has the colour of its bottom-left pixel, its ground;
    // one with an alpha channel shows it through that channel alone.
    void transparentPictureShowsTheWindowThroughItsGround_data()
    {
        QTest::addColumn<QImage>("picture");
        QTest::addColumn<QImage>("shown");  // the window's blue where it shows through

        const auto painted = [](QImage::Format format, QColor ground, QColor top, QColor middle) {
            QImage image(20, 20, format);
            image.fill(ground);
            QPainter painter(&image);
            // With the usual blending, painting a transparent colour would leave the black beneath
            // as it was. Source mode writes the pixels as they are, alpha included, and so makes
            // the hole.
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.fillRect(0, 0, 20, 8, top);
            painter.fillRect(8, 12, 4, 4, middle);
            return image;
        };
        // Black ground below, a green top edge and a magenta spot.
        QTest::newRow("the bottom-left colour")
            << painted(QImage::Format_RGB32, Qt::black, Qt::green, Qt::magenta)
            << painted(QImage::Format_RGB32, Qt::blue, Qt::green, Qt::magenta);
        // Black all over but for a hole; black at the bottom-left is no ground.
        QTest::newRow("an alpha channel")
            << painted(QImage::Format_ARGB32, Qt::black, Qt::black, Qt::transparent)
            << painted(QImage::Format_RGB32, Qt::black, Qt::black, Qt::blue);
    }

    void transparentPictureShowsTheWindowThroughItsGround()
    {
        QFETCH(QImage, picture);
        QFETCH(QImage, shown);
        QWidget window;
        window.resize(20, 20);
        QPalette palette;
        palette.setColor(QPalette::Window, Qt::blue);
        window.setPalette(palette);
        window.setAutoFillBackground(true);
        PictureBox box(&window, QStringLiteral("p"), {0, 0, 20, 20}, PictureBox::Fit::Stretch);
        box.setPicture(QPixmap::fromImage(picture));
        box.setTransparent(true);
        const QImage shot = window.grab().toImage();
        // Points in each painted area: (2, 2) and (17, 5) in the top 8 rows, (2, 18) and (17, 12)
        // on the ground, (10, 14) in the 4 x 4 spot that starts at (8, 12). In the first row of
        // the table the two ground points turn blue; in the second only the spot does, though the
        // bottom-left pixel is just as black.
        for (const QPoint at : {QPoint(2, 2), QPoint(17, 5), QPoint(2, 18), QPoint(17, 12), QPoint(10, 14)})
            QCOMPARE(shot.pixelColor(at * shot.devicePixelRatio()), shown.pixelColor(at));
    }

    void menuClickLeavesCheckMarksToTheGame()
    {
        QMenuBar bar;
        MenuItem top(&bar, QStringLiteral("Top"), QStringLiteral("レベル(&L)"));
        MenuItem item(&top, QStringLiteral("Item"), QStringLiteral("高(&D)"), MenuItem::Mark::OneOfASet);
        int clicks = 0;
        item.onClick = [&] { ++clicks; };
        // Triggering the action takes the way of a user's click. Qt switches the mark of a
        // checkable action when it is triggered, yet the mark must stay as the game last set it:
        // off after the first click, on after the second.
        item.action()->trigger();
        QCOMPARE(clicks, 1);
        QCOMPARE(item.checked(), false);
        item.setChecked(true);
        item.action()->trigger();
        QCOMPARE(clicks, 2);
        QCOMPARE(item.checked(), true);

        item.setEnabled(false);
        // Asking a disabled item to click runs no handler, so the count stays at 2.
        item.click();
        QCOMPARE(clicks, 2);
    }

    void dropDownRunsItsHandlerWhenItOpens()
    {
        QMenuBar bar;
        MenuItem top(&bar, QStringLiteral("Top"), QStringLiteral("ゲーム(&G)"));
        MenuItem item(&top, QStringLiteral("Item"), QStringLiteral("最初から(&S)"));
        int opened = 0;
        top.onClick = [&] { ++opened; };
        // The signal is sent by hand, so the handler can be checked without opening a popup, which
        // would need a real window and would take the input.
        emit top.menu()->aboutToShow();
        QCOMPARE(opened, 1);
        // The caption comes back with its & mark, just as it was given.
        QCOMPARE(top.caption(), QStringLiteral("ゲーム(&G)"));
    }

    void aFailingHandlerStopsAndIsShown()
    {
        QStringList shown;
        // Messages go to this list instead of a modal box, which would hold the test until someone
        // closed it.
        SetErrorBoxSink([&](const QString& message) { shown << message; });
        bool restRan = false;
        RunHandler(nullptr, [&] {
            throw std::runtime_error("ファイル \"/x/record.dat\" を開けません。");
            restRan = true;
        });
        bool cleanRan = false;
        // A second handler shows that the failure left nothing behind: it runs to its end and adds
        // no message, so the list still holds exactly one.
        RunHandler(nullptr, [&] { cleanRan = true; });
        // The sink holds a reference to the local list, so it has to be taken off before the
        // function ends. It comes before the checks because a failed one returns at once and would
        // leave the sink pointing at a list that is gone.
        SetErrorBoxSink(nullptr);
        QCOMPARE(shown, QStringList{QStringLiteral("ファイル \"/x/record.dat\" を開けません。")});
        QVERIFY(!restRan);
        QVERIFY(cleanRan);
    }

    // The Japanese game says an error the game has no words of its own for
    // in the system's words, as the system's language gives them, alone and
    // inside the game's sentence.
    void systemErrorsInTheSystemsOwnWords()
    {
        // Fixes the words for this one error, so the expected texts do not depend on the language
        // of the machine running the test.
        const SystemErrorWords japanese({{ENOTEMPTY, "ディレクトリが空ではありません"}});
        QCOMPARE(Say(kotoba::Phrase::SystemError(ENOTEMPTY)), QStringLiteral("ディレクトリが空ではありません"));
        const kotoba::Phrase inASentence =
            kotoba::Phrase::SystemErrorIn(KOTOBA_TEXT("GameError", "システムのエラーです (%1)。"), ENOTEMPTY);
        QCOMPARE(Say(inASentence), QStringLiteral("システムのエラーです (ディレクトリが空ではありません)。"));
        // An error built from a phrase is told in the same words as the phrase itself, with the
        // system's words already put in place of %1.
        QCOMPARE(ErrorText(kotoba::GameError({inASentence})), Say(inASentence));
    }

    void errorBoxHasTheTitleAnErrorIconAndOk()
    {
        QMessageBox* seen = nullptr;
        QString caption;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        // Queued before the box opens, because ShowErrorBox does not return until the box is
        // closed. The timer fires inside the box's own event loop, looks at the box and accepts
        // it, which lets the call below return.
        QTimer::singleShot(0, [&] {
            seen = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!seen)
                return;
            // The values are copied while the box is open. It may be gone once ShowErrorBox
            // returns, so after that the pointer is only tested for null and not followed.
            caption = seen->windowTitle();
            icon = seen->icon();
            buttons = seen->standardButtons();
            seen->accept();
        });
        ShowErrorBox(nullptr, QStringLiteral("だめ"));
        QVERIFY(seen);
        QCOMPARE(caption, QStringLiteral("コトバマゼッチャ"));
        QCOMPARE(icon, QMessageBox::Critical);
        QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }

    // The running window and its menu entry name each other: the desktop
    // file name (a Wayland window's app_id) is the entry's id, and the X11
    // window class, which Qt takes from the application name, is the
    // entry's StartupWMClass.
    void theWindowAndItsMenuEntryAgree()
    {
        QFile entry(QStringLiteral(DESKTOP_ENTRY));
        QVERIFY(entry.open(QIODevice::ReadOnly));
        QString windowClass;
        // Keeps what follows the = of the matching line. An entry without such a line leaves the
        // class empty, which then differs from the application's name.
        for (const QByteArray& line : entry.readAll().split('\n'))
            if (line.startsWith("StartupWMClass="))
                windowClass = QString::fromUtf8(line.mid(int(qstrlen("StartupWMClass="))));
        QCOMPARE(QGuiApplication::desktopFileName() + QStringLiteral(".desktop"), QFileInfo(entry).fileName());
        QCOMPARE(windowClass, QGuiApplication::applicationName());
    }

    void qtDialogsSpeakJapanese()
    {
        QMessageBox box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("q"),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        // Looks for the word inside the text, as Qt's translated buttons may carry a shortcut mark
        // such as (&Y) after it.
        QVERIFY2(box.button(QMessageBox::Yes)->text().contains(QStringLiteral("はい")),
                 qPrintable(box.button(QMessageBox::Yes)->text()));
        QVERIFY(box.button(QMessageBox::No)->text().contains(QStringLiteral("いいえ")));
        QVERIFY(box.button(QMessageBox::Cancel)->text().contains(QStringLiteral("キャンセル")));
    }

    void fileDialogFilterInQtsForm_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("qtFilter");
        // The game's filters are pairs of description and patterns split by |. Where the
        // description already ends with its own patterns in brackets, they are not added again.
        QTest::newRow("the game's, shown once") << "Midiファイル(*.mid)|*.mid" << "Midiファイル(*.mid)";
        QTest::newRow("spaced description") << "Midiファイル (*.mid)|*.mid" << "Midiファイル (*.mid)";
        // Four pieces make two pairs. In each, the ; between patterns becomes a space and the
        // patterns go in brackets after the description; the pairs are then joined by ;;.
        QTest::newRow("bare descriptions") << "音楽|*.mid;*.midi|すべて|*" << "音楽 (*.mid *.midi);;すべて (*)";
        // Brackets in the description are not enough: they name *.mid while the pattern is *.midi,
        // so the real pattern is still added.
        QTest::newRow("description naming other patterns") << "曲(*.mid)|*.midi" << "曲(*.mid) (*.midi)";
    }

    void fileDialogFilterInQtsForm()
    {
        QFETCH(QString, filter);
        QFETCH(QString, qtFilter);
        // The dialog is never opened; only the text it would hand to Qt is checked.
        FileOpenDialog dialog(nullptr, QStringLiteral("d"));
        dialog.filter = filter;
        QCOMPARE(dialog.qtFilter(), qtFilter);
    }

    // The help and the notebook beside the game window, frames as openbox
    // gives them: the game's 419 x 436, the notebook's 541 x 421, the help's
    // 562 x 645; both may be narrowed to 250.
    void sideWindowPlace_data()
    {
        QTest::addColumn<QRect>("owner");
        QTest::addColumn<QSize>("side");
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("placed");
        const QSize notebook(541, 421);
        const QSize help(562, 645);
        const QRect small(0, 0, 1024, 768);
        const QRect laptop(0, 0, 1366, 768);
        const QRect wide(0, 0, 1920, 1080);
        // The game ends at 302 + 419 = 721 and a gap of 8 follows, so the notebook starts at 729
        // and has 1024 - 729 = 295 left. The left side offers 302 - 8 = 294, one pixel less, so
        // the right wins.
        QTest::newRow("1024 x 768, game centred: narrowed to the right")
            << QRect(302, 166, 419, 436) << notebook << small << QRect(729, 166, 295, 421);
        QTest::newRow("1024 x 768, game at the left edge: right")
            << QRect(0, 166, 419, 436) << notebook << small << QRect(427, 166, 541, 421);
        // Nothing is left on the right, as 605 + 419 = 1024. On the left the full width fits: 605
        // - 8 - 541 = 56.
        QTest::newRow("1024 x 768, game at the right edge: left")
            << QRect(605, 166, 419, 436) << notebook << small << QRect(56, 166, 541, 421);
        // The right has 1024 - 769 - 8 = 247, the left 350 - 8 = 342. Neither holds 541, so the
        // roomier left is taken and filled from the screen's edge.
        QTest::newRow("1024 x 768, more room on the left: narrowed there")
            << QRect(350, 0, 419, 436) << notebook << small << QRect(0, 0, 342, 421);
        QTest::newRow("1366 x 768, game centred: narrowed to the right")
            << QRect(473, 166, 419, 436) << notebook << laptop << QRect(900, 166, 466, 421);
        QTest::newRow("1366 x 768, game at the left edge: right")
            << QRect(0, 166, 419, 436) << notebook << laptop << QRect(427, 166, 541, 421);
        QTest::newRow("1366 x 768, game at the right edge: left")
            << QRect(947, 166, 419, 436) << notebook << laptop << QRect(398, 166, 541, 421);
        QTest::newRow("1920 x 1080, game centred: right")
            << QRect(750, 322, 419, 436) << notebook << wide << QRect(1177, 322, 541, 421);
        QTest::newRow("1920 x 1080, game at the right edge: left")
            << QRect(1501, 322, 419, 436) << notebook << wide << QRect(952, 322, 541, 421);
        // The tops would line up at 166, but 166 + 645 passes 768, so the window moves up to 768 -
        // 645 = 123. Height is kept when it fits the screen; only the width is narrowed.
        QTest::newRow("help, game centred: narrowed, moved up where the screen ends")
            << QRect(302, 166, 419, 436) << help << small << QRect(729, 123, 295, 645);
        QTest::newRow("help, game at the bottom right: left of it, moved up")
            << QRect(605, 332, 419, 436) << help << small << QRect(35, 123, 562, 645);
        QTest::newRow("taller than the screen: shrunk to it")
            << QRect(0, 100, 419, 440) << QSize(564, 900) << QRect(0, 0, 1024, 740) << QRect(427, 0, 564, 740);
        QTest::newRow("second screen to the right") << QRect(1920, 0, 419, 440) << QSize(564, 650)
                                                    << QRect(1920, 0, 1024, 740) << QRect(2347, 0, 564, 650);
        QTest::newRow("game half off the screen's left: right")
            << QRect(-200, 100, 419, 436) << notebook << small << QRect(227, 100, 541, 421);
        QTest::newRow("game half off the screen's right: left")
            << QRect(800, 100, 419, 436) << notebook << small << QRect(251, 100, 541, 421);
        // The sides offer 183 and 182, both under 250, so the width stops at 250 and the window
        // covers part of the game. Against the right edge it starts at 550 and covers 609 - 550 =
        // 59 pixels; against the left edge it would cover 60.
        QTest::newRow("800 x 600, less room than the narrowest: as little over the game as can be")
            << QRect(190, 82, 419, 436) << notebook << QRect(0, 0, 800, 600) << QRect(550, 82, 250, 421);
    }

    void sideWindowPlace()
    {
        QFETCH(QRect, owner);
        QFETCH(QSize, side);
        QFETCH(QRect, screen);
        QFETCH(QRect, placed);
        constexpr int narrowest = 250;
        QCOMPARE(FrameBeside(owner, side, screen, narrowest), placed);
        QVERIFY(screen.contains(placed));
        QVERIFY(placed.width() >= narrowest);
        // The larger of the two free strips less the gap of 8. QRect's right() is one less than
        // left plus width, but that cancels out between the two. For the first row: 1023 - 720 =
        // 303, and 303 - 8 = 295. Where less than the narrowest is left, covering the game is
        // allowed.
        const int room = std::max(screen.right() - owner.right(), owner.left() - screen.left()) - 8;
        if (room >= narrowest)
            QVERIFY(!placed.intersects(owner));
    }

    // The frames openbox gives at 1024 x 768: the fixed-size game window a
    // 1-pixel border below, the resizable help window 5 pixels.
    void helpWindowPlaceByItsOwnFrame_data()
    {
        QTest::addColumn<QRect>("owner");  // the game window's frame
        QTest::addColumn<QSize>("help");
        QTest::addColumn<QMargins>("frame");  // the help window's decorations
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("placed");  // the help window inside its decorations
        const QRect openbox(0, 0, 1024, 768);
        // QMargins takes left, top, right, bottom: a 20-pixel title bar and the 5-pixel border
        // below.
        const QMargins helpFrame(1, 20, 1, 5);
        // The frame starts at 729 and is 295 wide; taking off a border of 1 on each side gives x
        // 730 and width 293. Its height is 20 + 620 + 5 = 645, so its top is at 123 and the window
        // inside begins at 143.
        QTest::newRow("game centred: narrowed, the deeper bottom border on the screen")
            << QRect(302, 156, 419, 436) << QSize(560, 620) << helpFrame << openbox << QRect(730, 143, 293, 620);
        QTest::newRow("game at the top left") << QRect(0, 0, 419, 436) << QSize(560, 620) << helpFrame << openbox
                                              << QRect(428, 20, 560, 620);
        QTest::newRow("game at the bottom right: left of it, moved up")
            << QRect(605, 332, 419, 436) << QSize(560, 620) << helpFrame << openbox << QRect(36, 143, 560, 620);
        QTest::newRow("wide borders on a second screen")
            << QRect(1920, 0, 419, 440) << QSize(564, 650) << QMargins(4, 24, 4, 4) << QRect(1920, 0, 1024, 740)
            << QRect(2351, 24, 564, 650);
        // The decorations take 20 + 5 of the 740, which leaves 715 for the window. Across, the
        // frame starts at 200 + 419 + 8 = 627 and has 397, so 395 inside.
        QTest::newRow("taller than the screen with its frame: shrunk inside")
            << QRect(200, 100, 419, 440) << QSize(564, 900) << helpFrame << QRect(0, 0, 1024, 740)
            << QRect(628, 20, 395, 715);
    }

    void helpWindowPlaceByItsOwnFrame()
    {
        QFETCH(QRect, owner);
        QFETCH(QSize, help);
        QFETCH(QMargins, frame);
        QFETCH(QRect, screen);
        QFETCH(QRect, placed);
        QCOMPARE(GeometryBeside(owner, help, frame, screen, 200), placed);
        // The result leaves the decorations out, so they are added back before the frame is held
        // against the screen and the game window.
        QVERIFY(screen.contains(placed.marginsAdded(frame)));
        QVERIFY(!placed.marginsAdded(frame).intersects(owner));
    }

    // A side window placed by decorations of its own, unlike the game
    // window's (which have none here): its frame is on the screen and beside
    // the game window, the window keeps its size.
    void sideWindowPlacedByMeasuredDecorations_data()
    {
        QTest::addColumn<QMargins>("frame");
        QTest::newRow("none") << QMargins();
        QTest::newRow("openbox's for a resizable window") << QMargins(1, 20, 1, 5);
        QTest::newRow("wide borders and a title bar") << QMargins(4, 24, 4, 4);
    }

    void sideWindowPlacedByMeasuredDecorations()
    {
        QFETCH(QMargins, frame);
        QWidget owner;
        owner.resize(200, 280);
        const QRect available = owner.screen()->availableGeometry();
        // bottom() is the last row inside, so bottom() + 1 - 300 puts the top 300 above the area's
        // end. The side window is 400 tall and so has to be moved up, even with no decorations.
        owner.move(available.left() + 50, available.bottom() + 1 - 300);  // low on the screen
        owner.show();
        QWidget side;
        side.resize(300, 400);
        PlaceBeside(&owner, &side, frame);
        // The decorations are passed in because the side window has not been shown and has none to
        // measure. Its size can only stay as it is on a screen with room for both windows.
        QCOMPARE(side.size(), QSize(300, 400));
        // A window's position is that of its frame.
        const QRect sideFrame(side.pos(), side.size().grownBy(frame));
        QVERIFY2(available.contains(sideFrame), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                               .arg(sideFrame.x())
                                                               .arg(sideFrame.y())
                                                               .arg(sideFrame.width())
                                                               .arg(sideFrame.height())));
        QVERIFY(!sideFrame.intersects(owner.frameGeometry()));
    }
};

// Constructing this object is what enters the class among the window tests; nothing else here
// creates or runs it.
static RegisterWindowTest<ToolkitTest> registerToolkitTest;

#include "toolkit_test.moc"
