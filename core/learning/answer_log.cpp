#include "core/learning/answer_log.h"

#include <sys/stat.h>

#include <array>

#include "core/file_io.h"
#include "core/paths.h"
#include "core/proverb_notebook.h"

namespace kotoba {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kQuestion = "question";
constexpr std::string_view kGame = "game";
constexpr std::string_view kRight = "right";
constexpr std::string_view kMissed = "missed";
constexpr std::array<std::string_view, 3> kLevels = {"low", "middle", "high"};  // from level -1
constexpr std::array<std::string_view, 4> kEnds = {"over", "clear", "new-game", "closed"};  // as GameEnd
// Scores and points have at most nine digits, as the notebook's counts.
constexpr int kMostPoints = 999'999'999;
constexpr int kFields = 6;
constexpr std::size_t kDateLength = 10;  // YYYY-MM-DD

// A number as the log writes it: decimal digits, no sign and no leading zero.
std::optional<int> ParseNumber(std::string_view text)
{
    if (text.empty() || text.size() > 9 || (text.size() > 1 && text[0] == '0'))
        return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

template <std::size_t N>
int IndexOf(const std::array<std::string_view, N>& words, std::string_view word)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (words[i] == word)
            return static_cast<int>(i);
    }
    return -1;
}

// A time the log can write: years 1 to 9999, as ParseLocalTime reads.
bool IsTime(LocalTime time)
{
    static const int first = DayNumber(1, 1, 1);
    static const int last = DayNumber(9999, 12, 31);
    return time.second >= 0 && time.second < 86400 && time.day >= first && time.day <= last;
}

// All that makes a question loggable but its reading.
bool HasLoggablePoints(bool right, int pointsLeft, int pointsAtStart)
{
    return pointsAtStart > 0 && pointsAtStart <= kMostPoints && pointsLeft >= 0 && pointsLeft <= pointsAtStart &&
           (right ? pointsLeft > 0 : pointsLeft == 0);
}

// The six fields of a line, or false when it has more or fewer.
bool SplitFields(std::string_view line, std::array<std::string_view, kFields>& fields)
{
    for (int i = 0; i < kFields; ++i) {
        const std::size_t tab = line.find('\t');
        if ((tab == std::string_view::npos) != (i == kFields - 1))
            return false;
        fields[static_cast<std::size_t>(i)] = line.substr(0, tab);
        if (tab != std::string_view::npos)
            line.remove_prefix(tab + 1);
    }
    return true;
}

// The lines of a log mostly share their day with the line before: its
// number is worked out once.
class TimeReader {
public:
    std::optional<LocalTime> Read(std::string_view text)
    {
        if (text.size() != kDateLength + 9 || text[kDateLength] != ' ')
            return std::nullopt;
        if (text.substr(0, kDateLength) != std::string_view(date_.data(), date_.size())) {
            const std::optional<int> day = ParseDay(text.substr(0, kDateLength));
            if (!day)
                return std::nullopt;
            text.copy(date_.data(), kDateLength);
            day_ = *day;
        }
        const std::optional<int> second = ParseTimeOfDay(text.substr(kDateLength + 1));
        if (!second)
            return std::nullopt;
        return LocalTime{day_, *second};
    }

private:
    std::array<char, kDateLength> date_{};  // of the last day read
    int day_ = 0;
};

}  // namespace

bool CanBeLogged(const AnsweredQuestion& q)
{
    return IsTime(q.time) && CanBeRecorded(q.reading) && HasLoggablePoints(q.right, q.pointsLeft, q.pointsAtStart);
}

bool CanBeLogged(const FinishedGame& g)
{
    return IsTime(g.time) && g.level >= -1 && g.level <= 1 && g.score >= 0 && g.score <= kMostPoints &&
           g.block >= 1 && g.block <= 5 && static_cast<int>(g.end) >= 0 &&
           static_cast<std::size_t>(g.end) < kEnds.size();
}

int AnswerLog::Intern(std::string_view reading)
{
    if (const auto found = index_.find(reading); found != index_.end())
        return found->second;
    if (!CanBeRecorded(reading))
        return -1;
    const int number = static_cast<int>(readings_.size());
    readings_.emplace_back(reading);
    index_.emplace(readings_.back(), number);
    return number;
}

bool AnswerLog::Add(const AnsweredQuestion& question)
{
    if (!IsTime(question.time) || !HasLoggablePoints(question.right, question.pointsLeft, question.pointsAtStart))
        return false;
    const int proverb = Intern(question.reading);
    if (proverb < 0)
        return false;
    answers_.push_back({question.time, proverb, question.right, question.pointsLeft, question.pointsAtStart});
    return true;
}

bool AnswerLog::Add(const FinishedGame& game)
{
    if (!CanBeLogged(game))
        return false;
    games_.push_back(game);
    return true;
}

int AnswerLog::IndexOf(std::string_view reading) const
{
    const auto found = index_.find(reading);
    return found == index_.end() ? -1 : found->second;
}

