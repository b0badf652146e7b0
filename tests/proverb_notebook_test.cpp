// The player's record of the proverbs met (kotowaza.txt), the order the
// notebook lists them in, and its saving on a thread of its own.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <vector>

#include "core/background_file_writer.h"
#include "core/errors.h"
#include "core/kana_order.h"
#include "core/proverb_notebook.h"

namespace kotoba {
namespace {

std::string Describe(const ProverbRecord* record)
{
    if (!record)
        return "not met";
    return std::to_string(record->right) + " right, " + std::to_string(record->missed) + " missed, " + record->lastDay;
}

TEST(NotebookRecord, CountsRightAnswersAndTimeouts)
{
    ProverbNotebook notebook = ProverbNotebook::Parse("");
    EXPECT_TRUE(notebook.Count("おににかなぼう", true, "2026-12-15"));
    EXPECT_TRUE(notebook.Count("さるもきからおちる", false, "2026-12-15"));
    EXPECT_TRUE(notebook.Count("おににかなぼう", false, "2026-12-16"));
    EXPECT_TRUE(notebook.Count("おににかなぼう", true, "2026-12-17"));
    // A question of the player's own, with a space in it.
    EXPECT_TRUE(notebook.Count("じさく もんだい", true, "2026-12-17"));

    EXPECT_EQ(Describe(notebook.Find("おににかなぼう")), "2 right, 1 missed, 2026-12-17");
    EXPECT_EQ(Describe(notebook.Find("さるもきからおちる")), "0 right, 1 missed, 2026-12-15");
    EXPECT_EQ(Describe(notebook.Find("じさく もんだい")), "1 right, 0 missed, 2026-12-17");
    EXPECT_EQ(Describe(notebook.Find("すめばみやこ")), "not met");
    EXPECT_EQ(notebook.Serialize(),
              "おににかなぼう\t2\t1\t2026-12-17\n"
              "さるもきからおちる\t0\t1\t2026-12-15\n"
              "じさく もんだい\t1\t0\t2026-12-17\n");
    // Read back, it counts on.
    ProverbNotebook again = ProverbNotebook::Parse(notebook.Serialize());
    EXPECT_TRUE(again.Count("さるもきからおちる", true, "2027-01-01"));
    EXPECT_EQ(Describe(again.Find("さるもきからおちる")), "1 right, 1 missed, 2027-01-01");
    EXPECT_EQ(again.IndexOf("さるもきからおちる"), 1);
}

TEST(NotebookRecord, RefusesWhatALineCannotHold)
{
    ProverbNotebook notebook = ProverbNotebook::Parse("");
    for (const char* reading : {"", "たぶ\tのある", "かいぎょう\nのある", "CRの\rある", "\xFF\xFE"})
        EXPECT_FALSE(notebook.Count(reading, true, "2026-12-15")) << reading;
    EXPECT_FALSE(notebook.Count("あいう", true, "2026-13-01"));
    EXPECT_EQ(notebook.Serialize(), "");
}

TEST(NotebookRecord, KeepsDamagedLinesAsTheyWere)
{
    struct Case {
        const char* what;
        std::string line;
    };
    const Case damaged[] = {
        {"too few fields", "あいう\t1\t2"},
        {"too many fields", "あいう\t1\t2\t2026-12-15\textra"},
        {"an empty reading", "\t1\t2\t2026-12-15"},
        {"a count that is no number", "あいう\tone\t2\t2026-12-15"},
        {"a negative count", "あいう\t-1\t2\t2026-12-15"},
        {"a count of ten digits", "あいう\t1000000000\t2\t2026-12-15"},
        {"a count with a space", "あいう\t1 \t2\t2026-12-15"},
        {"an empty count", "あいう\t\t2\t2026-12-15"},
        {"a day in another layout", "あいう\t1\t2\t15.12.2026"},
        {"no such month", "あいう\t1\t2\t2026-13-15"},
        {"no such day", "あいう\t1\t2\t2026-02-30"},
        {"the 29th of February of a year that is no leap year", "あいう\t1\t2\t2100-02-29"},
        {"year zero", "あいう\t1\t2\t0000-01-01"},
        {"a reading that is not UTF-8", "\x82\xA0\x82\xA2\x82\xA4\t1\t2\t2026-12-15"},
        {"a control character", "あ\x01う\t1\t2\t2026-12-15"},
        {"a zero byte", std::string("あ\0う\t1\t2\t2026-12-15", 21)},
        {"a lone carriage return inside", "あいう\t1\r\t2\t2026-12-15"},
        {"a blank line", ""},
        {"a comment", "# my notes"},
        {"a second line for a reading already listed", "おににかなぼう\t9\t9\t2026-01-01"},
    };
    for (const Case& c : damaged) {
        SCOPED_TRACE(c.what);
        const std::string bytes = "おににかなぼう\t1\t0\t2026-12-14\n" + c.line + "\nすめばみやこ\t0\t3\t2026-12-14\n";
        ProverbNotebook notebook = ProverbNotebook::Parse(bytes);
        EXPECT_EQ(notebook.Records().size(), 2u);
        EXPECT_EQ(notebook.Serialize(), bytes);

        // Counting keeps the damaged line where it was.
        notebook.Count("すめばみやこ", true, "2026-12-15");
        notebook.Count("たまにきず", false, "2026-12-15");
        EXPECT_EQ(notebook.Serialize(), "おににかなぼう\t1\t0\t2026-12-14\n" + c.line +
                                            "\nすめばみやこ\t1\t3\t2026-12-15\n"
                                            "たまにきず\t0\t1\t2026-12-15\n");
        EXPECT_EQ(Describe(notebook.Find("おににかなぼう")), "1 right, 0 missed, 2026-12-14");
    }
    // The good lines of the table read as they should.
    for (const char* good : {"あいう\t0\t0\t2026-12-15", "あいう\t999999999\t007\t2024-02-29", "a b\t1\t2\t2000-02-29"}) {
        SCOPED_TRACE(good);
        EXPECT_EQ(ProverbNotebook::Parse(good).Records().size(), 1u);
    }
}

TEST(NotebookRecord, KeepsTheFilesLineEndsAndMark)
{
    struct Case {
        const char* what;
        std::string before;
        std::string after;  // once さるもきからおちる has been answered right
    };
    const Case cases[] = {
        {"no file", "", "さるもきからおちる\t1\t0\t2026-12-15\n"},
        {"CR LF line ends", "あいう\t1\t0\t2026-12-14\r\n", "あいう\t1\t0\t2026-12-14\r\nさるもきからおちる\t1\t0\t2026-12-15\r\n"},
        {"a last line without its end", "あいう\t1\t0\t2026-12-14",
         "あいう\t1\t0\t2026-12-14\nさるもきからおちる\t1\t0\t2026-12-15\n"},
        {"CR LF, the last line without its end", "x\r\nあいう\t1\t0\t2026-12-14",
         "x\r\nあいう\t1\t0\t2026-12-14\r\nさるもきからおちる\t1\t0\t2026-12-15\r\n"},
        {"a counted line without its end",
         "さるもきからおちる\t1\t0\t2026-12-14", "さるもきからおちる\t2\t0\t2026-12-15"},
        {"mixed line ends, each kept", "a\nさるもきからおちる\t1\t0\t2026-12-14\r\nb\n",
         "a\nさるもきからおちる\t2\t0\t2026-12-15\r\nb\n"},
        {"mixed line ends: a new line takes the first", "a\r\nb\n", "a\r\nb\nさるもきからおちる\t1\t0\t2026-12-15\r\n"},
        {"a byte-order mark", "\xEF\xBB\xBFさるもきからおちる\t1\t0\t2026-12-14\n",
         "\xEF\xBB\xBFさるもきからおちる\t2\t0\t2026-12-15\n"},
        {"leading zeros, rewritten once counted", "さるもきからおちる\t01\t00\t2026-12-14\n",
         "さるもきからおちる\t2\t0\t2026-12-15\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProverbNotebook notebook = ProverbNotebook::Parse(c.before);
        EXPECT_EQ(notebook.Serialize(), c.before);
        notebook.Count("さるもきからおちる", true, "2026-12-15");
        EXPECT_EQ(notebook.Serialize(), c.after);
    }
}

TEST(NotebookRecord, CountsStopAtNineDigits)
{
    ProverbNotebook notebook = ProverbNotebook::Parse("あいう\t999999999\t999999998\t2026-12-14\n");
    notebook.Count("あいう", true, "2026-12-15");
    notebook.Count("あいう", false, "2026-12-15");
    notebook.Count("あいう", false, "2026-12-15");
    EXPECT_EQ(notebook.Serialize(), "あいう\t999999999\t999999999\t2026-12-15\n");
}

TEST(NotebookRecord, WeakProverbs)
{
    struct Case {
        int right;
        int missed;
        bool weak;
    };
    const Case cases[] = {{0, 0, false}, {1, 0, false}, {0, 1, true}, {1, 1, true},
                          {2, 1, false}, {1, 2, true},  {5, 5, true}, {6, 5, false}};
    for (const Case& c : cases)
        EXPECT_EQ(IsWeak({"あいう", c.right, c.missed, "2026-12-15"}), c.weak) << c.right << " right, " << c.missed << " missed";
}

TEST(NotebookOrder, FollowsTheFiftySoundTable)
{
    // Each text comes before the next.
    const std::vector<std::u16string> ordered = {
        u"あい",         // あ row
        u"アイス",       // katakana among hiragana, by sound
        u"いしのうえ",
        u"うそ",
        u"おに",
        u"かき",         // plain か...
        u"がき",         // ...then voiced が, only where the rest is the same
        u"かく",         // が is sorted as か: がき < かく
        u"がくせい",
        u"きつね",
        u"さる",
        u"たいこ",
        u"たつ",
        u"だっこ",       // small っ as つ, voiced だ as た
        u"たつみ",
        u"はは",
        u"ばば",
        u"ぱぱ",
        u"ひょう",       // small ょ as よ
        u"ひよこ",
        u"わに",
        u"をの",
        u"ん",
        u"ABC",          // every other character after all kana, by its code:
        u"ー",            // Latin letters, the long-vowel mark,
        u"漢字",          // kanji
    };
    for (std::size_t i = 0; i + 1 < ordered.size(); ++i) {
        SCOPED_TRACE(std::to_string(i));
        EXPECT_LT(AiueoSortKey(ordered[i]), AiueoSortKey(ordered[i + 1]));
    }
    // Ties broken in order: small before full, plain before voiced, hiragana before katakana.
    EXPECT_LT(AiueoSortKey(u"っ"), AiueoSortKey(u"つ"));
    EXPECT_LT(AiueoSortKey(u"は"), AiueoSortKey(u"ば"));
    EXPECT_LT(AiueoSortKey(u"ば"), AiueoSortKey(u"ぱ"));
    EXPECT_LT(AiueoSortKey(u"か"), AiueoSortKey(u"カ"));
    EXPECT_LT(AiueoSortKey(u"ヴ"), AiueoSortKey(u"え"));  // ヴ as う
    EXPECT_EQ(AiueoSortKey(u"あ"), AiueoSortKey(u"あ"));
}

// A file writer that waits until it is let go, keeping what it wrote.
class HeldWrites {
public:
    void Write(const std::string& path, std::string_view bytes)
    {
        std::unique_lock lock(mutex_);
        ++started_;
        released_.notify_all();
        released_.wait(lock, [this] { return open_; });
        if (bytes == "fail")
            throw GameError("ファイル \"" + path + "\" に書き込めません。");
        written_.push_back(path + ": " + std::string(bytes));
    }
    // Returns once the first write has reached the disk and is held there.
    void WaitUntilHolding()
    {
        std::unique_lock lock(mutex_);
        released_.wait(lock, [this] { return started_ > 0; });
    }
    void Release()
    {
        {
            std::lock_guard lock(mutex_);
            open_ = true;
        }
        released_.notify_all();
    }
    std::vector<std::string> Written()
    {
        std::lock_guard lock(mutex_);
        return written_;
    }

private:
    std::mutex mutex_;
    std::condition_variable released_;
    bool open_ = false;
    int started_ = 0;
    std::vector<std::string> written_;
};

TEST(BackgroundWriter, WritesInOrderWithoutWaiting)
{
    HeldWrites disk;
    std::mutex mutex;
    std::vector<std::string> outcomes;
    {
        BackgroundFileWriter writer(
            [&](const std::string& path, std::exception_ptr failure) {
                std::lock_guard lock(mutex);
                outcomes.push_back(path + (failure ? " failed" : " ok"));
            },
            [&](const std::string& path, std::string_view bytes) { disk.Write(path, bytes); });
        // The disk holds the first write; the others wait behind it and the
        // caller goes on at once.
        writer.Write("a", "1");
        disk.WaitUntilHolding();
        writer.Write("b", "fail");
        writer.Write("a", "2");
        writer.Write("a", "3");  // replaces "2", which never reached the disk
        writer.Write("c", "1");
        disk.Release();
        writer.WaitUntilWritten();
        EXPECT_EQ(disk.Written(), (std::vector<std::string>{"a: 1", "a: 3", "c: 1"}));
        {
            std::lock_guard lock(mutex);
            EXPECT_EQ(outcomes, (std::vector<std::string>{"a ok", "b failed", "a ok", "c ok"}));
        }
        writer.Write("a", "4");
        // Destroyed here with "a: 4" handed over: it is written before the end.
    }
    EXPECT_EQ(disk.Written(), (std::vector<std::string>{"a: 1", "a: 3", "c: 1", "a: 4"}));
    EXPECT_EQ(outcomes.size(), 5u);
}

TEST(BackgroundWriter, ALaterSaveIsNeverOvertaken)
{
    // Many saves of one file from one thread: the file ends with the last.
    std::mutex mutex;
    std::string onDisk;
    std::atomic<int> writes{0};
    {
        BackgroundFileWriter writer({}, [&](const std::string&, std::string_view bytes) {
            std::this_thread::sleep_for(std::chrono::microseconds(50));
            std::lock_guard lock(mutex);
            EXPECT_LT(onDisk.empty() ? -1 : std::stoi(onDisk), std::stoi(std::string(bytes)));
            onDisk = bytes;
            ++writes;
        });
        for (int i = 0; i < 500; ++i)
            writer.Write("kotowaza.txt", std::to_string(i));
    }
    EXPECT_EQ(onDisk, "499");
    EXPECT_GE(writes.load(), 1);
}

}  // namespace
}  // namespace kotoba
