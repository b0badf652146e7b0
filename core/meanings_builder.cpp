#include "core/meanings_builder.h"

#include <iconv.h>

#include <map>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

#include "core/edict_entries.h"
#include "core/proverb_meanings.h"

namespace kotoba {
namespace {

const char kHeader[] =
    "# The kanji form and English meaning of each built-in proverb of コトバマゼッチャ.\n";

// EUC-JP to UTF-8, one line at a time; nothing for bytes that are not EUC-JP.
class EucJpDecoder {
public:
    EucJpDecoder() : converter_(iconv_open("UTF-8", "EUC-JP"))
    {
        if (converter_ == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error("EUC-JP is not available");
    }
    ~EucJpDecoder() { iconv_close(converter_); }
    EucJpDecoder(const EucJpDecoder&) = delete;
    EucJpDecoder& operator=(const EucJpDecoder&) = delete;

    std::optional<std::string> Decode(std::string_view bytes)
    {
        iconv(converter_, nullptr, nullptr, nullptr, nullptr);
        std::string out(bytes.size() * 2 + 4, '\0');  // EUC-JP characters grow by half at most
        char* in = const_cast<char*>(bytes.data());
        std::size_t inLeft = bytes.size();
        char* outPtr = out.data();
        std::size_t outLeft = out.size();
        if (iconv(converter_, &in, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1) ||
            iconv(converter_, nullptr, nullptr, &outPtr, &outLeft) == static_cast<std::size_t>(-1))
            return std::nullopt;
        out.resize(out.size() - outLeft);
        return out;
    }

private:
    iconv_t converter_;
};

// The readings of an entry's head, "KANJI [KANA;KANA2(P)]" or "KANA", without
// parsing the rest: most of the dictionary is passed over by them.
std::vector<std::string_view> HeadReadings(std::string_view line)
{
    std::vector<std::string_view> readings;
    const std::size_t glossStart = line.find(" /");
    if (glossStart == std::string_view::npos)
        return readings;
    std::string_view head = line.substr(0, glossStart);
    const std::size_t bracket = head.find(" [");
    if (bracket != std::string_view::npos && head.back() == ']')
        head = head.substr(bracket + 2, head.size() - bracket - 3);
    for (std::size_t start = 0;;) {
        const std::size_t end = head.find(';', start);
        std::string_view reading = head.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        reading = reading.substr(0, reading.find('('));
        readings.push_back(reading);
        if (end == std::string_view::npos)
            return readings;
        start = end + 1;
    }
}

// Whether a kanji form of the line's head begins with one of `runs`: the
// lines that can tell how those runs read, found without parsing the rest.
bool HeadFormsStartWithOneOf(std::string_view line, const std::unordered_set<std::string>& runs)
{
    const std::size_t bracket = line.find(" [");
    if (bracket == std::string_view::npos || bracket > line.find(" /"))
        return false;
    for (std::size_t start = 0; start < bracket;) {
        std::size_t end = line.find(';', start);
        if (end == std::string_view::npos || end > bracket)
            end = bracket;
        const std::vector<std::string> found = KanjiRuns(line.substr(start, end - start));
        if (!found.empty() && runs.count(found.front()))
            return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

std::string DictionaryCredit(std::string_view adaptedEntries)
{
    return "# reading<TAB>kanji form<TAB>meaning<TAB>source, in UTF-8.\n"
           "#\n"
           "# Source EDICT: taken from the EDICT Japanese-English dictionary file, the\n"
           "# property of the Electronic Dictionary Research and Development Group\n"
           "# (James William Breen and the Group, https://www.edrdg.org/), used in\n"
           "# conformance with the Group's licence under the Creative Commons\n"
           "# Attribution-ShareAlike Licence (V3.0),\n"
           "# https://creativecommons.org/licenses/by-sa/3.0/. This file is an\n"
           "# adaptation of the dictionary (" +
           std::string(adaptedEntries) +
           ", their\n"
           "# glosses shortened) and is distributed under the same licence.\n"
           "# Source own: the kanji form and meaning written for the game.\n";
}

DecodedDictionary DecodeEdictLines(std::string_view eucJpDictionary)
{
    DecodedDictionary decoded;
    EucJpDecoder decoder;
    while (!eucJpDictionary.empty()) {
        const std::size_t end = eucJpDictionary.find('\n');
        const std::string_view bytes = eucJpDictionary.substr(0, end);
        eucJpDictionary = end == std::string_view::npos ? std::string_view() : eucJpDictionary.substr(end + 1);
        if (std::optional<std::string> line = decoder.Decode(bytes))
            decoded.lines.push_back(std::move(*line));
        else
            ++decoded.undecodableLines;
    }
    return decoded;
}

KanjiRunReadings LearnRunReadings(const std::vector<std::string>& lines, const std::unordered_set<std::string>& runs)
{
    KanjiRunReadings runReadings;
    for (const std::string& line : lines)
        if (HeadFormsStartWithOneOf(line, runs))
            if (std::optional<EdictEntry> entry = ParseEdictLine(line))
                runReadings.Learn(*entry, runs);
    return runReadings;
}

MeaningsBuild BuildMeanings(const std::vector<std::string>& readings, std::string_view eucJpDictionary,
                            std::string_view ownMeanings, std::string_view preferredForms)
{
    MeaningsBuild build;

    std::unordered_map<std::string, ProverbMeaning> ours;
    for (const auto& fields : TabSeparatedLines(ownMeanings))
        if (fields.size() == 3)
            ours[std::string(fields[0])] = {std::string(fields[1]), std::string(fields[2]), true};
    std::unordered_map<std::string, std::string> preferred;
    for (const auto& fields : TabSeparatedLines(preferredForms))
        if (fields.size() == 2)
            preferred[std::string(fields[0])] = std::string(fields[1]);

    const DecodedDictionary decoded = DecodeEdictLines(eucJpDictionary);
    const std::vector<std::string>& lines = decoded.lines;
    build.undecodableLines = decoded.undecodableLines;

    const std::unordered_set<std::string_view> wanted(readings.begin(), readings.end());
    std::unordered_map<std::string, std::vector<EdictEntry>> entries;  // by reading
    for (const std::string& line : lines) {
        for (std::string_view reading : HeadReadings(line)) {
            if (!wanted.count(reading))
                continue;
            if (std::optional<EdictEntry> entry = ParseEdictLine(line))
                entries[std::string(reading)].push_back(std::move(*entry));
        }
    }

    // What the dictionary reads the kanji of every form in question as, the
    // forms of our own among them.
    std::unordered_set<std::string> runs;
    for (const auto& [reading, found] : entries)
        for (const EdictEntry& entry : found)
            for (const EdictWriting& form : entry.kanjiForms)
                for (std::string& run : KanjiRuns(form.text))
                    runs.insert(std::move(run));
    for (const auto& [reading, meaning] : ours)
        for (std::string& run : KanjiRuns(meaning.form))
            runs.insert(std::move(run));
    const KanjiRunReadings runReadings = LearnRunReadings(lines, runs);

    build.text = std::string(kHeader) + DictionaryCredit("the entries for these readings");
    for (const std::string& reading : readings) {
        ProverbMeaning meaning;
        if (const auto own = ours.find(reading); own != ours.end()) {
            meaning = own->second;
            if (!FormAgreesWithReading(meaning.form, reading, runReadings))
                build.disagreeing.push_back(reading);
        } else if (const std::optional<ChosenWriting> chosen =
                       ChooseWriting(entries[reading], reading, runReadings,
                                     preferred.count(reading) ? preferred[reading] : std::string_view())) {
            meaning = {chosen->form, chosen->meaning, false};
            if (preferred.count(reading) && chosen->form != preferred[reading])
                build.preferredNotFound.push_back(reading);
            if (!chosen->agrees)
                build.disagreeing.push_back(reading);
        } else {
            build.missing.push_back(reading);
            continue;
        }
        build.text += ProverbMeaningLine(reading, meaning);
    }
    return build;
}

}  // namespace kotoba
