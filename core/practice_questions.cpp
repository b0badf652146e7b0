#include "core/practice_questions.h"

#include <algorithm>
#include <unordered_map>

#include "core/file_io.h"
#include "core/own_questions.h"
#include "core/paths.h"
#include "core/text_decoding.h"
#include "core/text_encoding.h"

namespace kotoba {
namespace {

bool IsAscii(std::string_view line)
{
    return std::all_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// How often the game asks each question of the file.
std::unordered_map<std::u16string, int> QuestionCounts(std::string_view bytes)
{
    std::unordered_map<std::u16string, int> counts;
    for (std::u16string& question : OwnQuestionsFromFile(std::string(bytes)))
        ++counts[std::move(question)];
    return counts;
}

std::string_view TextTheGameReads(std::string_view bytes)
{
    return bytes.substr(0, bytes.find('\0'));
}

std::string LineEndOf(std::string_view text, OwnQuestionEncoding encoding)
{
    const std::size_t end = text.find_first_of("\r\n");
    if (end == std::string_view::npos)
        return encoding == OwnQuestionEncoding::Cp932 ? "\r\n" : "\n";
    if (text[end] == '\n')
        return "\n";
    return end + 1 < text.size() && text[end + 1] == '\n' ? "\r\n" : "\r";
}

std::optional<std::string> Encode(std::u16string_view reading, OwnQuestionEncoding encoding)
{
    if (encoding == OwnQuestionEncoding::Cp932)
        return EncodeCp932(reading);
    return EncodeUtf8(reading);
}

}  // namespace

OwnQuestionEncoding EncodingOfOwnQuestions(std::string_view bytes)
{
    const std::string_view text = TextTheGameReads(bytes);
    const std::unordered_map<std::u16string, int> questions = QuestionCounts(bytes);
    const Cp932Decoder cp932;
    std::size_t utf8Questions = 0;
    std::size_t cp932Questions = 0;
    std::size_t utf8Lines = 0;
    std::size_t cp932Lines = 0;
    ForEachLine(text, [&](std::string_view line) {
        if (IsAscii(line))
            return;
        const std::optional<std::u16string> asUtf8 = DecodeUtf8(line);
        const std::optional<std::u16string> asCp932 = cp932.Decode(line);
        utf8Lines += asUtf8.has_value();
        cp932Lines += asCp932.has_value();
        if (asUtf8 && questions.count(*asUtf8))
            ++utf8Questions;
        else if (asCp932 && questions.count(*asCp932))
            ++cp932Questions;
    });
    if (utf8Questions + cp932Questions > 0)
        return cp932Questions > utf8Questions ? OwnQuestionEncoding::Cp932 : OwnQuestionEncoding::Utf8;
    return !IsUtf8(text) && cp932Lines > utf8Lines ? OwnQuestionEncoding::Cp932 : OwnQuestionEncoding::Utf8;
}

PracticeLines AddPracticeLines(const std::optional<std::string>& bytes, const std::vector<std::u16string>& readings)
{
    const std::string old = bytes.value_or(std::string());
    const std::string_view text = TextTheGameReads(old);
    const OwnQuestionEncoding encoding = bytes ? EncodingOfOwnQuestions(old) : OwnQuestionEncoding::Utf8;
    const std::string lineEnd = LineEndOf(text, encoding);
    const std::unordered_map<std::u16string, int> before = QuestionCounts(old);

    PracticeLines result;
    std::vector<std::pair<std::u16string, std::string>> lines;  // the reading and its bytes
    for (const std::u16string& reading : readings) {
        if (before.count(reading) ||
            std::any_of(lines.begin(), lines.end(), [&](const auto& line) { return line.first == reading; })) {
            if (std::find(result.alreadyThere.begin(), result.alreadyThere.end(), reading) == result.alreadyThere.end())
                result.alreadyThere.push_back(reading);
            continue;
        }
        std::optional<std::string> encoded = Encode(reading, encoding);
        if (!IsAcceptableQuestion(reading) || !encoded) {
            result.unwritable.push_back(reading);
            continue;
        }
        lines.emplace_back(reading, std::move(*encoded));
    }

    // A line the game would not read back as its reading (its bytes speak for
    // the other encoding) is left out, and the rest are written again.
    for (;;) {
        std::string inserted;
        if (!text.empty() && text.back() != '\n' && text.back() != '\r' && !lines.empty())
            inserted += lineEnd;
        for (const auto& line : lines)
            inserted += line.second + lineEnd;
        result.bytes = old;
        result.bytes.insert(text.size(), inserted);
        std::unordered_map<std::u16string, int> after = QuestionCounts(result.bytes);
        const auto misread = std::find_if(lines.begin(), lines.end(), [&](const auto& line) {
            const auto was = before.find(line.first);
            return after[line.first] != (was == before.end() ? 0 : was->second) + 1;
        });
        if (misread == lines.end())
            break;
        result.unwritable.push_back(misread->first);
        lines.erase(misread);
    }
    for (const auto& line : lines)
        result.added.push_back(line.first);
    return result;
}

PracticeLines AddToOwnQuestionFile(const std::string& path, const std::vector<std::u16string>& readings)
{
    std::optional<std::string> bytes;
    if (FileExists(path))
        bytes = ReadFileBytes(path, SIZE_MAX);
    PracticeLines result = AddPracticeLines(bytes, readings);
    if (!result.added.empty())
        ReplaceFileBytes(path, result.bytes);
    return result;
}

}  // namespace kotoba
