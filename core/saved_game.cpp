/*
 * Turns a saved game into a fixed 20-byte record and back, and moves that record to and from a
 * file. Encoding and overlaying walk the same field list, so its order is the file layout. The
 * remaining functions build an image from a live game and judge whether a stored one can be
 * carried on.
 */
#include "core/saved_game.h"

#include <cstdint>

#include "core/file_io.h"

namespace kotoba {
namespace {

// Reordering these pointers changes the file format, and their count times four must equal
// kSavedGameBytes, since both loops index the byte array unchecked.
std::array<std::int32_t*, 5> Fields(SavedGameImage& image)
{
    return {&image.Score, &image.HighScore, &image.Completed, &image.DisplayTime, &image.Level};
}

}  // namespace

std::array<unsigned char, kSavedGameBytes> EncodeSavedGame(const SavedGameImage& image)
{
    // Fields hands out mutable pointers, so the const image is copied first.
    SavedGameImage copy = image;
    std::array<unsigned char, kSavedGameBytes> bytes{};
    std::size_t at = 0;
    for (const std::int32_t* field : Fields(copy)) {
        const auto value = static_cast<std::uint32_t>(*field);
        // Low byte first: 300 becomes 2C 01 00 00.
        for (int shift = 0; shift < 32; shift += 8)
            bytes[at++] = static_cast<unsigned char>(value >> shift);
    }
    return bytes;
}

void OverlaySavedGame(SavedGameImage& image, const std::string& bytes)
{
    // The current values stand in for whatever a short file lacks: six bytes replace Score and
    // only the low half of HighScore.
    std::array<unsigned char, kSavedGameBytes> raw = EncodeSavedGame(image);
    for (std::size_t i = 0; i < bytes.size() && i < kSavedGameBytes; ++i)
        raw[i] = static_cast<unsigned char>(bytes[i]);
    std::size_t at = 0;
    for (std::int32_t* field : Fields(image)) {
        std::uint32_t value = 0;
        for (int shift = 0; shift < 32; shift += 8)
            value |= static_cast<std::uint32_t>(raw[at++]) << shift;
        *field = static_cast<std::int32_t>(value);
    }
}

void ReadSavedGameFile(const std::string& path, SavedGameImage& image)
{
    OverlaySavedGame(image, ReadFileBytes(path, kSavedGameBytes));
}

void WriteSavedGameFile(const std::string& path, const SavedGameImage& image)
{
    const auto bytes = EncodeSavedGame(image);
    ReplaceFileBytes(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool OffersResume(const SavedGameImage& image)
{
    // The game never writes anything else: a score beyond 120 a question
    // comes from an edited file and could not be carried on without overflow.
    return image.Completed >= 1 && image.Completed < kQuestionsPerGame && image.Level >= -1 && image.Level <= 1 &&
           image.Score >= 0 && image.Score <= 120 * image.Completed;
}

int CompletedQuestions(int questionNo, bool questionInProgress)
{
    // With question 5 under way the result is 4; once it is finished, 5.
    return questionInProgress ? questionNo - 1 : questionNo;
}

SavedGameImage SavedGameFromLiveGame(const GameState& state, int displayTime, bool questionInProgress)
{
    SavedGameImage image;
    image.Score = state.Score;
    image.HighScore = state.HighScore;
    image.DisplayTime = displayTime;
    image.Level = state.Level;
    image.Completed = CompletedQuestions(state.QuestionNo, questionInProgress);
    return image;
}

}  // namespace kotoba
