#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// Entries of the EDICT Japanese-English dictionary (Debian's package edict),
// read by the tool that writes the notebook's meanings at build time. Lines
// are taken in UTF-8, in either layout the dictionary has been shipped in:
//   KANJI [KANA] /(exp) (proverb) gloss/gloss/(P)/          one form a line
//   KANJI;KANJI2(P) [KANA;KANA2(KANJI2)] /(exp) gloss/EntL1234X/
// and a word written in kana alone has no [...] part.
namespace kotoba {

struct EdictWriting {
    std::string text;
    bool common = false;     // marked (P)
    bool irregular = false;  // marked irregular or outdated: (iK), (ik), (oK), (ok), (io)
    // A reading that belongs to some of the kanji forms only: KANA(KANJI2).
    std::vector<std::string> onlyFor;
};

struct EdictEntry {
    std::vector<EdictWriting> kanjiForms;  // empty for a word written in kana alone
    std::vector<EdictWriting> readings;
    std::vector<std::string> glosses;      // in order, without their tags
    std::set<std::string> tags;            // every tag in front of a gloss: exp, proverb, 1, uk, iK...
    bool common = false;                   // the whole entry marked (P), as a gloss of its own
};

// One line of the dictionary; nothing for a line that is no entry.
std::optional<EdictEntry> ParseEdictLine(std::string_view line);

// Whether the text in parentheses in front of a gloss is the dictionary's tag
// (a part of speech, a field, a sense number...) rather than words of the
// gloss, such as "(giving)" in "(giving) a metal rod to an ogre".
bool IsEdictTag(std::string_view text);

// The meaning as a player reads it: the first few glosses joined by "; ".
inline constexpr std::size_t kGlossesInMeaning = 3;
std::string ReadableMeaning(const EdictEntry& entry);

struct ChosenWriting {
    std::string form;     // the kanji form, or the kana of a word without one
    std::string meaning;  // ReadableMeaning of its entry
};

// The entry and form a person would choose for `reading` among `entries`
// (those that do not have the reading are passed over): an entry tagged as a
// proverb, idiom, four-character compound or expression before others; then
// a form marked common (P); then a form not marked irregular; then a form with
// kanji before the bare kana, the one with more kanji first; then the
// dictionary's order. `preferredForm`, when one of the forms, is chosen over
// that order. Nothing when no entry has the reading.
std::optional<ChosenWriting> ChooseWriting(const std::vector<EdictEntry>& entries, std::string_view reading,
                                           std::string_view preferredForm = {});

}  // namespace kotoba
