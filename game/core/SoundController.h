#pragma once

#include <string>

#include "engine/Audio.h"
#include "game/tools/SingletonCore.h"

namespace sproutwar {

// The one voice of the game: button clicks, coins, hits and deaths on two effect players so a
// second sound never cuts off the first, the music loop, the boss-wave alarm, and the
// player's sound and music switches. Clips are looked up by name in the game's sound data;
// a name without a clip plays nothing.
class SoundController : public SingletonCore<SoundController> {
  public:
    // One effect channel of the sound device, busy until its clip has played through.
    struct EffectPlayer {
        int channel = 0;
        double busyUntil = 0.0;  // real time
    };
    // The music channel: what was asked of it last.
    struct MusicPlayer {
        std::string clip;
        bool loop = false;
        bool mute = true;
        bool playing = false;
    };

    eng::SoundBank AudioClips;
    EffectPlayer Sound{0};
    EffectPlayer Sound2{1};
    MusicPlayer BGM;
    eng::RoutineHandle CPlayWarning;

    void Init();

    void PlaySound(const std::string& name);
    void PlayButtonSound();
    void StopSound();
    void MuteSound(bool mute);

    void PlayBGM(const std::string& name, bool loop);
    void StopBGM();
    void MuteBGM(bool mute);

    // A sound made while the game runs (a house video's sound track) plays once in place of
    // the music loop, heard only when the player has music on, even while an ad silences
    // the game; stopping it brings the loop back as it was.
    void PlayStream(const std::string& name, eng::PcmClip clip);
    void StopStream();
    bool IsStreaming() const { return streaming_; }

    void PlayWarning();
    void StopWarning();

  protected:
    void AwakeService() override;

  private:
    eng::Routine IPlayWarning();
    void LoadClips();
    static bool IsBusy(const EffectPlayer& player, double now);

    bool streaming_ = false;
};

inline SoundController* BehaviourCore::sc() {
    return SoundController::Instance();
}

}  // namespace sproutwar
