#include "core/edict_entries.h"

#include <algorithm>
#include <functional>
#include <tuple>

#include "core/text_decoding.h"
#include "core/text_encoding.h"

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

// A gloss without the tags in front of it; the tags go to `tags`, and
// `numbered` tells whether a sense number was among them.
std::string_view StripTags(std::string_view gloss, std::set<std::string>& tags, bool& numbered)
{
    numbered = false;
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
        for (std::string_view word : Split(inside, ',')) {
            tags.emplace(word);
            numbered = numbered || std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
        }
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
        bool numbered = false;
        const std::string_view gloss = StripTags(piece, entry.tags, numbered);
        if (gloss.empty())
            continue;
        if (entry.senses.empty() || (numbered && !entry.senses.back().empty()))
            entry.senses.emplace_back();
        entry.senses.back().emplace_back(gloss);
    }
    if (entry.senses.empty())
        return std::nullopt;
    return entry;
}

namespace {

bool BeginsWithCapital(std::string_view gloss)
{
    return gloss.size() >= 2 && gloss[0] >= 'A' && gloss[0] <= 'Z' && !(gloss[1] >= 'A' && gloss[1] <= 'Z');
}

// "I", "I'm", "I'd"...: a capital wherever it stands.
bool BeginsWithI(std::string_view gloss)
{
    return gloss.size() >= 2 && gloss[0] == 'I' && (gloss[1] == ' ' || gloss[1] == '\'');
}

std::string Restyled(std::string_view gloss, bool fromSentences)
{
    std::string text(gloss);
    if (fromSentences && BeginsWithCapital(text) && !BeginsWithI(text))
        text[0] = static_cast<char>(text[0] - 'A' + 'a');
    return text;
}

}  // namespace

std::string ReadableMeaning(const EdictEntry& entry)
{
    // Most entries are written as phrases in lower case; one whose every
    // gloss begins with a capital was written as sentences. A single
    // capitalised gloss may begin with a name.
    std::size_t glosses = 0;
    bool allCapitalised = true;
    for (const auto& sense : entry.senses)
        for (const std::string& gloss : sense) {
            ++glosses;
            allCapitalised = allCapitalised && BeginsWithCapital(gloss);
        }
    const bool fromSentences = allCapitalised && glosses >= 2;

    const bool numbered = entry.senses.size() > 1;
    const std::size_t perSense = numbered ? kGlossesInSense : kGlossesInMeaning;
    std::string meaning;
    for (std::size_t s = 0; s < entry.senses.size(); ++s) {
        const auto& sense = entry.senses[s];
        for (std::size_t i = 0; i < sense.size() && i < perSense; ++i) {
            if (!meaning.empty())
                meaning += "; ";
            if (numbered && i == 0)
                meaning += "(" + std::to_string(s + 1) + ") ";
            meaning += Restyled(sense[i], fromSentences);
        }
    }
    return meaning;
}

namespace {

bool IsKana(char16_t c)
{
    return (c >= u'ぁ' && c <= u'ゖ') || (c >= u'ァ' && c <= u'ヺ') || c == u'ー';
}

// Punctuation a written form may have that the reading does not.
bool IsUnread(char16_t c)
{
    return c == u'、' || c == u'。' || c == u'・' || c == u'　' || c == u' ';
}

char16_t Hiragana(char16_t c)
{
    return c >= u'ァ' && c <= u'ヶ' ? static_cast<char16_t>(c - (u'ァ' - u'ぁ')) : c;
}

std::u16string Hiragana(std::u16string_view text)
{
    std::u16string hiragana(text);
    for (char16_t& c : hiragana)
        c = Hiragana(c);
    return hiragana;
}

// A kana without its voicing marks, a small one as its full size.
char16_t PlainSound(char16_t c)
{
    static constexpr std::u16string_view kMarked = u"がぎぐげござじずぜぞだぢづでどばびぶべぼぱぴぷぺぽゔぁぃぅぇぉゃゅょゎっ";
    static constexpr std::u16string_view kPlain = u"かきくけこさしすせそたちつてとはひふへほはひふへほうあいうえおやゆよわつ";
    const std::size_t at = kMarked.find(c);
    return at == std::u16string_view::npos ? c : kPlain[at];
}

// Whether `said` can be the dictionary's reading `word` where it joins other words.
bool SoundsAs(std::u16string_view word, std::u16string_view said)
{
    if (word.size() != said.size())
        return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (PlainSound(word[i]) == PlainSound(said[i]))
            continue;
        if (i + 1 == word.size() && said[i] == u'っ' && std::u16string_view(u"ちつくき").find(word[i]) != std::u16string_view::npos)
            continue;
        return false;
    }
    return true;
}

struct FormPart {
    bool kana;
    std::u16string text;  // kana as hiragana
};

