#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace kotoba {

// One piece of what the game says, in the language whose voice says it:
// an English game still has the kana of a question said by a Japanese voice.
struct SpokenLine {
    std::string text;      // UTF-8
    std::string language;  // "ja", "en"
};

// The game's own voice, through the desktop's speech service (the one screen
// readers speak through). A new message cuts off what the game was still
// saying, so that messages never queue up behind each other; other programs'
// speech is left alone. Never blocks the caller.
class Speech {
public:
    virtual ~Speech() = default;
    virtual void Say(const std::vector<SpokenLine>& message) = 0;
    virtual void Stop() = 0;
};

// The speech service's library lives in a module of its own, loaded only
// when the game first speaks, from the folders the sound module is looked
// for in and trusted by the same rules. When it cannot be loaded the game
// is silent and says why once on stderr.
std::unique_ptr<Speech> LoadSystemSpeech(const std::vector<std::filesystem::path>& folders);

inline constexpr const char* kSpeechModuleName = "kotobamazeccha-speech.so";
inline constexpr const char* kSpeechModuleEntry = "kotobamazeccha_make_speech_1";
using SpeechModuleEntry = Speech* (*)();

}  // namespace kotoba
