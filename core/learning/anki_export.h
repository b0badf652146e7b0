#pragma once

#include <string>

#include "core/proverb_meanings.h"
#include "core/proverb_notebook.h"

// The notebook as a text file for Anki's importer (File > Import): UTF-8,
// one note a proverb, fields separated by tabs, and header lines that answer
// every question the importer would otherwise ask of a text file:
//   #separator:tab
//   #html:false
//   #columns:reading TAB kanji form TAB meaning TAB tags
//   #tags column:4
// The importer reads the fields as CSV does: a field that holds a tab, a line
// end or a double quote, or that starts with #, is written between double
// quotes with each double quote doubled, so that it stays one field of one
// note (and a leading # never turns a note into a comment). Anki splits tags
// at spaces: a tag's spaces become underscores.
namespace kotoba {

// The words of the file that follow the game's language.
struct AnkiWords {
    std::string readingColumn;
    std::string kanjiColumn;
    std::string meaningColumn;
    std::string tagsColumn;
    std::string weakTag;     // a 苦手 proverb (IsWeak)
    std::string builtInTag;  // one of the game's own questions
    std::string ownTag;      // a question of the player's own
    // A comment line after the headers (the dictionary's credit); none when
    // empty. Its line ends become spaces.
    std::string comment;
};

// Every proverb of the record, in あいうえお order: its reading, its kanji
// form and meaning (empty when `meanings` has none), and its tags.
std::string AnkiExportText(const ProverbNotebook& record, const ProverbMeanings& meanings, const AnkiWords& words);

}  // namespace kotoba
