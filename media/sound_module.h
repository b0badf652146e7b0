#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "media/audio.h"

namespace kotoba {

// The synthesizer, the mixer and the device code live in a module of their
// own: the dozens of libraries they pull in would otherwise be mapped and
// linked before the window could appear. The game looks for it only in
// folders found from the running program's own location: never on a search
// path nor in a folder named when the game was built, which may not exist
// where the game is installed, and whoever could create it later would have
// their code run in the game.
std::vector<std::filesystem::path> SoundModuleFolders();

bool IsFolder(const std::filesystem::path& path);

// The folders for a program at `program` (an absolute path): its own folder,
// and, only when the program lies in an install tree (`folderExists` finds
// ../share/games/kotobamazeccha beside its folder, as the game does for its
// other files), ../lib/games/kotobamazeccha, where an installed game keeps it.
std::vector<std::filesystem::path> SoundModuleFoldersFor(
    const std::filesystem::path& program,
    const std::function<bool(const std::filesystem::path&)>& folderExists = IsFolder);

// A module runs as the player: it is loaded only when nobody but root and
// the owner of the program could have put it there. Gives why the module
// `file` may not be loaded into a program whose file belongs to `owner`, or
// nothing when it may: the file and every folder on its way down from the root,
// along the path as named and along the path its links lead to, belong to
// root or to `owner`, and neither the group nor others may write any of
// them, except a folder with its sticky bit (such as /tmp): others may add
// to it but not rename or remove what is ours in it, and what is ours in it
// is checked in turn.
std::optional<Phrase> WhyModuleIsUntrusted(const std::filesystem::path& file, uid_t owner);

// What the game says of a module it does not load.
struct ModuleWords {
    GameText refused;     // %1 the file, not trusted
    GameText cannotLoad;  // followed by the loader's own words
    GameText notOurs;     // %1 the file, without the game's entry
    GameText missing;     // %1 the module's file name
};

struct LoadedModule {
    void* entry = nullptr;
    std::vector<Phrase> why;  // when there is no entry
};

// Loads the module `fileName` (once for the same folders) from the first of
// `folders` that holds one, when it may be trusted (see above, with the
// running program's owner), and finds its `entryName`. When it cannot, says
// why once on stderr, ending with `without` (what the game does without it).
LoadedModule LoadModuleEntry(const std::vector<std::filesystem::path>& folders, const char* fileName,
                             const char* entryName, const ModuleWords& words, const char* without);

// Loads the sound module (once) from the first of `folders` that holds one, when
// it may be trusted (see above, with the running program's owner), and
// makes a player whose device is not open yet, so that this may run on any
// thread. When the module cannot be loaded the player is silent, says so
// once on stderr and reports why when music is opened.
std::unique_ptr<Audio> LoadSystemAudio(const std::vector<std::filesystem::path>& folders = SoundModuleFolders());

// The same with its device open: sound through the machine's audio device,
// or silently through a dummy device when there is none.
std::unique_ptr<Audio> MakeSystemAudio(const std::vector<std::filesystem::path>& folders = SoundModuleFolders());

// The module's file name and the one function it exports, which returns a
// new player. The number changes whenever the player's interface does, so
// that a module left from another build is refused rather than called.
inline constexpr const char* kSoundModuleName = "kotobamazeccha-sound.so";
inline constexpr const char* kSoundModuleEntry = "kotobamazeccha_make_audio_1";
using SoundModuleEntry = Audio* (*)();

}  // namespace kotoba
