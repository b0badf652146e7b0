#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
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
    // The glosses of each sense, in order, without their tags: one sense
    // unless the dictionary numbers them (1), (2)...
    std::vector<std::vector<std::string>> senses;
    std::set<std::string> tags;            // every tag in front of a gloss: exp, proverb, 1, uk, iK...
    bool common = false;                   // the whole entry marked (P), as a gloss of its own
};

// One line of the dictionary; nothing for a line that is no entry.
std::optional<EdictEntry> ParseEdictLine(std::string_view line);

// Whether the text in parentheses in front of a gloss is the dictionary's tag
// (a part of speech, a field, a sense number...) rather than words of the
// gloss, such as "(on foot)" in "(on foot) to the station".
bool IsEdictTag(std::string_view text);

// The meaning as a player reads it, in one style for every proverb: the first
// few glosses joined by "; "; where the dictionary numbers its senses, each
// sense numbered with its first glosses, "(1) a; b; (2) c", so that opposite
// senses are never read as one. Glosses the dictionary wrote as capitalised
// sentences begin in lower case as all others do.
inline constexpr std::size_t kGlossesInMeaning = 3;
inline constexpr std::size_t kGlossesInSense = 2;  // where there are several senses
std::string ReadableMeaning(const EdictEntry& entry);

// The runs of kanji (anything but kana) in a written form: 瓜, 蔓 and 茄子 in
// 瓜の蔓には茄子はならぬ.
std::vector<std::string> KanjiRuns(std::string_view form);

// What the dictionary reads runs of kanji as, learnt from its forms that are
// one run followed by kana alone: 茄子 [なす;なすび] reads 茄子 as なす or なすび,
// 積もる [つもる] reads 積 as つ.
class KanjiRunReadings {
public:
    // Learns from `entry` the readings of the runs among `wanted`.
    void Learn(const EdictEntry& entry, const std::unordered_set<std::string>& wanted);
    // Nothing for a run the dictionary does not have as a word.
    const std::set<std::u16string>* Find(std::u16string_view run) const;

private:
    std::unordered_map<std::u16string, std::set<std::u16string>> readings_;
};

// Whether the written `form` can be read as `reading`: its kana (katakana as
// hiragana), in order, are found in the reading, with each run of kanji
// standing for at least one kana between them; a run the dictionary has as a
// word stands for its reading there, allowing for the sound changes where
// words join (a kana voiced or not, a last ち, つ, く or き said as っ).
// 瓜の蔓に茄子はならぬ does not agree with うりのつるにはなすびはならぬ: 茄子 would
// stand for はなすび.
bool FormAgreesWithReading(std::string_view form, std::string_view reading, const KanjiRunReadings& runs);

struct ChosenWriting {
    std::string form;     // the kanji form, or the kana of a word without one
    std::string meaning;  // ReadableMeaning of its entry
    bool agrees = true;   // FormAgreesWithReading
};

// The entry and form a person would choose for `reading` among `entries`
// (those that do not have the reading are passed over): a form that agrees
// with the reading (FormAgreesWithReading) before one that does not; then an
// entry tagged as a proverb, idiom, four-character compound or expression
// before others; then a form marked common (P); then a form not marked
// irregular; then a form with kanji before the bare kana, the one with more
// kanji first; then the dictionary's order. `preferredForm`, when one of the
// forms and agreeing as well as the best, is chosen over that order. Nothing
// when no entry has the reading.
std::optional<ChosenWriting> ChooseWriting(const std::vector<EdictEntry>& entries, std::string_view reading,
                                           const KanjiRunReadings& runs, std::string_view preferredForm = {});

}  // namespace kotoba
