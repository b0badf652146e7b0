#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/game_text.h"

namespace kotoba {

// Why a file could not be read or written, in the player's words, the line
// below the file's name: every error a player's folder can give has a text
// of its own, and one we never met keeps the system's words inside the
// game's sentence.
Phrase FailureReason(int error);

// Reads at most `limit` bytes of a file. Throws GameError when the file
// cannot be opened or read.
std::string ReadFileBytes(const std::string& path, std::size_t limit);

// Reads a file a piece at a time, handing each piece to `take` (the view
// lasts until `take` returns), so that a long file never sits in memory
// whole. Throws GameError naming the file when it cannot be opened or read.
void ReadFilePieces(const std::string& path, const std::function<void(std::string_view)>& take);

// Replaces a file's contents as one step: the bytes go to a temporary file
// beside it, which then takes the file's place with the old file's owner and
// mode, so a failed write (a full disk) or a crash leaves the old file whole.
// A new file gets the mode the umask allows. Whatever would refuse writing
// the file itself refuses this too: a read-only file stays as it is. A
// symbolic link is written through: the file it leads to is replaced and the
// link stays.
//
// Some files are written in place instead, since a replacement would break
// what the player has set up: a file with more than one name (a hard link;
// every name sees the new bytes), one whose owner could not be kept, one in a
// folder where no temporary file can be made, and a device or pipe. In place,
// room for the new bytes is reserved before the old ones are overwritten, so
// a full disk still fails before anything is lost (where the file system can
// reserve room); what in place gives up is the single step: a crash or an
// I/O error in the middle of the write can leave the file part old, part new.
// Throws GameError naming the file on failure.
void ReplaceFileBytes(const std::string& path, std::string_view bytes);

// Adds whole lines (`lines`, each ending in a line end) at the end of a file
// without touching what is there, in one write, synced to the disk as the
// replacing write is. A file that is missing or empty starts with `header`
// in the same write; a file whose last line has no end (a write cut short by
// a crash) first gets `tornLineEnd`, which closes that line so that the new
// ones stay whole. Room for the bytes is reserved before they are written,
// so a full disk fails before any byte is added (where the file system can
// reserve room). A new file gets the mode the umask allows; a symbolic link
// is written through; a device or a pipe takes the bytes as they are.
// Throws GameError naming the file on failure.
void AppendLines(const std::string& path, std::string_view lines, std::string_view header,
                 std::string_view tornLineEnd);

// Creates an empty file when none exists; an existing file is left as it
// is. Throws GameError naming the file when it cannot be created.
void CreateFileIfMissing(const std::string& path);

// Creates a folder and the folders above it that are missing, each open to
// its owner only, since they hold the player's saves. An existing folder is
// left as it is. Throws GameError naming `path` when it cannot be made.
void CreateFolder(const std::string& path);

}  // namespace kotoba
