#include "core/language.h"

namespace kotoba {
namespace {

// The language part of a tag or locale name: what comes before the first
// '-', '_', '.' or '@'.
std::string_view LanguagePart(std::string_view tag)
{
    return tag.substr(0, tag.find_first_of("-_.@"));
}

bool SameLetters(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

}  // namespace

std::string MessagesLocale(const std::function<const char*(const char* name)>& variable)
{
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = variable(name);
        if (value && *value)
            return value;
    }
    return {};
}

bool IsPosixLocale(std::string_view locale)
{
    const std::string_view language = LanguagePart(locale);
    return language.empty() || language == "C" || language == "POSIX";
}

Language ChooseLanguage(std::string_view messagesLocale, const std::vector<std::string>& desktopLanguages)
{
    if (IsPosixLocale(messagesLocale) || desktopLanguages.empty())
        return Language::Japanese;
    return SameLetters(LanguagePart(desktopLanguages.front()), "ja") ? Language::Japanese : Language::English;
}

}  // namespace kotoba
