#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

inline constexpr int kAudioSampleRate = 44100;

// 16-bit PCM at kAudioSampleRate; stereo clips interleave left and right.
struct PcmClip {
    int channels = 1;
    std::vector<int16_t> samples;

    size_t Frames() const { return channels > 0 ? samples.size() / channels : 0; }
    double Seconds() const { return static_cast<double>(Frames()) / kAudioSampleRate; }
};

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

// Seconds for the attack, decay and release; sustain is the level held after the decay.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.8f;
    float release = 0.05f;
};

// How one voice sounds: oscillator, envelope and colouring. The same tone plays effect
// layers and every note of a music track.
struct Tone {
    Waveform wave = Waveform::Sine;
    float frequency = 440.0f;  // Hz; the pitch of an effect layer or of a track's hits
    float slide = 1.0f;        // pitch ratio reached at the end of the held part
    float duty = 0.5f;         // square waves: the high part of a cycle
    Envelope envelope;
    float vibratoRate = 0.0f;   // Hz
    float vibratoDepth = 0.0f;  // semitones
    float lowpass = 0.0f;       // cutoff in Hz, 0 for none
    float gain = 1.0f;
};

// One layer of an effect: the tone held for `length` seconds from `start`, then released.
struct EffectLayer {
    Tone tone;
    float start = 0.0f;
    float length = 0.1f;
};

struct EffectRecipe {
    std::vector<EffectLayer> layers;
    float gain = 1.0f;

    // From the start to the end of the last release.
    double Seconds() const;
};

// A note (or chord) of a track, placed in beats from the start of the loop.
struct MusicNote {
    float beat = 0.0f;
    float beats = 1.0f;
    std::vector<float> frequencies;
};

struct MusicTrack {
    Tone tone;
    float pan = 0.0f;   // -1 left .. 1 right
    float gate = 0.9f;  // the held share of each note's length; the rest lets it breathe
    std::vector<MusicNote> notes;
};

// A loop of `bars` bars; releases running past the end wrap to its start so the loop is
// seamless.
struct MusicRecipe {
    float tempo = 120.0f;  // beats per minute
    int beatsPerBar = 4;
    int bars = 8;
    float gain = 1.0f;
    std::vector<MusicTrack> tracks;

    double Seconds() const;
};

// Renders recipes to PCM: effects in mono, music in stereo. Pure arithmetic with its own
// noise generator, so the same recipe and seed give the same samples on every run.
class Synth {
  public:
    static PcmClip RenderEffect(const EffectRecipe& recipe, uint32_t seed);
    static PcmClip RenderMusic(const MusicRecipe& recipe, uint32_t seed);
};

}  // namespace eng
