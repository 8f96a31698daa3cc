/*
 * Turns the JSON text of the sounds data into recipes and renders them to samples on demand. The
 * parse helpers check an entry field by field and throw RecipeError on the first bad value, which
 * SoundBank::LoadJson catches per entry, so one bad sound costs only itself. Music tracks also go
 * through a small pattern reader that splits the text into tokens and lays them out as timed
 * notes. Pcm renders a stored recipe the first time its clip is asked for and keeps the result
 * until LoadJson replaces that name.
 */
#include "engine/Audio.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/Log.h"

namespace eng {

namespace {
using nlohmann::json;

constexpr float kMaxFrequency = 20000.0f;

// Thrown while reading one entry; the entry is skipped with its message.
struct RecipeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Marked noreturn so that value-returning helpers may end in a call to it without a return
// statement.
[[noreturn]] void Fail(const std::string& why) {
    throw RecipeError(why);
}

// A missing key yields `fallback` without a range check, so callers may pass a fallback outside
// min..max. A present value must be a number within the range, both ends included; it is refused
// rather than clamped.
float Number(const json& object, const char* key, float fallback, float min, float max) {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_number()) Fail(std::string("\"") + key + "\" must be a number");
    double value = it->get<double>();
    if (value < min || value > max)
        Fail(std::string("\"") + key + "\" must be within " + std::to_string(min) + ".." +
             std::to_string(max));
    return static_cast<float>(value);
}

// Reads through Number with a minimum of 1, so zero and negative counts fail there. A fraction
// such as 2.5 fails here instead of being cut to 2.
int Count(const json& object, const char* key, int fallback, int max) {
    float value = Number(object, key, static_cast<float>(fallback), 1.0f, static_cast<float>(max));
    if (value != std::floor(value)) Fail(std::string("\"") + key + "\" must be a whole number");
    return static_cast<int>(value);
}

// "A4" is 440 Hz; sharps with "#", flats with "b", octaves 0..9.
float NoteFrequency(const std::string& name) {
    static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2 || name.size() > 3 || name[0] < 'A' || name[0] > 'G')
        Fail("bad note \"" + name + "\"");
    // Semitones count from C within the octave. A flat or sharp may leave 0..11, and the sum below
    // carries it over: "Cb4" gives -1 and lands on B3, "B#4" gives 12 and lands on C5.
    int semitone = kSemitones[name[0] - 'A'];
    size_t octaveAt = 1;
    if (name.size() == 3) {
        if (name[1] == '#')
            ++semitone;
        else if (name[1] == 'b')
            --semitone;
        else
            Fail("bad note \"" + name + "\"");
        octaveAt = 2;
    }
    char octave = name[octaveAt];
    if (octave < '0' || octave > '9') Fail("bad note \"" + name + "\"");
    // MIDI numbering, where C4 is 60. "A4" gives (4 + 1) * 12 + 9 = 69, the reference note, so the
    // exponent below is 0 and the result 440 Hz; "A5" gives 81 and 880 Hz.
    int midi = (octave - '0' + 1) * 12 + semitone;
    return static_cast<float>(440.0 * std::exp2((midi - 69) / 12.0));
}

float Pitch(const json& value) {
    if (value.is_string()) return NoteFrequency(value.get<std::string>());
    if (value.is_number() && value.get<double>() > 0.0 && value.get<double>() <= kMaxFrequency)
        return value.get<float>();
    // Reached for numbers out of range as well as for values of another type; 0 Hz itself is
    // refused.
    Fail("a pitch must be a note name or a frequency in 0..20000 Hz");
}

Waveform ParseWave(const json& object) {
    static const std::map<std::string, Waveform> kWaves = {{"sine", Waveform::Sine},
                                                           {"square", Waveform::Square},
                                                           {"triangle", Waveform::Triangle},
                                                           {"saw", Waveform::Saw},
                                                           {"noise", Waveform::Noise}};
    auto it = object.find("wave");
    if (it == object.end()) return Waveform::Sine;
    if (it->is_string()) {
        if (auto wave = kWaves.find(it->get<std::string>()); wave != kWaves.end())
            return wave->second;
    }
    // Both a value that is not a string and a string missing from the table end up here; only an
    // absent key falls back to sine.
    Fail("unknown wave " + it->dump());
}

