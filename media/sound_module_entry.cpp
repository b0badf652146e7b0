// The one function the sound module shows to the game.
#include "media/sdl_audio.h"
#include "media/sound_module.h"

extern "C" __attribute__((visibility("default"))) kotoba::Audio* kotobamazeccha_make_audio_1()
{
    return new kotoba::SdlAudio();
}
