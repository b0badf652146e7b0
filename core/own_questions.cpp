#include "core/own_questions.h"

#include <algorithm>
#include <cstdint>
#include <ostream>

#include "core/errors.h"
#include "core/file_io.h"
#include "core/paths.h"
#include "core/text_decoding.h"

namespace kotoba {

void ForEachLine(std::string_view text, const std::function<void(std::string_view)>& line)
{
    text = text.substr(0, text.find('\0'));
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            line(text.substr(start));
            return;
        }
        line(text.substr(start, end - start));
        start = end + 1;
        if (text[end] == '\r' && start < text.size() && text[start] == '\n')
            ++start;
    }
}

std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    ForEachLine(text, [&](std::string_view line) { lines.push_back(line); });
    return lines;
}

bool IsAcceptableQuestion(std::u16string_view question)
{
    if (question.size() < kShortestQuestion || question.size() > kLongestQuestion)
        return false;
    return std::adjacent_find(question.begin(), question.end(), std::not_equal_to<>()) != question.end();
}

std::vector<std::u16string> OwnQuestionsFromFile(const std::string& bytes)
{
    std::string_view text(bytes);
    text = text.substr(0, text.find('\0'));
    const bool utf8 = LooksLikeUtf8(text);
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (utf8 && text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        text.remove_prefix(kByteOrderMark.size());

    const Cp932Decoder cp932;
    std::vector<std::u16string> questions;
    ForEachLine(text, [&](std::string_view line) {
        // Longer lines can never be accepted: spare the decoding.
        if (line.size() > kLongestQuestion * 4)
            return;
        std::optional<std::u16string> question = utf8 ? DecodeUtf8(line) : cp932.Decode(line);
        if (question && IsAcceptableQuestion(*question))
            questions.push_back(std::move(*question));
    });
    return questions;
}

void PutOwnQuestions(GameState& state, std::vector<std::u16string> questions)
{
    if (questions.empty())
        return;
    const int count = static_cast<int>(questions.size());
    state.Bank.resize(static_cast<std::size_t>(state.BuiltInCount + count + 1));
    for (int j = 0; j < count; ++j)
        state.Bank[static_cast<std::size_t>(state.BuiltInCount + 1 + j)] = std::move(questions[static_cast<std::size_t>(j)]);
    state.OwnCount = count;
    state.TotalCount = state.BuiltInCount + count;
}

void LoadOwnQuestionFile(GameState& state, const std::string& path, std::ostream& log)
{
    if (!FileExists(path))
        return;
    std::string bytes;
    try {
        bytes = ReadFileBytes(path, SIZE_MAX);
    } catch (const GameError& error) {
        std::string message = error.what();
        std::replace(message.begin(), message.end(), '\n', ' ');
        log << message << std::endl;
        return;
    }
    PutOwnQuestions(state, OwnQuestionsFromFile(bytes));
}

}  // namespace kotoba
