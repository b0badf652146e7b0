#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_text.h"

namespace kotoba {

// The 20-byte saved-game record, field for field as it lies in record.dat.
struct SavedGameImage {
    std::int32_t Score = 0;
    std::int32_t HighScore = 0;
    std::int32_t Completed = 0;  // finished questions; 0 means nothing to resume
    std::int32_t DisplayTime = 0;
    std::int32_t Level = 0;
};

// Everything one run of the game reads and writes. The main window owns the one
// instance. DisplayTime is not here: it is the track bar's position, read when
// needed. The ten letter pictures are the window's own.
struct GameState {
    std::string AppDir;   // the player's files: beside the program, or the player's own folder; with a trailing '/'
    std::string DataDir;  // the files the game only reads: music, cues, help; with a trailing '/'

    std::vector<std::u16string> Bank;  // index 0 unused; built-ins, then own questions
    int BuiltInCount = 0;
    int OwnCount = 0;
    int TotalCount = 0;
    std::vector<bool> UsedFlags;  // TotalCount + 1 entries
    int OwnUsedCount = 0;
    // The texts asked in this game: an own question may repeat a built-in
    // proverb or another line of mondai.txt, and is then not asked again.
    std::set<std::u16string> AskedTexts;

    std::u16string Answer;
    std::u16string Shuffled;

    int QuestionNo = 0;
    int Score = 0;
    int HighScore = 0;
    int Level = 0;  // -1 low, 0 middle, 1 high
    int BasePoints = 0;
    int Points = 0;

    bool TitleRunning = false;
    int TitleTicks = 0;
    bool WaitingForEnter = false;
    bool Celebrating = false;
    int BlinkIndex = 0;
    bool NewRecord = false;

    std::string MusicPath;
    bool MusicOpened = false;

    SavedGameImage SavedGame;
};

inline constexpr std::u16string_view kTitleText = u"コトバマゼッチャ";
inline constexpr int kBuiltInCount = 150;
inline constexpr int kDefaultHighScore = 2500;
inline constexpr int kQuestionsPerBlock = 10;
inline constexpr int kQuestionsPerGame = 50;

// What a right answer is worth: a shorter display time (0) earns more.
int PointsFor(int basePoints, int displayTime);

// The total the block of question `questionNo` must reach; question 0 counts
// as the first block.
int BlockTarget(int level, int questionNo);

// Screen texts of the score labels. The totals and points are numbers alone
// in every language; the question number and the level are words.
std::u16string TotalScoreText(int score, int level, int questionNo);
std::u16string ScoreText(int points);
std::u16string HighScoreText(int highScore);
// The question number, filled with the number.
inline constexpr GameText kQuestionNoText = KOTOBA_TEXT("GameTexts", "第%1問");
// The level's name; none for a level outside -1..1.
std::optional<GameText> LevelName(int level);

std::u16string DecimalText(int value);

}  // namespace kotoba
