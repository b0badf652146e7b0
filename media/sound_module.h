#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "media/audio.h"

namespace kotoba {

// The synthesizer, the mixer and the device code live in a module of their
// own: the dozens of libraries they pull in would otherwise be mapped and
// linked before the window could appear. The module is looked for beside the
// running program, then in the build's game folder; never on a search path.
std::vector<std::filesystem::path> SoundModuleFolders();

// Loads the module (once) and makes a player whose device is not open yet,
// so that this may run on any thread. When the module cannot be loaded the
// player is silent, says so once on stderr and reports why when music is
// opened.
std::unique_ptr<Audio> LoadSystemAudio(const std::vector<std::filesystem::path>& folders = SoundModuleFolders());

// The module's file name and the one function it exports, which returns a
// new player. The number changes whenever the player's interface does, so
// that a module left from another build is refused rather than called.
inline constexpr const char* kSoundModuleName = "kotobamazeccha-sound.so";
inline constexpr const char* kSoundModuleEntry = "kotobamazeccha_make_audio_1";
using SoundModuleEntry = Audio* (*)();

}  // namespace kotoba
