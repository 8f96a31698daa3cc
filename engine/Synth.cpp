/*
 * Turns effect and music recipes into 16-bit PCM. A render sizes one float mix, adds its voices to
 * it one after another, and converts the sum at the end, so overlapping voices are summed before
 * clipping is judged. For each frame a voice goes through oscillator, low-pass, envelope and gain.
 * The voices of a render share one noise source, so their order is part of the result: changing
 * one layer can alter the noise in later ones.
 */
#include "engine/Synth.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
constexpr double kTwoPi = 6.28318530717958647692;

// Float mix of a clip being rendered. Frames past the end are dropped, or wrap to the start
// for loops.
class MixBuffer {
  public:
    MixBuffer(size_t frames, int channels, bool wrap)
        : samples_(frames * channels, 0.0f), frames_(frames), channels_(channels), wrap_(wrap) {}

    // Adds to what earlier voices left in the frame; a mono mix ignores `right`. The empty check
    // comes first because the wrap would otherwise take a remainder by zero.
    void Add(size_t frame, float left, float right) {
        if (frames_ == 0) return;
        if (frame >= frames_) {
            if (!wrap_) return;
            // In a 100-frame loop, frame 105 lands on frame 5.
            frame %= frames_;
        }
        float* out = &samples_[frame * channels_];
        out[0] += left;
        if (channels_ == 2) out[1] += right;
    }

    // Scales by `gain`, pulled down as a whole if that would clip.
    PcmClip ToPcm(float gain) const {
        float peak = 0.0f;
        for (float sample : samples_) peak = std::max(peak, std::fabs(sample));
        // A peak of 2 with gain 0.8 would reach 1.6, so the scale becomes 0.5 and the loudest
        // sample lands on 1. Silence keeps `gain` and avoids dividing by a zero peak.
        float scale = peak * gain > 1.0f ? 1.0f / peak : gain;
        PcmClip clip;
        clip.channels = channels_;
        clip.samples.reserve(samples_.size());
        for (float sample : samples_) {
            float value = std::clamp(sample * scale, -1.0f, 1.0f);
            clip.samples.push_back(static_cast<int16_t>(std::lround(value * 32767.0f)));
        }
        return clip;
    }

  private:
    std::vector<float> samples_;
    size_t frames_;
    int channels_;
    bool wrap_;
};

// xorshift32: the same seed gives the same noise everywhere, unlike the standard
// distributions whose output depends on the library.
class NoiseSource {
  public:
    // Xorshift can't leave a zero state, so the one seed that mixes to zero starts from 1.
    explicit NoiseSource(uint32_t seed)
        : state_((seed ^ 0x9E3779B9u) == 0 ? 1u : seed ^ 0x9E3779B9u) {}
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // The top 24 bits fit a float exactly and map to -1 up to just below 1.
        return static_cast<float>(state_ >> 8) / 8388608.0f - 1.0f;
    }

  private:
    uint32_t state_;
};

// A zero attack or decay skips its branch, so neither divides by zero. With the default envelope,
// t = 0.03 is halfway through the decay and gives 0.9.
float HeldLevel(const Envelope& envelope, double t) {
    if (t < envelope.attack) return static_cast<float>(t / envelope.attack);
    t -= envelope.attack;
    if (t < envelope.decay)
        return static_cast<float>(1.0 - (1.0 - envelope.sustain) * t / envelope.decay);
    return envelope.sustain;
}

// The release fades from the level reached at `gate`, so a note let go halfway through its attack
// falls from 0.5 without a jump.
float EnvelopeLevel(const Envelope& envelope, double t, double gate) {
    if (t < gate) return HeldLevel(envelope, t);
    double released = t - gate;
    if (released >= envelope.release) return 0.0f;
    return HeldLevel(envelope, gate) * static_cast<float>(1.0 - released / envelope.release);
}

float Oscillate(Waveform wave, double phase, float duty) {
    switch (wave) {
        case Waveform::Sine:
            return static_cast<float>(std::sin(kTwoPi * phase));
        case Waveform::Square:
            return phase < duty ? 1.0f : -1.0f;
        case Waveform::Triangle:
            return static_cast<float>(phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase);
        case Waveform::Saw:
            return static_cast<float>(2.0 * phase - 1.0);
        case Waveform::Noise:
            break;
    }
    return 0.0f;
}

