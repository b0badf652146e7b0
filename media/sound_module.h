#pragma once

#include <filesystem>
#include <memory>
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

// The folders for a program at `program` (an absolute path): its own folder,
// then ../lib/games/kotobamazeccha from it, where an installed game keeps it.
std::vector<std::filesystem::path> SoundModuleFoldersFor(const std::filesystem::path& program);

// Loads the module (once) from the first of `folders` that holds one and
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
