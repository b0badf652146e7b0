#include "core/own_questions.h"

#include <algorithm>
#include <optional>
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
    // The shuffler moves single UTF-16 units: it would split a character
    // beyond the BMP (an emoji, a rare kanji) into two broken halves.
    if (std::any_of(question.begin(), question.end(), [](char16_t unit) { return unit >= 0xD800 && unit <= 0xDFFF; }))
        return false;
    return std::adjacent_find(question.begin(), question.end(), std::not_equal_to<>()) != question.end();
}

namespace {

bool IsAscii(std::string_view line)
{
    return std::all_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// No UTF-16 unit takes more than three bytes in either encoding (a
// four-byte UTF-8 character makes two units), so a longer line can never be
// accepted: it is not decoded.
bool MayHoldAQuestion(std::string_view line)
{
    return line.size() <= kLongestQuestion * 3;
}

void KeepIfAcceptable(std::vector<std::u16string>& questions, std::optional<std::u16string> question)
{
    if (question && IsAcceptableQuestion(*question))
        questions.push_back(std::move(*question));
}

std::vector<std::u16string> Utf8Questions(std::string_view text)
{
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    std::vector<std::u16string> questions;
    ForEachLine(text, [&](std::string_view line) {
        if (MayHoldAQuestion(line))
            KeepIfAcceptable(questions, DecodeUtf8(line));
    });
    return questions;
}

}  // namespace

// The encoding of an own-question file is decided once for the whole file,
// by its lines that hold a byte outside ASCII: a line that is valid UTF-8
// counts for UTF-8, a line that is valid code page 932 and not UTF-8 counts
// for code page 932, and a line that is neither does not count. The file is
// code page 932 only when that side has more lines; on a tie it is UTF-8.
// Every line is then read in the file's encoding alone, and a line that
// does not decode in it is skipped.
//
// Valid UTF-8 weighs more because it is hard to come by by chance: Japanese
// code page 932 text is almost never valid UTF-8 (its lead bytes 81-9F are
// UTF-8 continuation bytes), while UTF-8 kana and kanji often happen to be
// valid, garbled, code page 932. So a Windows file stays code page 932 even
// when a line of half-width katakana reads as Latin letters in UTF-8, and a
// Linux file stays UTF-8 when a line of another encoding (a "café" in
// Latin-1) has slipped in: that one line is skipped, not the whole file
// garbled.
std::vector<std::u16string> OwnQuestionsFromFile(const std::string& bytes)
{
    std::string_view text(bytes);
    text = text.substr(0, text.find('\0'));
    if (IsUtf8(text))
        return Utf8Questions(text);  // no line speaks for code page 932

    // The lines are counted while the file is read as code page 932, which
    // it then nearly always is; only a UTF-8 file with a stray line is read
    // a second time.
    const Cp932Decoder cp932;
    std::size_t utf8Lines = 0;
    std::size_t cp932Lines = 0;
    std::vector<std::u16string> questions;
    ForEachLine(text, [&](std::string_view line) {
        std::optional<std::u16string> question;
        if (MayHoldAQuestion(line))
            question = cp932.Decode(line);
        if (!IsAscii(line)) {
            if (IsUtf8(line))
                ++utf8Lines;
            else if (MayHoldAQuestion(line) ? question.has_value() : cp932.Decodes(line))
                ++cp932Lines;
        }
        KeepIfAcceptable(questions, std::move(question));
    });
    if (cp932Lines > utf8Lines)
        return questions;
    questions = {};  // not held beside the second reading of a large file
    return Utf8Questions(text);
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

namespace {

// The file's bytes, or nothing when it is missing or cannot be read.
std::optional<std::string> ReadOwnQuestionFile(const std::string& path, std::ostream& log)
{
    if (!FileExists(path))
        return std::nullopt;
    try {
        return ReadFileBytes(path, SIZE_MAX);
    } catch (const GameError& error) {
        std::string message = error.what();
        std::replace(message.begin(), message.end(), '\n', ' ');
        log << message << std::endl;
        return std::nullopt;
    }
}

}  // namespace

void LoadOwnQuestionFile(GameState& state, const std::string& path, std::ostream& log)
{
    if (const std::optional<std::string> bytes = ReadOwnQuestionFile(path, log))
        PutOwnQuestions(state, OwnQuestionsFromFile(*bytes));
}

void OwnQuestionLoader::Load(GameState& state, const std::string& path, std::ostream& log)
{
    const std::optional<std::string> bytes = ReadOwnQuestionFile(path, log);
    if (!bytes)
        return;
    const std::size_t hash = std::hash<std::string_view>()(*bytes);
    if (remembered_ && bytes->size() == size_ && hash == hash_)
        return;
    std::vector<std::u16string> questions = OwnQuestionsFromFile(*bytes);
    if (questions.empty())
        return;  // the bank keeps what it has, and so does the memory of it
    PutOwnQuestions(state, std::move(questions));
    remembered_ = true;
    size_ = bytes->size();
    hash_ = hash;
}

}  // namespace kotoba
