// The game and its sound module are copied or installed anywhere: a folder of
// the machine that built them means nothing there, and one the game looked
// in could be created later by anybody.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The bytes around `at`, readable, to tell where a path was left.
std::string Around(const std::string& bytes, std::size_t at)
{
    const std::size_t from = at < 40 ? 0 : at - 40;
    std::string shown;
    for (std::size_t i = from; i < std::min(bytes.size(), at + 120); ++i)
        shown += std::isprint(static_cast<unsigned char>(bytes[i])) ? bytes[i] : '.';
    return shown;
}

// The folders as the build named them and as they really are.
std::vector<std::string> BothForms(std::initializer_list<const char*> named)
{
    std::vector<std::string> folders;
    for (const char* folder : named) {
        folders.emplace_back(folder);
        std::error_code error;
        const std::string real = std::filesystem::canonical(folder, error).string();
        if (!error && real != folder)
            folders.push_back(real);
    }
    return folders;
}

void ExpectNoneIn(const std::vector<std::string>& folders)
{
    for (const char* file : {KOTOBA_GAME_PROGRAM, KOTOBA_SOUND_MODULE}) {
        SCOPED_TRACE(file);
        const std::string bytes = ReadBytes(file);
        ASSERT_GT(bytes.size(), 4096u) << "not built";
        for (const std::string& folder : folders) {
            std::size_t at = bytes.find(folder);
            int left = 0;
            for (; at != std::string::npos && left < 5; at = bytes.find(folder, at + 1), ++left)
                ADD_FAILURE() << folder << " at byte " << at << ": " << Around(bytes, at);
        }
    }
}

// The folder the game was built into is the one it could be tempted to
// look in for its module.
TEST(ShippedFiles, NameNotTheBuildsGameFolder)
{
    ExpectNoneIn(BothForms({KOTOBA_TEST_GAME_DIR}));
}

TEST(ShippedFiles, NameNoFolderOfTheBuild)
{
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "AddressSanitizer and UndefinedBehaviorSanitizer keep each source file's full path in the code "
                    "to name it in their reports, and GCC maps no folder there; the normal build is checked";
#endif
    ExpectNoneIn(BothForms({KOTOBA_BUILD_DIR, KOTOBA_SOURCE_DIR}));
}

}  // namespace
