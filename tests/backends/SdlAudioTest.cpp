/*
 * Plays sounds through sdlb::SdlAudio and reads the outcome from SDL_mixer, whose channels and
 * volumes are global to the process. SDL's dummy driver stands in for a sound card. The driver is
 * chosen by an environment variable, which must be set before the SdlAudio object is built.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "backends/sdl2/SdlAudio.h"
#include "tests/support/LogCapture.h"

namespace {

using test_support::LogCapture;

// The effect lasts two seconds so that it is still playing when the channels are checked.
constexpr const char* kSounds = R"({
    "effects": {"blip": {"layers": [{"note": "A5", "length": 2}]}},
    "music": {"tune": {"tempo": 120, "bars": 1, "tracks": [{"pattern": "C4 E4 G4 C5"}]}}})";

class SdlAudioTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(bank.LoadJson(kSounds)); }
    // The variable belongs to the whole process and would otherwise carry over into later tests.
    void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }

    eng::SoundBank bank;
};

TEST_F(SdlAudioTest, PlaysEffectsAndMusicOnADevice) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    LogCapture log;
    sdlb::SdlAudio audio(bank);
    ASSERT_FALSE(audio.IsSilent()) << (log.Lines().empty() ? "" : log.Lines().front());

    audio.PlayEffect(0, "blip", 0.5f);
    audio.PlayEffect(1, "blip", 1.0f);
    EXPECT_TRUE(Mix_Playing(0));
    EXPECT_TRUE(Mix_Playing(1));
    // A volume of -1 only asks for the current value. Half of the mixer's full scale answers the
    // 0.5 given to PlayEffect.
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);

    audio.SetEffectsMuted(true);
    EXPECT_TRUE(Mix_Playing(0)) << "muting silences without stopping";
    EXPECT_EQ(Mix_Volume(0, -1), 0);
    audio.SetEffectsMuted(false);
    // Unmuting brings back the volume the channel was played with, here 1.0.
    EXPECT_EQ(Mix_Volume(1, -1), MIX_MAX_VOLUME);
    audio.StopEffects();
    EXPECT_FALSE(Mix_Playing(0));

    // Muted before anything plays, so the music has to start at volume zero and still run.
    audio.SetMusicMuted(true);
    audio.PlayMusic("tune", true);
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    audio.StopMusic();
    EXPECT_FALSE(Mix_PlayingMusic());

    // Three faulty calls give two log lines, because the repeated unknown name is reported only
    // the first time. Channel 2 is refused even though "blip" exists.
    audio.PlayEffect(0, "nothing", 1.0f);
    audio.PlayEffect(0, "nothing", 1.0f);
    audio.PlayEffect(2, "blip", 1.0f);
    EXPECT_EQ(log.Lines().size(), 2u) << "one line for the unknown name, one for the bad channel";
}

TEST_F(SdlAudioTest, ASoundHandedOverPlaysOnceOnTheMusicStreamUntilMusicReplacesIt) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    sdlb::SdlAudio audio(bank);
    ASSERT_FALSE(audio.IsSilent());
    eng::PcmClip sound;
    sound.channels = 2;
    // Samples of both channels are stored in turn, so twice the rate makes one second of stereo.
    sound.samples.assign(eng::kAudioSampleRate * 2, 1000);

    audio.SetMusicMuted(true);
    audio.PlayMusicStream("video", sound);
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_EQ(Mix_VolumeMusic(-1), 0) << "muted with the music";
    audio.SetMusicMuted(false);
    audio.PlayMusic("tune", true);
    EXPECT_TRUE(Mix_PlayingMusic());
    // The first call replaces the running tune, and the second replaces a sound of the same name
    // that is still playing.
    audio.PlayMusicStream("video", sound);
    audio.PlayMusicStream("video", sound);
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
    audio.StopMusic();
    EXPECT_FALSE(Mix_PlayingMusic());
}

TEST_F(SdlAudioTest, WithoutADeviceItIsSilentAndSaysSoOnce) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    // Created before the audio object so that it catches the line logged while the device is being
    // opened.
    LogCapture log;
    sdlb::SdlAudio audio(bank);
    EXPECT_TRUE(audio.IsSilent());
    audio.PlayEffect(0, "blip", 1.0f);
    audio.PlayMusic("tune", true);
    audio.PlayMusicStream("video", eng::PcmClip{2, {1, 1}});
    audio.SetMusicMuted(true);
    audio.StopMusic();
    // That one line is all: none of the calls made on the silent object adds another.
    EXPECT_EQ(log.Lines().size(), 1u);
}

}  // namespace
