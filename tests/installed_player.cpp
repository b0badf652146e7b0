// Plays the installed game as whoever runs this program: started from the
// game's path given as the argument, it answers the first question, opens
// the help, saves through 最初から, and prints what it saw, one
// "name: value" line each, for the folders test to judge. With
// --choose-own-first after the path it also chooses 自作問題 > 優先的に使う
// while the first question runs. It is a program of
// its own so that it can run as another user: a process that already runs
// Qt's threads cannot fork safely and go on painting in the child.
#include <QApplication>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextStream>

#include "core/file_io.h"
#include "ui/app_setup.h"
#include "ui/game_timer.h"
#include "ui/help_window.h"
#include "ui/menu_item.h"
#include "window_fixture.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    SetUpApplication(app);
    const bool chooseOwnFirst = argc == 3 && QByteArray(argv[2]) == "--choose-own-first";
    if (argc != 2 && !chooseOwnFirst)
        return 2;
    GameTimer::SetFrozenForTests(true);

    StartedWindow w({}, {Dialogs::Answer::Yes}, false, argv[1]);
    TForm1& form = *w.form;
    RunTitle(form);
    form.BitBtnStart->click();
    QString errorsDuringTheQuestion;
    if (chooseOwnFirst) {
        form.N4->action()->trigger();
        QCoreApplication::processEvents();
        errorsDuringTheQuestion = w.errors.join(QStringLiteral(" | "));
    }
    Answer(form);
    // What waited for the end of the question is told now.
    QCoreApplication::processEvents();
    form.Help1->action()->trigger();

    std::string music;
    try {
        music = kotoba::ReadFileBytes(form.State.MusicPath, 4);
    } catch (const kotoba::GameError& error) {
        music = error.what();
    }
    HelpWindow help;
    help.ShowFile(QString::fromStdString(form.State.DataDir) + QStringLiteral("コトバマゼッチャ.hlp"), 1);
    const QString helpText = help.browser()->toPlainText();

    form.N10->action()->trigger();

    QTextStream out(stdout);
    out << "sound: " << w.sound.join(QStringLiteral(" | ")) << '\n';
    out << "desktop: " << w.desktop.join(QStringLiteral(" | ")) << '\n';
    out << "music begins: " << QString::fromStdString(music) << '\n';
    out << "help begins: " << helpText.section(QLatin1Char('\n'), 0, 0) << '\n';
    out << "question after saving: " << form.State.QuestionNo << '\n';
    out << "own questions first: " << (form.N4->checked() ? "yes" : "no") << '\n';
    out << "errors during the question: " << errorsDuringTheQuestion.replace(QLatin1Char('\n'), QLatin1Char(' ')) << '\n';
    out << "errors: " << w.errors.join(QStringLiteral(" | ")).replace(QLatin1Char('\n'), QLatin1Char(' ')) << '\n';
    return 0;
}
