#include "media/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <iostream>

#ifdef KOTOBA_HAVE_ALSA
#include <alsa/asoundlib.h>
#endif

#include "core/paths.h"

namespace kotoba {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kCueChannel = 0;

#ifdef KOTOBA_HAVE_ALSA
void QuietAlsa(const char*, int, const char*, int, const char*, ...) {}
#endif

bool OpenMixer()
{
    return Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) == 0;
}

}  // namespace

// SDL 2 wakes the mixing thread for every buffer as long as the device is
// open, paused or not, and the mixer fills each with silence: a few tenths
// of a per cent of a core while nothing sounds. So the thread rests instead,
// in RestWhileSilent, inside the mixer's callback and therefore holding the
// device's lock. Every call into the mixer from the game's side is made
// inside a Waking: it sends the thread back to work before it asks for that
// lock and keeps it from resting again until the call is done.
class SdlAudio::Waking {
public:
    explicit Waking(const SdlAudio& audio) : audio_(audio)
    {
        {
            std::lock_guard lock(audio_.restMutex_);
            ++audio_.callers_;
            ++audio_.calls_;
        }
        audio_.restWake_.notify_all();
    }
    ~Waking()
    {
        std::lock_guard lock(audio_.restMutex_);
        --audio_.callers_;
    }
    Waking(const Waking&) = delete;
    Waking& operator=(const Waking&) = delete;

private:
    const SdlAudio& audio_;
};

SdlAudio::SdlAudio() : music_(std::make_unique<FluidMusic>(kSampleRate)) {}

void SdlAudio::OpenDevice()
{
    if (deviceTried_)
        return;
    deviceTried_ = true;
    const Waking waking(*this);
#ifdef KOTOBA_HAVE_ALSA
    snd_lib_error_set_handler(&QuietAlsa);
#endif
    // SDL would turn SIGTERM into an event nobody reads here, and the game
    // could then not be ended by the desktop.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The desktop's sound settings list the game's stream by these names
    // (SDL's own would be "SDL Application" and "Audio Stream").
    SDL_SetHint(SDL_HINT_APP_NAME, kSoundAppName);
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, kSoundAppName);
    sdlStarted_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (sdlStarted_ && OpenMixer()) {
        deviceOpen_ = true;
    } else {
        // No sound card or sound server: the game plays on, silently, at
        // the same pace.
        std::cerr << "kotobamazeccha: no sound device (" << SDL_GetError() << "); playing silently\n";
        if (sdlStarted_)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        sdlStarted_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        deviceOpen_ = sdlStarted_ && OpenMixer();
    }
    if (deviceOpen_) {
        Mix_AllocateChannels(1);
        Mix_HookMusic(&SdlAudio::RenderMusic, this);
    }
}

SdlAudio::~SdlAudio()
{
    const Waking waking(*this);  // closing waits for the mixing thread to end
    if (deviceOpen_) {
        Mix_HookMusic(nullptr, nullptr);
        Mix_HaltChannel(-1);
        for (auto& [path, chunk] : cues_)
            Mix_FreeChunk(chunk);
        Mix_CloseAudio();
    }
    if (sdlStarted_)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::Open()
{
    OpenDevice();
    music_->Open();
}

void SdlAudio::Play()
{
    const Waking waking(*this);
    music_->Play();
}

void SdlAudio::RenderMusic(void* self, unsigned char* stream, int bytes)
{
    auto* audio = static_cast<SdlAudio*>(self);
    // Before the music renders, so that the first buffer after a rest
    // already holds what woke the thread, never something older.
    audio->RestWhileSilent();
    audio->music_->Render(reinterpret_cast<std::int16_t*>(stream), bytes / 4);
}

void SdlAudio::RestWhileSilent()
{
    std::unique_lock lock(restMutex_);
    for (;;) {
        if (callers_ > 0)
            return;  // a call waits for the device's lock
        const unsigned long seen = calls_;
        lock.unlock();
        // The mixer's channels may be read here: this thread holds the
        // device's lock. The music stays awake until its notes have rung out.
        const bool silent = !music_->Sounding() && Mix_Playing(-1) == 0;
        lock.lock();
        if (calls_ != seen)
            continue;  // something was asked meanwhile: look again
        if (!silent)
            return;
        resting_ = true;
        restWake_.wait(lock, [&] { return calls_ != seen; });
        resting_ = false;
    }
}

bool SdlAudio::Resting() const
{
    std::lock_guard lock(restMutex_);
    return resting_;
}

void SdlAudio::PlayCue(const std::string& path)
{
    OpenDevice();
    if (!deviceOpen_)
        return;
    const Waking waking(*this);
    Mix_Chunk*& chunk = cues_[path];
    if (!chunk && FileExists(path))
        chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        cues_.erase(path);  // tried again next time: the file may yet appear
        return;
    }
    Mix_PlayChannel(kCueChannel, chunk, 0);
}

std::string SdlAudio::SoundingCue() const
{
    const Waking waking(*this);
    if (!deviceOpen_ || !Mix_Playing(kCueChannel))
        return {};
    const Mix_Chunk* playing = Mix_GetChunk(kCueChannel);
    for (const auto& [path, chunk] : cues_)
        if (chunk == playing)
            return path;
    return {};
}

}  // namespace kotoba
