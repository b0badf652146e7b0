#include "core/proverb_meanings.h"

namespace kotoba {

std::vector<std::vector<std::string_view>> TabSeparatedLines(std::string_view text)
{
    std::vector<std::vector<std::string_view>> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty() || line.front() == '#')
            continue;
        std::vector<std::string_view>& fields = lines.emplace_back();
        for (std::size_t start = 0;;) {
            const std::size_t tab = line.find('\t', start);
            fields.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
            if (tab == std::string_view::npos)
                break;
            start = tab + 1;
        }
    }
    return lines;
}

std::optional<ProverbMeaning> ParseProverbMeaningFields(const std::vector<std::string_view>& fields)
{
    if (fields.size() != 4 || fields[0].empty() || (fields[3] != kDictionarySource && fields[3] != kOwnSource))
        return std::nullopt;
    return ProverbMeaning{std::string(fields[1]), std::string(fields[2]), fields[3] == kOwnSource};
}

ProverbMeanings ParseProverbMeanings(std::string_view text)
{
    ProverbMeanings meanings;
    for (const std::vector<std::string_view>& fields : TabSeparatedLines(text))
        if (std::optional<ProverbMeaning> meaning = ParseProverbMeaningFields(fields))
            meanings[std::string(fields[0])] = std::move(*meaning);
    return meanings;
}

std::string ProverbMeaningLine(std::string_view reading, const ProverbMeaning& meaning)
{
    std::string line(reading);
    line += '\t';
    line += meaning.form;
    line += '\t';
    line += meaning.meaning;
    line += '\t';
    line += meaning.ours ? kOwnSource : kDictionarySource;
    line += '\n';
    return line;
}

}  // namespace kotoba
