#include "ui/app_setup.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

#include "ui/accessibility.h"
#include "ui/error_box.h"
#include "ui/fonts.h"
#include "ui/language.h"

void SetUpApplication(QApplication& app, kotoba::Language language)
{
    SetApplicationTitle(QStringLiteral("コトバマゼッチャ"));
    // One id ties the running window to its menu entry: Qt gives the
    // application name as the class of the X11 window (WM_CLASS, which the
    // entry names as its StartupWMClass) and the desktop file name as the
    // app_id of a Wayland window. A screen reader still hears the title.
    QApplication::setApplicationName(QStringLiteral(KOTOBA_APP_ID));
    QGuiApplication::setDesktopFileName(QStringLiteral(KOTOBA_APP_ID));
    InstallAccessibleInterfaces();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/icon.png")));

    // The game is drawn in a proportional Japanese gothic; without the
    // substitution Qt picks a monospaced face with the wrong widths.
    QFont::insertSubstitution(kGameFontFamily, kStandInFontFamily);
    QApplication::setFont(GameFont(12));

    SetUpLanguage(app, language);
}

void SetUpLanguage(QCoreApplication& app, kotoba::Language language)
{
    SetGameLanguage(language);
    auto* translator = new QTranslator(&app);
    switch (language) {
    case kotoba::Language::Japanese:
        // The game's texts are Japanese already; Qt's own dialogs need theirs.
        if (translator->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(translator);
        break;
    case kotoba::Language::English:
        // Qt's own dialogs speak English without help.
        if (translator->load(QStringLiteral(":/translations/kotobamazeccha_en.qm")))
            QCoreApplication::installTranslator(translator);
        break;
    }
}
