#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <map>

#include "core/errors.h"
#include "core/game_text.h"
#include "core/language.h"

namespace kotoba {
namespace {

TEST(Language, ChosenFromTheMessagesLocaleAndTheDesktopsLanguages)
{
    struct Case {
        const char* messagesLocale;
        std::vector<std::string> languages;
        Language expected;
    };
    const Case cases[] = {
        {"ja_JP.UTF-8", {"ja-JP", "ja-Jpan-JP", "ja"}, Language::Japanese},
        {"ja", {"ja"}, Language::Japanese},
        {"JA_jp", {"JA-jp"}, Language::Japanese},
        {"en_US.UTF-8", {"en-US", "en"}, Language::English},
        {"de_DE.UTF-8", {"de-DE", "de"}, Language::English},
        {"pt_BR", {"pt-BR"}, Language::English},
        // LANGUAGE puts its own list first.
        {"ja_JP.UTF-8", {"en", "en-US"}, Language::English},
        {"en_US.UTF-8", {"ja", "en"}, Language::Japanese},
        {"en_US.UTF-8", {"en", "ja"}, Language::English},
        // Under the C locale LANGUAGE counts for nothing, as for every program.
        {"C", {"en", "en-US"}, Language::Japanese},
        {"C.UTF-8", {"de"}, Language::Japanese},
        {"C.utf8", {"C"}, Language::Japanese},
        {"POSIX", {"C"}, Language::Japanese},
        {"", {"C"}, Language::Japanese},
        {"", {}, Language::Japanese},
        // A language whose name only begins with ja is another language.
        {"jv_ID", {"jv-ID"}, Language::English},
        {"jam", {"jam"}, Language::English},
    };
    for (const Case& c : cases) {
        std::string languages;
        for (const std::string& language : c.languages)
            languages += language + " ";
        SCOPED_TRACE(std::string(c.messagesLocale) + " with " + languages);
        EXPECT_EQ(ChooseLanguage(c.messagesLocale, c.languages), c.expected);
    }
}

TEST(Language, TheMessagesLocaleIsTheFirstOfLcAllLcMessagesAndLang)
{
    struct Case {
        std::map<std::string, std::string> environment;
        std::string expected;
    };
    const Case cases[] = {
        {{}, ""},
        {{{"LANG", "en_US.UTF-8"}}, "en_US.UTF-8"},
        {{{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "ja_JP.UTF-8"}}, "ja_JP.UTF-8"},
        {{{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "ja_JP.UTF-8"}, {"LC_ALL", "C"}}, "C"},
        // An empty variable is as good as none.
        {{{"LANG", "de_DE"}, {"LC_MESSAGES", ""}, {"LC_ALL", ""}}, "de_DE"},
        // LANGUAGE and the other categories play no part.
        {{{"LANGUAGE", "ja"}, {"LC_CTYPE", "ja_JP.UTF-8"}}, ""},
    };
    for (const Case& c : cases) {
        const std::string found = MessagesLocale([&](const char* name) -> const char* {
            const auto value = c.environment.find(name);
            return value == c.environment.end() ? nullptr : value->second.c_str();
        });
        EXPECT_EQ(found, c.expected);
    }
}

TEST(GameText, PartsAreFilledInOnePass)
{
    struct Case {
        const char* pattern;
        std::vector<std::string> parts;
        const char* expected;
    };
    const Case cases[] = {
        {"第%1問", {"12"}, "第12問"},
        {"%1問クリア！！", {"20"}, "20問クリア！！"},
        {"%2 and %1", {"a", "b"}, "b and a"},
        // A part that holds a mark of its own stays as it is.
        {"ファイル \"%1\" を開けません。", {"/tmp/%2%1.dat"}, "ファイル \"/tmp/%2%1.dat\" を開けません。"},
        // A number without a part, a lone %, and %0 stay.
        {"%1 %2", {"x"}, "x %2"},
        {"100% %", {}, "100% %"},
        {"%0%", {"x"}, "%0%"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FillParts(c.pattern, c.parts), c.expected) << c.pattern;
}

TEST(GameError, SaysItsLinesInJapaneseAndKeepsThemForAWindow)
{
    const GameText cannotOpen = KOTOBA_TEXT("GameError", "ファイル \"%1\" を開けません。");
    const GameError error({Phrase::Of(cannotOpen, {"/x/record.dat"}), Phrase::SystemError(ENAMETOOLONG),
                           Phrase::AsIs("dlopen: no such thing")});
    EXPECT_EQ(std::string(error.what()),
              "ファイル \"/x/record.dat\" を開けません。\n" + std::string(std::strerror(ENAMETOOLONG)) +
                  "\ndlopen: no such thing");
    ASSERT_EQ(error.lines().size(), 3u);
    EXPECT_STREQ(error.lines()[0].text.source, cannotOpen.source);
    EXPECT_EQ(error.lines()[0].parts, std::vector<std::string>{"/x/record.dat"});
    EXPECT_EQ(error.lines()[1].systemError, ENAMETOOLONG);
    EXPECT_EQ(error.lines()[2].parts, std::vector<std::string>{"dlopen: no such thing"});

    // A message of one line, the same in every language; empty lines keep their place.
    EXPECT_STREQ(GameError("音楽を閉じられません。").what(), "音楽を閉じられません。");
    EXPECT_STREQ(GameError({Phrase::AsIs(""), Phrase::AsIs("b")}).what(), "\nb");
}

}  // namespace
}  // namespace kotoba
