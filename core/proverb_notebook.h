#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The player's record of every proverb met, kept in kotowaza.txt beside
// record.dat: UTF-8, one line a proverb,
//   reading TAB right count TAB missed count TAB last day (YYYY-MM-DD)
// A line that does not read that way is kept as it is and written back
// unchanged, and so is a second line for a reading already listed: nothing
// the player had is lost. Lines keep their own line ends; a new line takes
// the file's first one (LF in a file that has none).
namespace kotoba {

inline constexpr const char* kNotebookFileName = "kotowaza.txt";
// Counts have at most nine digits; they stop growing there.
inline constexpr int kMostCounted = 999'999'999;

struct ProverbRecord {
    std::string reading;  // UTF-8
    int right = 0;
    int missed = 0;
    std::string lastDay;  // YYYY-MM-DD
};

// 苦手: missed at least once, and answered right no more often than missed.
bool IsWeak(const ProverbRecord& record);

// Whether a question can be kept in the record: a reading that holds no tab,
// line end or other control character (a question of the player's own may
// hold a tab).
bool CanBeRecorded(std::string_view reading);

// A real day of the calendar written YYYY-MM-DD.
bool IsRecordDay(std::string_view day);

class ProverbNotebook {
public:
    // The record as a file holds it.
    static ProverbNotebook Parse(std::string_view bytes);

    // The file's bytes: those it was read from, with the counted lines
    // rewritten and new ones at the end.
    std::string Serialize() const;

    // Adds one to the right or the missed count of `reading` and makes `day`
    // its last day; a reading met for the first time gets a new line. False
    // (and nothing changes) for a reading that cannot be recorded.
    bool Count(std::string_view reading, bool answeredRight, std::string_view day);

    // The proverbs, in the order of their lines; new ones at the end, so an
    // index stays with its proverb.
    const std::vector<ProverbRecord>& Records() const { return records_; }
    // Null for a proverb not met.
    const ProverbRecord* Find(std::string_view reading) const;
    // The index of the proverb in Records(), or -1.
    int IndexOf(std::string_view reading) const;

private:
    struct Line {
        std::string text;    // as read, until the game counts the proverb again
        std::string ending;  // "\n", "\r\n", or "" for a last line without one
        int record = -1;     // index into records_, or -1 for a line kept as it is
    };
    std::string LineText(const Line& line) const;

    std::string byteOrderMark_;
    std::vector<Line> lines_;
    std::vector<ProverbRecord> records_;
    std::vector<bool> rewritten_;  // by record: its line is written from the record
    std::unordered_map<std::string, int> index_;
    std::string newLineEnding_ = "\n";
};

}  // namespace kotoba
