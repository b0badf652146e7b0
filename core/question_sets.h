#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_text.h"
#include "core/proverb_meanings.h"

// The question sets a game can ask instead of the 150 built-in proverbs:
// proverbs and four-character idioms (四字熟語) of the EDICT dictionary,
// written into the game's data folder when the game is built. A set's file is
// UTF-8 and has the layout of data/meanings.txt, one question a line in the
// order the bank takes them:
//   reading TAB kanji form TAB meaning TAB source
// after a first line that gives the number of questions, so that the menu
// can name it without reading the whole file:
//   #questions=3065
// and comment lines starting with '#' (the credit and the licence). Every
// reading is hiragana alone, 3 to 20 of them, not all the same kana, and no
// reading comes twice.
namespace kotoba {

enum class QuestionSet { Standard, Proverbs, Idioms };

struct QuestionSetInfo {
    QuestionSet set;
    std::string_view key;       // its value in settei.txt
    const char* fileName;       // in the data folder; null for the built-in proverbs
};

inline constexpr std::array<QuestionSetInfo, 3> kQuestionSets = {{
    {QuestionSet::Standard, "standard", nullptr},
    {QuestionSet::Proverbs, "proverbs", "data/sets/proverbs.txt"},
    {QuestionSet::Idioms, "idioms", "data/sets/idioms.txt"},
}};

const QuestionSetInfo& InfoOf(QuestionSet set);
// Nothing for a key that names no set.
std::optional<QuestionSet> QuestionSetOfKey(std::string_view key);

inline constexpr std::string_view kQuestionCountLine = "#questions=";

// The first line of a set's file.
std::string QuestionCountLine(std::size_t count);

// Whether `reading` may be a question of a set: hiragana alone (ぁ to ゖ and
// ー), 3 to 20 of them, not all the same.
bool IsSetReading(std::u16string_view reading);

struct SetQuestion {
    std::u16string reading;
    ProverbMeaning meaning;
};

// What reading a set's file gave: its questions, or why there are none: the
// file is missing or unreadable (the system's words), or damaged (which line,
// or a count that does not match).
struct QuestionSetRead {
    std::vector<SetQuestion> questions;
    std::vector<Phrase> failure;  // empty when the file was read whole
    bool ok() const { return failure.empty(); }
};

// The number of questions the first line of a set's file gives (the file's
// first bytes are all that is read), or the failure that keeps the set from
// being chosen.
struct QuestionSetCount {
    std::size_t count = 0;
    std::vector<Phrase> failure;
    bool ok() const { return failure.empty(); }
};

QuestionSetRead ParseQuestionSet(std::string_view bytes);
QuestionSetRead ReadQuestionSetFile(const std::string& path);
QuestionSetCount ReadQuestionSetCount(const std::string& path);

}  // namespace kotoba
