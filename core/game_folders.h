#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace kotoba {

// Where the game finds the files it only reads and keeps the player's own.
// Both folders end with '/'.
struct GameFolders {
    // The default music, the cues and the help.
    std::string dataDir;
    // record.dat, mondai.txt and data/record.txt.
    std::string playerDir;

    // Installed for the whole machine: the game's own files lie apart from
    // the player's.
    bool installed() const { return dataDir != playerDir; }
};

// The installed game's read-only files, from the prefix the program lies in
// (PREFIX/games/kotobamazeccha).
inline constexpr std::string_view kInstalledDataFolder = "share/games/kotobamazeccha";
// The player's folder under the XDG data home.
inline constexpr std::string_view kPlayerFolderName = "kotobamazeccha";

// A game folder that has its data folder beside the program (the build, a
// copied game folder) keeps everything in it. Otherwise a program that finds
// its read-only files in ../share/games/kotobamazeccha is installed, and the
// player's files go to $XDG_DATA_HOME/kotobamazeccha, or to
// $HOME/.local/share/kotobamazeccha when that variable is unset, empty or not
// absolute. Otherwise everything stays beside the program. `xdgDataHome` and
// `home` are the variables' values, null when unset; `folderExists` answers
// for a folder's path, given without its trailing '/'. An installed game with
// neither variable absolute has no home to save in and keeps its player's
// files beside the program, where an ordinary player is told that they cannot
// be saved.
GameFolders ChooseGameFolders(std::string_view executablePath, const char* xdgDataHome, const char* home,
                              const std::function<bool(const std::string&)>& folderExists);

}  // namespace kotoba
