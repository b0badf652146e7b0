#pragma once

#include <string>
#include <string_view>

namespace kotoba {

// Reads at most `limit` bytes of a file. Throws GameError when the file
// cannot be opened or read.
std::string ReadFileBytes(const std::string& path, std::size_t limit);

// Replaces a file's contents as one step: the bytes go to a temporary file
// beside it, which then takes the file's place with the old file's owner and
// mode, so a failed write (a full disk) leaves the old file whole. A new
// file gets the mode the umask allows. Whatever would refuse writing the
// file itself refuses this too: a read-only file stays as it is. A symbolic
// link is written through: the file it leads to is replaced and the link
// stays. Where no temporary file can be made (a read-only folder), or the
// owner could not be kept, or the file is a device or pipe, the file is
// written in place. Throws GameError naming the file on failure.
void ReplaceFileBytes(const std::string& path, std::string_view bytes);

// Creates an empty file when none exists; an existing file is left as it
// is. Throws GameError naming the file when it cannot be created.
void CreateFileIfMissing(const std::string& path);

// Creates a folder and the folders above it that are missing, each open to
// its owner only, since they hold the player's saves. An existing folder is
// left as it is. Throws GameError naming `path` when it cannot be made.
void CreateFolder(const std::string& path);

}  // namespace kotoba
