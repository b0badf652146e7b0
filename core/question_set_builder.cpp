#include "core/question_set_builder.h"

#include <algorithm>
#include <map>
#include <optional>
#include <unordered_set>
#include <vector>

#include "core/edict_entries.h"
#include "core/kana_order.h"
#include "core/meanings_builder.h"
#include "core/text_decoding.h"

namespace kotoba {
namespace {

std::string Header(QuestionSet set)
{
    const bool proverbs = set == QuestionSet::Proverbs;
    std::string header = proverbs ? "# The questions of コトバマゼッチャ's set ことわざ (proverbs): the proverbs of\n"
                                    "# the dictionary, tagged (proverb),"
                                  : "# The questions of コトバマゼッチャ's set 四字熟語 (four-character idioms): the\n"
                                    "# idioms of the dictionary, tagged (yoji),";
    header +=
        " whose reading is hiragana alone, with the\n"
        "# kanji form and English meaning of each, in あいうえお order of the reading.\n";
    return header + DictionaryCredit("its entries tagged (" + std::string(DictionaryTagOf(set)) + ")");
}

}  // namespace

std::string_view DictionaryTagOf(QuestionSet set)
{
    switch (set) {
    case QuestionSet::Proverbs:
        return "proverb";
    case QuestionSet::Idioms:
        return "yoji";
    case QuestionSet::Standard:
        break;
    }
    return {};
}

QuestionSetBuild BuildQuestionSet(QuestionSet set, std::string_view eucJpDictionary, const ProverbMeanings& builtIn)
{
    QuestionSetBuild build;
    const std::string tag(DictionaryTagOf(set));
    if (tag.empty())
        return build;
    const DecodedDictionary decoded = DecodeEdictLines(eucJpDictionary);
    build.undecodableLines = decoded.undecodableLines;

    // The tagged entries under each reading that may be a question, in the
    // dictionary's order; a reading of several entries is one question.
    std::map<std::pair<std::u32string, std::string>, std::vector<EdictEntry>> byReading;  // AiueoSortKey first
    std::unordered_set<std::string> runs;
    for (const std::string& line : decoded.lines) {
        if (line.find(tag) == std::string::npos)  // most lines, passed over unparsed
            continue;
        std::optional<EdictEntry> entry = ParseEdictLine(line);
        if (!entry || !entry->tags.count(tag))
            continue;
        for (const EdictWriting& form : entry->kanjiForms)
            for (std::string& run : KanjiRuns(form.text))
                runs.insert(std::move(run));
        for (const EdictWriting& reading : entry->readings) {
            const std::optional<std::u16string> text = DecodeUtf8(reading.text);
            if (!text || !IsSetReading(*text))
                continue;
            byReading[{AiueoSortKey(*text), reading.text}].push_back(*entry);
        }
    }
    const KanjiRunReadings runReadings = LearnRunReadings(decoded.lines, runs);

    std::string questions;
    for (const auto& [key, entries] : byReading) {
        const std::string& reading = key.second;
        ProverbMeaning meaning;
        if (const auto ours = builtIn.find(reading); ours != builtIn.end()) {
            meaning = ours->second;
        } else if (const std::optional<ChosenWriting> chosen = ChooseWriting(entries, reading, runReadings)) {
            meaning = {chosen->form, chosen->meaning, false};
            build.disagreeing += !chosen->agrees;
        } else {
            continue;  // the reading belongs to forms the entry does not have
        }
        questions += ProverbMeaningLine(reading, meaning);
        ++build.count;
    }
    build.text = QuestionCountLine(build.count) + Header(set) + questions;
    return build;
}

}  // namespace kotoba
