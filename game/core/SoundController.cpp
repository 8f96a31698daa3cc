/*
 * Turns clip names into calls on the session's audio device; a play request without a device or a
 * known clip is dropped. Effects share two channels by real-time deadlines, while the music loop
 * and one-off streams take turns on one music channel. BGM keeps what was asked of the loop even
 * while a stream holds that channel, and StopStream restores the loop from it. Clips load on
 * awake, but Init also needs the player record for its switches.
 */
#include "game/core/SoundController.h"

#include "engine/Log.h"
#include "game/core/DataManager.h"
#include "game/tools/GameContext.h"
#include "platform/AtomicFile.h"

namespace sproutwar {

namespace {

constexpr const char* kSoundsFile = "sounds.json";
constexpr double kWarningRepeatSeconds = 11.0;
constexpr float kEffectVolume = 1.0f;

eng::IAudioDevice* Device() {
    return GameContext::Get().audio;
}

double RealNow() {
    return eng::Engine::Current().Time().realTime;
}

}  // namespace

void SoundController::AwakeService() {
    LoadClips();
    // Silent until the HUD start-up applies the player's switches, so the splash and the
    // loading of the garden make no music.
    MuteBGM(true);
}

void SoundController::LoadClips() {
    std::filesystem::path file = GameContext::Get().assetsFolder / kSoundsFile;
    std::optional<std::string> text = plat::ReadFileBytes(file);
    if (!text) {
        eng::LogWarning("Sound data not found at " + file.string() + "; the game stays silent");
        return;
    }
    AudioClips.LoadJson(*text);
}

// The switches go in before the loop starts, so a player with music off does not hear its opening.
// The loop is started even then, which leaves a later switch-on with nothing to do but unmute.
void SoundController::Init() {
    const GameData& data = dm()->GD;
    MuteSound(!data.SFXOn);
    MuteBGM(!data.BGMOn);
    PlayBGM("BGM1", true);
}

bool SoundController::IsBusy(const EffectPlayer& player, double now) {
    return now < player.busyUntil;
}

// Only the first player's deadline is checked. With two-second clips asked for at 10.0, 10.5 and
// 11.0, the first holds Sound until 12.0, the second takes Sound2, and the third goes to Sound2
// again, moving its deadline to 13.0.
void SoundController::PlaySound(const std::string& name) {
    eng::IAudioDevice* device = Device();
    if (!device || !AudioClips.Has(name)) return;
    double now = RealNow();
    EffectPlayer& player = IsBusy(Sound, now) ? Sound2 : Sound;
    player.busyUntil = now + AudioClips.Seconds(name);
    device->PlayEffect(player.channel, name, kEffectVolume);
}

void SoundController::PlayButtonSound() {
    PlaySound("button");
}

void SoundController::StopSound() {
    Sound.busyUntil = 0.0;
    Sound2.busyUntil = 0.0;
    if (eng::IAudioDevice* device = Device()) device->StopEffects();
}

void SoundController::MuteSound(bool mute) {
    if (eng::IAudioDevice* device = Device()) device->SetEffectsMuted(mute);
}

void SoundController::PlayBGM(const std::string& name, bool loop) {
    eng::IAudioDevice* device = Device();
    if (!device || !AudioClips.Has(name)) return;
    BGM.clip = name;
    BGM.loop = loop;
    BGM.playing = true;
    // A sound stream keeps the music channel; the loop starts when it stops.
    if (!streaming_) device->PlayMusic(name, loop);
}

// During a stream only the flag changes, which keeps StopStream from bringing the loop back.
void SoundController::StopBGM() {
    BGM.playing = false;
    eng::IAudioDevice* device = Device();
    if (device && !streaming_) device->StopMusic();
}

void SoundController::MuteBGM(bool mute) {
    BGM.mute = mute;
    eng::IAudioDevice* device = Device();
    if (device && !streaming_) device->SetMusicMuted(mute);
}

void SoundController::PlayStream(const std::string& name, eng::PcmClip clip) {
    eng::IAudioDevice* device = Device();
    // The player's switch is read from the record because BGM.mute may be set for other reasons.
    if (!device) return;
    // Without a record yet nobody has switched the music off.
    const bool musicOn = !dm() || dm()->GD.BGMOn;
    streaming_ = true;
    device->SetMusicMuted(!musicOn);
    device->PlayMusicStream(name, std::move(clip));
}

void SoundController::StopStream() {
    eng::IAudioDevice* device = Device();
    if (!streaming_ || !device) return;
    streaming_ = false;
    device->StopMusic();
    // Applies any mute change that MuteBGM could only note down during the stream, before the loop
    // is heard again.
    device->SetMusicMuted(BGM.mute);
    if (BGM.playing) device->PlayMusic(BGM.clip, BGM.loop);
}

void SoundController::PlayWarning() {
    RestartRoutine(CPlayWarning, IPlayWarning());
}

void SoundController::StopWarning() {
    StopOneRoutine(CPlayWarning);
}

eng::Routine SoundController::IPlayWarning() {
    while (true) {
        PlaySound("Arlam");
        co_await eng::WaitGame(kWarningRepeatSeconds);
    }
}

}  // namespace sproutwar
