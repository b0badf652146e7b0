#pragma once

#include <string>
#include <string_view>

namespace kotoba {

// Reads at most `limit` bytes of a file. Throws GameError when the file
// cannot be opened or read.
std::string ReadFileBytes(const std::string& path, std::size_t limit);

// Replaces a file's contents as one step: the bytes go to a temporary file
// beside it, which then takes the file's place, so a failed write (a full
// disk, a read-only folder) leaves the old file whole. Throws GameError
// naming the file on failure.
void ReplaceFileBytes(const std::string& path, std::string_view bytes);

// Creates an empty file when none exists; an existing file is left as it
// is. Throws GameError naming the file when it cannot be created.
void CreateFileIfMissing(const std::string& path);

}  // namespace kotoba