// An empty result means the key is absent. A present array must have exactly `size` entries, so
// callers asking for a non-zero size can tell the two apart by empty().
std::vector<float> NumberArray(const json& object, const char* key, size_t size) {
    auto it = object.find(key);
    if (it == object.end()) return {};
    if (!it->is_array() || it->size() != size)
        Fail(std::string("\"") + key + "\" must hold " + std::to_string(size) + " numbers");
    std::vector<float> values;
    for (const json& value : *it) {
        // The upper bound is tested on the double, before the cast, because a larger value would
        // not fit a float.
        if (!value.is_number() || !(value.get<double>() >= 0.0) ||
            value.get<double>() > std::numeric_limits<float>::max())
            Fail(std::string("\"") + key + "\" holds a bad value");
        values.push_back(static_cast<float>(value.get<double>()));
    }
    return values;
}

Envelope ParseEnvelope(const json& object) {
    Envelope envelope;
    std::vector<float> adsr = NumberArray(object, "adsr", 4);
    if (adsr.empty()) return envelope;
    // The third entry is a level, not a time, so it has its own limit and is left out of the
    // length sum below.
    if (adsr[2] > 1.0f) Fail("the sustain level of \"adsr\" must be within 0..1");
    envelope = {adsr[0], adsr[1], adsr[2], adsr[3]};
    if (envelope.attack + envelope.decay + envelope.release > SoundBank::kMaxClipSeconds)
        Fail("\"adsr\" is too long");
    return envelope;
}

// `pitchRequired`: effect layers need a pitch; music tracks take theirs from the notes.
Tone ParseTone(const json& object, bool pitchRequired) {
    Tone tone;
    tone.wave = ParseWave(object);
    bool hasNote = object.contains("note"), hasFreq = object.contains("freq");
    if (hasNote && hasFreq) Fail("give \"note\" or \"freq\", not both");
    if (hasNote || hasFreq)
        tone.frequency = Pitch(object.at(hasNote ? "note" : "freq"));
    else if (pitchRequired)
        Fail("missing \"note\" or \"freq\"");
    // The slide is stored as a ratio to the starting pitch, so the frequency must be settled
    // first: from 440 Hz to 880 Hz gives 2. A music track without a pitch of its own uses Tone's
    // default frequency as the base.
    if (auto it = object.find("slide_to"); it != object.end())
        tone.slide = Pitch(*it) / tone.frequency;
    tone.duty = Number(object, "duty", tone.duty, 0.01f, 0.99f);
    tone.envelope = ParseEnvelope(object);
    if (std::vector<float> vibrato = NumberArray(object, "vibrato", 2); !vibrato.empty()) {
        tone.vibratoRate = vibrato[0];
        // Too deep a vibrato is capped at 24 rather than refused, unlike the other tone fields.
        tone.vibratoDepth = std::min(vibrato[1], 24.0f);
    }
    tone.lowpass = Number(object, "lowpass", 0.0f, 0.0f, kMaxFrequency);
    tone.gain = Number(object, "gain", 1.0f, 0.0f, 10.0f);
    return tone;
}

const json& RequireObject(const json& value, const std::string& what) {
    if (!value.is_object()) Fail(what + " must be an object");
    return value;
}

EffectRecipe ParseEffect(const json& data) {
    RequireObject(data, "an effect");
    EffectRecipe recipe;
    recipe.gain = Number(data, "gain", 1.0f, 0.0f, 10.0f);
    auto layers = data.find("layers");
    if (layers == data.end() || !layers->is_array() || layers->empty())
        Fail("an effect needs a non-empty \"layers\" array");
    for (const json& layer : *layers) {
        RequireObject(layer, "a layer");
        EffectLayer parsed;
        parsed.tone = ParseTone(layer, true);
        parsed.start = Number(layer, "start", 0.0f, 0.0f, SoundBank::kMaxClipSeconds);
        // Tested separately because Number would hand back its fallback of 0 unchecked, below the
        // 0.001 minimum that a given length must meet.
        if (!layer.contains("length")) Fail("a layer needs a \"length\"");
        parsed.length = Number(layer, "length", 0.0f, 0.001f, SoundBank::kMaxClipSeconds);
        recipe.layers.push_back(parsed);
    }
    // The limits on single fields do not bound the whole: a layer with start 100 and length 100
    // passes both of them.
    if (recipe.Seconds() > SoundBank::kMaxClipSeconds) Fail("the effect is too long");
    return recipe;
}

