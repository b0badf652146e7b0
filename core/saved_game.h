#pragma once

#include <array>
#include <string>

#include "core/game_state.h"

namespace kotoba {

inline constexpr std::size_t kSavedGameBytes = 20;
inline constexpr const char* kSavedGameFileName = "record.dat";

// The record as five little-endian signed 32-bit fields.
std::array<unsigned char, kSavedGameBytes> EncodeSavedGame(const SavedGameImage& image);
// Lays `bytes` over the start of `image`; bytes past the twentieth are
// ignored and fields a short file does not reach keep their values.
void OverlaySavedGame(SavedGameImage& image, const std::string& bytes);

// Reads the file at `path` over `image`. Throws GameError when the file
// cannot be read; `image` is then unchanged.
void ReadSavedGameFile(const std::string& path, SavedGameImage& image);
// Writes the whole image to `path`. Throws GameError naming the file.
void WriteSavedGameFile(const std::string& path, const SavedGameImage& image);

// A saved game worth offering: a question left to ask, a level with a pass
// mark and a score the finished questions could have earned.
bool OffersResume(const SavedGameImage& image);

// Finished questions of the live game: a running or paused question is not.
int CompletedQuestions(int questionNo, bool questionInProgress);
// The live game as it would be saved.
SavedGameImage SavedGameFromLiveGame(const GameState& state, int displayTime, bool questionInProgress);

}  // namespace kotoba
