#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/game_text.h"

namespace kotoba {

// The game's sound: one background-music player and the short cues.
//
// The music player works like a tape deck: it is given a file, opened,
// played, stopped (keeping its position), sought and closed. Positions and
// lengths are in the music's own ticks. Cues play at once beside the music;
// a new cue cuts off one still sounding.
class Audio {
public:
    virtual ~Audio() = default;

    // Gets ready to play (loads the instruments), so that opening a file
    // later is quick. May run on another thread than the rest.
    virtual void Prepare() {}
    // Opens the sound device, on the thread that plays. The calls that make
    // a sound open it when it is not open yet.
    virtual void OpenDevice() {}

    virtual void SetFile(const std::string& path) = 0;
    // Opens the file last set, closing an open one first. Throws GameError
    // naming the file when it cannot be played.
    virtual void Open() = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    // Plays from the current position and returns at once.
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual void Seek(long position) = 0;
    virtual long Position() const = 0;
    virtual long Length() const = 0;

    // A missing or unplayable file is silence.
    virtual void PlayCue(const std::string& path) = 0;
};

// What the error box says when the music file at `path` cannot be played:
// that, and then why.
inline std::vector<Phrase> CannotPlayMusic(const std::string& path, std::vector<Phrase> why)
{
    why.insert(why.begin(), Phrase::Of(KOTOBA_TEXT("GameError", "曲のファイル \"%1\" を再生できません。"), {path}));
    return why;
}

}  // namespace kotoba
