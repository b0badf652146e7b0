#pragma once

#include <string>
#include <string_view>

#include "core/proverb_meanings.h"
#include "core/question_sets.h"

// Makes the text of a question set's file (see core/question_sets.h) from the
// EDICT dictionary; run by a tool at build time.
namespace kotoba {

struct QuestionSetBuild {
    std::string text;                  // the whole file: count line, credit, questions
    std::size_t count = 0;             // none: the build must not go on
    std::size_t undecodableLines = 0;  // dictionary lines that are not EUC-JP, passed over
    // Questions none of whose entries has a written form that agrees with the
    // reading (FormAgreesWithReading): the dictionary's best form is kept.
    std::size_t disagreeing = 0;
};

// The dictionary's tag for the entries of `set`: "proverb" for the
// proverbs, "yoji" for the four-character idioms; empty for the built-in set.
std::string_view DictionaryTagOf(QuestionSet set);

// Every distinct reading of the entries tagged for `set` that may be a
// question (IsSetReading), in あいうえお order, each with the kanji form and
// meaning the notebook would choose among those entries (ChooseWriting). A
// reading of `builtIn`, the built-in proverbs as data/meanings.txt has them,
// keeps its form, meaning and source there, so that a proverb reads the same
// in every set.
QuestionSetBuild BuildQuestionSet(QuestionSet set, std::string_view eucJpDictionary, const ProverbMeanings& builtIn);

}  // namespace kotoba
