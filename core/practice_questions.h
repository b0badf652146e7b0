#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Practice of the proverbs the player keeps missing: their readings become
// lines of the own-question file mondai.txt, which the next game can ask first.
namespace kotoba {

enum class OwnQuestionEncoding { Utf8, Cp932 };

// The encoding of an own-question file as the game reads it: code page 932
// when more of the questions the game takes from the file are the code page
// 932 reading of their line than the UTF-8 one. A file with no such line
// (none, or ASCII only) is UTF-8, unless it is not UTF-8 at all and more of
// its lines are code page 932.
OwnQuestionEncoding EncodingOfOwnQuestions(std::string_view bytes);

struct PracticeLines {
    std::string bytes;                       // the file with the new lines
    std::vector<std::u16string> added;       // in the order they were written
    std::vector<std::u16string> alreadyThere;  // questions the file already asks
    // Not written: no question the game would take, no place in the file's
    // encoding, or a line the game would read otherwise.
    std::vector<std::u16string> unwritable;
};

// The file `bytes` (nothing when there is no file) with a line for each
// reading it does not ask yet, in the file's own encoding and with its own
// line ends (CR LF in a new code page 932 file, LF in a new UTF-8 one). The
// lines go at the end of the text the game reads: before a zero byte, if
// there is one, since the game reads nothing after it.
PracticeLines AddPracticeLines(const std::optional<std::string>& bytes, const std::vector<std::u16string>& readings);

// AddPracticeLines on the file at `path`, written (or created) when a line was
// added. Throws GameError naming the file when it cannot be read or written;
// it is then left as it was.
PracticeLines AddToOwnQuestionFile(const std::string& path, const std::vector<std::u16string>& readings);

}  // namespace kotoba
