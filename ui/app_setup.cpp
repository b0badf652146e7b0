#include "ui/app_setup.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

#include "ui/error_box.h"
#include "ui/fonts.h"
#include "ui/language.h"

void SetUpApplication(QApplication& app, kotoba::Language language)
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
