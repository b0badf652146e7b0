// The side windows (the help, the notebook) beside the game window on a real
// X server, under openbox, at the screen size and scale the test is run at:
// openbox frames the fixed-size game window and the resizable side windows
// differently (a border of 1 and of 5 pixels below them), gives the keys to
// the window it activates, and reads the keys from the server. Offscreen
// every window has the same frame, or none, and activation is Qt's own.
//
// Where a window is and which one has the keys is asked of the X server
// itself, in the screen's pixels: at twice the density Qt rounds a frame of
// 5 pixels to 3 of its own. The keys are typed through the server
// (xdotool), as on a keyboard.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QtTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

#include "qt_test_arguments.h"
#include "ui/app_setup.h"
#include "ui/desktop.h"
#include "ui/game_timer.h"
#include "ui/menu_item.h"
#include "ui/notebook/notebook_keeper.h"
#include "ui/notebook/notebook_model.h"
#include "ui/notebook/notebook_window.h"
#include "ui/window_placement.h"
#include "window_fixture.h"

namespace {

QString Describe(const QRect& rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

xcb_connection_t* Connection()
{
    return qApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

// The whole screen, in its own pixels.
QRect ScreenRect()
{
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(Connection())).data;
    return QRect(0, 0, screen->width_in_pixels, screen->height_in_pixels);
}

// A window with the window manager's frame, as the server has it: the
// top-level window that holds it, in the screen's pixels; none before the
// window manager has framed it.
QRect ScreenFrame(const QWidget* window)
{
    xcb_connection_t* connection = Connection();
    const xcb_window_t client = static_cast<xcb_window_t>(window->winId());
    xcb_window_t frame = client;
    for (;;) {
        std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
            xcb_query_tree_reply(connection, xcb_query_tree(connection, frame), nullptr), &std::free);
        if (!tree)
            return {};
        if (tree->parent == tree->root)
            break;
        frame = tree->parent;
    }
    if (frame == client)
        return {};
    std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, frame), nullptr), &std::free);
    if (!geometry)
        return {};
    const int border = 2 * geometry->border_width;
    return QRect(geometry->x, geometry->y, geometry->width + border, geometry->height + border);
}

// The window the window manager has made active (_NET_ACTIVE_WINDOW).
xcb_window_t ActiveWindow()
{
    xcb_connection_t* connection = Connection();
    const QByteArray name("_NET_ACTIVE_WINDOW");
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, name.size(), name.constData()), nullptr),
        &std::free);
    if (!atom || atom->atom == XCB_ATOM_NONE)
        return XCB_WINDOW_NONE;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> property(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, root, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr),
        &std::free);
    if (!property || xcb_get_property_value_length(property.get()) < 4)
        return XCB_WINDOW_NONE;
    return *static_cast<xcb_window_t*>(xcb_get_property_value(property.get()));
}

bool IsActive(const QWidget* window)
{
    return ActiveWindow() == static_cast<xcb_window_t>(window->winId());
}

// A key typed on the keyboard: to whichever window the server gives it.
void Type(const char* key)
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("key"), QString::fromLatin1(key)});
    QVERIFY2(xdotool.waitForFinished(10000) && xdotool.exitCode() == 0, key);
}

QWidget* HelpWindowShown()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String("HelpWindow") && window->isVisible())
            return window;
    return nullptr;
}

// Framed by the window manager, the frame reading the same a moment later.
void WaitUntilFramed(const QWidget* window)
{
    QRect lastSeen;
    const auto settled = [&] {
        const QRect now = ScreenFrame(window);
        const bool same = !now.isNull() && FrameMargins(window) != QMargins() && now == lastSeen;
        lastSeen = now;
        return same;
    };
    QTRY_VERIFY_WITH_TIMEOUT(settled(), 10000);
}

