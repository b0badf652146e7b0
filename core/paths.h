#pragma once

#include <string>
#include <string_view>

namespace kotoba {

// The directory of the executable, up to and including its last '/'.
// An executable in the root directory gives "/".
std::string AppDirFromExecutablePath(std::string_view executablePath);

// True for an existing regular file (a directory of that name does not count).
bool FileExists(const std::string& path);

// True for an existing folder, or a link to one.
bool FolderExists(const std::string& path);

}  // namespace kotoba
