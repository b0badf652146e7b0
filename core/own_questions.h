#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_state.h"

namespace kotoba {

inline constexpr const char* kOwnQuestionFileName = "mondai.txt";
inline constexpr std::size_t kShortestQuestion = 3;
inline constexpr std::size_t kLongestQuestion = 20;

// The lines of a text: CR LF, CR or LF end a line, the first zero byte ends
// the text, and a line end at the very end adds no empty line.
std::vector<std::string_view> SplitLines(std::string_view text);
void ForEachLine(std::string_view text, const std::function<void(std::string_view)>& line);

// 3 to 20 UTF-16 units, not all the same, and no character beyond the BMP
// (no surrogate). Nothing is trimmed.
bool IsAcceptableQuestion(std::u16string_view question);

// The acceptable questions of an own-question file, in file order. Each line
// is read as UTF-8 or as code page 932, in the one in which it is Japanese
// text; a line that is Japanese in neither, or whose bytes are valid Japanese
// in both, follows the encoding most of the file's other lines are in (the
// rules are beside the definition). A line that decodes in neither is skipped.
std::vector<std::u16string> OwnQuestionsFromFile(const std::string& bytes);

// Puts the own questions behind the built-in ones, when there is at least
// one; otherwise the bank keeps what it had.
void PutOwnQuestions(GameState& state, std::vector<std::u16string> questions);

// Reads the own-question file at `path` into the bank. A missing file changes
// nothing; so does one that cannot be read, which gets one line in `log`.
void LoadOwnQuestionFile(GameState& state, const std::string& path, std::ostream& log);

// LoadOwnQuestionFile for one game state, read at every new game: a file
// whose bytes are those already in the bank is not decoded again.
class OwnQuestionLoader {
public:
    void Load(GameState& state, const std::string& path, std::ostream& log);

private:
    bool remembered_ = false;
    std::size_t size_ = 0;
    std::size_t hash_ = 0;
};

}  // namespace kotoba
