#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

struct _fluid_hashtable_t;
struct _fluid_synth_t;
struct _fluid_player_t;

namespace kotoba {

// The General MIDI soundfonts to play with, in the order of preference: the
// one the system chose as its default (Debian's alternatives link, to an
// SF2 or an SF3 file), then the richest known one, then the smallest.
inline constexpr const char* kSoundFontCandidates[] = {
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf2/default-GM.sf3",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
};
// The package that brings a soundfont, named to the player who has none.
inline constexpr const char* kSoundFontPackage = "timgm6mb-soundfont";

// The first of the candidates that `isFile` finds, or "" when none is there.
std::string FindSoundFont(const std::function<bool(const std::string&)>& isFile);
// The same on this machine's files.
std::string FindSoundFont();

// A MIDI player on a FluidSynth synthesizer. It makes no sound by itself:
// whoever owns the audio device calls Render, from any one thread.
class FluidMusic {
public:
    explicit FluidMusic(int sampleRate, std::string soundFont = FindSoundFont());
    ~FluidMusic();
    FluidMusic(const FluidMusic&) = delete;
    FluidMusic& operator=(const FluidMusic&) = delete;

    // Loads the soundfont now rather than at the first open.
    void Prepare();
    void SetFile(const std::string& path);
    void Open();  // throws GameError naming the file
    void Close();
    bool IsOpen() const;
    void Play();
    void Stop();
    void Seek(long tick);
    long Position() const;
    long Length() const;
    // True while the music plays or its last notes still ring out.
    bool Sounding() const;

    // Fills `frames` interleaved stereo frames.
    void Render(std::int16_t* stereo, int frames);

private:
    void LoadSoundFont();
    // Closes the open file, if any; the caller holds the lock.
    void DropPlayer();
    void Silence();

    mutable std::mutex mutex_;
    _fluid_hashtable_t* settings_ = nullptr;
    _fluid_synth_t* synth_ = nullptr;
    _fluid_player_t* player_ = nullptr;
    std::string soundFont_;
    bool soundFontLoaded_ = false;
    std::string file_;
    long length_ = 0;
    long pendingSeek_ = -1;  // reported as the position until the next render
    bool playing_ = false;
};

}  // namespace kotoba
