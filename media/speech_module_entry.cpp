// The one function the speech module shows to the game.
#include "media/speech_dispatcher.h"

extern "C" __attribute__((visibility("default"))) kotoba::Speech* kotobamazeccha_make_speech_1()
{
    return new kotoba::SpeechDispatcher();
}