// Every frame a window just shown has, from the moment the window manager
// frames it until it has kept one for a while: a frame that stands for a
// moment off the screen or over the game is seen by the player too.
QList<QRect> FramesSeen(const QWidget* window)
{
    constexpr int kStillMs = 600;
    QList<QRect> seen;
    QElapsedTimer still;
    QElapsedTimer all;
    all.start();
    // openbox makes a frame at 1 x 1 pixel first and then sizes it.
    const QSize client = window->size() * window->devicePixelRatio();
    while (all.elapsed() < 10000 && (seen.isEmpty() || still.elapsed() < kStillMs)) {
        const QRect frame = ScreenFrame(window);
        const bool made = frame.width() >= client.width() && frame.height() >= client.height();
        if (made && (seen.isEmpty() || seen.last() != frame)) {
            seen << frame;
            still.start();
        }
        QTest::qWait(5);
    }
    return seen;
}

// Puts the game window's frame at `across` and `down` (0 to 1) of the room
// the screen leaves it; below 0, where openbox put it (centred).
void PlaceGame(TForm1& form, double across, double down)
{
    WaitUntilFramed(&form);
    if (across < 0)
        return;
    const QRect available = form.screen()->availableGeometry();
    const QSize room = available.size() - FrameGeometry(&form).size();
    const QPoint place = available.topLeft() + QPoint(int(across * room.width()), int(down * room.height()));
    form.windowHandle()->setFramePosition(place);
    QTRY_COMPARE(FrameGeometry(&form).topLeft(), place);
    WaitUntilFramed(&form);
}

// The room the screen leaves beside the game window, on its left and right.
std::pair<int, int> RoomBeside(const QRect& game, const QRect& screen)
{
    return {game.left() - screen.left(), screen.right() - game.right()};
}

// Rows of the game window at the left edge, centred and at the right edge of
// the screen, and where openbox puts it.
void GamePlaces()
{
    QTest::addColumn<double>("across");
    QTest::addColumn<double>("down");
    QTest::newRow("centred, where the game opens") << -1.0 << -1.0;
    for (double down : {0.0, 0.5, 1.0}) {
        for (double across : {0.0, 0.5, 1.0}) {
            const QByteArray name = QStringLiteral("at %1, %2").arg(across).arg(down).toUtf8();
            QTest::newRow(name.constData()) << across << down;
        }
    }
}

// The side window, just shown, framed wholly on the screen and clear of the
// game window, from its first frame on. Returns where it stays.
QRect FramedBeside(const QWidget* side, const QWidget* game)
{
    const QList<QRect> frames = FramesSeen(side);
    const QRect screen = ScreenRect();
    const QRect gameFrame = ScreenFrame(game);
    for (const QRect& frame : frames) {
        if (!screen.contains(frame) || frame.intersects(gameFrame)) {
            QStringList seen;
            for (const QRect& each : frames)
                seen << Describe(each);
            qWarning("frames seen: %s; game %s, screen %s", qPrintable(seen.join(QStringLiteral(", "))),
                     qPrintable(Describe(gameFrame)), qPrintable(Describe(screen)));
            return {};
        }
    }
    return frames.isEmpty() ? QRect() : frames.last();
}

void SaveScreen(const QString& name)
{
    const QByteArray dir = qgetenv("SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    QDir().mkpath(QString::fromLocal8Bit(dir));
    const QRect screen = ScreenRect();
    QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromLocal8Bit(dir) +
                                                         QStringLiteral("/%1_%2x%3.png")
                                                             .arg(name)
                                                             .arg(screen.width())
                                                             .arg(screen.height()));
}

// A player who has met a few proverbs, with the meanings the game ships.
void WithARecord(const TestDir& dir)
{
    QFile meanings(QStringLiteral(KOTOBA_MEANINGS_FILE));
    QVERIFY(meanings.open(QIODevice::ReadOnly));
    dir.write("data/meanings.txt", meanings.readAll().toStdString());
    dir.write("kotowaza.txt",
              "おににかなぼう\t2\t0\t2026-12-01\n"
              "さるもきからおちる\t1\t2\t2026-12-03\n"
              "うりのつるにはなすびはならぬ\t0\t1\t2026-12-03\n"
              "たなからぼたもち\t3\t1\t2026-12-14\n"
              "うそつきはどろぼうのはじまり\t1\t0\t2026-12-15\n");
}