std::vector<FormPart> FormParts(std::u16string_view form)
{
    std::vector<FormPart> parts;
    for (char16_t c : form) {
        if (IsUnread(c))
            continue;
        const bool kana = IsKana(c);
        if (parts.empty() || parts.back().kana != kana)
            parts.push_back({kana, {}});
        parts.back().text += kana ? Hiragana(c) : c;
    }
    return parts;
}

}  // namespace

std::vector<std::string> KanjiRuns(std::string_view form)
{
    std::vector<std::string> runs;
    for (const FormPart& part : FormParts(DecodeUtf8(form).value_or(std::u16string())))
        if (!part.kana)
            runs.push_back(EncodeUtf8(part.text));
    return runs;
}

void KanjiRunReadings::Learn(const EdictEntry& entry, const std::unordered_set<std::string>& wanted)
{
    for (const EdictWriting& form : entry.kanjiForms) {
        const std::vector<FormPart> parts = FormParts(DecodeUtf8(form.text).value_or(std::u16string()));
        if (parts.empty() || parts.size() > 2 || parts[0].kana || !wanted.count(EncodeUtf8(parts[0].text)))
            continue;
        const std::u16string okurigana = parts.size() == 2 ? parts[1].text : std::u16string();
        for (const EdictWriting& reading : entry.readings) {
            if (!reading.onlyFor.empty() &&
                std::find(reading.onlyFor.begin(), reading.onlyFor.end(), form.text) == reading.onlyFor.end())
                continue;
            const std::u16string kana = Hiragana(DecodeUtf8(reading.text).value_or(std::u16string()));
            if (kana.size() > okurigana.size() && kana.ends_with(okurigana))
                readings_[parts[0].text].insert(kana.substr(0, kana.size() - okurigana.size()));
        }
    }
}

const std::set<std::u16string>* KanjiRunReadings::Find(std::u16string_view run) const
{
    const auto found = readings_.find(std::u16string(run));
    return found == readings_.end() ? nullptr : &found->second;
}

bool FormAgreesWithReading(std::string_view form, std::string_view reading, const KanjiRunReadings& runs)
{
    const std::vector<FormPart> parts = FormParts(DecodeUtf8(form).value_or(std::u16string()));
    const std::u16string said = Hiragana(DecodeUtf8(reading).value_or(std::u16string()));
    if (parts.empty() || said.empty())
        return false;
    // Whether parts from `part` on read as the reading from `at` on; each
    // pair is tried once, so that runs of unknown kanji cost no more than
    // the square of the reading's length.
    std::vector<signed char> known((parts.size() + 1) * (said.size() + 1), -1);
    std::function<bool(std::size_t, std::size_t)> readsFrom = [&](std::size_t part, std::size_t at) -> bool {
        if (part == parts.size())
            return at == said.size();
        signed char& answer = known[part * (said.size() + 1) + at];
        if (answer >= 0)
            return answer;
        const std::u16string_view rest = std::u16string_view(said).substr(at);
        const FormPart& here = parts[part];
        bool reads = false;
        if (here.kana) {
            reads = rest.starts_with(here.text) && readsFrom(part + 1, at + here.text.size());
        } else if (const std::set<std::u16string>* words = runs.Find(here.text)) {
            for (const std::u16string& word : *words)
                if (!reads && SoundsAs(word, rest.substr(0, word.size())))
                    reads = readsFrom(part + 1, at + word.size());
        } else {
            for (std::size_t length = 1; !reads && length <= rest.size(); ++length)
                reads = readsFrom(part + 1, at + length);
        }
        answer = reads;
        return reads;
    };
    return readsFrom(0, 0);
}

std::optional<ChosenWriting> ChooseWriting(const std::vector<EdictEntry>& entries, std::string_view reading,
                                           const KanjiRunReadings& runs, std::string_view preferredForm)
{
    struct Candidate {
        const EdictEntry* entry;
        const std::string* form;
        // Smaller is chosen first.
        std::tuple<bool, bool, bool, bool, bool, long, std::size_t, std::size_t> rank;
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
                                  {false, !proverbLike, !(found->common || entry.common),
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
                                  {!FormAgreesWithReading(form.text, reading, runs), !proverbLike,
                                   !(form.common || entry.common),
                                   form.irregular || MarkedIrregular(entry), kanji == 0, -kanji, e, f}});
        }
    }
    if (candidates.empty())
        return std::nullopt;
    auto chosen = std::min_element(candidates.begin(), candidates.end(),
                                   [](const Candidate& a, const Candidate& b) { return a.rank < b.rank; });
    const auto preferred = std::find_if(candidates.begin(), candidates.end(), [&](const Candidate& c) {
        return !preferredForm.empty() && *c.form == preferredForm && std::get<0>(c.rank) == std::get<0>(chosen->rank);
    });
    if (preferred != candidates.end())
        chosen = preferred;
    return ChosenWriting{*chosen->form, ReadableMeaning(*chosen->entry), !std::get<0>(chosen->rank)};
}

}  // namespace kotoba
