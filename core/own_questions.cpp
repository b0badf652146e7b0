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

// Half-width katakana standing as words of their own, the way Japanese text
// writes them: nothing else beyond ASCII, and no Latin letter right beside one.
bool IsHalfWidthKatakanaWords(std::u16string_view text)
{
    const auto isLatinLetter = [](char16_t unit) { return (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z'); };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] < 0x80)
            continue;
        if (text[i] < 0xFF61 || text[i] > 0xFF9F || (i > 0 && isLatinLetter(text[i - 1])) ||
            (i + 1 < text.size() && isLatinLetter(text[i + 1])))
            return false;
    }
    return true;
}

// The reading of a line in one encoding, and what it says.
struct Reading {
    LineSense sense = LineSense::Undecodable;
    std::optional<std::u16string> text;  // only for a line that may hold a question
};

// Code page 932 text stops the walk at its first lead byte, before anything
// is built.
Reading ReadUtf8(std::string_view line)
{
    Reading reading{SenseOfUtf8(line), std::nullopt};
    if (reading.sense != LineSense::Undecodable && MayHoldAQuestion(line))
        reading.text = DecodeUtf8(line);
    return reading;
}

Reading ReadCp932(const Cp932Decoder& cp932, std::string_view line)
{
    if (!MayHoldAQuestion(line))
        return {cp932.Sense(line), std::nullopt};
    Reading reading{LineSense::Undecodable, cp932.Decode(line)};
    if (reading.text)
        reading.sense = IsJapaneseCp932Text(*reading.text) ? LineSense::Japanese : LineSense::Foreign;
    return reading;
}

// A line whose encoding the rest of the file decides.
struct OpenLine {
    std::size_t place;     // its place among the questions
    bool japaneseInCp932;  // valid in both encodings, Japanese in code page 932 alone
    std::optional<std::u16string> utf8;
    std::optional<std::u16string> cp932;
};

}  // namespace

// Each line of an own-question file is read in the encoding in which it is
// Japanese text. A file grows by hand, on Windows and on Linux, and one file
// can hold both: `echo たなからぼたもち >> mondai.txt` appends UTF-8 to a
// Windows file.
// 1. A line of ASCII alone reads the same in both.
// 2. A line valid in UTF-8 whose characters beyond ASCII are all Japanese
//    (IsJapaneseCharacter) is UTF-8. It comes first because valid UTF-8 is
//    hard to come by by chance: code page 932 text is almost never valid
//    UTF-8 (its lead bytes 81-9F are UTF-8 continuation bytes), while UTF-8
//    kana and kanji are often valid, garbled, code page 932 (縺溘↑縺九ｉ).
// 3. A line that is not valid UTF-8 and is Japanese in code page 932 (no
//    user-defined character) is code page 932.
// 4. A line valid in both, Japanese in code page 932 alone, is one whose
//    bytes say nothing: pairs of half-width katakana are valid UTF-8 (ﾄｳﾌｳﾏｲ,
//    C4 B3 CC B3 CF B2, is ĳ̳ϲ), and accented, Greek or Cyrillic letters are
//    valid half-width katakana (café is cafﾃｩ). It follows the file's
//    majority; without one it is code page 932 when that gives half-width
//    katakana with no Latin letter right beside them (ﾄｳﾌｳﾏｲ, not cafﾃｩ), and
//    UTF-8 otherwise.
// 5. A line that is Japanese in neither follows the file's majority, UTF-8
//    on a tie, and is skipped when it does not decode in that encoding; one
//    that decodes in neither is skipped.
// The majority is counted over the lines beyond ASCII but those of rule 4:
// a line valid in UTF-8 counts for UTF-8, any other valid in code page 932
// for code page 932. Lines too long for a question are not decoded but still
// count. UTF-8's byte-order mark at the start of the file is dropped from the
// first line's UTF-8 reading; in code page 932 it is no text, so that line
// is never of rule 4.
//
// So a file written in one encoding reads as before, line by line, except
// one whose only lines beyond ASCII are those of rule 4.
std::vector<std::u16string> OwnQuestionsFromFile(const std::string& bytes)
{
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    std::string_view text(bytes);
    text = text.substr(0, text.find('\0'));
    const bool byteOrderMark = text.starts_with(kByteOrderMark);

    const Cp932Decoder cp932;
    std::size_t utf8Lines = 0;
    std::size_t cp932Lines = 0;
    std::vector<std::u16string> questions;
    std::vector<OpenLine> open;
    bool firstLine = true;
    ForEachLine(text, [&](std::string_view line) {
        std::string_view utf8Bytes = line;
        if (firstLine && byteOrderMark)
            utf8Bytes.remove_prefix(kByteOrderMark.size());
        firstLine = false;
        if (IsAscii(line)) {
            if (MayHoldAQuestion(line))
                KeepIfAcceptable(questions, std::u16string(line.begin(), line.end()));
            return;
        }
        Reading utf8 = ReadUtf8(utf8Bytes);
        if (utf8.sense == LineSense::Japanese) {
            ++utf8Lines;
            KeepIfAcceptable(questions, std::move(utf8.text));
            return;
        }
        Reading sjis = ReadCp932(cp932, line);
        if (utf8.sense == LineSense::Undecodable) {
            if (sjis.sense == LineSense::Japanese) {
                ++cp932Lines;
                KeepIfAcceptable(questions, std::move(sjis.text));
                return;
            }
            if (sjis.sense == LineSense::Undecodable)
                return;
        }
        const bool japaneseInCp932 = sjis.sense == LineSense::Japanese;
        if (!japaneseInCp932)
            ++(utf8.sense != LineSense::Undecodable ? utf8Lines : cp932Lines);
        if (MayHoldAQuestion(line)) {
            open.push_back({questions.size(), japaneseInCp932, std::move(utf8.text), std::move(sjis.text)});
            questions.emplace_back();  // its place, empty until the majority is known
        }
    });
    if (open.empty())
        return questions;

    for (OpenLine& line : open) {
        bool asCp932 = cp932Lines > utf8Lines;
        if (line.japaneseInCp932 && cp932Lines == utf8Lines)
            asCp932 = IsHalfWidthKatakanaWords(*line.cp932);
        std::optional<std::u16string>& reading = asCp932 ? line.cp932 : line.utf8;
        if (reading && IsAcceptableQuestion(*reading))
            questions[line.place] = std::move(*reading);
    }
    // No question is empty: a place left empty is a line not taken.
    std::erase_if(questions, [](const std::u16string& question) { return question.empty(); });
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
