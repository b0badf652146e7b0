// The help window beside the game window on a real X server, under openbox,
// which frames the fixed-size game window and the resizable help window
// differently (a border of 1 and of 5 pixels below them). Offscreen every
// window has the same frame, or none.
#include <QApplication>
#include <QScreen>
#include <QtTest>

#include "qt_test_arguments.h"
#include "ui/app_setup.h"
#include "ui/desktop.h"
#include "ui/window_placement.h"
#include "window_fixture.h"

namespace {

QString Describe(const QRect& rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

QWidget* HelpWindowShown()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String("HelpWindow") && window->isVisible())
            return window;
    return nullptr;
}

}  // namespace

class SideWindowUnderWindowManagerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        // The window manager has started once it frames a new window.
        bool framed = false;
        for (int attempt = 0; attempt < 50 && !framed; ++attempt) {
            QWidget probe;
            probe.show();
            framed = QTest::qWaitFor([&] { return FrameMargins(&probe) != QMargins(); }, 200);
        }
        QVERIFY2(framed, "no window manager frames the windows");
    }

    void helpWindowFrameStaysOnTheScreen_data()
    {
        QTest::addColumn<double>("across");  // where the game window's frame stands, 0 to 1 of the room left
        QTest::addColumn<double>("down");
        QTest::addColumn<bool>("apart");  // there is room beside the game window for the help
        QTest::newRow("centred, where the game opens") << -1.0 << -1.0 << false;
        for (double down : {0.0, 0.5, 1.0}) {
            for (double across : {0.0, 0.5, 1.0}) {
                const QByteArray name = QStringLiteral("at %1, %2").arg(across).arg(down).toUtf8();
                QTest::newRow(name.constData()) << across << down << (across != 0.5);
            }
        }
    }

    void helpWindowFrameStaysOnTheScreen()
    {
        QFETCH(double, across);
        QFETCH(double, down);
        QFETCH(bool, apart);
        StartedWindow w;
        TForm1& form = *w.form;
        // Framed, the frame reading the same a moment later.
        QMargins lastSeen;
        const auto frameSettled = [&] {
            const QMargins now = FrameMargins(&form);
            const bool same = !now.isNull() && now == lastSeen;
            lastSeen = now;
            return same;
        };
        QTRY_VERIFY(frameSettled());
        const QRect available = form.screen()->availableGeometry();
        if (across >= 0) {
            const QSize room = available.size() - FrameGeometry(&form).size();
            const QPoint place = available.topLeft() + QPoint(int(across * room.width()), int(down * room.height()));
            form.windowHandle()->setFramePosition(place);
            QTRY_COMPARE(FrameGeometry(&form).topLeft(), place);
        }

        SystemDesktop desktop;
        desktop.ShowHelp(&form, QStringLiteral(HELP_FILE), 1);
        QWidget* help = HelpWindowShown();
        QVERIFY(help);
        QTRY_VERIFY(FrameMargins(help) != QMargins());
        QTRY_VERIFY2(available.contains(FrameGeometry(help)), qPrintable(Describe(FrameGeometry(help))));
        QTest::qWait(300);  // and it stays there
        QVERIFY2(available.contains(FrameGeometry(help)), qPrintable(Describe(FrameGeometry(help))));
        if (apart)
            QVERIFY2(!FrameGeometry(help).intersects(FrameGeometry(&form)),
                     qPrintable(Describe(FrameGeometry(help)) + QStringLiteral(" over ") + Describe(FrameGeometry(&form))));
        const QMargins gameFrame = FrameMargins(&form);
        const QMargins helpFrame = FrameMargins(help);
        qInfo("game frame %s (borders %d %d %d %d), help frame %s (borders %d %d %d %d), screen %s",
              qPrintable(Describe(FrameGeometry(&form))), gameFrame.left(), gameFrame.top(), gameFrame.right(),
              gameFrame.bottom(), qPrintable(Describe(FrameGeometry(help))), helpFrame.left(), helpFrame.top(),
              helpFrame.right(), helpFrame.bottom(), qPrintable(Describe(available)));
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