// ゲーム > ことわざ帳, as the player chooses it.
NotebookWindow* OpenNotebookFromTheMenu(TForm1& form)
{
    emit form.N9->menu()->aboutToShow();
    form.NotebookItem->action()->trigger();
    return form.Notebook().window();
}

}  // namespace

class SideWindowUnderWindowManagerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        GameTimer::SetFrozenForTests(true);
        // The window manager has started once it frames a new window.
        bool framed = false;
        for (int attempt = 0; attempt < 50 && !framed; ++attempt) {
            QWidget probe;
            probe.show();
            framed = QTest::qWaitFor([&] { return FrameMargins(&probe) != QMargins(); }, 200);
        }
        QVERIFY2(framed, "no window manager frames the windows");
        qInfo("screen %s, %g device pixels to the pixel", qPrintable(Describe(ScreenRect())),
              QGuiApplication::primaryScreen()->devicePixelRatio());
    }

    void helpWindowBesideTheGame_data() { GamePlaces(); }

    void helpWindowBesideTheGame()
    {
        QFETCH(double, across);
        QFETCH(double, down);
        StartedWindow w;
        TForm1& form = *w.form;
        PlaceGame(form, across, down);

        SystemDesktop desktop;
        desktop.ShowHelp(&form, QStringLiteral(HELP_FILE), 1);
        QWidget* help = HelpWindowShown();
        QVERIFY(help);
        const QRect frame = FramedBeside(help, &form);
        QVERIFY2(!frame.isNull(), "the help's frame stood off the screen or over the game");
        qInfo("game %s, help %s", qPrintable(Describe(ScreenFrame(&form))), qPrintable(Describe(frame)));

        // The help has the keys; Escape closes it and gives them back.
        QTRY_VERIFY(IsActive(help));
        Type("Escape");
        QTRY_VERIFY(!help->isVisible());
        QTRY_VERIFY(IsActive(&form));
    }

    void notebookBesideTheGame_data() { GamePlaces(); }

    void notebookBesideTheGame()
    {
        QFETCH(double, across);
        QFETCH(double, down);
        StartedWindow w(WithARecord);
        TForm1& form = *w.form;
        RunTitle(form);
        PlaceGame(form, across, down);
        NotebookWindow* notebook = OpenNotebookFromTheMenu(form);
        QCOMPARE(notebook->table()->model()->rowCount(), 5);
        QVERIFY(notebook && notebook->isVisible());
        const QRect frame = FramedBeside(notebook, &form);
        QVERIFY2(!frame.isNull(), "the notebook's frame stood off the screen or over the game");

        const QRect screen = ScreenRect();
        const QRect game = ScreenFrame(&form);
        const auto [left, right] = RoomBeside(game, screen);
        qInfo("game %s, notebook %s, room %d left and %d right; its least width %d", qPrintable(Describe(game)),
              qPrintable(Describe(frame)), left, right, notebook->minimumSizeHint().width());
        // Where neither side of the game has room for the whole notebook
        // (every column whole: its size hint), it is narrowed, on the
        // roomier side, to the screen's edge. Elsewhere it keeps its width.
        const bool onTheRight = frame.left() > game.right();
        const int gap = onTheRight ? frame.left() - game.right() : game.left() - frame.right();
        const int fullWidth =
            frame.width() + qRound((notebook->sizeHint().width() - notebook->width()) * notebook->devicePixelRatio());
        const bool narrowed = std::max(left, right) - gap + 1 < fullWidth;
        if (narrowed) {
            QCOMPARE(onTheRight, right >= left);
            // To the edge: Qt takes openbox's border of one of the screen's
            // pixels at 2x for one of its own, two of the screen's.
            const int short_ = onTheRight ? screen.right() - frame.right() : frame.left() - screen.left();
            const int rounding = notebook->devicePixelRatio() > 1 ? int(notebook->devicePixelRatio()) : 0;
            QVERIFY2(short_ >= 0 && short_ <= rounding, qPrintable(Describe(frame)));
        } else {
            QVERIFY2(frame.left() > screen.left() && frame.right() < screen.right(), qPrintable(Describe(frame)));
        }
        // Narrowed or not, it reads: the reading and the kanji form take what
        // the other columns leave, and the list needs no scrolling sideways.
        QTableView* table = notebook->table();
        const int em = notebook->fontMetrics().horizontalAdvance(QStringLiteral("あ"));
        QVERIFY2(table->horizontalHeader()->sectionSize(NotebookModel::KanjiForm) >= 4 * em,
                 qPrintable(QString::number(table->horizontalHeader()->sectionSize(NotebookModel::KanjiForm))));
        QVERIFY(!table->horizontalScrollBar()->isVisible());
        if (across < 0 || (across != 0.5 && down == 0.5))
            SaveScreen(QStringLiteral("notebook_%1").arg(across < 0 ? QStringLiteral("centred")
                                                         : across == 0 ? QStringLiteral("left")
                                                                       : QStringLiteral("right")));
    }

    // The notebook, shown from the menu, leaves the keys with the game: Enter
    // starts the next question. F6 moves them into the notebook and back;
    // Escape closes it and gives them back.
    void theKeysStayWithTheGameUntilF6()
    {
        StartedWindow w;
        TForm1& form = *w.form;
        RunTitle(form);
        WaitUntilFramed(&form);
        QTRY_VERIFY(IsActive(&form));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form.BitBtnStart));

        NotebookWindow* notebook = OpenNotebookFromTheMenu(form);
        WaitUntilFramed(notebook);
        QTest::qWait(300);  // time for the window manager to activate it, if it were to
        QVERIFY2(IsActive(&form), qPrintable(QString::number(ActiveWindow(), 16)));
        Type("Return");
        QTRY_COMPARE(form.State.QuestionNo, 1);
        QVERIFY(form.Timer1->enabled());
        Answer(form);
        QVERIFY(!form.Timer1->enabled());
        QVERIFY(IsActive(&form));

        // F6 and back, between questions: the list has the keys, then GO again.
        Type("F6");
        QTRY_VERIFY(IsActive(notebook));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(notebook->table()));
        Type("F6");
        QTRY_VERIFY(IsActive(&form));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form.BitBtnStart));
        Type("Return");
        QTRY_COMPARE(form.State.QuestionNo, 2);

        // F6 in a question pauses it; Escape closes the notebook, and Enter
        // in the game resumes the question.
        Type("F6");
        QTRY_VERIFY(IsActive(notebook));
        QVERIFY(!form.Timer1->enabled());
        QVERIFY(!form.BitBtnSaikai->isHidden());
        Type("Escape");
        QTRY_VERIFY(!notebook->isVisible());
        QTRY_VERIFY(IsActive(&form));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form.BitBtnSaikai));
        Type("Return");
        QTRY_VERIFY(form.Timer1->enabled());

        // F6 opens the closed notebook with the keys in it.
        Answer(form);
        Type("F6");
        QTRY_VERIFY(notebook->isVisible());
        QTRY_VERIFY(IsActive(notebook));
        QVERIFY2(w.errors.isEmpty(), qPrintable(w.errors.join('\n')));
    }
};

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    SetUpApplication(app);
    SideWindowUnderWindowManagerTest test;
    return QTest::qExec(&test, WithoutCrashHandler(QCoreApplication::arguments()));
}

#include "side_window_x_test.moc"
