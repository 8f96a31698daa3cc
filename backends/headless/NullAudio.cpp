/*
 * Stands in for a sound device by recording requests instead of playing them: the last effect per
 * channel, the current music and the length of the last stream. Stopping only changes flags, so
 * what was asked for can still be read afterwards.
 */
#include "backends/headless/NullAudio.h"

#include "engine/Log.h"

namespace headless {

void NullAudio::PlayEffect(int channel, const std::string& clip, float volume) {
    if (channel < 0 || channel >= kEffectChannels) {
        eng::LogWarning("No effect channel " + std::to_string(channel) + " for sound \"" + clip +
                        "\"");
        return;
    }
    effects_[channel] = Effect{clip, volume, false};
    ++effectCount_;
}

void NullAudio::StopEffects() {
    for (std::optional<Effect>& effect : effects_) {
        if (effect) effect->stopped = true;
    }
}

void NullAudio::PlayMusic(const std::string& clip, bool loop) {
    music_ = {clip, loop, true};
}

void NullAudio::PlayMusicStream(const std::string& name, eng::PcmClip clip) {
    music_ = {name, false, true};
    streamSeconds_ = clip.Seconds();
}

void NullAudio::StopMusic() {
    music_.playing = false;
}

const std::optional<NullAudio::Effect>& NullAudio::LastEffect(int channel) const {
    // Shared empty answer, static because the method returns a reference.
    static const std::optional<Effect> kNone;
    if (channel < 0 || channel >= kEffectChannels) return kNone;
    return effects_[channel];
}

}  // namespace headless
