#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kotoba {

// The languages the game speaks. Japanese is its own; every other desktop
// language gets English.
enum class Language { Japanese, English };

// The locale that messages are shown in, as the environment sets it: the
// first of LC_ALL, LC_MESSAGES and LANG that is set and not empty.
// `variable` reads one environment variable, null when it is unset.
std::string MessagesLocale(const std::function<const char*(const char* name)>& variable);

// Whether a locale name is the C (POSIX) locale: none at all, "C", "POSIX",
// or either with a code set or modifier ("C.UTF-8").
bool IsPosixLocale(std::string_view locale);

// Japanese when the desktop wants Japanese first, and under the C locale,
// which, as for every program, means the program's own language whatever
// LANGUAGE says. English for any other language. `desktopLanguages` are the
// desktop's languages, the most wanted first, as language tags ("ja-JP",
// "en") or locale names ("ja_JP.UTF-8").
Language ChooseLanguage(std::string_view messagesLocale, const std::vector<std::string>& desktopLanguages);

}  // namespace kotoba
