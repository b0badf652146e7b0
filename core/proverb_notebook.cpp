#include "core/proverb_notebook.h"

#include <algorithm>
#include <optional>

#include "core/kept_lines.h"
#include "core/text_decoding.h"

namespace kotoba {
namespace {

constexpr std::size_t kMostCountDigits = 9;

bool AllDigits(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<int> ParseCount(std::string_view text)
{
    if (text.empty() || text.size() > kMostCountDigits || !AllDigits(text))
        return std::nullopt;
    int value = 0;
    for (char c : text)
        value = value * 10 + (c - '0');
    return value;
}

int Number(std::string_view digits)
{
    int value = 0;
    for (char c : digits)
        value = value * 10 + (c - '0');
    return value;
}

std::optional<ProverbRecord> ParseRecordLine(std::string_view line)
{
    std::string_view fields[4];
    for (int i = 0; i < 4; ++i) {
        const std::size_t tab = line.find('\t');
        if ((tab == std::string_view::npos) != (i == 3))
            return std::nullopt;
        fields[i] = line.substr(0, tab);
        line = tab == std::string_view::npos ? std::string_view() : line.substr(tab + 1);
    }
    const std::optional<int> right = ParseCount(fields[1]);
    const std::optional<int> missed = ParseCount(fields[2]);
    if (!CanBeRecorded(fields[0]) || !right || !missed || !IsRecordDay(fields[3]))
        return std::nullopt;
    return ProverbRecord{std::string(fields[0]), *right, *missed, std::string(fields[3])};
}

std::string RecordLine(const ProverbRecord& record)
{
    return record.reading + '\t' + std::to_string(record.right) + '\t' + std::to_string(record.missed) + '\t' +
           record.lastDay;
}

}  // namespace

bool IsWeak(const ProverbRecord& record)
{
    return record.missed >= 1 && record.right <= record.missed;
}

bool CanBeRecorded(std::string_view reading)
{
    return !reading.empty() &&
           std::none_of(reading.begin(), reading.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == '\x7F'; }) &&
           IsUtf8(reading);
}

bool IsRecordDay(std::string_view day)
{
    if (day.size() != 10 || day[4] != '-' || day[7] != '-' || !AllDigits(day.substr(0, 4)) ||
        !AllDigits(day.substr(5, 2)) || !AllDigits(day.substr(8, 2)))
        return false;
    const int year = Number(day.substr(0, 4));
    const int month = Number(day.substr(5, 2));
    const int dayOfMonth = Number(day.substr(8, 2));
    if (year < 1 || month < 1 || month > 12 || dayOfMonth < 1)
        return false;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return dayOfMonth <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

ProverbNotebook ProverbNotebook::Parse(std::string_view bytes)
{
    ProverbNotebook notebook;
    KeptLines kept = SplitKeptLines(bytes);
    notebook.byteOrderMark_ = std::move(kept.byteOrderMark);
    notebook.newLineEnding_ = std::move(kept.newLineEnding);
    for (KeptLine& keptLine : kept.lines) {
        Line line{std::move(keptLine.text), std::move(keptLine.ending)};
        const std::string_view text = line.text;
        if (std::optional<ProverbRecord> record = ParseRecordLine(text);
            record && !notebook.index_.count(record->reading)) {
            line.record = static_cast<int>(notebook.records_.size());
            notebook.index_.emplace(record->reading, line.record);
            notebook.records_.push_back(std::move(*record));
            notebook.rewritten_.push_back(false);
        }
        notebook.lines_.push_back(std::move(line));
    }
    return notebook;
}

std::string ProverbNotebook::LineText(const Line& line) const
{
    if (line.record >= 0 && rewritten_[static_cast<std::size_t>(line.record)])
        return RecordLine(records_[static_cast<std::size_t>(line.record)]);
    return line.text;
}

std::string ProverbNotebook::Serialize() const
{
    std::string bytes = byteOrderMark_;
    for (const Line& line : lines_) {
        bytes += LineText(line);
        bytes += line.ending;
    }
    return bytes;
}

bool ProverbNotebook::Count(std::string_view reading, bool answeredRight, std::string_view day)
{
    if (!CanBeRecorded(reading) || !IsRecordDay(day))
        return false;
    int index = IndexOf(reading);
    if (index < 0) {
        if (!lines_.empty() && lines_.back().ending.empty())
            lines_.back().ending = newLineEnding_;
        index = static_cast<int>(records_.size());
        records_.push_back({std::string(reading), 0, 0, {}});
        rewritten_.push_back(true);
        index_.emplace(std::string(reading), index);
        lines_.push_back({{}, newLineEnding_, index});
    }
    ProverbRecord& record = records_[static_cast<std::size_t>(index)];
    int& count = answeredRight ? record.right : record.missed;
    count = std::min(count + 1, kMostCounted);
    record.lastDay = std::string(day);
    rewritten_[static_cast<std::size_t>(index)] = true;
    return true;
}

const ProverbRecord* ProverbNotebook::Find(std::string_view reading) const
{
    const int index = IndexOf(reading);
    return index < 0 ? nullptr : &records_[static_cast<std::size_t>(index)];
}

int ProverbNotebook::IndexOf(std::string_view reading) const
{
    const auto found = index_.find(std::string(reading));
    return found == index_.end() ? -1 : found->second;
}

}  // namespace kotoba
