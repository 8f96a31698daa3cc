#pragma once

#include <SDL_mixer.h>

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/Audio.h"

namespace sdlb {

// The sound device: SDL2_mixer with two effect channels and one looping music stream,
// playing the clips of a SoundBank, each converted to the device's format once and kept.
// Without an audio device (build machines, headless servers) it logs one line and carries
// on as a silent device.
class SdlAudio : public eng::IAudioDevice {
  public:
    explicit SdlAudio(eng::SoundBank& bank);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool IsSilent() const { return !open_; }

    void PlayEffect(int channel, const std::string& clip, float volume) override;
    void StopEffects() override;
    void PlayMusic(const std::string& clip, bool loop) override;
    void PlayMusicStream(const std::string& name, eng::PcmClip clip) override;
    void StopMusic() override;
    void SetEffectsMuted(bool muted) override;
    void SetMusicMuted(bool muted) override;

  private:
    // The mixer streams music from its file bytes, so they live as long as the stream.
    struct MusicStream {
        std::vector<uint8_t> wav;
        Mix_Music* music = nullptr;
    };

    Mix_Chunk* Chunk(const std::string& clip);
    Mix_Music* Music(const std::string& clip);
    const eng::PcmClip* FindPcm(const std::string& clip);
    void ApplyEffectVolume(int channel);
    void ReleaseStream();

    eng::SoundBank& bank_;
    bool open_ = false;
    bool effectsMuted_ = false;
    bool musicMuted_ = false;
    std::array<float, kEffectChannels> volumes_{};
    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<std::string, MusicStream> music_;
    // The sound handed over while the game runs; released when the music moves on.
    MusicStream stream_;
    std::set<std::string> reportedMissing_;
};

}  // namespace sdlb
