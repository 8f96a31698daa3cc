#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/Synth.h"

namespace eng {

// What the game asks of a sound device: one-shot effects on a few channels, one music
// stream, and mutes that silence without stopping (a muted stream keeps its place).
class IAudioDevice {
  public:
    static constexpr int kEffectChannels = 2;

    virtual ~IAudioDevice() = default;
    // Replaces whatever `channel` was playing; `volume` runs 0..1.
    virtual void PlayEffect(int channel, const std::string& clip, float volume) = 0;
    virtual void StopEffects() = 0;
    // Restarts from the beginning, even when `clip` is already playing.
    virtual void PlayMusic(const std::string& clip, bool loop) = 0;
    // Plays a sound made while the game runs (a video's sound track, say) once on the music
    // stream under `name`, in place of the music, muted with it. The device keeps the
    // sound only until the music stream is stopped or given another clip.
    virtual void PlayMusicStream(const std::string& name, PcmClip clip) = 0;
    virtual void StopMusic() = 0;
    virtual void SetEffectsMuted(bool muted) = 0;
    virtual void SetMusicMuted(bool muted) = 0;
};

// The game's sounds by clip name, made from the recipes of the sounds data (assets/sounds.json)
// rather than recordings. A clip is rendered on first use and kept.
//
// The document: {"effects": {name: effect, ...}, "music": {name: loop, ...}}.
//   effect: {"gain": g, "layers": [layer, ...]}
//   layer:  {"wave": "sine|square|triangle|saw|noise", "note": "E6" or "freq": Hz,
//            "length": s, "start": s, "slide_to": note or Hz, "duty": 0..1,
//            "adsr": [attack s, decay s, sustain 0..1, release s], "vibrato": [Hz, semitones],
//            "lowpass": Hz, "gain": g}
//   loop:   {"tempo": bpm, "beats_per_bar": n, "bars": n, "gain": g, "tracks": [track, ...]}
//   track:  the tone fields of a layer (its note or freq is the pitch of hits), plus
//           "step": beats per token, "pan": -1..1, "gate": 0..1,
//           "pattern": "C5 E5+G5 - . x |" (or an array of such strings, joined): a note, a
//           chord joined with "+", "x" a hit at the track's own pitch, "-" holds the previous
//           note one more step, "." rests, "|" is ignored; repeated to fill the loop.
class SoundBank {
  public:
    static constexpr double kMaxClipSeconds = 120.0;

    // Adds (or replaces) the clips of a sounds document. An entry that does not describe a
    // usable sound is logged and skipped; false only when the document itself is unusable.
    bool LoadJson(const std::string& jsonText);

    bool Has(const std::string& clip) const { return recipes_.count(clip) > 0; }
    bool IsMusic(const std::string& clip) const;
    // The clip's length in seconds (one pass of a loop); 0 for an unknown clip.
    double Seconds(const std::string& clip) const;
    // The rendered clip, or nullptr for an unknown name; valid until that name is loaded again.
    const PcmClip* Pcm(const std::string& clip);
    std::vector<std::string> Names() const;

  private:
    using Recipe = std::variant<EffectRecipe, MusicRecipe>;

    std::map<std::string, Recipe> recipes_;
    std::map<std::string, PcmClip> rendered_;
};

}  // namespace eng