std::string PatternText(const json& track) {
    auto it = track.find("pattern");
    if (it != track.end() && it->is_string()) return it->get<std::string>();
    if (it == track.end() || !it->is_array())
        Fail("a track needs a \"pattern\" string or array of strings");
    std::string text;
    for (const json& part : *it) {
        if (!part.is_string()) Fail("\"pattern\" arrays hold strings only");
        // The added space keeps the last token of one string from merging with the first of the
        // next: ["C5", "E5"] becomes "C5 E5 ", not "C5E5".
        text += part.get<std::string>() + " ";
    }
    return text;
}

std::vector<std::string> PatternTokens(const json& track) {
    std::vector<std::string> tokens;
    std::string token;
    // A token is stored when the blank after it is met, so the extra space at the end flushes the
    // last one.
    for (char c : PatternText(track) + " ") {
        if (c != ' ' && c != '\t' && c != '\n') {
            token += c;
            continue;
        }
        // A bar sign is dropped only when it stands alone; "C5|" stays one token and later fails
        // as a note.
        if (!token.empty() && token != "|") tokens.push_back(token);
        token.clear();
    }
    if (tokens.empty()) Fail("the pattern is empty");
    return tokens;
}

std::vector<float> ChordFrequencies(const std::string& token) {
    std::vector<float> frequencies;
    size_t begin = 0;
    // Using <= makes a trailing "+" yield an empty last name, which NoteFrequency rejects, so
    // "C5+" is an error and not a single note. The final part moves `begin` past the size and ends
    // the loop.
    while (begin <= token.size()) {
        size_t end = token.find('+', begin);
        if (end == std::string::npos) end = token.size();
        frequencies.push_back(NoteFrequency(token.substr(begin, end - begin)));
        begin = end + 1;
    }
    return frequencies;
}

// Lays the pattern's tokens one step apart and repeats them to the end of the loop.
std::vector<MusicNote> Sequence(const std::vector<std::string>& tokens, float step, int loopBeats,
                                float hitPitch) {
    // The small addition keeps a quotient that rounding left just under a whole number, such as
    // 11.99999, from losing a step. A step longer than the loop gives 0 steps, and the check below
    // then fails since there is at least one token.
    auto steps = static_cast<size_t>(std::floor(loopBeats / step + 1e-4));
    if (tokens.size() > steps) Fail("the pattern is longer than the loop");
    std::vector<MusicNote> notes;
    bool holding = false;
    for (size_t i = 0; i < steps; ++i) {
        const std::string& token = tokens[i % tokens.size()];
        if (token == "-") {
            // `holding` is true only after a note was pushed, so back() exists. With a step of
            // 0.5, "C5 - ." gives one note of 1 beat; a "-" after a rest lengthens nothing. The
            // state carries over repeats, so a pattern starting with "-" extends the last note of
            // the pass before.
            if (holding) notes.back().beats += step;
            continue;
        }
        holding = token != ".";
        if (!holding) continue;
        MusicNote note;
        note.beat = static_cast<float>(i) * step;
        note.beats = step;
        note.frequencies = token == "x" ? std::vector<float>{hitPitch} : ChordFrequencies(token);
        notes.push_back(note);
    }
    return notes;
}

