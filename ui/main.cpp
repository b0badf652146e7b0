#include <QApplication>

#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/app_setup.h"
#include "ui/command_line.h"
#include "ui/language.h"

namespace {

QStringList Arguments(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

}  // namespace

int main(int argc, char* argv[])
{
    // Answered before the window's toolkit starts, so that a terminal with
    // no display can ask, in the desktop's language.
    const QStringList arguments = Arguments(argc, argv);
    if (AnswerInformationRequest(arguments)) {
        QCoreApplication terminal(argc, argv);
        SetUpLanguage(terminal, DesktopLanguage());
        return Print(*AnswerInformationRequest(arguments));
    }

    QApplication app(argc, argv);
    SetUpApplication(app, DesktopLanguage());
    // The toolkit has taken its own options (-platform, -style…) from argv.
    if (const auto answer = RefuseLeftArguments(QApplication::arguments()))
        return Print(*answer);

    TForm1 form1;
    form1.show();
    TForm2 form2(&form1);
    form1.AttachAboutWindow(&form2);

    return QApplication::exec();
}
