// The answer log (kaitou.txt): its lines, its reader, and appending to it
// through the file layer and the writer's thread.
#include <gtest/gtest.h>

#include <exception>
#include <string>
#include <vector>

#include "core/background_file_writer.h"
#include "core/errors.h"
#include "core/file_io.h"
#include "core/learning/answer_log.h"
#include "core/learning/local_time.h"
#include "test_dir.h"

namespace kotoba {
namespace {

// Checks day numbers, which count from 1970-01-01 as day 0 and go negative before it, and the text
// forms of days and times. The parsers have to refuse what is not a real date or time, because the
// log's reader relies on that to skip malformed lines.
TEST(LocalTime, CountsDaysOfTheCalendar)
{
    EXPECT_EQ(DayNumber(1970, 1, 1), 0);
    EXPECT_EQ(DayNumber(1969, 12, 31), -1);
    EXPECT_EQ(DayNumber(2000, 3, 1) - DayNumber(2000, 2, 28), 2);  // a leap year of 400
    EXPECT_EQ(DayNumber(2100, 3, 1) - DayNumber(2100, 2, 28), 1);  // no leap year
    EXPECT_EQ(DayNumber(2027, 1, 1) - DayNumber(2026, 1, 1), 365);
    // Traced by hand: 56 years of 365 days make 20440, the 14 leap days from 1972 to 2024 bring
    // 2026-01-01 to 20454, and four more days give 20458.
    EXPECT_EQ(DayNumber(2026, 1, 5), 20458);
    // Round trips through text, from year 1 to the last year four digits can hold, across the
    // epoch and over a leap day.
    for (const char* day : {"0001-01-01", "1969-12-31", "2024-02-29", "2026-01-05", "9999-12-31"}) {
        ASSERT_TRUE(ParseDay(day).has_value()) << day;
        EXPECT_EQ(DayText(*ParseDay(day)), day);
    }
    // Each text breaks one rule: no 29 February in 2026, no month 13, no 31 April, no year 0, two
    // digits for the month, hyphens as separators, and not empty.
    for (const char* day : {"2026-02-29", "2026-13-01", "2026-04-31", "0000-01-01", "2026-1-05", "2026/01/05", ""})
        EXPECT_FALSE(ParseDay(day).has_value()) << day;

    const LocalTime time = MakeLocalTime(2026, 1, 5, 21, 7, 9);
    EXPECT_EQ(LocalTimeText(time), "2026-01-05 21:07:09");
    EXPECT_EQ(ParseLocalTime("2026-01-05 21:07:09"), time);
    // The last second of a day has to stay on that day and not roll over to the next.
    EXPECT_EQ(LocalTimeText(*ParseLocalTime("2026-01-05 23:59:59")), "2026-01-05 23:59:59");
    for (const char* text : {"2026-01-05 24:00:00", "2026-01-05 12:60:00", "2026-01-05 12:00:60", "2026-01-05T12:00:00",
                             "2026-01-05 12:00", "2026-02-30 12:00:00"})
        EXPECT_FALSE(ParseLocalTime(text).has_value()) << text;
}

// Pins the exact bytes of a line for both kinds of event. Files already written hold these words
// and this field order, so a change here also changes what the reader must accept.
TEST(AnswerLog, WritesOneLineAnEvent)
{
    const LocalTime time = MakeLocalTime(2026, 1, 5, 21, 7, 9);
    EXPECT_EQ(AnswerLogLine(AnsweredQuestion{time, "おににかなぼう", true, 84, 120}),
              "2026-01-05 21:07:09\tquestion\tおににかなぼう\tright\t84\t120\n");
    // A space inside a reading is fine because tabs separate the fields. A missed question carries
    // 0 points left.
    EXPECT_EQ(AnswerLogLine(AnsweredQuestion{time, "じさく もんだい", false, 0, 80}),
              "2026-01-05 21:07:09\tquestion\tじさく もんだい\tmissed\t0\t80\n");
    // Levels -1, 0 and 1 are written as low, middle and high; a score of 0 and block 1 are the
    // smallest values allowed.
    EXPECT_EQ(AnswerLogLine(FinishedGame{time, -1, 0, 1, GameEnd::Over}),
              "2026-01-05 21:07:09\tgame\tlow\t0\t1\tover\n");
    EXPECT_EQ(AnswerLogLine(FinishedGame{time, 0, 4210, 5, GameEnd::Clear}),
              "2026-01-05 21:07:09\tgame\tmiddle\t4210\t5\tclear\n");
    EXPECT_EQ(AnswerLogLine(FinishedGame{time, 1, 730, 3, GameEnd::NewGame}),
              "2026-01-05 21:07:09\tgame\thigh\t730\t3\tnew-game\n");
    EXPECT_EQ(AnswerLogLine(FinishedGame{time, 0, 90, 1, GameEnd::Closed}),
              "2026-01-05 21:07:09\tgame\tmiddle\t90\t1\tclosed\n");
    // Every line of the header is a comment, and it names the fields.
    const std::string header(AnswerLogHeader());
    EXPECT_TRUE(header.ends_with('\n'));
    EXPECT_EQ(ParseAnswerLog(header).SkippedLines(), 0);
    EXPECT_NE(header.find("date-time\tquestion\treading\tright|missed\tpoints-left\tpoints-at-start\n"), std::string::npos);
    EXPECT_NE(header.find("date-time\tgame\tlow|middle|high\tscore\tblock-reached\tover|clear|new-game|closed\n"),
              std::string::npos);
}

TEST(AnswerLog, RefusesEventsALineCannotHold)
{
    const LocalTime time = MakeLocalTime(2026, 1, 5, 21, 7, 9);
    // Tabs and line breaks would split the line, and an empty reading or bytes that are not UTF-8
    // are refused too. The points must agree with the result: a right answer keeps more than 0 and
    // no more than the start, a missed one exactly 0, and the start is above 0. The last entry has
    // second 86400, one past the final second of a day, 86399.
    const AnsweredQuestion questions[] = {
        {time, "たぶ\tのある", true, 50, 100},  {time, "かいぎょう\nのある", true, 50, 100}, {time, "", true, 50, 100},
        {time, "\xFF\xFE", true, 50, 100},     {time, "あ", true, 0, 100},                {time, "あ", false, 10, 100},
        {time, "あ", true, 110, 100},          {time, "あ", false, 0, 0},                 {time, "あ", true, -10, 100},
        {{time.day, 86400}, "あ", true, 50, 100},
    };
    for (const AnsweredQuestion& question : questions)
        EXPECT_FALSE(AnswerLogLine(question).has_value()) << question.reading << " " << question.pointsLeft;
    // Just outside each range: levels run from -1 to 1, scores start at 0, and blocks run from 1
    // to 5.
    const FinishedGame games[] = {
        {time, 2, 100, 1, GameEnd::Over},  {time, -2, 100, 1, GameEnd::Over}, {time, 0, -1, 1, GameEnd::Over},
        {time, 0, 100, 0, GameEnd::Over},  {time, 0, 100, 6, GameEnd::Over},
    };
    for (const FinishedGame& game : games)
        EXPECT_FALSE(AnswerLogLine(game).has_value()) << game.level << " " << game.score << " " << game.block;
}

// Turns a whole log into one text, so that two logs can be compared with a single EXPECT_EQ and a
// failure shows the difference. Answers come first and games after them, so the order between a
// question and a game in the file is not part of the comparison.
std::string Describe(const AnswerLog& log)
{
    std::string text;
    for (std::size_t i = 0; i < log.Answers().size(); ++i) {
        const AnsweredQuestion q = log.Answer(i);
        text += LocalTimeText(q.time) + " " + q.reading + (q.right ? " right " : " missed ") +
                std::to_string(q.pointsLeft) + "/" + std::to_string(q.pointsAtStart) + "\n";
    }
    for (const FinishedGame& g : log.Games()) {
        text += LocalTimeText(g.time) + " game level " + std::to_string(g.level) + " score " + std::to_string(g.score) +
                " block " + std::to_string(g.block) + " end " + std::to_string(static_cast<int>(g.end)) + "\n";
    }
    return text + std::to_string(log.SkippedLines()) + " skipped";
}

// Mixes good, torn and malformed lines. The 18 skipped are 3 torn lines, 14 foreign or malformed
// ones and the unfinished last line; the byte order mark, the blank line, comments and CRLF
// endings add nothing to the count.
TEST(AnswerLog, ReadsTheEventsAndSkipsWhatIsNoEvent)
{
    const std::string bytes = std::string("\xEF\xBB\xBF") + std::string(AnswerLogHeader()) +
                              "2026-01-05 21:07:09\tquestion\tおににかなぼう\tright\t84\t120\n"
                              "2026-01-05 21:07:30\tquestion\tさるもきからおちる\tmissed\t0\t100\r\n"
                              "\n"
                              "# a note of the player's\n"
                              "2026-01-05 21:09:00\tgame\thigh\t730\t3\tnew-game\r\n"
                              // Cut short by a crash and closed by the next append.
                              "2026-01-05 21:10:00\tquestion\tすめばみ" + std::string(AnswerLogTornLineEnd()) +
                              "2026-01-05 21:11:00\tquestion\tすめばみやこ\tright\t8" + std::string(AnswerLogTornLineEnd()) +
                              "2026-01-05 21:12:00\tgame\tmiddle\t400\t1\tov" + std::string(AnswerLogTornLineEnd()) +
                              // Foreign and malformed lines.
                              "すめばみやこ\t1\t0\t2026-01-05\n"
                              "2026-01-05 21:13:00\tquestion\tすめばみやこ\tright\t084\t100\n"
                              "2026-01-05 21:13:00\tquestion\tすめばみやこ\tright\t+84\t100\n"
                              "2026-01-05 21:13:00\tquestion\tすめばみやこ\tright\t0\t100\n"
                              "2026-01-05 21:13:00\tquestion\tすめばみやこ\tmissed\t10\t100\n"
                              "2026-01-05 21:13:00\tquestion\tすめばみやこ\tright\t110\t100\n"
                              "2026-01-05 21:13:00\tquestion\tすめばみやこ\tRight\t80\t100\n"
                              "2026-01-05 21:13:00\tquestion\tすめばみやこ\tright\t80\t100\textra\n"
                              "2026-01-05 21:13:00\tquestion\t\tright\t80\t100\n"
                              "2026-02-30 21:13:00\tquestion\tすめばみやこ\tright\t80\t100\n"
                              "2026-01-05 21:13:00\tanswer\tすめばみやこ\tright\t80\t100\n"
                              "2026-01-05 21:13:00\tgame\tmedium\t400\t1\tover\n"
                              "2026-01-05 21:13:00\tgame\tmiddle\t400\t6\tover\n"
                              "2026-01-05 21:13:00\tgame\tmiddle\t400\t1\tquit\n"
                              "2026-01-05 21:14:00\tquestion\tいしのうえにもさんねん\tright\t36\t120\n"
                              "2026-01-06 00:00:00\tquestion\tおににかなぼう\tmissed\t0\t80\n"
                              // The last line never got its line end: cut from 100, it
                              // would read as a question that started at 10 points.
                              "2026-01-05 21:15:00\tquestion\tいしのうえにもさんねん\tright\t10\t10";
    const AnswerLog log = ParseAnswerLog(bytes);
    EXPECT_EQ(Describe(log),
              "2026-01-05 21:07:09 おににかなぼう right 84/120\n"
              "2026-01-05 21:07:30 さるもきからおちる missed 0/100\n"
              "2026-01-05 21:14:00 いしのうえにもさんねん right 36/120\n"
              "2026-01-06 00:00:00 おににかなぼう missed 0/80\n"
              "2026-01-05 21:09:00 game level 1 score 730 block 3 end 2\n"
              "18 skipped");
    // Each reading is kept once.
    EXPECT_EQ(log.Readings(), (std::vector<std::string>{"おににかなぼう", "さるもきからおちる", "いしのうえにもさんねん"}));
    // The fourth answer repeats the first one's reading, so it refers to the same entry, index 0,
    // in the list of readings.
    EXPECT_EQ(log.Answers()[3].proverb, 0);
    EXPECT_EQ(log.IndexOf("さるもきからおちる"), 1);
    // This reading stands only in lines that were refused, so it must not have entered the list of
    // readings.
    EXPECT_EQ(log.IndexOf("すめばみやこ"), -1);
    EXPECT_EQ(Describe(ParseAnswerLog("")), "0 skipped");
}

// The second line is dated a day earlier than the first, yet stays second: reading does not sort
// by time.
TEST(AnswerLog, KeepsTheOrderOfTheFileWhateverTheTimes)
{
    const AnswerLog log = ParseAnswerLog("2026-01-06 08:00:00\tquestion\tあ\tright\t50\t100\n"
                                         "2026-01-05 23:00:00\tquestion\tい\tright\t60\t100\n");
    ASSERT_EQ(log.Answers().size(), 2u);
    EXPECT_EQ(log.Answer(0).reading, "あ");
    EXPECT_EQ(log.Answer(1).reading, "い");
}

// Adding an event directly must accept and refuse exactly what the line writer does. Otherwise a
// log kept up to date in memory would differ from the same log read back later.
TEST(AnswerLog, EventsAddedAsTheyAreLoggedReadAsTheFileWould)
{
    const LocalTime time = MakeLocalTime(2026, 1, 5, 21, 7, 9);
    const AnsweredQuestion questions[] = {
        {time, "おににかなぼう", true, 84, 120}, {time, "たぶ\tのある", true, 50, 100}, {time, "あ", true, 0, 100},
        {time, "さるもきからおちる", false, 0, 100}, {time, "おににかなぼう", true, 40, 100}};
    const FinishedGame games[] = {{time, 0, 420, 2, GameEnd::Closed}, {time, 0, 420, 6, GameEnd::Closed}};
    AnswerLog added;
    std::string bytes;
    for (const AnsweredQuestion& question : questions) {
        EXPECT_EQ(added.Add(question), AnswerLogLine(question).has_value()) << question.reading;
        // A refused event adds no bytes, so the parsed log has no skipped lines and can match the
        // one built by Add.
        bytes += AnswerLogLine(question).value_or("");
    }
    for (const FinishedGame& game : games) {
        EXPECT_EQ(added.Add(game), AnswerLogLine(game).has_value()) << game.block;
        bytes += AnswerLogLine(game).value_or("");
    }
    EXPECT_EQ(Describe(added), Describe(ParseAnswerLog(bytes)));
    // Of the five questions, the one with a tab and the right answer with 0 points are refused.
    // Two of the three left share a reading, which leaves two readings.
    EXPECT_EQ(added.Answers().size(), 3u);
    EXPECT_EQ(added.Readings().size(), 2u);
}

TEST(AnswerLog, ReadFromTheFileAsFromItsBytes)
{
    // The file is read a piece (256 KiB) at a time: here the first piece
    // ends between the CR and the LF of a line, later ones inside lines.
    constexpr std::size_t kPiece = 256 * 1024;
    const std::string line = "2026-01-05 21:07:09\tquestion\tいしのうえにもさんねん\tright\t36\t120\r\n";
    std::string bytes(AnswerLogHeader());
    while (bytes.size() + 2 * line.size() < kPiece)
        bytes += line;
    // The comment line fills up the space so that one more line ends a byte past the piece. It
    // takes kPiece - size - line + 1 bytes, so after the next line the text is kPiece + 1 long,
    // with the CR at kPiece - 1 and the LF at kPiece.
    bytes += "# " + std::string(kPiece - bytes.size() - line.size() - 2, '-') + "\n";
    bytes += line;
    // Guards the layout itself: if the header or the line changes and the split moves, the test
    // stops here instead of passing without trying the boundary.
    ASSERT_EQ(bytes.substr(kPiece - 1, 2), "\r\n");
    // About 340,000 bytes more, enough to cross another piece boundary. The 5000 different
    // readings and the one of the repeated line make the 5001 expected below.
    for (int i = 0; i < 5000; ++i)
        bytes += "2026-01-05 21:07:09\tquestion\tおににかなぼう" + std::to_string(i) + "\tmissed\t0\t100\n";
    bytes += "2026-01-05 21:07:09\tquestion\tおにに";  // cut short
    TestDir dir;
    dir.write(kAnswerLogFileName, bytes);
    const AnswerLog read = ReadAnswerLog(dir.file(kAnswerLogFileName));
    EXPECT_EQ(Describe(read), Describe(ParseAnswerLog(bytes)));
    EXPECT_EQ(read.Readings().size(), 5001u);
    EXPECT_EQ(read.SkippedLines(), 1);
    // A log not there yet has no events.
    EXPECT_EQ(Describe(ReadAnswerLog(dir.file("nothing.txt"))), "0 skipped");
}

// Complete lines in the form AnswerLogLine writes, line end included, so they can be appended as
// they are and still count as events when read back.
const std::string kLine1 = "2026-01-05 21:07:09\tquestion\tおににかなぼう\tright\t84\t120\n";
const std::string kLine2 = "2026-01-05 21:07:30\tquestion\tさるもきからおちる\tmissed\t0\t100\n";

// Appends with the log's own header and torn line end, as the tests on the writer's thread do
// through their queue.
void Append(const std::string& path, const std::string& lines)
{
    AppendLines(path, lines, AnswerLogHeader(), AnswerLogTornLineEnd());
}

// Covers the states a log can be in before an append: not there, ending in a whole line, empty,
// and ending in a line cut short. The header goes in only when the file has no content yet.
TEST(AppendingToTheLog, AddsLinesAndLeavesWhatIsThere)
{
    TestDir dir;
    const std::string path = dir.file(kAnswerLogFileName);
    // A new file starts with the header; an empty one too.
    Append(path, kLine1);
    EXPECT_EQ(dir.read(kAnswerLogFileName), std::string(AnswerLogHeader()) + kLine1);
    Append(path, kLine2);
    EXPECT_EQ(dir.read(kAnswerLogFileName), std::string(AnswerLogHeader()) + kLine1 + kLine2);
    dir.write("empty", "");
    Append(dir.file("empty"), kLine2);
    EXPECT_EQ(dir.read("empty"), std::string(AnswerLogHeader()) + kLine2);

    // A line cut short is closed, kept, and skipped when read; what the
    // player wrote with CRLF stays as it was.
    const std::string old = "# my log\r\n" + kLine1 + "2026-01-05 21:07:20\tquestion\tさるもき";
    dir.write("torn", old);
    Append(dir.file("torn"), kLine2);
    EXPECT_EQ(dir.read("torn"), old + std::string(AnswerLogTornLineEnd()) + kLine2);
    const AnswerLog log = ParseAnswerLog(dir.read("torn"));
    EXPECT_EQ(log.Answers().size(), 2u);
    EXPECT_EQ(log.SkippedLines(), 1);
}

// The folder does not exist and appending does not create it. The error has to reach the caller as
// a GameError with the full path and the reason in its message.
TEST(AppendingToTheLog, FailsNamingTheFile)
{
    TestDir dir;
    const std::string path = dir.file("nowhere/" + std::string(kAnswerLogFileName));
    try {
        Append(path, kLine1);
        // Without this, an append that returned normally would let the test pass with nothing
        // checked.
        ADD_FAILURE() << "the append did not fail";
    } catch (const GameError& error) {
        EXPECT_EQ(std::string(error.what()), "ファイル \"" + path + "\" を作成できません。\nファイルまたはフォルダが見つかりません。");
    }
}

// Makes the first append fail, then queues further appends between writes to another file. The log
// must end up with each line once and in the order queued, and the other file with its latest
// content.
TEST(AppendingToTheLog, OnTheWritersThreadLinesAreNeverLostOrReordered)
{
    TestDir dir;
    const std::string log = dir.file(kAnswerLogFileName);
    const std::string record = dir.file("kotowaza.txt");
    // The callbacks below fill these through references, so they are declared outside the writer's
    // block and outlive it. They are read only after the block has ended and the writer is gone.
    std::vector<std::string> appends;  // what each append was handed
    bool failNext = true;
    std::vector<bool> outcomes;
    {
        BackgroundFileWriter writer(
            [&](const std::string&, std::exception_ptr failure) { outcomes.push_back(failure == nullptr); },
            {},
            [&](const std::string& path, std::string_view lines, std::string_view header, std::string_view torn) {
                // Takes the place of the real append: it notes the lines it was handed, throws the
                // first time before touching the file, and from then on does the real work.
                appends.emplace_back(lines);
                if (failNext) {
                    failNext = false;
                    throw GameError("the disk is full");
                }
                AppendLines(path, lines, header, torn);
            });
        // The first append fails: its line goes first with the next one.
        writer.Append(log, kLine1, std::string(AnswerLogHeader()), std::string(AnswerLogTornLineEnd()));
        // Lets the failure happen before anything else is queued, so the first attempt holds
        // kLine1 alone, as checked at the end.
        writer.WaitUntilWritten();
        writer.Write(record, "old record");
        writer.Append(log, kLine2, std::string(AnswerLogHeader()), std::string(AnswerLogTornLineEnd()));
        writer.Write(record, "new record");
        writer.Append(log, kLine1, std::string(AnswerLogHeader()), std::string(AnswerLogTornLineEnd()));
    }
    // The leading kLine1 is the one whose append failed, kept and written ahead of kLine2. The
    // header stands once, since the failed attempt wrote nothing.
    EXPECT_EQ(dir.read(kAnswerLogFileName), std::string(AnswerLogHeader()) + kLine1 + kLine2 + kLine1);
    EXPECT_EQ(dir.read("kotowaza.txt"), "new record");
    // A lower bound, because the test leaves open how many calls the queued lines are spread over;
    // the failed attempt and at least one later one are certain.
    ASSERT_GE(appends.size(), 2u);
    EXPECT_EQ(appends[0], kLine1);
    EXPECT_EQ(outcomes.front(), false);
    EXPECT_EQ(outcomes.back(), true);
}

}  // namespace
}  // namespace kotoba
