#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/notebook_meanings.h"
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
    std::string weakTag;  // a 苦手 proverb (IsWeak)
    // Where the proverb comes from, by ProverbSource: 標準, ことわざ,
    // 四字熟語, 自作; a reading in two sets has both tags.
    std::array<std::string, kProverbSources.size()> sourceTags;
    // Before an English meaning where the game wrote no Japanese one.
    std::string englishMark;
    // A comment line after the headers (the dictionary's credit); none when
    // empty. Its line ends become spaces.
    std::string comment;
    // The meanings in Japanese where the game wrote them (ShownMeaning).
    bool japanese = false;
};

struct AnkiExport {
    std::string text;
    int notes = 0;
};

// Every proverb of the record from `only` (every source when nothing), in
// あいうえお order: its reading, its kanji form and meaning (empty when
// `meanings` has none), and its tags.
AnkiExport AnkiExportText(const ProverbNotebook& record, const NotebookMeanings& meanings, const AnkiWords& words,
                          std::optional<ProverbSource> only = std::nullopt);

}  // namespace kotoba
