#include "media/fluid_music.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "core/errors.h"
#include "core/file_io.h"
#include "media/audio.h"
#include "media/midi_file.h"

namespace kotoba {
namespace {

// A music file larger than this is no tune for a word game.
constexpr std::size_t kLargestMusicFile = 16 * 1024 * 1024;

[[noreturn]] void Fail(const std::string& path, GameText why)
{
    throw GameError(CannotPlayMusic(path, {Phrase::Of(why)}));
}

}  // namespace

std::string FindSoundFont(const std::function<bool(const std::string&)>& isFile)
{
    for (const char* candidate : kSoundFontCandidates)
        if (isFile(candidate))
            return candidate;
    return {};
}

std::string FindSoundFont()
{
    return FindSoundFont([](const std::string& path) {
        std::error_code error;
        return std::filesystem::is_regular_file(path, error);
    });
}

FluidMusic::FluidMusic(int sampleRate, std::string soundFont) : soundFont_(std::move(soundFont))
{
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
    fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
    settings_ = new_fluid_settings();
    fluid_settings_setnum(settings_, "synth.sample-rate", sampleRate);
    // Only the samples a tune uses are loaded: a fraction of the memory.
    fluid_settings_setint(settings_, "synth.dynamic-sample-loading", 1);
    // The default tune then plays at about -25.5 dBFS RMS with its loudest
    // strokes near -5.7 dBFS, a little under the cues, which peak low enough
    // to sound over it without clipping. Much more and a busy tune of the
    // player's own clips on its own.
    fluid_settings_setnum(settings_, "synth.gain", 0.57);
    synth_ = new_fluid_synth(settings_);
}

FluidMusic::~FluidMusic()
{
    if (player_)
        delete_fluid_player(player_);
    if (synth_)
        delete_fluid_synth(synth_);
    if (settings_)
        delete_fluid_settings(settings_);
}

void FluidMusic::LoadSoundFont()
{
    if (soundFontLoaded_)
        return;
    if (soundFont_.empty())
        throw GameError(
            {Phrase::Of(KOTOBA_TEXT("GameError", "音色ファイル (General MIDI のサウンドフォント) が見つかりません。")),
             Phrase::Of(KOTOBA_TEXT("GameError", "パッケージ %1 をインストールしてください。"), {kSoundFontPackage})});
    if (fluid_synth_sfload(synth_, soundFont_.c_str(), 1) == FLUID_FAILED)
        throw GameError(
            {Phrase::Of(KOTOBA_TEXT("GameError", "音色ファイル (General MIDI のサウンドフォント) を読み込めません。")),
             Phrase::AsIs(soundFont_)});
    soundFontLoaded_ = true;
}

void FluidMusic::Prepare()
{
    std::lock_guard lock(mutex_);
    try {
        LoadSoundFont();
    } catch (const GameError&) {
        // Reported by the open that needs it.
    }
}

void FluidMusic::SetFile(const std::string& path)
{
    std::lock_guard lock(mutex_);
    file_ = path;
}

void FluidMusic::Open()
{
    std::lock_guard lock(mutex_);
    DropPlayer();
    std::error_code error;
    if (!std::filesystem::is_regular_file(file_, error))
        Fail(file_, KOTOBA_TEXT("GameError", "ファイルが見つかりません。"));
    // FluidSynth takes any file without complaint and then plays nothing:
    // the file is checked here, where the player can be told, and the
    // player gets the very bytes that were checked.
    const std::string bytes = ReadFileBytes(file_, kLargestMusicFile);
    const std::optional<MidiFacts> facts = ReadMidiFacts(bytes);
    if (!facts)
        Fail(file_, KOTOBA_TEXT("GameError", "MIDI ファイルではありません。"));
    LoadSoundFont();

    fluid_synth_system_reset(synth_);
    player_ = new_fluid_player(synth_);
    if (!player_ || fluid_player_add_mem(player_, bytes.data(), bytes.size()) != FLUID_OK) {
        if (player_)
            delete_fluid_player(player_);
        player_ = nullptr;
        Fail(file_, KOTOBA_TEXT("GameError", "MIDI ファイルを読み込めません。"));
    }
    length_ = facts->lengthTicks;
}

void FluidMusic::Close()
{
    std::lock_guard lock(mutex_);
    DropPlayer();
}

void FluidMusic::DropPlayer()
{
    if (!player_)
        return;
    delete_fluid_player(player_);
    player_ = nullptr;
    playing_ = false;
    length_ = 0;
    pendingSeek_ = -1;
    Silence();
}

bool FluidMusic::IsOpen() const
{
    std::lock_guard lock(mutex_);
    return player_ != nullptr;
}

void FluidMusic::Play()
{
    std::lock_guard lock(mutex_);
    if (!player_)
        return;
    fluid_player_play(player_);
    playing_ = true;
}

void FluidMusic::Stop()
{
    std::lock_guard lock(mutex_);
    if (!player_)
        return;
    fluid_player_stop(player_);
    playing_ = false;
    Silence();
}

void FluidMusic::Seek(long tick)
{
    std::lock_guard lock(mutex_);
    if (!player_)
        return;
    if (fluid_player_seek(player_, static_cast<int>(tick)) == FLUID_OK)
        pendingSeek_ = tick;
    Silence();
}

long FluidMusic::Position() const
{
    std::lock_guard lock(mutex_);
    if (!player_)
        return 0;
    if (pendingSeek_ >= 0)
        return pendingSeek_;
    return fluid_player_get_current_tick(player_);
}

long FluidMusic::Length() const
{
    std::lock_guard lock(mutex_);
    return player_ ? length_ : 0;
}

bool FluidMusic::Sounding() const
{
    std::lock_guard lock(mutex_);
    return playing_ || fluid_synth_get_active_voice_count(synth_) > 0;
}

void FluidMusic::Silence()
{
    fluid_synth_all_sounds_off(synth_, -1);
}

void FluidMusic::Render(std::int16_t* stereo, int frames)
{
    std::lock_guard lock(mutex_);
    // Nothing to play and nothing still ringing: spare the synthesizer.
    if (!playing_ && fluid_synth_get_active_voice_count(synth_) == 0) {
        std::memset(stereo, 0, sizeof(std::int16_t) * 2 * static_cast<std::size_t>(frames));
        return;
    }
    fluid_synth_write_s16(synth_, frames, stereo, 0, 2, stereo, 1, 2);
    if (player_ && pendingSeek_ >= 0 && fluid_player_get_status(player_) == FLUID_PLAYER_PLAYING)
        pendingSeek_ = -1;
}

}  // namespace kotoba
