#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/learning/local_time.h"

// The answer log, kaitou.txt beside kotowaza.txt: every question that ended
// and every game that ended, one event a line, appended and never rewritten.
// UTF-8, fields separated by tabs, a line ending in LF (CRLF is read too):
//   date-time TAB "question" TAB reading TAB "right"|"missed" TAB points left TAB points at start
//   date-time TAB "game" TAB "low"|"middle"|"high" TAB score TAB block reached TAB
//       "over"|"clear"|"new-game"|"closed"
// The date-time is the player's local time, "YYYY-MM-DD HH:MM:SS". Lines that
// start with '#' are comments; the file starts with one naming the fields.
// A line that does not read that way (cut short by a crash, written by
// something else, or changed by hand) is skipped and stays in the file.
namespace kotoba {

inline constexpr const char* kAnswerLogFileName = "kaitou.txt";

struct AnsweredQuestion {
    LocalTime time;        // when the question ended
    std::string reading;   // UTF-8, as the notebook records it
    bool right = false;    // answered right, or the time ran out
    int pointsLeft = 0;    // what a right answer earned; 0 for a timeout
    int pointsAtStart = 0; // what the question was worth when it started
};

// How a game ended.
enum class GameEnd {
    Over,     // the block's pass mark was missed
    Clear,    // the fifth block was cleared
    NewGame,  // abandoned for a new game
    Closed,   // abandoned by closing the game
};

struct FinishedGame {
    LocalTime time;  // when it ended
    int level = 0;   // -1 low (低), 0 middle (中), 1 high (高)
    int score = 0;
    int block = 1;   // the block reached, 1 to 5
    GameEnd end = GameEnd::Over;
};

struct AnswerLog {
    std::vector<AnsweredQuestion> questions;  // in the file's order
    std::vector<FinishedGame> games;          // in the file's order
    int skippedLines = 0;                     // torn, foreign or malformed
};

// The comment a new log starts with, naming the fields.
std::string_view AnswerLogHeader();
// What closes a last line that a crash cut short before the next line is
// appended: a field no event line can end with, so that the torn line is
// never taken for a shorter event.
std::string_view AnswerLogTornLineEnd();

// Whether the log can hold the event: not for a reading a line cannot hold
// (see CanBeRecorded), points outside 0..points at start (which must be
// positive), a right answer with no points left or a timeout with some, a
// level, block or score out of range, or a time that is no time of day.
bool CanBeLogged(const AnsweredQuestion& question);
bool CanBeLogged(const FinishedGame& game);

// The bytes of one event's line, line end included; nullopt for an event
// the log cannot hold.
std::optional<std::string> AnswerLogLine(const AnsweredQuestion& question);
std::optional<std::string> AnswerLogLine(const FinishedGame& game);

// The events of a log file's bytes. A last line without its line end is
// taken as cut short and skipped.
AnswerLog ParseAnswerLog(std::string_view bytes);

}  // namespace kotoba
