#include "core/question_sets.h"

#include <algorithm>
#include <charconv>
#include <unordered_set>

#include "core/errors.h"
#include "core/file_io.h"
#include "core/own_questions.h"
#include "core/text_decoding.h"

namespace kotoba {

namespace {

// The longest first line a set's file has: the count line. A file is never
// larger than the biggest set with room to spare; a bigger one is not a set.
constexpr std::size_t kCountLineLimit = 64;
constexpr std::size_t kSetFileLimit = 16 * 1024 * 1024;

std::vector<Phrase> Damaged(GameText why, std::vector<std::string> parts = {})
{
    return {Phrase::Of(KOTOBA_TEXT("QuestionSet", "問題集のファイルが壊れています。")), Phrase::Of(why, std::move(parts))};
}

// The count of a first line "#questions=N", or nothing.
std::optional<std::size_t> CountOf(std::string_view line)
{
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    if (line.substr(0, kQuestionCountLine.size()) != kQuestionCountLine)
        return std::nullopt;
    const std::string_view digits = line.substr(kQuestionCountLine.size());
    std::size_t count = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
    if (error != std::errc() || end != digits.data() + digits.size() || digits.empty() || count == 0)
        return std::nullopt;
    return count;
}

std::string_view FirstLine(std::string_view bytes)
{
    return bytes.substr(0, bytes.find('\n'));
}

}  // namespace

const QuestionSetInfo& InfoOf(QuestionSet set)
{
    for (const QuestionSetInfo& info : kQuestionSets)
        if (info.set == set)
            return info;
    return kQuestionSets[0];
}

std::optional<QuestionSet> QuestionSetOfKey(std::string_view key)
{
    for (const QuestionSetInfo& info : kQuestionSets)
        if (info.key == key)
            return info.set;
    return std::nullopt;
}

std::string QuestionCountLine(std::size_t count)
{
    return std::string(kQuestionCountLine) + std::to_string(count) + "\n";
}

bool IsSetReading(std::u16string_view reading)
{
    return IsAcceptableQuestion(reading) && std::all_of(reading.begin(), reading.end(), [](char16_t c) {
               return (c >= u'ぁ' && c <= u'ゖ') || c == u'ー';
           });
}

QuestionSetRead ParseQuestionSet(std::string_view bytes)
{
    QuestionSetRead read;
    const std::optional<std::size_t> count = CountOf(FirstLine(bytes));
    if (!count) {
        read.failure = Damaged(KOTOBA_TEXT("QuestionSet", "最初の行に問題の数がありません。"));
        return read;
    }
    std::unordered_set<std::u16string> seen;
    std::size_t lineNo = 0;
    while (!bytes.empty()) {
        ++lineNo;
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        bytes = end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty() || line.front() == '#')
            continue;
        const std::vector<std::vector<std::string_view>> fields = TabSeparatedLines(line);
        const std::optional<ProverbMeaning> meaning =
            fields.size() == 1 ? ParseProverbMeaningFields(fields[0]) : std::nullopt;
        std::optional<std::u16string> reading = meaning ? DecodeUtf8(fields[0][0]) : std::nullopt;
        if (!reading || !IsSetReading(*reading) || !seen.insert(*reading).second) {
            read.questions.clear();
            read.failure = Damaged(KOTOBA_TEXT("QuestionSet", "%1行目が問題として読めません。"), {std::to_string(lineNo)});
            return read;
        }
        read.questions.push_back({std::move(*reading), *meaning});
    }
    if (read.questions.size() != *count) {
        read.failure = Damaged(KOTOBA_TEXT("QuestionSet", "問題の数が最初の行の%1問と違います（%2問）。"),
                               {std::to_string(*count), std::to_string(read.questions.size())});
        read.questions.clear();
    }
    return read;
}

QuestionSetRead ReadQuestionSetFile(const std::string& path)
{
    try {
        return ParseQuestionSet(ReadFileBytes(path, kSetFileLimit));
    } catch (const GameError& error) {
        return {{}, error.lines()};
    }
}

QuestionSetCount ReadQuestionSetCount(const std::string& path)
{
    try {
        const std::string first = ReadFileBytes(path, kCountLineLimit);
        if (const std::optional<std::size_t> count = CountOf(FirstLine(first)))
            return {*count, {}};
        return {0, Damaged(KOTOBA_TEXT("QuestionSet", "最初の行に問題の数がありません。"))};
    } catch (const GameError& error) {
        return {0, error.lines()};
    }
}

}  // namespace kotoba
