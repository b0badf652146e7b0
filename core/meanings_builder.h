#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "core/edict_entries.h"

// Makes the text of data/meanings.txt from the EDICT dictionary and the
// game's own small files; run by a tool at build time.
namespace kotoba {

struct MeaningsBuild {
    std::string text;                   // the whole file, with its header
    std::vector<std::string> missing;   // readings found nowhere: the build must not go on
    std::size_t undecodableLines = 0;   // dictionary lines that are not EUC-JP, passed over
    // Readings whose preferred form the dictionary no longer has (or has
    // only as a form that does not agree with the reading): the dictionary's
    // own choice stands, and the list wants mending.
    std::vector<std::string> preferredNotFound;
    // Readings whose written form, the dictionary's best or our own, does not
    // agree with them (FormAgreesWithReading): the build must not go on; the
    // own meanings want a form that agrees.
    std::vector<std::string> disagreeing;
};

// The dictionary's lines in UTF-8; lines that are not EUC-JP are passed over
// and counted.
struct DecodedDictionary {
    std::vector<std::string> lines;
    std::size_t undecodableLines = 0;
};
DecodedDictionary DecodeEdictLines(std::string_view eucJpDictionary);

// What the dictionary's `lines` read the kanji `runs` as (KanjiRunReadings).
KanjiRunReadings LearnRunReadings(const std::vector<std::string>& lines, const std::unordered_set<std::string>& runs);

// The lines after a file's first that give its layout and credit the
// dictionary under its licence; `adaptedEntries` names what the file took
// from it ("the entries for these readings").
std::string DictionaryCredit(std::string_view adaptedEntries);

// `readings`: the built-in proverbs, in UTF-8, in the order of the file.
// `eucJpDictionary`: the dictionary's bytes. `ownMeanings`: "reading TAB form
// TAB meaning" lines for readings the dictionary lacks; they take the place
// of the dictionary for those readings; their forms are held to the
// readings as the dictionary's are. `preferredForms`: "reading TAB form"
// lines naming the usual written form where the dictionary lists several
// and its marks cannot tell them apart. Both ignore blank lines and '#' comments.
MeaningsBuild BuildMeanings(const std::vector<std::string>& readings, std::string_view eucJpDictionary,
                            std::string_view ownMeanings, std::string_view preferredForms);

}  // namespace kotoba
