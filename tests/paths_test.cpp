#include <gtest/gtest.h>

#include "core/paths.h"
#include "test_dir.h"

namespace kotoba {
namespace {

TEST(AppDir, IsTheExecutablesFolderWithItsSlash)
{
    struct Case {
        const char* executable;
        const char* appDir;
    };
    const Case cases[] = {
        {"/usr/games/kotobamazeccha", "/usr/games/"},
        {"/kotobamazeccha", "/"},
        {"/home/ゆき/ゲーム/kotobamazeccha", "/home/ゆき/ゲーム/"},
        {"/opt/a b/kotobamazeccha", "/opt/a b/"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AppDirFromExecutablePath(c.executable), c.appDir) << c.executable;
}

TEST(FileExists, OnlyForRegularFiles)
{
    TestDir dir;
    dir.write("record.dat", "x");
    std::filesystem::create_directories(dir.file("folder"));
    EXPECT_TRUE(FileExists(dir.file("record.dat")));
    EXPECT_FALSE(FileExists(dir.file("folder")));
    EXPECT_FALSE(FileExists(dir.file("missing")));
}

}  // namespace
}  // namespace kotoba
