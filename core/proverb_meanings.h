#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The kanji form and English meaning of each built-in proverb, as the game
// ships them in data/meanings.txt: UTF-8, one proverb a line,
//   reading TAB kanji form TAB meaning TAB source
// where the source is "EDICT" (the dictionary) or "own" (written for the
// game); lines starting with '#' are comments (the credit and the licence).
namespace kotoba {

inline constexpr const char* kMeaningsFileName = "data/meanings.txt";
inline constexpr std::string_view kDictionarySource = "EDICT";
inline constexpr std::string_view kOwnSource = "own";

struct ProverbMeaning {
    std::string form;
    std::string meaning;
    bool ours = false;  // written for the game, not taken from the dictionary
};

using ProverbMeanings = std::unordered_map<std::string, ProverbMeaning>;  // by reading, UTF-8

// The fields of each line of a text of tab-separated lines (LF or CR LF line
// ends), blank lines and comments starting with '#' left out.
std::vector<std::vector<std::string_view>> TabSeparatedLines(std::string_view text);

// One line's fields (reading, form, meaning, source) as a meaning; nothing
// when they do not read as one.
std::optional<ProverbMeaning> ParseProverbMeaningFields(const std::vector<std::string_view>& fields);

// The meanings of a file's text; lines that do not read that way are passed over.
ProverbMeanings ParseProverbMeanings(std::string_view text);

// One line of the file, with its line end.
std::string ProverbMeaningLine(std::string_view reading, const ProverbMeaning& meaning);

}  // namespace kotoba
