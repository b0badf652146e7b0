#include "core/edict_entries.h"

#include <algorithm>
#include <tuple>

#include "core/text_decoding.h"

namespace kotoba {
namespace {

std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

std::string_view TrimSpaces(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

bool IsIrregularMark(std::string_view mark)
{
    return mark == "iK" || mark == "ik" || mark == "oK" || mark == "ok" || mark == "io";
}

// The marks a form or reading may carry in parentheses behind it.
bool IsWritingMark(std::string_view mark)
{
    return mark == "P" || IsIrregularMark(mark) || mark == "ateji" || mark == "gikun" || mark == "uK" ||
           mark == "rK" || mark == "sK" || mark == "rk" || mark == "sk";
}

// "漢字(P)(iK)" or "かな(漢字;漢字2)": the text and its marks.
EdictWriting ParseWriting(std::string_view text)
{
    EdictWriting writing;
    while (text.size() > 2 && text.back() == ')') {
        const std::size_t open = text.rfind('(');
        if (open == std::string_view::npos || open == 0)
            break;
        const std::string_view inside = text.substr(open + 1, text.size() - open - 2);
        if (inside == "P")
            writing.common = true;
        else if (IsIrregularMark(inside))
            writing.irregular = true;
        else if (!IsWritingMark(inside))
            for (std::string_view form : Split(inside, ';'))
                writing.onlyFor.emplace_back(form);
        text = text.substr(0, open);
    }
    writing.text = std::string(text);
    return writing;
}

std::vector<EdictWriting> ParseWritings(std::string_view list)
{
    std::vector<EdictWriting> writings;
    for (std::string_view part : Split(list, ';'))
        if (!part.empty())
            writings.push_back(ParseWriting(part));
    return writings;
}

bool IsOneOf(std::string_view word, std::initializer_list<std::string_view> words)
{
    return std::find(words.begin(), words.end(), word) != words.end();
}

bool IsLowerTagWord(std::string_view word)
{
    return std::all_of(word.begin(), word.end(),
                       [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'; });
}

// One word of a tag: a sense number, a part of speech, a usage or a field.
bool IsTagWord(std::string_view word)
{
    if (word.empty())
        return false;
    if (std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return true;
    // Verbs come in families: v1, v5r, v5k-s, vs-i, vz...
    if (IsLowerTagWord(word) && word.size() >= 2 && word.size() <= 8 && word[0] == 'v' &&
        ((word[1] >= '0' && word[1] <= '9') ||
         (IsOneOf(word.substr(0, 2), {"vi", "vt", "vk", "vn", "vr", "vs", "vz"}) && (word.size() == 2 || word[2] == '-'))))
        return true;
    if (IsLowerTagWord(word) && word.starts_with("adj-"))
        return true;
    if (IsWritingMark(word))
        return true;
    return IsOneOf(word, {
        // parts of speech
        "n", "n-adv", "n-pr", "n-pref", "n-suf", "n-t", "adv", "adv-to", "aux", "aux-v", "aux-adj", "v-unspec",
        "exp", "int", "conj", "cop", "ctr", "num", "pn", "pref", "prt", "suf", "unc",
        // usage
        "abbr", "arch", "char", "chn", "col", "company", "creat", "dated", "derog", "doc", "ev", "fam", "fem",
        "fict", "form", "given", "group", "hist", "hon", "hum", "id", "joc", "leg", "m-sl", "male", "myth",
        "net-sl", "obj", "obs", "obsc", "on-mim", "organization", "oth", "person", "place", "poet", "pol",
        "product", "proverb", "quote", "rare", "relig", "sens", "serv", "ship", "sl", "station", "surname", "uk",
        "unclass", "vulg", "work", "X", "yoji",
        // fields
        "agric", "anat", "archeol", "archit", "art", "astron", "audvid", "aviat", "baseb", "biochem", "biol",
        "bot", "Buddh", "bus", "cards", "chem", "Christn", "cloth", "comp", "cryst", "dent", "ecol", "econ",
        "elec", "electr", "embryo", "engr", "ent", "finc", "fish", "food", "gardn", "genet", "geogr", "geol",
        "geom", "go", "golf", "gramm", "grmyth", "hanaf", "horse", "kabuki", "law", "ling", "logic", "MA",
        "mahj", "manga", "math", "mech", "med", "met", "mil", "mining", "music", "noh", "ornith", "paleo",
        "pathol", "pharm", "phil", "photo", "physics", "physiol", "politics", "print", "psy", "psyanal", "psych",
        "rail", "rommyth", "Shinto", "shogi", "ski", "sports", "stat", "stockm", "sumo", "telec", "tradem", "tv",
        "vidg", "zool",
        // dialects
        "hob", "ksb", "ktb", "kyb", "kyu", "nab", "osb", "rkb", "thb", "tsb", "tsug"});
}

// A gloss without the tags in front of it; the tags go to `tags`.
std::string_view StripTags(std::string_view gloss, std::set<std::string>& tags)
{
    for (;;) {
        gloss = TrimSpaces(gloss);
        if (gloss.empty() || (gloss.front() != '(' && gloss.front() != '{'))
            return gloss;
        const char close = gloss.front() == '(' ? ')' : '}';
        const std::size_t end = gloss.find(close);
        if (end == std::string_view::npos)
            return gloss;
        const std::string_view inside = gloss.substr(1, end - 1);
        if (!IsEdictTag(inside))
            return gloss;
        for (std::string_view word : Split(inside, ','))
            tags.emplace(word);
        gloss.remove_prefix(end + 1);
    }
}

std::size_t KanjiCount(std::string_view utf8)
{
    const std::optional<std::u16string> text = DecodeUtf8(utf8);
    if (!text)
        return 0;
    return static_cast<std::size_t>(std::count_if(text->begin(), text->end(), [](char16_t c) {
        return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0xF900 && c <= 0xFAFF) ||
               (c >= 0xD800 && c <= 0xDBFF) || c == u'々';
    }));
}

bool IsProverbLike(const EdictEntry& entry)
{
    for (const char* tag : {"proverb", "id", "yoji", "exp"})
        if (entry.tags.count(tag))
            return true;
    return false;
}

bool MarkedIrregular(const EdictEntry& entry)
{
    for (const char* tag : {"iK", "ik", "oK", "ok", "io"})
        if (entry.tags.count(tag))
            return true;
    return false;
}

}  // namespace

bool IsEdictTag(std::string_view text)
{
    if (text.empty())
        return false;
    const std::vector<std::string_view> words = Split(text, ',');
    return std::all_of(words.begin(), words.end(), IsTagWord);
}

std::optional<EdictEntry> ParseEdictLine(std::string_view line)
{
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    const std::size_t glossStart = line.find(" /");
    if (glossStart == std::string_view::npos || glossStart == 0 || line.back() != '/')
        return std::nullopt;
    const std::string_view head = line.substr(0, glossStart);
    const std::string_view glossText = line.substr(glossStart + 2, line.size() - glossStart - 3);

    EdictEntry entry;
    const std::size_t bracket = head.find(" [");
    if (bracket != std::string_view::npos && head.back() == ']') {
        entry.kanjiForms = ParseWritings(head.substr(0, bracket));
        entry.readings = ParseWritings(head.substr(bracket + 2, head.size() - bracket - 3));
    } else {
        entry.readings = ParseWritings(head);
    }
    if (entry.readings.empty())
        return std::nullopt;

    for (std::string_view piece : Split(glossText, '/')) {
        if (piece == "(P)") {
            entry.common = true;
            continue;
        }
        if (piece.starts_with("EntL"))
            continue;
        const std::string_view gloss = StripTags(piece, entry.tags);
        if (!gloss.empty())
            entry.glosses.emplace_back(gloss);
    }
    if (entry.glosses.empty())
        return std::nullopt;
    return entry;
}

std::string ReadableMeaning(const EdictEntry& entry)
{
    std::string meaning;
    for (std::size_t i = 0; i < entry.glosses.size() && i < kGlossesInMeaning; ++i) {
        if (i > 0)
            meaning += "; ";
        meaning += entry.glosses[i];
    }
    return meaning;
}

std::optional<ChosenWriting> ChooseWriting(const std::vector<EdictEntry>& entries, std::string_view reading,
                                           std::string_view preferredForm)
{
    struct Candidate {
        const EdictEntry* entry;
        const std::string* form;
        // Smaller is chosen first.
        std::tuple<bool, bool, bool, bool, long, std::size_t, std::size_t> rank;
    };
    std::vector<Candidate> candidates;
    for (std::size_t e = 0; e < entries.size(); ++e) {
        const EdictEntry& entry = entries[e];
        const auto found = std::find_if(entry.readings.begin(), entry.readings.end(),
                                        [&](const EdictWriting& r) { return r.text == reading; });
        if (found == entry.readings.end())
            continue;
        const bool proverbLike = IsProverbLike(entry);
        if (entry.kanjiForms.empty()) {
            candidates.push_back({&entry, &found->text,
                                  {!proverbLike, !(found->common || entry.common),
                                   found->irregular || MarkedIrregular(entry), true, 0, e, 0}});
            continue;
        }
        for (std::size_t f = 0; f < entry.kanjiForms.size(); ++f) {
            const EdictWriting& form = entry.kanjiForms[f];
            if (!found->onlyFor.empty() &&
                std::find(found->onlyFor.begin(), found->onlyFor.end(), form.text) == found->onlyFor.end())
                continue;
            const long kanji = static_cast<long>(KanjiCount(form.text));
            candidates.push_back({&entry, &form.text,
                                  {!proverbLike, !(form.common || entry.common),
                                   form.irregular || MarkedIrregular(entry), kanji == 0, -kanji, e, f}});
        }
    }
    if (candidates.empty())
        return std::nullopt;
    auto chosen = std::find_if(candidates.begin(), candidates.end(),
                               [&](const Candidate& c) { return !preferredForm.empty() && *c.form == preferredForm; });
    if (chosen == candidates.end())
        chosen = std::min_element(candidates.begin(), candidates.end(),
                                  [](const Candidate& a, const Candidate& b) { return a.rank < b.rank; });
    return ChosenWriting{*chosen->form, ReadableMeaning(*chosen->entry)};
}

}  // namespace kotoba
