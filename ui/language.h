#pragma once

#include <QString>
#include <QStringList>

#include <exception>

#include "core/game_text.h"
#include "core/language.h"

// The language of the desktop, from the environment as Qt reads it
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
kotoba::Language DesktopLanguage();

// The language this run of the game speaks: Japanese unless the program's
// entry chose another before making any window.
kotoba::Language GameLanguage();
void SetGameLanguage(kotoba::Language language);

// A text of the game's rules (core), or a line of an error, in the game's
// language. `parts` fill %1, %2, ... in one pass.
QString Say(kotoba::GameText text, const QStringList& parts = {});
QString Say(const kotoba::Phrase& phrase);

// What the error box says about a failure: a GameError in the game's
// language, line by line; any other error in its own words.
QString ErrorText(const std::exception& error);
// The same for what was thrown elsewhere (another thread) and kept.
QString ErrorText(std::exception_ptr failure);
