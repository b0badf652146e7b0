// The notebook's 苦手 proverbs put into mondai.txt: in the file's own
// encoding and line ends, each line once, and nothing lost on failure.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "as_player.h"
#include "core/own_questions.h"
#include "core/practice_questions.h"
#include "test_dir.h"

namespace kotoba {
namespace {

namespace fs = std::filesystem;

// In code page 932.
const std::string kAiu = "\x82\xA0\x82\xA2\x82\xA4";         // あいう
const std::string kKakiku = "\x82\xA9\x82\xAB\x82\xAD";      // かきく
const std::string kTamaniKizu = "\x82\xBD\x82\xDC\x82\xC9\x82\xAB\x82\xB8";  // たまにきず
const std::string kSaru = "\x82\xB3\x82\xE9\x82\xE0\x82\xAB\x82\xA9\x82\xE7\x82\xA8\x82\xBF\x82\xE9";  // さるもきからおちる
const std::string kTooLong = kAiu + kAiu + kAiu + kAiu + kAiu + kAiu + kAiu;  // 21 characters: no question
// Lines of 21 kana in UTF-8: no questions, but they count for UTF-8.
const std::string kLongUtf8Lines = "あいうえおかきくけこさしすせそたちつてとな\r\n"
                                   "かきくけこさしすせそたちつてとなにぬねのは\r\n"
                                   "さしすせそたちつてとなにぬねのはひふへほま\r\n";

// A string literal with its zero bytes.
template <std::size_t N>
std::string Bytes(const char (&text)[N])
{
    return std::string(text, N - 1);
}

TEST(Practice, AddsTheReadingsInTheFilesOwnWay)
{
    struct Case {
        const char* what;
        std::optional<std::string> before;
        std::vector<std::u16string> readings;
        std::string after;
        std::size_t added;
        std::size_t alreadyThere;
        std::size_t unwritable;
    };
    const Case cases[] = {
        {"no file", std::nullopt, {u"さるもきからおちる", u"たまにきず"}, "さるもきからおちる\nたまにきず\n", 2, 0, 0},
        {"an empty file", std::string(), {u"たまにきず"}, "たまにきず\n", 1, 0, 0},
        {"a UTF-8 file with a question already there", "あいう\nかきく\n", {u"たまにきず", u"かきく"},
         "あいう\nかきく\nたまにきず\n", 1, 1, 0},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" "あいう\n", {u"たまにきず"},
         "\xEF\xBB\xBF" "あいう\nたまにきず\n", 1, 0, 0},
        {"code page 932 with CR LF", kAiu + "\r\n" + kKakiku + "\r\n", {u"さるもきからおちる", u"あいう"},
         kAiu + "\r\n" + kKakiku + "\r\n" + kSaru + "\r\n", 1, 1, 0},
        {"code page 932, the last line without its end", kAiu + "\r\n" + kKakiku, {u"たまにきず"},
         kAiu + "\r\n" + kKakiku + "\r\n" + kTamaniKizu + "\r\n", 1, 0, 0},
        {"code page 932 with CR alone", kAiu + "\r", {u"たまにきず"}, kAiu + "\r" + kTamaniKizu + "\r", 1, 0, 0},
        {"every reading there already", "たまにきず\nさるもきからおちる\n", {u"さるもきからおちる", u"たまにきず"},
         "たまにきず\nさるもきからおちる\n", 0, 2, 0},
        {"one reading given twice", std::nullopt, {u"たまにきず", u"たまにきず"}, "たまにきず\n", 1, 1, 0},
        {"ASCII only, with CR LF", "abc\r\n", {u"たまにきず"}, "abc\r\nたまにきず\r\n", 1, 0, 0},
        // The game reads nothing after a zero byte: the line goes before it.
        {"a zero byte", Bytes("あいう\n\0old"), {u"たまにきず"}, Bytes("あいう\nたまにきず\n\0old"), 1, 0, 0},
        // Lines too long to be questions still tell a code page 932 file.
        {"code page 932 with no question in it", kTooLong + "\r\n", {u"たまにきず"},
         kTooLong + "\r\n" + kTamaniKizu + "\r\n", 1, 0, 0},
        // The game reads a line of ASCII the same in either encoding: the
        // file's own Japanese lines tell its encoding.
        {"code page 932 with more ASCII questions than its own", "abc\r\ndef\r\n" + kAiu + "\r\n", {u"たまにきず"},
         "abc\r\ndef\r\n" + kAiu + "\r\n" + kTamaniKizu + "\r\n", 1, 0, 0},
        // Its questions tell a file's encoding, not lines too long to be asked.
        {"UTF-8 questions among more code page 932 lines", "かきく\nさしす\n" + kTooLong + "\n" + kTooLong + "\n" + kTooLong + "\n",
         {u"たまにきず"}, "かきく\nさしす\n" + kTooLong + "\n" + kTooLong + "\n" + kTooLong + "\nたまにきず\n", 1, 0, 0},
        {"as many code page 932 questions as UTF-8 ones", kAiu + "\r\nかきく\r\n", {u"たまにきず"},
         kAiu + "\r\nかきく\r\nたまにきず\r\n", 1, 0, 0},
        {"code page 932, one line without its end", kAiu, {u"たまにきず"}, kAiu + "\r\n" + kTamaniKizu + "\r\n", 1, 0, 0},
        {"UTF-8, one line without its end", "あいう", {u"たまにきず"}, "あいう\nたまにきず\n", 1, 0, 0},
        // In code page 932 by its one question, while most of its lines are
        // UTF-8: the game would read the code page 932 bytes of ﾄｳﾌｳﾏｲ as
        // the UTF-8 of ĳ̳ϲ.
        {"a line the game would read in the other encoding", kAiu + "\r\n" + kLongUtf8Lines, {u"ﾄｳﾌｳﾏｲ", u"たまにきず"},
         kAiu + "\r\n" + kLongUtf8Lines + kTamaniKizu + "\r\n", 1, 0, 1},
        {"a reading that is no question", std::nullopt, {u"あい", u"たまにきず"}, "たまにきず\n", 1, 0, 1},
        {"a reading with no place in code page 932", kAiu + "\r\n", {u"한국어", u"たまにきず"},
         kAiu + "\r\n" + kTamaniKizu + "\r\n", 1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PracticeLines result = AddPracticeLines(c.before, c.readings);
        EXPECT_EQ(result.bytes, c.after);
        EXPECT_EQ(result.added.size(), c.added);
        EXPECT_EQ(result.alreadyThere.size(), c.alreadyThere);
        EXPECT_EQ(result.unwritable.size(), c.unwritable);
        // The game asks every added reading from the new file.
        const std::vector<std::u16string> questions = OwnQuestionsFromFile(result.bytes);
        for (const std::u16string& reading : result.added)
            EXPECT_NE(std::find(questions.begin(), questions.end(), reading), questions.end());
    }
}

TEST(Practice, TellsTheEncodingTheGameReads)
{
    struct Case {
        const char* what;
        std::string bytes;
        OwnQuestionEncoding encoding;
    };
    const Case cases[] = {
        {"empty", "", OwnQuestionEncoding::Utf8},
        {"ASCII", "abc\r\ndef\r\n", OwnQuestionEncoding::Utf8},
        {"UTF-8", "あいう\n", OwnQuestionEncoding::Utf8},
        {"code page 932", kAiu + "\r\n", OwnQuestionEncoding::Cp932},
        {"half-width katakana in code page 932", "\xB1\xB2\xB3\r\n", OwnQuestionEncoding::Cp932},
        {"more code page 932 than UTF-8 questions", kAiu + "\r\n" + kKakiku + "\r\nたまにきず\r\n",
         OwnQuestionEncoding::Cp932},
        {"not UTF-8, no question", "\x82\xA0\r\n", OwnQuestionEncoding::Cp932},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EncodingOfOwnQuestions(c.bytes), c.encoding) << c.what;
}

TEST(Practice, WritesTheFileAsThePlayer)
{
    struct Case {
        const char* what;
        bool exists;
        mode_t fileMode;
        mode_t folderMode;
        bool writes;
    };
    const Case cases[] = {
        {"no file yet", false, 0, 0755, true},
        {"a file of the player's", true, 0644, 0755, true},
        {"a read-only file", true, 0444, 0755, false},
        {"no file, in a folder that refuses new files", false, 0, 0555, false},
    };
    const std::string old = kAiu + "\r\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestDir dir;
        GiveToPlayer(dir.dir());
        const std::string path = dir.file("mondai.txt");
        if (c.exists) {
            dir.write("mondai.txt", old);
            GiveToPlayer(path);
            ::chmod(path.c_str(), c.fileMode);
        }
        ::chmod(dir.dir().c_str(), c.folderMode);

        const PlayerOutcome outcome =
            RunAsPlayer(022, [&] { AddToOwnQuestionFile(path, {u"たまにきず"}); });
        ::chmod(dir.dir().c_str(), 0755);

        ASSERT_EQ(outcome.problem, "");
        EXPECT_EQ(outcome.done, c.writes) << outcome.error;
        if (c.writes) {
            EXPECT_EQ(dir.read("mondai.txt"), c.exists ? old + kTamaniKizu + "\r\n" : "たまにきず\n");
        } else {
            EXPECT_NE(outcome.error.find("\"" + path + "\""), std::string::npos) << outcome.error;
            EXPECT_EQ(fs::exists(path), c.exists);
            if (c.exists) {
                EXPECT_EQ(dir.read("mondai.txt"), old);
            }
        }
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.dir()), fs::directory_iterator()), c.exists || c.writes ? 1 : 0);
    }
}

TEST(Practice, LeavesTheFileAloneWhenNothingIsAdded)
{
    TestDir dir;
    dir.write("mondai.txt", "たまにきず\n");
    const std::string path = dir.file("mondai.txt");
    ::chmod(path.c_str(), 0444);  // a write would fail (for root too, it would replace the mode)
    struct stat before {};
    ::stat(path.c_str(), &before);
    const PracticeLines result = AddToOwnQuestionFile(path, {u"たまにきず"});
    EXPECT_TRUE(result.added.empty());
    struct stat after {};
    ::stat(path.c_str(), &after);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(dir.read("mondai.txt"), "たまにきず\n");
}

}  // namespace
}  // namespace kotoba
