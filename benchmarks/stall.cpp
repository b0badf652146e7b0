// The longest time the event loop is kept from turning, from the first show
// of the main window to the end of the title sequence, music loading
// included: a zero-interval timer counts the turns, and the largest gap
// between two of them is the longest stall.
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <filesystem>

#include "ui/Unit1.h"
#include "ui/app_setup.h"
#include "ui/error_box.h"

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: stall GAME-FOLDER\n");
        return 2;
    }
    QApplication app(argc, argv);
    SetUpApplication(app);
    SetErrorBoxSink([](const QString& message) { std::fprintf(stderr, "error: %s\n", qPrintable(message)); });

    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    qint64 longest = 0;
    QTimer turns;
    QObject::connect(&turns, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    turns.start(0);

    TForm1 form(QString::fromLocal8Bit(argv[1]) + QStringLiteral("/kotobamazeccha"));
    form.SetSoundModuleFolders({argv[1]});
    last = clock.nsecsElapsed();
    form.show();  // the start-up runs here, before the first turn
    const qint64 startUp = clock.nsecsElapsed() - last;
    last = clock.nsecsElapsed();
    QTimer done;
    QObject::connect(&done, &QTimer::timeout, [&] {
        if (form.BitBtnStart->isEnabled())
            app.quit();
    });
    done.start(10);
    QTimer::singleShot(15000, &app, &QApplication::quit);
    app.exec();
    std::printf("%.2f %.2f %d\n", longest / 1e6, startUp / 1e6, form.State.MusicOpened ? 1 : 0);
    return 0;
}
