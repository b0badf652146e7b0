#include <QApplication>

#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/app_setup.h"
#include "ui/language.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    SetUpApplication(app, DesktopLanguage());

    TForm1 form1;
    form1.show();
    TForm2 form2(&form1);
    form1.AttachAboutWindow(&form2);

    return QApplication::exec();
}
