#pragma once

#include <cstdint>
#include <mutex>
#include <string>

struct _fluid_hashtable_t;
struct _fluid_synth_t;
struct _fluid_player_t;

namespace kotoba {

// The General MIDI soundfont to play with: the richest one installed.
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