MusicRecipe ParseMusic(const json& data) {
    RequireObject(data, "a music loop");
    MusicRecipe recipe;
    recipe.tempo = Number(data, "tempo", recipe.tempo, 20.0f, 400.0f);
    recipe.beatsPerBar = Count(data, "beats_per_bar", recipe.beatsPerBar, 32);
    recipe.bars = Count(data, "bars", recipe.bars, 1000);
    recipe.gain = Number(data, "gain", 1.0f, 0.0f, 10.0f);
    // Checked before the tracks are read, so an overlong loop is refused before its patterns are
    // expanded into notes.
    if (recipe.Seconds() > SoundBank::kMaxClipSeconds) Fail("the loop is too long");
    auto tracks = data.find("tracks");
    if (tracks == data.end() || !tracks->is_array() || tracks->empty())
        Fail("a music loop needs a non-empty \"tracks\" array");
    for (const json& track : *tracks) {
        RequireObject(track, "a track");
        MusicTrack parsed;
        parsed.tone = ParseTone(track, false);
        parsed.pan = Number(track, "pan", 0.0f, -1.0f, 1.0f);
        parsed.gate = Number(track, "gate", parsed.gate, 0.01f, 1.0f);
        float step = Number(track, "step", 1.0f, 1.0f / 64.0f, 64.0f);
        parsed.notes = Sequence(PatternTokens(track), step, recipe.bars * recipe.beatsPerBar,
                                parsed.tone.frequency);
        recipe.tracks.push_back(std::move(parsed));
    }
    return recipe;
}

// Depends on the name alone, so a clip gets the same seed each time it is rendered. The
// multiplication wraps at 32 bits, as the hash intends.
uint32_t NameSeed(const std::string& name) {
    uint32_t hash = 2166136261u;  // FNV-1a
    for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
    return hash;
}
}  // namespace

bool SoundBank::LoadJson(const std::string& jsonText) {
    json document;
    try {
        document = json::parse(jsonText);
    } catch (const json::exception& e) {
        LogError(std::string("Sounds data is not valid JSON: ") + e.what());
        return false;
    }
    if (!document.is_object()) {
        LogError("Sounds data must be one JSON object with \"effects\" and \"music\"");
        return false;
    }
    for (auto& [section, entries] : document.items()) {
        bool music = section == "music";
        if ((!music && section != "effects") || !entries.is_object()) {
            LogWarning("Sounds data: section \"" + section +
                       "\" skipped (expected objects \"effects\" and \"music\")");
            continue;
        }
        for (auto& [name, data] : entries.items()) {
            try {
                // Parsing finishes before the maps are touched, so a failing entry leaves an
                // earlier recipe of that name and its rendered samples in place. Effects and music
                // share one map; the later entry wins a shared name.
                Recipe recipe = music ? Recipe(ParseMusic(data)) : Recipe(ParseEffect(data));
                recipes_.insert_or_assign(name, std::move(recipe));
                // Drops samples made from the old recipe, which also ends the life of pointers Pcm
                // returned for this name.
                rendered_.erase(name);
            } catch (const RecipeError& e) {
                LogWarning("Sound \"" + name + "\" skipped: " + e.what());
            }
        }
    }
    return true;
}

bool SoundBank::IsMusic(const std::string& clip) const {
    auto it = recipes_.find(clip);
    return it != recipes_.end() && std::holds_alternative<MusicRecipe>(it->second);
}

double SoundBank::Seconds(const std::string& clip) const {
    auto it = recipes_.find(clip);
    if (it == recipes_.end()) return 0.0;
    return std::visit([](const auto& recipe) { return recipe.Seconds(); }, it->second);
}

const PcmClip* SoundBank::Pcm(const std::string& clip) {
    if (auto done = rendered_.find(clip); done != rendered_.end()) return &done->second;
    auto it = recipes_.find(clip);
    if (it == recipes_.end()) return nullptr;
    uint32_t seed = NameSeed(clip);
    PcmClip pcm = std::holds_alternative<MusicRecipe>(it->second)
                      ? Synth::RenderMusic(std::get<MusicRecipe>(it->second), seed)
                      : Synth::RenderEffect(std::get<EffectRecipe>(it->second), seed);
    // Map elements stay where they are when others are added, so the returned pointer survives the
    // rendering of further clips.
    return &rendered_.emplace(clip, std::move(pcm)).first->second;
}

std::vector<std::string> SoundBank::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, recipe] : recipes_) names.push_back(name);
    return names;
}

}  // namespace eng
