#include "media/sound_module.h"

#include <dlfcn.h>
#include <sys/stat.h>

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


constexpr GameText kCannotLookAt = KOTOBA_TEXT("GameError", "%1 を調べられません。");

// Why `path` (a folder, or else the module file) may not be trusted by a
// program whose file belongs to `owner`, or nothing.
std::optional<Phrase> WhyUntrusted(const std::filesystem::path& path, bool folder, uid_t owner)
{
    struct stat facts {};
    if (::stat(path.c_str(), &facts) != 0)
        return Phrase::Of(kCannotLookAt, {path.string()});
    if (folder && !S_ISDIR(facts.st_mode))
        return Phrase::Of(KOTOBA_TEXT("GameError", "%1 はフォルダーではありません。"), {path.string()});
    if (!folder && !S_ISREG(facts.st_mode))
        return Phrase::Of(KOTOBA_TEXT("GameError", "%1 はふつうのファイルではありません。"), {path.string()});
    if (facts.st_uid != 0 && facts.st_uid != owner)
        return Phrase::Of(KOTOBA_TEXT("GameError", "%1 の持ち主 (ユーザー %2) は root でもゲームの持ち主でもありません。"),
                          {path.string(), std::to_string(facts.st_uid)});
    // In a folder with its sticky bit (the temporary folder) others may add
    // names of their own but cannot rename or remove ours, so it holds the
    // next folder on the way as safely as a closed one: that folder is then
    // judged by its own owner and modes.
    const bool sticky = folder && (facts.st_mode & S_ISVTX);
    if ((facts.st_mode & (S_IWGRP | S_IWOTH)) && !sticky)
        return Phrase::Of(KOTOBA_TEXT("GameError", "%1 はほかのユーザーも書き込めます。"), {path.string()});
    return std::nullopt;
}

// The same for every folder from the root down to `file`, then for the file.
std::optional<Phrase> WhyPathUntrusted(const std::filesystem::path& file, uid_t owner)
{
    std::filesystem::path folder;
    for (const std::filesystem::path& step : file.parent_path()) {
        folder /= step;
        if (std::optional<Phrase> why = WhyUntrusted(folder, true, owner))
            return why;
    }
    return WhyUntrusted(file, false, owner);
}

uid_t ProgramOwner()
{
    struct stat facts {};
    // A program that cannot be looked at trusts root alone.
    return ::stat("/proc/self/exe", &facts) == 0 ? facts.st_uid : 0;
}

LoadedModule Load(const std::vector<std::filesystem::path>& folders, const char* fileName, const char* entryName,
                  const ModuleWords& words, uid_t owner)
{
    for (const std::filesystem::path& folder : folders) {
        const std::filesystem::path file = folder / fileName;
        std::error_code error;
        if (!std::filesystem::is_regular_file(file, error))
            continue;
        if (std::optional<Phrase> why = WhyModuleIsUntrusted(file, owner))
            return {nullptr, {Phrase::Of(words.refused, {file.string()}), *why}};
        // The very file that was checked, not a link that could lead elsewhere by now.
        const std::filesystem::path real = std::filesystem::canonical(file, error);
        // Never unloaded: what it makes lives until the game ends.
        void* module = error ? nullptr : dlopen(real.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module)
            return {nullptr, {Phrase::Of(words.cannotLoad), Phrase::AsIs(error ? error.message() : std::string(dlerror()))}};
        if (void* entry = dlsym(module, entryName))
            return {entry, {}};
        return {nullptr, {Phrase::Of(words.notOurs, {file.string()})}};
    }
    return {nullptr, {Phrase::Of(words.missing, {fileName})}};
}

constexpr ModuleWords kSoundModuleWords{
    KOTOBA_TEXT("GameError", "音を鳴らす部品 %1 は読み込みません。"),
    KOTOBA_TEXT("GameError", "音を鳴らす部品を読み込めません。"),
    KOTOBA_TEXT("GameError", "音を鳴らす部品 %1 はこのゲームのものではありません。"),
    KOTOBA_TEXT("GameError", "音を鳴らす部品 %1 が見つかりません。"),
};

}  // namespace

bool IsFolder(const std::filesystem::path& path)
{
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

std::optional<Phrase> WhyModuleIsUntrusted(const std::filesystem::path& file, uid_t owner)
{
    std::error_code error;
    const std::filesystem::path named = std::filesystem::absolute(file, error).lexically_normal();
    if (error)
        return Phrase::Of(kCannotLookAt, {file.string()});
    // The path as named: whoever may change a folder on it may swap what
    // lies below. Then the path the links lead to, which is what is loaded.
    if (std::optional<Phrase> why = WhyPathUntrusted(named, owner))
        return why;
    const std::filesystem::path real = std::filesystem::canonical(named, error);
    if (error)
        return Phrase::Of(kCannotLookAt, {file.string()});
    return real == named ? std::nullopt : WhyPathUntrusted(real, owner);
}

std::vector<std::filesystem::path> SoundModuleFoldersFor(
    const std::filesystem::path& program, const std::function<bool(const std::filesystem::path&)>& folderExists)
{
    const std::filesystem::path folder = program.parent_path();
    // A copied game folder holds the module beside the program; an installed
    // game keeps it with its private libraries, PREFIX/lib/games/kotobamazeccha
    // beside PREFIX/games. That folder is looked into only in an install
    // tree: beside a game folder unpacked anywhere else, whoever can make
    // folders there could put a module in it.
    const std::filesystem::path prefix = (folder / "..").lexically_normal();
    if (!folderExists(prefix / "share" / "games" / "kotobamazeccha"))
        return {folder};
    return {folder, prefix / "lib" / "games" / "kotobamazeccha"};
}

std::vector<std::filesystem::path> SoundModuleFolders()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return {};
    return SoundModuleFoldersFor(program);
}

LoadedModule LoadModuleEntry(const std::vector<std::filesystem::path>& folders, const char* fileName,
                             const char* entryName, const ModuleWords& words, const char* without)
{
    // One load per module and set of folders, and one message.
    static std::mutex mutex;
    static std::map<std::pair<std::string, std::vector<std::filesystem::path>>, LoadedModule> loaded;
    std::lock_guard lock(mutex);
    auto found = loaded.find({fileName, folders});
    if (found == loaded.end()) {
        found = loaded.emplace(std::pair{std::string(fileName), folders},
                               Load(folders, fileName, entryName, words, ProgramOwner()))
                    .first;
        if (!found->second.entry) {
            std::cerr << "kotobamazeccha:";
            for (const Phrase& line : found->second.why)
                std::cerr << ' ' << InJapanese(line);
            std::cerr << ' ' << without << "\n";
        }
    }
    return found->second;
}

std::unique_ptr<Audio> LoadSystemAudio(const std::vector<std::filesystem::path>& folders)
{
    const LoadedModule module =
        LoadModuleEntry(folders, kSoundModuleName, kSoundModuleEntry, kSoundModuleWords, "音なしで遊びます。");
    if (module.entry)
        return std::unique_ptr<Audio>(reinterpret_cast<SoundModuleEntry>(module.entry)());
    return std::make_unique<SilentAudio>(module.why);
}

std::unique_ptr<Audio> MakeSystemAudio(const std::vector<std::filesystem::path>& folders)
{
    std::unique_ptr<Audio> audio = LoadSystemAudio(folders);
    audio->OpenDevice();
    return audio;
}

}  // namespace kotoba
