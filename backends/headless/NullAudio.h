#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/Audio.h"

namespace headless {

// The sound device of headless runs: plays nothing, but remembers what it was asked to
// play so tests and the scenario dump can tell which sounds the game made.
class NullAudio : public eng::IAudioDevice {
  public:
    struct Effect {
        std::string clip;
        float volume = 1.0f;
        bool stopped = false;  // StopEffects came after it
    };
    struct Music {
        std::string clip;
        bool loop = false;
        bool playing = false;
    };

    void PlayEffect(int channel, const std::string& clip, float volume) override;
    void StopEffects() override;
    void PlayMusic(const std::string& clip, bool loop) override;
    void PlayMusicStream(const std::string& name, eng::PcmClip clip) override;
    void StopMusic() override;
    void SetEffectsMuted(bool muted) override { effectsMuted_ = muted; }
    void SetMusicMuted(bool muted) override { musicMuted_ = muted; }

    // The last effect asked of `channel`, if any.
    const std::optional<Effect>& LastEffect(int channel) const;
    int EffectCount() const { return effectCount_; }
    const Music& CurrentMusic() const { return music_; }
    // The length of the last sound handed over as a music stream; 0 when none was.
    double StreamSeconds() const { return streamSeconds_; }
    bool EffectsMuted() const { return effectsMuted_; }
    bool MusicMuted() const { return musicMuted_; }

  private:
    std::array<std::optional<Effect>, kEffectChannels> effects_;
    int effectCount_ = 0;
    Music music_;
    double streamSeconds_ = 0.0;
    bool effectsMuted_ = false;
    bool musicMuted_ = false;
};

}  // namespace headless
