#include "core/learning/answer_log.h"

#include <array>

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

// Adds the line's event to `log`; false when the line is no event.
bool ReadEvent(std::string_view line, AnswerLog& log)
{
    std::array<std::string_view, kFields> f;
    if (!SplitFields(line, f))
        return false;
    const std::optional<LocalTime> time = ParseLocalTime(f[0]);
    if (!time)
        return false;
    if (f[1] == kQuestion) {
        const std::optional<int> left = ParseNumber(f[4]);
        const std::optional<int> start = ParseNumber(f[5]);
        if ((f[3] != kRight && f[3] != kMissed) || !left || !start)
            return false;
        AnsweredQuestion question{*time, std::string(f[2]), f[3] == kRight, *left, *start};
        if (!CanBeLogged(question))
            return false;
        log.questions.push_back(std::move(question));
        return true;
    }
    if (f[1] == kGame) {
        const int level = IndexOf(kLevels, f[2]) - 1;
        const std::optional<int> score = ParseNumber(f[3]);
        const std::optional<int> block = ParseNumber(f[4]);
        const int end = IndexOf(kEnds, f[5]);
        if (level < -1 || !score || !block || end < 0)
            return false;
        const FinishedGame game{*time, level, *score, *block, static_cast<GameEnd>(end)};
        if (!CanBeLogged(game))
            return false;
        log.games.push_back(game);
        return true;
    }
    return false;
}

}  // namespace

bool CanBeLogged(const AnsweredQuestion& q)
{
    return IsTime(q.time) && CanBeRecorded(q.reading) && q.pointsAtStart > 0 && q.pointsAtStart <= kMostPoints &&
           q.pointsLeft >= 0 && q.pointsLeft <= q.pointsAtStart && (q.right ? q.pointsLeft > 0 : q.pointsLeft == 0);
}

bool CanBeLogged(const FinishedGame& g)
{
    return IsTime(g.time) && g.level >= -1 && g.level <= 1 && g.score >= 0 && g.score <= kMostPoints &&
           g.block >= 1 && g.block <= 5 && static_cast<int>(g.end) >= 0 &&
           static_cast<std::size_t>(g.end) < kEnds.size();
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

AnswerLog ParseAnswerLog(std::string_view bytes)
{
    AnswerLog log;
    if (bytes.starts_with(kByteOrderMark))
        bytes.remove_prefix(kByteOrderMark.size());
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        if (end == std::string_view::npos) {
            // Its line end never made it to the disk: the line may be cut
            // anywhere, even where it would still read as an event.
            ++log.skippedLines;
            break;
        }
        std::string_view line = bytes.substr(0, end);
        bytes.remove_prefix(end + 1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (line.empty() || line.starts_with('#'))
            continue;
        if (!ReadEvent(line, log))
            ++log.skippedLines;
    }
    return log;
}

}  // namespace kotoba