double Frequency(const Tone& tone, float pitch, double t, double gate) {
    double frequency = pitch;
    // The slide is exponential: with a slide of 2, half the gate gives a factor of about 1.41, and
    // the release stays at 2.
    if (tone.slide != 1.0f)
        frequency *= std::pow(tone.slide, gate > 0.0 ? std::min(t / gate, 1.0) : 1.0);
    if (tone.vibratoDepth != 0.0f)
        frequency *= std::exp2(tone.vibratoDepth * std::sin(kTwoPi * tone.vibratoRate * t) / 12.0);
    return frequency;
}

// Where and how one voice of a tone sounds in the mix.
struct Placement {
    size_t startFrame = 0;
    double gate = 0.0;  // seconds held before the release
    float pitch = 440.0f;
    float left = 1.0f;
    float right = 1.0f;
};

// Noise holds a random level for each cycle of the tone's frequency, so its pitch still
// shapes it: low values rumble, high values hiss.
void RenderVoice(const Tone& tone, const Placement& placement, MixBuffer& out, NoiseSource& noise) {
    const double length = placement.gate + tone.envelope.release;
    const auto frames = static_cast<size_t>(std::ceil(length * kAudioSampleRate));
    const float smoothing =
        tone.lowpass > 0.0f
            ? static_cast<float>(1.0 - std::exp(-kTwoPi * tone.lowpass / kAudioSampleRate))
            : 1.0f;
    double phase = 0.0;
    // Drawn for tonal voices too, here and at each new cycle, so they also advance the shared
    // noise sequence.
    float held = noise.Next();
    float filtered = 0.0f;
    for (size_t i = 0; i < frames; ++i) {
        double t = static_cast<double>(i) / kAudioSampleRate;
        phase += Frequency(tone, placement.pitch, t, placement.gate) / kAudioSampleRate;
        if (phase >= 1.0) {
            phase -= std::floor(phase);
            held = noise.Next();
        }
        float raw = tone.wave == Waveform::Noise ? held : Oscillate(tone.wave, phase, tone.duty);
        filtered += smoothing * (raw - filtered);
        float level = filtered * EnvelopeLevel(tone.envelope, t, placement.gate) * tone.gain;
        out.Add(placement.startFrame + i, level * placement.left, level * placement.right);
    }
}

// Rounds to the nearest frame while RenderVoice rounds up, so a voice may run slightly past the
// mix; MixBuffer drops or wraps the excess.
size_t ToFrames(double seconds) {
    return static_cast<size_t>(std::lround(seconds * kAudioSampleRate));
}
}  // namespace

double EffectRecipe::Seconds() const {
    double end = 0.0;
    for (const EffectLayer& layer : layers)
        end = std::max(
            end, static_cast<double>(layer.start) + layer.length + layer.tone.envelope.release);
    return end;
}

// Four beats by 8 bars at tempo 120 give 16 seconds. Releases don't lengthen the loop, and the
// tempo must not be zero.
double MusicRecipe::Seconds() const {
    return bars * beatsPerBar * 60.0 / tempo;
}

PcmClip Synth::RenderEffect(const EffectRecipe& recipe, uint32_t seed) {
    MixBuffer mix(ToFrames(recipe.Seconds()), 1, false);
    NoiseSource noise(seed);
    for (const EffectLayer& layer : recipe.layers) {
        Placement placement;
        placement.startFrame = ToFrames(layer.start);
        placement.gate = layer.length;
        placement.pitch = layer.tone.frequency;
        RenderVoice(layer.tone, placement, mix, noise);
    }
    return mix.ToPcm(recipe.gain);
}

PcmClip Synth::RenderMusic(const MusicRecipe& recipe, uint32_t seed) {
    MixBuffer mix(ToFrames(recipe.Seconds()), 2, true);
    NoiseSource noise(seed);
    const double secondsPerBeat = 60.0 / recipe.tempo;
    for (const MusicTrack& track : recipe.tracks) {
        // Equal-power pan keeps a track equally loud wherever it sits.
        double angle = (std::clamp(track.pan, -1.0f, 1.0f) + 1.0) * kTwoPi / 8.0;
        Placement placement;
        // Pan -1 gives angle 0 and sounds on the left only; pan 0 gives about 0.707 on both sides.
        placement.left = static_cast<float>(std::cos(angle));
        placement.right = static_cast<float>(std::sin(angle));
        for (const MusicNote& note : track.notes) {
            placement.startFrame = ToFrames(note.beat * secondsPerBeat);
            // One beat at tempo 120 with a track gate of 0.9 is held for 0.45 seconds.
            placement.gate = note.beats * secondsPerBeat * track.gate;
            for (float frequency : note.frequencies) {
                placement.pitch = frequency;
                RenderVoice(track.tone, placement, mix, noise);
            }
        }
    }
    return mix.ToPcm(recipe.gain);
}

}  // namespace eng
