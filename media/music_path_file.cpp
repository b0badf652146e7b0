#include "media/music_path_file.h"

#include "core/file_io.h"

namespace kotoba {

namespace {
// Far longer than any path; the rest of the file is never looked at.
constexpr std::size_t kReadLimit = 64 * 1024;
}  // namespace

std::string FirstLine(const std::string& text)
{
    const auto end = text.find_first_of(std::string("\r\n\0", 3));
    return text.substr(0, end);
}

std::string ReadMusicPathFile(const std::string& path)
{
    return FirstLine(ReadFileBytes(path, kReadLimit));
}

void WriteMusicPathFile(const std::string& path, const std::string& musicPath)
{
    ReplaceFileBytes(path, musicPath + "\r\n");
}

}  // namespace kotoba
