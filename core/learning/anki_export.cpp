#include "core/learning/anki_export.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/kana_order.h"
#include "core/question_bank.h"
#include "core/text_decoding.h"
#include "core/text_encoding.h"

namespace kotoba {
namespace {

void AppendField(std::string& out, std::string_view field)
{
    const bool quoted = field.find_first_of("\t\r\n\"") != std::string_view::npos || field.starts_with('#');
    if (!quoted) {
        out += field;
        return;
    }
    out += '"';
    for (const char c : field) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

std::string Tag(std::string_view word)
{
    std::string tag(word);
    std::replace_if(tag.begin(), tag.end(), [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; },
                    '_');
    return tag;
}

const std::unordered_set<std::string>& BuiltInReadings()
{
    static const std::unordered_set<std::string> readings = [] {
        std::unordered_set<std::string> utf8;
        for (std::u16string_view proverb : BuiltInProverbs())
            utf8.insert(EncodeUtf8(proverb));
        return utf8;
    }();
    return readings;
}

}  // namespace

std::string AnkiExportText(const ProverbNotebook& record, const ProverbMeanings& meanings, const AnkiWords& words)
{
    std::string out = "#separator:tab\n#html:false\n#columns:";
    const std::string_view columns[] = {words.readingColumn, words.kanjiColumn, words.meaningColumn, words.tagsColumn};
    for (std::size_t i = 0; i < std::size(columns); ++i) {
        if (i > 0)
            out += '\t';
        AppendField(out, columns[i]);
    }
    out += "\n#tags column:4\n";
    if (!words.comment.empty()) {
        std::string comment = words.comment;
        std::replace_if(comment.begin(), comment.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
        out += "# " + comment + "\n";
    }

    std::vector<std::pair<std::u32string, const ProverbRecord*>> proverbs;
    proverbs.reserve(record.Records().size());
    for (const ProverbRecord& proverb : record.Records())
        proverbs.emplace_back(AiueoSortKey(DecodeUtf8(proverb.reading).value_or(std::u16string())), &proverb);
    std::stable_sort(proverbs.begin(), proverbs.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });

    const std::string weak = Tag(words.weakTag);
    const std::string builtIn = Tag(words.builtInTag);
    const std::string own = Tag(words.ownTag);
    for (const auto& [key, proverb] : proverbs) {
        const auto meaning = meanings.find(proverb->reading);
        AppendField(out, proverb->reading);
        out += '\t';
        if (meaning != meanings.end())
            AppendField(out, meaning->second.form);
        out += '\t';
        if (meaning != meanings.end())
            AppendField(out, meaning->second.meaning);
        out += '\t';
        std::string tags = BuiltInReadings().contains(proverb->reading) ? builtIn : own;
        if (IsWeak(*proverb))
            tags = weak + ' ' + tags;
        AppendField(out, tags);
        out += '\n';
    }
    return out;
}

}  // namespace kotoba
