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
    QApplication::setApplicationName(QStringLiteral("kotobamazeccha"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/icon.png")));

    // The game is drawn in a proportional Japanese gothic; without the
    // substitution Qt picks a monospaced face with the wrong widths.
    QFont::insertSubstitution(kGameFontFamily, kStandInFontFamily);
    QApplication::setFont(GameFont(12));

    SetGameLanguage(language);
    auto* translator = new QTranslator(&app);
    switch (language) {
    case kotoba::Language::Japanese:
        // The game's texts are Japanese already; Qt's own dialogs need theirs.
        if (translator->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QApplication::installTranslator(translator);
        break;
    case kotoba::Language::English:
        // Qt's own dialogs speak English without help.
        if (translator->load(QStringLiteral(":/translations/kotobamazeccha_en.qm")))
            QApplication::installTranslator(translator);
        break;
    }
}
