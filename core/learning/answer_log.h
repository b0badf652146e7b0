#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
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

// An answered question as the log keeps it: its reading by number, so that
// a long log holds each reading once.
struct LoggedAnswer {
    LocalTime time;
    int proverb = 0;  // index into AnswerLog::Readings()
    bool right = false;
    int pointsLeft = 0;
    int pointsAtStart = 0;
};

// The events of the log, in the order of its lines.
class AnswerLog {
public:
    // Adds an event after those already there, as its line is appended;
    // false (and nothing changes) for an event the log cannot hold.
    bool Add(const AnsweredQuestion& question);
    bool Add(const FinishedGame& game);

    // Every reading answered, once, in the order first met.
    const std::vector<std::string>& Readings() const { return readings_; }
    // The number of `reading` in Readings(), or -1.
    int IndexOf(std::string_view reading) const;
    const std::vector<LoggedAnswer>& Answers() const { return answers_; }
    // Answers()[i] with its reading.
    AnsweredQuestion Answer(std::size_t i) const;
    const std::vector<FinishedGame>& Games() const { return games_; }
    // Lines that were not events: torn, foreign or malformed.
    int SkippedLines() const { return skippedLines_; }

private:
    friend class AnswerLogParser;
    // Readings are looked up by view, without making a string.
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    // The number of `reading`, given a number if new; -1 for a reading a
    // line cannot hold.
    int Intern(std::string_view reading);

    std::vector<std::string> readings_;
    std::unordered_map<std::string, int, Hash, std::equal_to<>> index_;
    std::vector<LoggedAnswer> answers_;
    std::vector<FinishedGame> games_;
    int skippedLines_ = 0;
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
// The events of the log file at `path`, read a piece at a time; a log that
// is not there yet (or is no plain file) has none. Throws GameError naming
// the file when it cannot be read.
AnswerLog ReadAnswerLog(const std::string& path);

}  // namespace kotoba
