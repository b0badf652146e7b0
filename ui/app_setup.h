#pragma once

#include "core/language.h"

class QApplication;
class QCoreApplication;

// Title, Japanese fonts, and the language of every text: the game's own
// Japanese with the Japanese texts of Qt's own dialogs, or the game's English
// translation. The program's entry takes the desktop's language; tests and
// benchmarks take the game's Japanese unless they say otherwise.
void SetUpApplication(QApplication& app, kotoba::Language language = kotoba::Language::Japanese);

// The language alone, for an application without windows (the answers to
// --help and --version).
void SetUpLanguage(QCoreApplication& app, kotoba::Language language);
