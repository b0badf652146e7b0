#include "core/notebook_meanings.h"

#include <unordered_set>

#include "core/question_bank.h"
#include "core/text_encoding.h"

namespace kotoba {
namespace {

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

JapaneseMeanings ParseJapaneseMeanings(std::string_view text)
{
    JapaneseMeanings meanings;
    for (const std::vector<std::string_view>& fields : TabSeparatedLines(text))
        if (fields.size() == 2 && !fields[0].empty() && !fields[1].empty())
            meanings[std::string(fields[0])] = std::string(fields[1]);
    return meanings;
}

void NotebookMeanings::AddSet(QuestionSet set, const std::vector<SetQuestion>& questions)
{
    ProverbMeanings& meanings = sets_[static_cast<std::size_t>(set)].emplace();
    for (const SetQuestion& question : questions)
        meanings[EncodeUtf8(question.reading)] = question.meaning;
}

bool NotebookMeanings::Knows(QuestionSet set) const
{
    return set == QuestionSet::Standard || sets_[static_cast<std::size_t>(set)].has_value();
}

std::size_t NotebookMeanings::SizeOf(QuestionSet set) const
{
    if (set == QuestionSet::Standard)
        return kBuiltInCount;
    const auto& meanings = sets_[static_cast<std::size_t>(set)];
    return meanings ? meanings->size() : 0;
}

SourceMask NotebookMeanings::SourcesOf(const std::string& reading) const
{
    SourceMask sources = BuiltInReadings().contains(reading) ? SourceBit(ProverbSource::Standard) : 0;
    for (const QuestionSetInfo& info : kQuestionSets) {
        const auto& meanings = sets_[static_cast<std::size_t>(info.set)];
        if (meanings && meanings->contains(reading))
            sources |= SourceBit(SourceOf(info.set));
    }
    return sources ? sources : SourceBit(ProverbSource::Own);
}

const ProverbMeaning* NotebookMeanings::Find(const std::string& reading) const
{
    if (const auto found = builtIn.find(reading); found != builtIn.end())
        return &found->second;
    for (const auto& meanings : sets_)
        if (meanings)
            if (const auto found = meanings->find(reading); found != meanings->end())
                return &found->second;
    return nullptr;
}

const std::string* NotebookMeanings::JapaneseOf(const std::string& reading) const
{
    const auto found = japanese.find(reading);
    return found == japanese.end() ? nullptr : &found->second;
}

std::string NotebookMeanings::ShownMeaning(const std::string& reading, bool inJapanese,
                                           std::string_view englishMark) const
{
    if (const std::string* ja = inJapanese ? JapaneseOf(reading) : nullptr)
        return *ja;
    const ProverbMeaning* english = Find(reading);
    if (!english)
        return {};
    return inJapanese ? std::string(englishMark) + english->meaning : english->meaning;
}

}  // namespace kotoba
