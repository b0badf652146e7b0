#pragma once

#include <map>
#include <memory>
#include <string>

#include "media/audio.h"
#include "media/fluid_music.h"

struct Mix_Chunk;

namespace kotoba {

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
    void Play() override { music_->Play(); }
    void Stop() override { music_->Stop(); }
    void Seek(long position) override { music_->Seek(position); }
    long Position() const override { return music_->Position(); }
    long Length() const override { return music_->Length(); }
    void PlayCue(const std::string& path) override;

    // The cue on the cue channel now, empty when none sounds.
    std::string SoundingCue() const;

private:
    static void RenderMusic(void* self, unsigned char* stream, int bytes);

    bool deviceTried_ = false;
    bool sdlStarted_ = false;
    bool deviceOpen_ = false;
    std::unique_ptr<FluidMusic> music_;
    std::map<std::string, Mix_Chunk*> cues_;
};

}  // namespace kotoba
