/*
 * Checks the reader and the writer of a one-line text file that holds a music path, using real
 * files in a fresh TestDir. Raw bytes go to the reader first, then a write over an older file is
 * read back, and last come the failures that surface as GameError.
 */
#include <gtest/gtest.h>

#include "core/errors.h"
#include "media/music_path_file.h"
#include "test_dir.h"

namespace kotoba {
namespace {

TEST(MusicPathFile, OnlyTheFirstLineCounts)
{
    struct Case {
        std::string text;
        std::string line;
    };
    // CR, LF and NUL each end the line, so a text that begins with one gives an empty path. The
    // two texts with a NUL pass their length of 13, since the plain constructor would stop at it.
    const Case cases[] = {
        {"/music/a.mid\r\n/other.mid\r\n", "/music/a.mid"},
        {"/music/a.mid\r/other.mid", "/music/a.mid"},
        {"/music/a.mid\n/other.mid", "/music/a.mid"},
        {"/music/a.mid", "/music/a.mid"},
        {"/曲/春 の 海.mid\r\n", "/曲/春 の 海.mid"},
        {"", ""},
        {"\r\n/music/a.mid", ""},
        {std::string("\0/music/a.mid", 13), ""},
        {std::string("/mu\0sic.mid\r\n", 13), "/mu"},
    };
    for (const Case& c : cases) {
        TestDir dir;
        dir.write("data/record.txt", c.text);
        EXPECT_EQ(ReadMusicPathFile(dir.file("data/record.txt")), c.line) << c.text;
    }
}

TEST(MusicPathFile, StoresThePathAndCrLf)
{
    TestDir dir;
    dir.write("data/record.txt", "/an/older/choice.mid\r\n/and/more\r\n");
    WriteMusicPathFile(dir.file("data/record.txt"), "/曲/新しい.mid");
    EXPECT_EQ(dir.read("data/record.txt"), "/曲/新しい.mid\r\n");
    EXPECT_EQ(ReadMusicPathFile(dir.file("data/record.txt")), "/曲/新しい.mid");
}

TEST(MusicPathFile, FailuresAreReported)
{
    TestDir dir;
    EXPECT_THROW(WriteMusicPathFile(dir.file("no-data-folder/record.txt"), "/a.mid"), GameError);
    // A folder in the file's place exists but cannot be read as one.
    std::filesystem::create_directories(dir.file("data/record.txt"));
    EXPECT_THROW(ReadMusicPathFile(dir.file("data/record.txt")), GameError);
}

}  // namespace
}  // namespace kotoba
