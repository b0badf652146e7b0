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

}  // namespace

AnkiExport AnkiExportText(const ProverbNotebook& record, const NotebookMeanings& meanings, const AnkiWords& words,
                          std::optional<ProverbSource> only)
{
    AnkiExport exported;
    std::string& out = exported.text;
    out = "#separator:tab\n#html:false\n#columns:";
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
        if (!only || (meanings.SourcesOf(proverb.reading) & SourceBit(*only)))
            proverbs.emplace_back(AiueoSortKey(DecodeUtf8(proverb.reading).value_or(std::u16string())), &proverb);
    std::stable_sort(proverbs.begin(), proverbs.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });

    const std::string weak = Tag(words.weakTag);
    for (const auto& [key, proverb] : proverbs) {
        const ProverbMeaning* meaning = meanings.Find(proverb->reading);
        AppendField(out, proverb->reading);
        out += '\t';
        if (meaning)
            AppendField(out, meaning->form);
        out += '\t';
        AppendField(out, meanings.ShownMeaning(proverb->reading, words.japanese, words.englishMark));
        out += '\t';
        std::string tags = IsWeak(*proverb) ? weak : std::string();
        const SourceMask sources = meanings.SourcesOf(proverb->reading);
        for (const ProverbSource source : kProverbSources)
            if (sources & SourceBit(source))
                tags += (tags.empty() ? "" : " ") + Tag(words.sourceTags[static_cast<std::size_t>(source)]);
        AppendField(out, tags);
        out += '\n';
        ++exported.notes;
    }
    return exported;
}

}  // namespace kotoba
