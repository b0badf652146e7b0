// settei.txt, the player's choices: read back as written, with every line
// the game does not know, or cannot take, kept as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "as_player.h"
#include "core/errors.h"
#include "core/player_choices.h"
#include "test_dir.h"

namespace kotoba {
namespace {

namespace fs = std::filesystem;

// A string literal with its zero bytes.
template <std::size_t N>
std::string Bytes(const char (&text)[N])
{
    return std::string(text, N - 1);
}

TEST(PlayerChoices, ReadsTheChoiceAndWritesItBackKeepingEveryOtherLine)
{
    struct Case {
        const char* what;
        std::string before;
        bool ownFirst;     // as read
        bool chosen;       // then chosen
        std::string after;
    };
    const Case cases[] = {
        {"no file: the defaults", "", false, true, "own_questions_first=yes\n"},
        {"own questions first", "own_questions_first=yes\n", true, false, "own_questions_first=no\n"},
        {"all questions alike", "own_questions_first=no\n", false, true, "own_questions_first=yes\n"},
        {"spaces and tabs around the key and the value", " own_questions_first\t= yes \n", true, false,
         "own_questions_first=no\n"},
        {"lines of other choices and a comment stay where they are",
         "# 私の設定\nquestion_set=hard\nown_questions_first=no\nspeech=on\n", false, true,
         "# 私の設定\nquestion_set=hard\nown_questions_first=yes\nspeech=on\n"},
        {"a value the game cannot take is kept, and the choice goes to a line of its own",
         "own_questions_first=maybe\n", false, true, "own_questions_first=maybe\nown_questions_first=yes\n"},
        {"a value in capitals is not taken", "own_questions_first=YES\n", false, true,
         "own_questions_first=YES\nown_questions_first=yes\n"},
        {"an empty value", "own_questions_first=\n", false, true, "own_questions_first=\nown_questions_first=yes\n"},
        {"a line without =, and one with the key only", "壊れた行\nown_questions_first\n", false, true,
         "壊れた行\nown_questions_first\nown_questions_first=yes\n"},
        {"the first line of a key counts; a second one is kept as it is",
         "own_questions_first=yes\nown_questions_first=no\n", true, false,
         "own_questions_first=no\nown_questions_first=no\n"},
        {"a spoilt line before the one that counts", "own_questions_first=ja\nown_questions_first=yes\n", true,
         false, "own_questions_first=ja\nown_questions_first=no\n"},
        {"CR LF line ends: a new line takes them", "question_set=hard\r\n", false, true,
         "question_set=hard\r\nown_questions_first=yes\r\n"},
        {"a rewritten line keeps its own line end", "own_questions_first=no\r\nspeech=on\n", false, true,
         "own_questions_first=yes\r\nspeech=on\n"},
        {"the last line without its end", "question_set=hard", false, true,
         "question_set=hard\nown_questions_first=yes\n"},
        {"a byte-order mark", "\xEF\xBB\xBFown_questions_first=yes\n", true, false,
         "\xEF\xBB\xBFown_questions_first=no\n"},
        {"bytes that are no UTF-8, and a zero byte", Bytes("\xFF\xFE=\x82\xA0\n\0own_questions_first=yes\n"), false,
         true, Bytes("\xFF\xFE=\x82\xA0\n\0own_questions_first=yes\nown_questions_first=yes\n")},
        {"empty lines", "\n\nown_questions_first=yes\n\n", true, false, "\n\nown_questions_first=no\n\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerChoices choices = PlayerChoices::Parse(c.before);
        EXPECT_EQ(choices.OwnQuestionsFirst(), c.ownFirst);
        EXPECT_EQ(choices.Serialize(), c.before) << "nothing changed, nothing rewritten";
        choices.SetOwnQuestionsFirst(c.chosen);
        EXPECT_EQ(choices.OwnQuestionsFirst(), c.chosen);
        EXPECT_EQ(choices.Serialize(), c.after);
        // Read at the next start, the file gives the choice back.
        const PlayerChoices again = PlayerChoices::Parse(choices.Serialize());
        EXPECT_EQ(again.OwnQuestionsFirst(), c.chosen);
        EXPECT_EQ(again.Serialize(), c.after);
        // Chosen back, only the game's own line changes again.
        choices.SetOwnQuestionsFirst(c.ownFirst);
        EXPECT_EQ(PlayerChoices::Parse(choices.Serialize()).OwnQuestionsFirst(), c.ownFirst);
    }
    EXPECT_FALSE(PlayerChoices().OwnQuestionsFirst());
}

TEST(PlayerChoices, TheQuestionSet)
{
    const struct {
        std::string before;
        QuestionSet read;
    } cases[] = {
        {"", QuestionSet::Standard},
        {"question_set=idioms\n", QuestionSet::Idioms},
        {" question_set = proverbs\n", QuestionSet::Proverbs},
        {"question_set=hard\n", QuestionSet::Standard},
        {"question_set=Idioms\nquestion_set=standard\n", QuestionSet::Standard},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        PlayerChoices choices = PlayerChoices::Parse(c.before);
        EXPECT_EQ(choices.ChosenSet(), c.read);
        for (QuestionSet set : {QuestionSet::Idioms, QuestionSet::Standard, QuestionSet::Proverbs}) {
            choices.SetChosenSet(set);
            EXPECT_EQ(PlayerChoices::Parse(choices.Serialize()).ChosenSet(), set);
        }
        // What the game could not take stays as the player wrote it.
        if (c.before.find("hard") != std::string::npos)
            EXPECT_EQ(choices.Serialize(), "question_set=hard\nquestion_set=proverbs\n");
    }
}

TEST(PlayerChoices, TheFileOnDisk)
{
    TestDir dir;
    const std::string path = dir.file("settei.txt");
    // A missing file, and a folder in its place, are the defaults.
    EXPECT_FALSE(ReadChoicesFile(path).OwnQuestionsFirst());
    fs::create_directories(path);
    EXPECT_FALSE(ReadChoicesFile(path).OwnQuestionsFirst());
    EXPECT_THROW(WriteChoicesFile(path, {}), GameError);
    fs::remove(path);

    PlayerChoices choices = PlayerChoices::Parse("speech=on\n");
    choices.SetOwnQuestionsFirst(true);
    WriteChoicesFile(path, choices);
    EXPECT_EQ(dir.read("settei.txt"), "speech=on\nown_questions_first=yes\n");
    EXPECT_TRUE(ReadChoicesFile(path).OwnQuestionsFirst());

    // One the player may not read is no file of choices: the read fails,
    // naming it, and the game goes on with the defaults.
    GiveToPlayer(dir.dir());
    GiveToPlayer(path);
    ::chmod(path.c_str(), 0200);
    const PlayerOutcome outcome = RunAsPlayer(022, [&] { ReadChoicesFile(path); });
    ASSERT_EQ(outcome.problem, "");
    EXPECT_FALSE(outcome.done);
    EXPECT_NE(outcome.error.find("\"" + path + "\""), std::string::npos) << outcome.error;
}

}  // namespace
}  // namespace kotoba
