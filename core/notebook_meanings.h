#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/proverb_meanings.h"
#include "core/question_sets.h"

// What the notebook knows of a proverb besides the player's counts: where it
// comes from (the built-in proverbs, a question set, or the player's own
// questions), its kanji form and English meaning, and the game's own plain
// Japanese meaning of a built-in proverb, from resources/meanings/ja-meanings.txt
// (data/ja-meanings.txt in the game's data folder): UTF-8, one proverb a line,
//   reading TAB meaning
// lines starting with '#' being comments.
namespace kotoba {

inline constexpr const char* kJapaneseMeaningsFileName = "data/ja-meanings.txt";

// Where a question comes from. The first three follow QuestionSet; Own is a
// question of none of them, which only the player's mondai.txt asks.
enum class ProverbSource { Standard, Proverbs, Idioms, Own };
inline constexpr std::array<ProverbSource, 4> kProverbSources = {ProverbSource::Standard, ProverbSource::Proverbs,
                                                                 ProverbSource::Idioms, ProverbSource::Own};
// One bit a source (1 << its value): a reading may be in two sets.
using SourceMask = unsigned;
constexpr SourceMask SourceBit(ProverbSource source)
{
    return 1u << static_cast<unsigned>(source);
}
constexpr ProverbSource SourceOf(QuestionSet set)
{
    return static_cast<ProverbSource>(set);
}

using JapaneseMeanings = std::unordered_map<std::string, std::string>;  // by reading, UTF-8

// The meanings of the file's text; lines that are not reading TAB meaning,
// or whose meaning is empty, are passed over.
JapaneseMeanings ParseJapaneseMeanings(std::string_view text);

class NotebookMeanings {
public:
    ProverbMeanings builtIn;  // data/meanings.txt
    JapaneseMeanings japanese;

    // A set read whole; a set never added (its file missing or damaged) is
    // not known, and its proverbs count as the player's own.
    void AddSet(QuestionSet set, const std::vector<SetQuestion>& questions);
    bool Knows(QuestionSet set) const;
    std::size_t SizeOf(QuestionSet set) const;

    // Every source the reading is in; the player's own when none.
    SourceMask SourcesOf(const std::string& reading) const;
    // The kanji form and English meaning: those of the built-in proverbs
    // first (the 150 keep theirs), then the first set's that has one. Null
    // when none has.
    const ProverbMeaning* Find(const std::string& reading) const;
    // Null when the game wrote none.
    const std::string* JapaneseOf(const std::string& reading) const;
    // The meaning a reader of `japanese` or English is shown: under Japanese
    // the game's Japanese meaning, or else the English one after
    // `englishMark`; under English the English one. Empty when there is none.
    std::string ShownMeaning(const std::string& reading, bool japanese, std::string_view englishMark) const;

private:
    std::array<std::optional<ProverbMeanings>, kQuestionSets.size()> sets_;
};

}  // namespace kotoba
