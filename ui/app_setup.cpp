#include "ui/app_setup.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

#include "ui/error_box.h"
#include "ui/fonts.h"

void SetUpApplication(QApplication& app)
{
    SetApplicationTitle(QStringLiteral("コトバマゼッチャ"));
    // The X11 window class (WM_CLASS) is the program's name, which the
    // desktop entry names as its StartupWMClass; the desktop file name ties
    // the window to that entry where the class is not used, as the app_id
    // of a Wayland window.
    QApplication::setApplicationName(QStringLiteral("kotobamazeccha"));
    QGuiApplication::setDesktopFileName(QStringLiteral(KOTOBA_APP_ID));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/icon.png")));

    // The game is drawn in a proportional Japanese gothic; without the
    // substitution Qt picks a monospaced face with the wrong widths.
    QFont::insertSubstitution(kGameFontFamily, kStandInFontFamily);
    QApplication::setFont(GameFont(12));

    auto* translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}
