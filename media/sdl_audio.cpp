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

SdlAudio::SdlAudio() : music_(std::make_unique<FluidMusic>(kSampleRate)) {}

void SdlAudio::OpenDevice()
{
    if (deviceTried_)
        return;
    deviceTried_ = true;
#ifdef KOTOBA_HAVE_ALSA
    snd_lib_error_set_handler(&QuietAlsa);
#endif
    // SDL would turn SIGTERM into an event nobody reads here, and the game
    // could then not be ended by the desktop.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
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

void SdlAudio::RenderMusic(void* self, unsigned char* stream, int bytes)
{
    static_cast<SdlAudio*>(self)->music_->Render(reinterpret_cast<std::int16_t*>(stream), bytes / 4);
}

void SdlAudio::PlayCue(const std::string& path)
{
    OpenDevice();
    if (!deviceOpen_)
        return;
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
    if (!deviceOpen_ || !Mix_Playing(kCueChannel))
        return {};
    const Mix_Chunk* playing = Mix_GetChunk(kCueChannel);
    for (const auto& [path, chunk] : cues_)
        if (chunk == playing)
            return path;
    return {};
}

}  // namespace kotoba
