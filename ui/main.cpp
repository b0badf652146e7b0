#include <QApplication>

#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/app_setup.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    SetUpApplication(app);

    TForm1 form1;
    form1.show();
    TForm2 form2(&form1);
    form1.AttachAboutWindow(&form2);

    return QApplication::exec();
}
