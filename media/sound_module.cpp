#include "media/sound_module.h"

#include <dlfcn.h>

#include <iostream>
#include <map>
#include <mutex>
#include <string>

#include "core/errors.h"

namespace kotoba {
namespace {

// Keeps the game playable without sound: the music says why when opened,
// the cues are silent.
class SilentAudio : public Audio {
public:
    explicit SilentAudio(std::vector<Phrase> why) : why_(std::move(why)) {}

    void SetFile(const std::string& path) override { file_ = path; }
    void Open() override { throw GameError(CannotPlayMusic(file_, why_)); }
    void Close() override {}
    bool IsOpen() const override { return false; }
    void Play() override {}
    void Stop() override {}
    void Seek(long) override {}
    long Position() const override { return 0; }
    long Length() const override { return 0; }
    void PlayCue(const std::string&) override {}

private:
    std::vector<Phrase> why_;
    std::string file_;
};

struct LoadResult {
    SoundModuleEntry entry = nullptr;
    std::vector<Phrase> why;  // when there is no entry
};

LoadResult Load(const std::vector<std::filesystem::path>& folders)
{
    for (const std::filesystem::path& folder : folders) {
        const std::filesystem::path file = folder / kSoundModuleName;
        std::error_code error;
        if (!std::filesystem::is_regular_file(file, error))
            continue;
        // Never unloaded: the players it makes live until the game ends.
        void* module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module)
            return {nullptr,
                    {Phrase::Of(KOTOBA_TEXT("GameError", "音を鳴らす部品を読み込めません。")), Phrase::AsIs(dlerror())}};
        if (auto* entry = reinterpret_cast<SoundModuleEntry>(dlsym(module, kSoundModuleEntry)))
            return {entry, {}};
        return {nullptr,
                {Phrase::Of(KOTOBA_TEXT("GameError", "音を鳴らす部品 %1 はこのゲームのものではありません。"), {file.string()})}};
    }
    return {nullptr, {Phrase::Of(KOTOBA_TEXT("GameError", "音を鳴らす部品 %1 が見つかりません。"), {kSoundModuleName})}};
}

}  // namespace

std::vector<std::filesystem::path> SoundModuleFoldersFor(const std::filesystem::path& program)
{
    const std::filesystem::path folder = program.parent_path();
    // A copied game folder holds the module beside the program; an installed
    // game keeps it with its private libraries, PREFIX/lib/games/kotobamazeccha
    // beside PREFIX/games.
    return {folder, (folder / ".." / "lib" / "games" / "kotobamazeccha").lexically_normal()};
}

std::vector<std::filesystem::path> SoundModuleFolders()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return {};
    return SoundModuleFoldersFor(program);
}

std::unique_ptr<Audio> LoadSystemAudio(const std::vector<std::filesystem::path>& folders)
{
    // One load per set of folders, and one message.
    static std::mutex mutex;
    static std::map<std::vector<std::filesystem::path>, LoadResult> loaded;
    LoadResult result;
    {
        std::lock_guard lock(mutex);
        auto found = loaded.find(folders);
        if (found == loaded.end()) {
            found = loaded.emplace(folders, Load(folders)).first;
            if (!found->second.entry) {
                std::cerr << "kotobamazeccha:";
                for (const Phrase& line : found->second.why)
                    std::cerr << ' ' << InJapanese(line);
                std::cerr << " 音なしで遊びます。\n";
            }
        }
        result = found->second;
    }
    if (result.entry)
        return std::unique_ptr<Audio>(result.entry());
    return std::make_unique<SilentAudio>(result.why);
}

std::unique_ptr<Audio> MakeSystemAudio(const std::vector<std::filesystem::path>& folders)
{
    std::unique_ptr<Audio> audio = LoadSystemAudio(folders);
    audio->OpenDevice();
    return audio;
}

}  // namespace kotoba
