#pragma once

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "media/audio.h"
#include "media/fluid_music.h"

struct Mix_Chunk;

namespace kotoba {

// The name the desktop's sound settings show for the game's sound.
inline constexpr const char* kSoundAppName = "コトバマゼッチャ";

// Music and cues through one SDL audio device: the synthesizer renders into
// the mixer's music stream and the cues share one mixer channel. Making one
// and preparing it touch no device; SDL keeps per-thread data it never frees
// for threads it did not make, so the device is opened on the thread that
// plays.
class SdlAudio : public Audio {
public:
    SdlAudio();
    ~SdlAudio() override;

    void Prepare() override { music_->Prepare(); }
    void OpenDevice() override;
    void SetFile(const std::string& path) override { music_->SetFile(path); }
    void Open() override;
    void Close() override { music_->Close(); }
    bool IsOpen() const override { return music_->IsOpen(); }
    void Play() override;
    void Stop() override { music_->Stop(); }
    void Seek(long position) override { music_->Seek(position); }
    long Position() const override { return music_->Position(); }
    long Length() const override { return music_->Length(); }
    void PlayCue(const std::string& path) override;

    // The cue on the cue channel now, empty when none sounds.
    std::string SoundingCue() const;
    // True while the device rests because nothing sounds.
    bool Resting() const;

private:
    class Waking;
    static void RenderMusic(void* self, unsigned char* stream, int bytes);
    // On the mixing thread: waits while neither the music nor a cue sounds.
    void RestWhileSilent();

    // Whoever calls into the mixer first wakes the mixing thread and keeps
    // it awake until done (Waking): `callers_` are inside such a call,
    // `calls_` counts them all.
    mutable std::mutex restMutex_;
    mutable std::condition_variable restWake_;
    mutable int callers_ = 0;
    mutable unsigned long calls_ = 0;
    bool resting_ = false;

    bool deviceTried_ = false;
    bool sdlStarted_ = false;
    bool deviceOpen_ = false;
    std::unique_ptr<FluidMusic> music_;
    std::map<std::string, Mix_Chunk*> cues_;
};

}  // namespace kotoba
