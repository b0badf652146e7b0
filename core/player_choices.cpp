#include "core/player_choices.h"

#include <cstdint>

#include "core/file_io.h"
#include "core/kept_lines.h"
#include "core/paths.h"

namespace kotoba {
namespace {


// Each choice with the values it takes, its default first.
constexpr std::string_view kOwnQuestionsFirst = "own_questions_first";
constexpr std::string_view kDueFirst = "due_first";
constexpr std::string_view kSpeech = "speech";
const std::vector<std::string_view> kNoYes = {"no", "yes"};
constexpr std::string_view kQuestionSet = "question_set";

std::vector<std::string_view> SetKeys()
{
    std::vector<std::string_view> keys;
    for (const QuestionSetInfo& info : kQuestionSets)
        keys.push_back(info.key);
    return keys;
}

std::string_view Trimmed(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

struct KeyValue {
    std::string_view key;
    std::string_view value;
};

KeyValue Split(std::string_view line)
{
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return {};
    return {Trimmed(line.substr(0, equals)), Trimmed(line.substr(equals + 1))};
}

}  // namespace

PlayerChoices PlayerChoices::Parse(std::string_view bytes)
{
    KeptLines kept = SplitKeptLines(bytes);
    PlayerChoices choices;
    choices.byteOrderMark_ = std::move(kept.byteOrderMark);
    choices.lines_ = std::move(kept.lines);
    choices.newLineEnding_ = std::move(kept.newLineEnding);
    return choices;
}

std::string PlayerChoices::Serialize() const
{
    std::string bytes = byteOrderMark_;
    for (const Line& line : lines_) {
        bytes += line.text;
        bytes += line.ending;
    }
    return bytes;
}

int PlayerChoices::LineOf(std::string_view key, const std::vector<std::string_view>& values) const
{
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const KeyValue pair = Split(lines_[i].text);
        if (pair.key != key)
            continue;
        for (std::string_view value : values)
            if (pair.value == value)
                return static_cast<int>(i);
    }
    return -1;
}

std::string_view PlayerChoices::ValueOf(std::string_view key, const std::vector<std::string_view>& values) const
{
    const int line = LineOf(key, values);
    return line < 0 ? values.front() : Split(lines_[static_cast<std::size_t>(line)].text).value;
}

void PlayerChoices::Put(std::string_view key, std::string_view value, const std::vector<std::string_view>& values)
{
    std::string text = std::string(key) + "=" + std::string(value);
    if (const int line = LineOf(key, values); line >= 0) {
        lines_[static_cast<std::size_t>(line)].text = std::move(text);
        return;
    }
    if (!lines_.empty() && lines_.back().ending.empty())
        lines_.back().ending = newLineEnding_;
    lines_.push_back({std::move(text), newLineEnding_});
}

bool PlayerChoices::OwnQuestionsFirst() const
{
    return ValueOf(kOwnQuestionsFirst, kNoYes) == "yes";
}

void PlayerChoices::SetOwnQuestionsFirst(bool first)
{
    Put(kOwnQuestionsFirst, first ? "yes" : "no", kNoYes);
}

bool PlayerChoices::DueFirst() const
{
    return ValueOf(kDueFirst, kNoYes) == "yes";
}

void PlayerChoices::SetDueFirst(bool first)
{
    Put(kDueFirst, first ? "yes" : "no", kNoYes);
}

bool PlayerChoices::Speech() const
{
    return ValueOf(kSpeech, kNoYes) == "yes";
}

void PlayerChoices::SetSpeech(bool speak)
{
    Put(kSpeech, speak ? "yes" : "no", kNoYes);
}

QuestionSet PlayerChoices::ChosenSet() const
{
    return QuestionSetOfKey(ValueOf(kQuestionSet, SetKeys())).value_or(QuestionSet::Standard);
}

void PlayerChoices::SetChosenSet(QuestionSet set)
{
    Put(kQuestionSet, InfoOf(set).key, SetKeys());
}

PlayerChoices ReadChoicesFile(const std::string& path)
{
    if (!FileExists(path))
        return {};
    return PlayerChoices::Parse(ReadFileBytes(path, SIZE_MAX));
}

void WriteChoicesFile(const std::string& path, const PlayerChoices& choices)
{
    ReplaceFileBytes(path, choices.Serialize());
}

}  // namespace kotoba