AnsweredQuestion AnswerLog::Answer(std::size_t i) const
{
    const LoggedAnswer& a = answers_[i];
    return {a.time, readings_[static_cast<std::size_t>(a.proverb)], a.right, a.pointsLeft, a.pointsAtStart};
}

std::string_view AnswerLogHeader()
{
    return "# コトバマゼッチャ answer log: one event a line, fields separated by tabs.\n"
           "# date-time\tquestion\treading\tright|missed\tpoints-left\tpoints-at-start\n"
           "# date-time\tgame\tlow|middle|high\tscore\tblock-reached\tover|clear|new-game|closed\n";
}

std::string_view AnswerLogTornLineEnd()
{
    return "\t(cut short)\n";
}

std::optional<std::string> AnswerLogLine(const AnsweredQuestion& question)
{
    if (!CanBeLogged(question))
        return std::nullopt;
    std::string line = LocalTimeText(question.time);
    line.append("\t").append(kQuestion).append("\t").append(question.reading).append("\t");
    line.append(question.right ? kRight : kMissed).append("\t");
    line.append(std::to_string(question.pointsLeft)).append("\t").append(std::to_string(question.pointsAtStart));
    line += '\n';
    return line;
}

std::optional<std::string> AnswerLogLine(const FinishedGame& game)
{
    if (!CanBeLogged(game))
        return std::nullopt;
    std::string line = LocalTimeText(game.time);
    line.append("\t").append(kGame).append("\t").append(kLevels[static_cast<std::size_t>(game.level + 1)]);
    line.append("\t").append(std::to_string(game.score)).append("\t").append(std::to_string(game.block));
    line.append("\t").append(kEnds[static_cast<std::size_t>(game.end)]);
    line += '\n';
    return line;
}

// Reads a log's lines as its bytes come, a piece at a time.
class AnswerLogParser {
public:
    void Take(std::string_view bytes)
    {
        if (!cut_.empty()) {
            // The line the last piece ended in.
            const std::size_t end = bytes.find('\n');
            cut_ += bytes.substr(0, end);
            if (end == std::string_view::npos)
                return;
            ReadLine(cut_);
            cut_.clear();
            bytes.remove_prefix(end + 1);
        }
        for (;;) {
            const std::size_t end = bytes.find('\n');
            if (end == std::string_view::npos)
                break;
            ReadLine(bytes.substr(0, end));
            bytes.remove_prefix(end + 1);
        }
        cut_ = bytes;
    }

    // Room for the answers of a file of `bytes`, so that they are not
    // copied as they come: a line is some 70 bytes.
    void Expect(std::size_t bytes) { log_.answers_.reserve(bytes / 64); }

    AnswerLog Finish()
    {
        // Its line end never made it to the disk: the line may be cut
        // anywhere, even where it would still read as an event.
        if (!cut_.empty())
            ++log_.skippedLines_;
        return std::move(log_);
    }

private:
    void ReadLine(std::string_view line)
    {
        if (firstLine_ && line.starts_with(kByteOrderMark))
            line.remove_prefix(kByteOrderMark.size());
        firstLine_ = false;
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (line.empty() || line.starts_with('#'))
            return;
        if (!ReadEvent(line))
            ++log_.skippedLines_;
    }

    bool ReadEvent(std::string_view line)
    {
        if (!SplitFields(line, fields_))
            return false;
        const auto& f = fields_;
        const std::optional<LocalTime> time = times_.Read(f[0]);
        if (!time)
            return false;
        if (f[1] == kQuestion) {
            const std::optional<int> left = ParseNumber(f[4]);
            const std::optional<int> start = ParseNumber(f[5]);
            const bool right = f[3] == kRight;
            if (!(right || f[3] == kMissed) || !left || !start || !HasLoggablePoints(right, *left, *start))
                return false;
            const int proverb = log_.Intern(f[2]);
            if (proverb < 0)
                return false;
            log_.answers_.push_back({*time, proverb, right, *left, *start});
            return true;
        }
        if (f[1] == kGame) {
            const int level = IndexOf(kLevels, f[2]) - 1;
            const std::optional<int> score = ParseNumber(f[3]);
            const std::optional<int> block = ParseNumber(f[4]);
            const int end = IndexOf(kEnds, f[5]);
            return level >= -1 && score && block && end >= 0 &&
                   log_.Add(FinishedGame{*time, level, *score, *block, static_cast<GameEnd>(end)});
        }
        return false;
    }

    AnswerLog log_;
    TimeReader times_;
    std::array<std::string_view, kFields> fields_;
    std::string cut_;  // the start of a line the next piece ends
    bool firstLine_ = true;
};

AnswerLog ParseAnswerLog(std::string_view bytes)
{
    AnswerLogParser parser;
    parser.Expect(bytes.size());
    parser.Take(bytes);
    return parser.Finish();
}

AnswerLog ReadAnswerLog(const std::string& path)
{
    AnswerLogParser parser;
    if (!FileExists(path))
        return parser.Finish();
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0)
        parser.Expect(static_cast<std::size_t>(info.st_size));
    ReadFilePieces(path, [&](std::string_view piece) { parser.Take(piece); });
    return parser.Finish();
}

}  // namespace kotoba
