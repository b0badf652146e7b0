/*
 * Gives the caller the voice made by the speech module, or one whose calls do nothing when no
 * entry was found, so that the game can speak without asking which it got.
 */
#include "media/speech.h"

#include "media/sound_module.h"

namespace kotoba {
namespace {

class SilentSpeech : public Speech {
public:
    void Say(const std::vector<SpokenLine>&) override {}
    void Stop() override {}
};

constexpr ModuleWords kSpeechModuleWords{
    KOTOBA_TEXT("GameError", "読み上げの部品 %1 は読み込みません。"),
    KOTOBA_TEXT("GameError", "読み上げの部品を読み込めません。"),
    KOTOBA_TEXT("GameError", "読み上げの部品 %1 はこのゲームのものではありません。"),
    KOTOBA_TEXT("GameError", "読み上げの部品 %1 が見つかりません。"),
};

}  // namespace

std::unique_ptr<Speech> LoadSystemSpeech(const std::vector<std::filesystem::path>& folders)
{
    const LoadedModule module =
        LoadModuleEntry(folders, kSpeechModuleName, kSpeechModuleEntry, kSpeechModuleWords, "読み上げなしで遊びます。");
    // The entry arrives as a bare pointer, so the cast must match the exported function's
    // signature.
    if (module.entry)
        return std::unique_ptr<Speech>(reinterpret_cast<SpeechModuleEntry>(module.entry)());
    return std::make_unique<SilentSpeech>();
}

}  // namespace kotoba
