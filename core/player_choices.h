#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/kept_lines.h"
#include "core/question_sets.h"

// The player's choices kept from one run to the next, in settei.txt beside
// record.dat: UTF-8 text, one choice a line, written `key=value`. Spaces and
// tabs around the key and the value are allowed. A line the game does not
// know, or one whose value it cannot take, counts for nothing and is kept as
// it is, and so is a second line for a key already given: nothing the
// player wrote is lost. Lines keep their own line ends; a new line takes the
// file's first one (LF in a file that has none).
//
//   own_questions_first=yes   自作問題 > 優先的に使う (no: 優先的に使わない, the default)
//   due_first=yes             復習 > 期限の来たことわざを先に出す checked (no: unchecked, the default)
//   speech=yes                ヘルプ > 読み上げ checked (no: unchecked, the default)
//   question_set=idioms       問題集 > 四字熟語 (proverbs: ことわざ; standard: 標準, the default)
namespace kotoba {

inline constexpr const char* kChoicesFileName = "settei.txt";

class PlayerChoices {
public:
    // The defaults, which a missing file stands for.
    PlayerChoices() = default;
    // The choices as a file holds them.
    static PlayerChoices Parse(std::string_view bytes);
    // The file's bytes: those it was read from, with the chosen lines
    // rewritten and new ones at the end.
    std::string Serialize() const;

    bool OwnQuestionsFirst() const;
    void SetOwnQuestionsFirst(bool first);
    bool DueFirst() const;
    void SetDueFirst(bool first);
    bool Speech() const;
    void SetSpeech(bool speak);
    QuestionSet ChosenSet() const;
    void SetChosenSet(QuestionSet set);

private:
    using Line = KeptLine;
    // The first line that gives `key` one of `values`, or -1. The first of
    // `values` is the default.
    int LineOf(std::string_view key, const std::vector<std::string_view>& values) const;
    std::string_view ValueOf(std::string_view key, const std::vector<std::string_view>& values) const;
    void Put(std::string_view key, std::string_view value, const std::vector<std::string_view>& values);

    std::string byteOrderMark_;
    std::vector<Line> lines_;
    std::string newLineEnding_ = "\n";
};

// Reads the choices at `path`; a missing file gives the defaults. Throws
// GameError naming the file when it is there but cannot be read.
PlayerChoices ReadChoicesFile(const std::string& path);
// Replaces the file with `choices` as one step. Throws GameError naming the file.
void WriteChoicesFile(const std::string& path, const PlayerChoices& choices);

}  // namespace kotoba
