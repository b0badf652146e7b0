#include <gtest/gtest.h>

#include <filesystem>

#include "core/errors.h"
#include "core/saved_game.h"
#include "test_dir.h"

namespace kotoba {
namespace {

const SavedGameImage kExample{1234, 2500, 17, 1, -1};
const std::string kExampleBytes("\xD2\x04\x00\x00\xC4\x09\x00\x00\x11\x00\x00\x00\x01\x00\x00\x00\xFF\xFF\xFF\xFF", 20);

void ExpectImage(const SavedGameImage& image, const SavedGameImage& expected)
{
    EXPECT_EQ(image.Score, expected.Score);
    EXPECT_EQ(image.HighScore, expected.HighScore);
    EXPECT_EQ(image.Completed, expected.Completed);
    EXPECT_EQ(image.DisplayTime, expected.DisplayTime);
    EXPECT_EQ(image.Level, expected.Level);
}

TEST(SavedGameFile, WritesTheRecordAsTwentyLittleEndianBytes)
{
    TestDir dir;
    WriteSavedGameFile(dir.file("record.dat"), kExample);
    EXPECT_EQ(dir.read("record.dat"), kExampleBytes);

    SavedGameImage back;
    ReadSavedGameFile(dir.file("record.dat"), back);
    ExpectImage(back, kExample);
}

TEST(SavedGameFile, ShortAndLongFilesOverlayTheImage)
{
    struct Case {
        const char* what;
        std::string bytes;
        SavedGameImage expected;
    };
    const Case cases[] = {
        {"empty", "", {0, 0, 0, 0, 0}},
        {"score and high score", kExampleBytes.substr(0, 8), {1234, 2500, 0, 0, 0}},
        {"a field cut short keeps its low bytes", kExampleBytes.substr(0, 9), {1234, 2500, 0x11, 0, 0}},
        {"bytes after the twentieth", kExampleBytes + "\x05\x06\x07\x08", kExample},
    };
    for (const Case& c : cases) {
        TestDir dir;
        dir.write("record.dat", c.bytes);
        SavedGameImage image;
        ReadSavedGameFile(dir.file("record.dat"), image);
        SCOPED_TRACE(c.what);
        ExpectImage(image, c.expected);
    }
}

TEST(SavedGameFile, AShortFileKeepsTheRestOfAnEarlierImage)
{
    SavedGameImage image = kExample;
    OverlaySavedGame(image, std::string("\x00\x00\x00\x00", 4));
    ExpectImage(image, {0, 2500, 17, 1, -1});
}

TEST(SavedGameFile, AnUnreadableFileFailsAndLeavesTheImage)
{
    TestDir dir;
    std::filesystem::create_directories(dir.file("record.dat"));
    SavedGameImage image = kExample;
    EXPECT_THROW(ReadSavedGameFile(dir.file("record.dat"), image), GameError);
    ExpectImage(image, kExample);
}

TEST(SavedGameFile, AFailedWriteNamesTheFileAndKeepsTheOldOne)
{
    TestDir dir;
    try {
        WriteSavedGameFile(dir.file("missing-folder/record.dat"), kExample);
        ADD_FAILURE() << "the write did not fail";
    } catch (const GameError& error) {
        EXPECT_NE(std::string(error.what()).find(dir.file("missing-folder/record.dat")), std::string::npos)
            << error.what();
    }

    // A directory in the file's place cannot be replaced; nothing is lost.
    std::filesystem::create_directories(dir.file("record.dat/inner"));
    EXPECT_THROW(WriteSavedGameFile(dir.file("record.dat"), kExample), GameError);
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("record.dat/inner")));
}

TEST(SavedGameFile, ReplacingLeavesOnlyTheNewRecord)
{
    TestDir dir;
    dir.write("record.dat", std::string(40, 'x'));
    WriteSavedGameFile(dir.file("record.dat"), kExample);
    EXPECT_EQ(dir.read("record.dat"), kExampleBytes);
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.dir()))
        ++files;
    EXPECT_EQ(files, 1) << "a temporary file was left behind";
}

TEST(SaveGame, CountsOnlyFinishedQuestions)
{
    EXPECT_EQ(CompletedQuestions(23, true), 22);
    EXPECT_EQ(CompletedQuestions(20, false), 20);
    EXPECT_EQ(CompletedQuestions(1, true), 0);

    GameState state;
    state.Score = 1900;
    state.HighScore = 3100;
    state.Level = 1;
    state.QuestionNo = 23;
    ExpectImage(SavedGameFromLiveGame(state, 0, true), {1900, 3100, 22, 0, 1});
}

}  // namespace
}  // namespace kotoba

namespace kotoba {
namespace {

TEST(SavedGame, IsOfferedOnlyWithAQuestionLeftAndAKnownLevel)
{
    struct Case {
        int completed;
        int level;
        bool offered;
    };
    const Case cases[] = {
        {0, 0, false}, {-3, 0, false}, {1, 0, true},  {23, 1, true},   {49, -1, true},
        {50, 0, false}, {51, 0, false}, {10, 2, false}, {10, -2, false},
    };
    for (const Case& c : cases) {
        SavedGameImage image;
        image.Completed = c.completed;
        image.Level = c.level;
        EXPECT_EQ(OffersResume(image), c.offered) << c.completed << " questions, level " << c.level;
    }
    const SavedGameImage scores[] = {{-1, 0, 10, 1, 0}, {1201, 0, 10, 1, 0}, {2147483647, 0, 49, 1, 0}};
    for (const SavedGameImage& image : scores)
        EXPECT_FALSE(OffersResume(image)) << image.Score << " after " << image.Completed;
    EXPECT_TRUE(OffersResume({1200, 0, 10, 1, 0}));
}

}  // namespace
}  // namespace kotoba
