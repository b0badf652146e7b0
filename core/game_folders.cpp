#include "core/game_folders.h"

#include "core/paths.h"

namespace kotoba {
namespace {

bool IsAbsolute(const char* path)
{
    return path && path[0] == '/';
}

// `folder` and `name` joined by one '/', with a '/' at the end.
std::string Join(std::string_view folder, std::string_view name)
{
    while (!folder.empty() && folder.back() == '/')
        folder.remove_suffix(1);
    return std::string(folder) + '/' + std::string(name) + '/';
}

// The folder above `dir` (which ends with '/'), read from the path alone:
// the program's own path never holds "." or ".." steps.
std::string ParentOf(const std::string& dir)
{
    const auto slash = dir.find_last_of('/', dir.size() >= 2 ? dir.size() - 2 : 0);
    return slash == std::string::npos ? dir : dir.substr(0, slash + 1);
}

}  // namespace

GameFolders ChooseGameFolders(std::string_view executablePath, const char* xdgDataHome, const char* home,
                              const std::function<bool(const std::string&)>& folderExists)
{
    const std::string appDir = AppDirFromExecutablePath(executablePath);
    const GameFolders beside{appDir, appDir};
    if (appDir.empty() || folderExists(appDir + "data"))
        return beside;

    const std::string installedData = ParentOf(appDir) + std::string(kInstalledDataFolder);
    if (!folderExists(installedData))
        return beside;

    GameFolders installed{installedData + '/', appDir};
    if (IsAbsolute(xdgDataHome))
        installed.playerDir = Join(xdgDataHome, kPlayerFolderName);
    else if (IsAbsolute(home))
        installed.playerDir = Join(Join(home, ".local/share"), kPlayerFolderName);
    return installed;
}

}  // namespace kotoba
