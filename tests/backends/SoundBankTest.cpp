/*
 * Loads sound recipes from JSON into an eng::SoundBank and measures the samples it renders from
 * them. LoadJson checks each recipe and leaves out the bad ones with a log line, and Pcm then
 * hands out the clip for a name, or null if there is none. The tests judge clips by length,
 * loudness, zero crossings and equality, so no reference recordings are needed. The later ones
 * check that one bad recipe does not cost the others, while an unusable document loads nothing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/Audio.h"
#include "tests/support/LogCapture.h"

namespace {

using test_support::LogCapture;

// A file that cannot be opened gives an empty text and no error here, so the caller has to check
// what LoadJson says about it.
std::string ReadAssets(const std::string& name) {
    std::ifstream file(std::string(SPROUTWAR_ASSETS_DIR) + "/" + name);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Puts a valid effect named "ok" beside the recipe under test, so a test can see that the rest of
// the document still loads. The recipe is pasted in as it stands and must be JSON text.
std::string EffectDocument(const std::string& name, const std::string& recipe) {
    return R"({"effects": {"ok": {"layers": [{"note": "A4", "length": 0.1}]}, ")" + name +
           "\": " + recipe + "}}";
}

// The valid neighbour is still an effect, so a bad tune is also shown not to harm the other
// section.
std::string MusicDocument(const std::string& name, const std::string& recipe) {
    return R"({"effects": {"ok": {"layers": [{"note": "A4", "length": 0.1}]}}, "music": {")" +
           name + "\": " + recipe + "}}";
}

// Root mean square of the samples, a measure of loudness on the 16-bit scale. The sum is kept in
// double because the squares of a long clip would overflow an int. An empty clip gives 0 and
// avoids a division by zero.
double Rms(const eng::PcmClip& clip) {
    double sum = 0.0;
    for (int16_t sample : clip.samples) sum += static_cast<double>(sample) * sample;
    return clip.samples.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(clip.samples.size()));
}

TEST(SoundBank, ShippedSoundsLoadCleanlyAndRenderAudibleClipsOfTheirLength) {
    LogCapture log;
    eng::SoundBank bank;
    ASSERT_TRUE(bank.LoadJson(ReadAssets("sounds.json")));
    // The message is built only when the check fails, that is when there is a first line to show.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
    for (const char* name :
         {"coin", "gem", "hit", "merge_success", "zb1", "Arlam", "button", "BGM1", "bgBoss"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(bank.Has(name));
        const eng::PcmClip* clip = bank.Pcm(name);
        ASSERT_NE(clip, nullptr);
        // Music is rendered in stereo and effects in mono.
        EXPECT_EQ(clip->channels, bank.IsMusic(name) ? 2 : 1);
        // A clip holds whole frames, so it may differ from the recipe's length by up to one frame.
        EXPECT_NEAR(clip->Seconds(), bank.Seconds(name), 1.0 / eng::kAudioSampleRate);
        EXPECT_GT(Rms(*clip), 300.0);
    }
}

TEST(SoundBank, ClipLengthFollowsTheRecipe) {
    eng::SoundBank bank;
    ASSERT_TRUE(bank.LoadJson(R"({
        "effects": {"fx": {"layers": [
            {"note": "A4", "length": 0.1},
            {"wave": "noise", "freq": 3000, "start": 0.1, "length": 0.2, "adsr": [0.01, 0.05, 0.5, 0.05]}]}},
        "music": {"loop": {"tempo": 120, "beats_per_bar": 4, "bars": 2,
            "tracks": [{"step": 1, "pattern": "C4 - E4 ."}]}}})"));
    // The second layer ends last: start 0.1, length 0.2 and release 0.05 make 0.35 seconds. Adding
    // 0.5 rounds to the nearest frame.
    EXPECT_EQ(bank.Pcm("fx")->Frames(), static_cast<size_t>(0.35 * eng::kAudioSampleRate + 0.5));
    // Two bars of four beats at half a second each make 4 seconds. The pattern fills only four of
    // the eight beats, so the length comes from the bars and not from the notes.
    EXPECT_EQ(bank.Pcm("loop")->Frames(), static_cast<size_t>(4 * eng::kAudioSampleRate));
    EXPECT_EQ(bank.Pcm("missing"), nullptr);
    EXPECT_EQ(bank.Seconds("missing"), 0.0);
}

TEST(SoundBank, NotesSoundAtTheirPitch) {
    struct Case {
        const char* note;
        double hertz;
    };
    for (Case c : {Case{"A4", 440.0}, Case{"A5", 880.0}, Case{"C4", 261.63}, Case{"C#4", 277.18},
                   Case{"Bb3", 233.08}}) {
        SCOPED_TRACE(c.note);
        eng::SoundBank bank;
        // With no attack, decay or release and full sustain, the note keeps one level for exactly
        // one second, so its cycles can be counted as hertz.
        ASSERT_TRUE(bank.LoadJson(std::string(R"({"effects": {"tone": {"layers": [{"note": ")") +
                                  c.note + R"(", "length": 1, "adsr": [0, 0, 1, 0]}]}}})"));
        const eng::PcmClip* clip = bank.Pcm("tone");
        ASSERT_NE(clip, nullptr);
        int rises = 0;
        // Counts each step from below zero to zero or above, which happens once per cycle.
        for (size_t i = 1; i < clip->samples.size(); ++i)
            rises += clip->samples[i - 1] < 0 && clip->samples[i] >= 0;
        // The slack covers a cycle cut off at either end and pitches that are not whole numbers.
        EXPECT_NEAR(rises, c.hertz, 1.5);
    }
}

TEST(SoundBank, SameRecipeGivesTheSameSamples) {
    const std::string text = ReadAssets("sounds.json");
    // Two separate banks, so the second clip is really rendered again and cannot be the first
    // one's stored result.
    eng::SoundBank first, second;
    ASSERT_TRUE(first.LoadJson(text));
    ASSERT_TRUE(second.LoadJson(text));
    for (const char* name : {"hit", "zb1", "BGM1"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(first.Pcm(name)->samples, second.Pcm(name)->samples);
    }
}

TEST(SoundBank, LoopReleaseWrapsToItsStart) {
    eng::SoundBank bank;
    // The loop lasts 4 seconds and the only note fills its last beat, from 3 to 4. Its release of
    // half a second would run to 4.5, so it has to continue at the start of the loop.
    ASSERT_TRUE(bank.LoadJson(R"({"music": {"loop": {"tempo": 60, "beats_per_bar": 4, "bars": 1,
        "tracks": [{"step": 1, "gate": 1, "adsr": [0, 0, 1, 0.5], "pattern": ". . . A4"}]}}})"));
    const eng::PcmClip* clip = bank.Pcm("loop");
    ASSERT_NE(clip, nullptr);
    int16_t loudest = 0;
    // The pattern opens with three rests, so anything loud in these first samples can only be the
    // tail of the last note.
    for (size_t i = 0; i < 2000; ++i) loudest = std::max<int16_t>(loudest, clip->samples[i]);
    EXPECT_GT(loudest, 1000);
}

TEST(SoundBank, BadRecipesAreLoggedAndSkipped) {
    struct Case {
        const char* why;
        std::string document;
    };
    // Each document has one fault in the entry named "bad". Some break a limit only in
    // combination: length 100 with start 100 ends at 200 seconds, five one-beat notes do not fit
    // into one bar, and tempo 20 means 3 seconds a beat over 1000 bars.
    const Case cases[] = {
        {"not an object", EffectDocument("bad", "[1, 2]")},
        {"no layers", EffectDocument("bad", R"({"gain": 1})")},
        {"empty layers", EffectDocument("bad", R"({"layers": []})")},
        {"unknown wave",
         EffectDocument("bad", R"({"layers": [{"wave": "pulse", "note": "A4", "length": 0.1}]})")},
        {"bad note", EffectDocument("bad", R"({"layers": [{"note": "H4", "length": 0.1}]})")},
        {"no pitch", EffectDocument("bad", R"({"layers": [{"length": 0.1}]})")},
        {"note and freq",
         EffectDocument("bad", R"({"layers": [{"note": "A4", "freq": 440, "length": 0.1}]})")},
        {"no length", EffectDocument("bad", R"({"layers": [{"note": "A4"}]})")},
        {"negative length", EffectDocument("bad", R"({"layers": [{"note": "A4", "length": -1}]})")},
        {"text length", EffectDocument("bad", R"({"layers": [{"note": "A4", "length": "long"}]})")},
        {"sustain above 1",
         EffectDocument("bad",
                        R"({"layers": [{"note": "A4", "length": 0.1, "adsr": [0, 0, 2, 0]}]})")},
        {"short adsr",
         EffectDocument("bad", R"({"layers": [{"note": "A4", "length": 0.1, "adsr": [0, 0]}]})")},
        {"too long",
         EffectDocument("bad", R"({"layers": [{"note": "A4", "length": 100, "start": 100}]})")},
        {"zero tempo", MusicDocument("bad", R"({"tempo": 0, "tracks": [{"pattern": "A4"}]})")},
        {"no tracks", MusicDocument("bad", R"({"tempo": 120})")},
        {"fractional bars",
         MusicDocument("bad", R"({"bars": 1.5, "tracks": [{"pattern": "A4"}]})")},
        {"empty pattern", MusicDocument("bad", R"({"tracks": [{"pattern": " | "}]})")},
        {"bad token", MusicDocument("bad", R"({"tracks": [{"pattern": "A4 ? C4"}]})")},
        {"broken chord", MusicDocument("bad", R"({"tracks": [{"pattern": "A4+"}]})")},
        {"pattern past the loop",
         MusicDocument("bad",
                       R"({"bars": 1, "tracks": [{"step": 1, "pattern": "A4 A4 A4 A4 A4"}]})")},
        {"loop too long",
         MusicDocument("bad", R"({"tempo": 20, "bars": 1000, "tracks": [{"pattern": "A4"}]})")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        LogCapture log;
        eng::SoundBank bank;
        // A bad recipe is no failure of the document, so loading still reports success. Callers
        // learn of it from the log or from Has.
        EXPECT_TRUE(bank.LoadJson(c.document));
        EXPECT_TRUE(bank.Has("ok"));
        EXPECT_FALSE(bank.Has("bad"));
        EXPECT_TRUE(log.Contains("Sound \"bad\" skipped"))
            << (log.Lines().empty() ? "" : log.Lines().front());
    }
}

TEST(SoundBank, UnusableDocumentsLoadNothing) {
    // One text is cut off in the middle, and the other two are valid JSON but not objects.
    for (const char* text : {"{\"effects\": ", "[]", "42"}) {
        SCOPED_TRACE(text);
        LogCapture log;
        eng::SoundBank bank;
        EXPECT_FALSE(bank.LoadJson(text));
        EXPECT_TRUE(bank.Names().empty());
        EXPECT_FALSE(log.Lines().empty());
    }
    LogCapture log;
    eng::SoundBank bank;
    // A section with an unknown name and one of the wrong type are each skipped by name, while the
    // good section still loads and the result is true.
    EXPECT_TRUE(bank.LoadJson(
        R"({"effect": {}, "music": [], "effects": {"ok": {"layers": [{"note": "A4", "length": 0.1}]}}})"));
    EXPECT_EQ(bank.Names(), std::vector<std::string>{"ok"});
    EXPECT_TRUE(log.Contains("section \"effect\" skipped"));
    EXPECT_TRUE(log.Contains("section \"music\" skipped"));
}

}  // namespace
