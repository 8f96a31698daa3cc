/*
 * Plays sounds and music through the game's sound controller and reads the fixture's `audio` to
 * see which clip started, on which player, and what is muted. The controller tests set the
 * record's switches or call the controller, let time pass with Seconds, then compare effect counts
 * and last clips. Names are checked from two sides: those scraped from the game's .cpp files are
 * played through the controller, and the lists below are looked up in the shipped sounds.json. An
 * effect name found by the scan must also stand in those lists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>

#include "game/core/DataManager.h"
#include "game/core/SoundController.h"
#include "game/ui/ToggleButton.h"
#include "tests/game/ui/UiTestFixture.h"
#include "tests/support/LogCapture.h"

using namespace sproutwar;

namespace {

using test_support::LogCapture;
using ui_test::UiTest;

const std::vector<std::string> kEffectNames = {
    "button",        "coin", "gem",        "win_stage",    "win_wave",   "unlock_plant",
    "merge_success", "hit",  "skill_crit", "skill_freeze", "skill_slow", "flower_pot_land",
    "Arlam",         "zb1",  "zb2",        "pig",          "dog"};
const std::vector<std::string> kMusicNames = {"BGM1", "bgBoss"};

class SoundControllerTest : public UiTest {
  protected:
    SoundController& Sound() { return *SoundController::Instance(); }
    GameData& Record() { return DataManager::Instance()->GD; }
};

TEST_F(SoundControllerTest, MusicIsSilentUntilInitAppliesThePlayersSwitches) {
    Sound();
    EXPECT_TRUE(audio.MusicMuted());

    struct Case {
        bool sfxOn, bgmOn;
    };
    // All four pairs are tried so that a switch wired to the wrong channel shows: SFXOn false with
    // BGMOn true must mute the effects and leave the music audible.
    for (Case c : {Case{true, true}, Case{false, true}, Case{true, false}, Case{false, false}}) {
        SCOPED_TRACE(testing::Message() << "SFXOn " << c.sfxOn << " BGMOn " << c.bgmOn);
        Record().SFXOn = c.sfxOn;
        Record().BGMOn = c.bgmOn;
        Sound().Init();
        EXPECT_EQ(audio.EffectsMuted(), !c.sfxOn);
        EXPECT_EQ(audio.MusicMuted(), !c.bgmOn);
        // The clip must loop and play even in the rows with BGMOn false: the switch mutes the
        // music and does not stop it.
        EXPECT_EQ(audio.CurrentMusic().clip, "BGM1");
        EXPECT_TRUE(audio.CurrentMusic().loop);
        EXPECT_TRUE(audio.CurrentMusic().playing);
    }
}

TEST_F(SoundControllerTest, SettingsSwitchesMuteAndUnmuteAtOnce) {
    Sound().Init();
    ToggleButton& toggle = *NewNode("Toggle").AddComponent<ToggleButton>();

    toggle.OnToggle();  // off
    toggle.OnToggleSFX();
    toggle.OnToggleBGM();
    EXPECT_FALSE(Record().SFXOn);
    EXPECT_FALSE(Record().BGMOn);
    EXPECT_TRUE(audio.EffectsMuted());
    EXPECT_TRUE(audio.MusicMuted());

    toggle.OnToggle();  // on again
    toggle.OnToggleSFX();
    toggle.OnToggleBGM();
    EXPECT_TRUE(Record().SFXOn);
    EXPECT_TRUE(Record().BGMOn);
    EXPECT_FALSE(audio.EffectsMuted());
    EXPECT_FALSE(audio.MusicMuted());
}

TEST_F(SoundControllerTest, ASecondEffectWhileTheFirstPlaysGoesToTheSecondPlayer) {
    Sound().PlaySound("zb1");
    Sound().PlaySound("coin");
    ASSERT_TRUE(audio.LastEffect(0) && audio.LastEffect(1));
    EXPECT_EQ(audio.LastEffect(0)->clip, "zb1");
    EXPECT_EQ(audio.LastEffect(1)->clip, "coin");

    Seconds(Sound().AudioClips.Seconds("zb1") + 0.05);
    Sound().PlayButtonSound();
    EXPECT_EQ(audio.LastEffect(0)->clip, "button") << "the first player is free again";

    int played = audio.EffectCount();
    Sound().PlaySound("no_such_clip");
    Sound().PlayBGM("no_such_clip", true);
    EXPECT_EQ(audio.EffectCount(), played);
    // No music was started in this test, so an empty clip means the unknown name started none
    // either.
    EXPECT_TRUE(audio.CurrentMusic().clip.empty());
}

TEST_F(SoundControllerTest, WarningRepeatsEveryElevenSecondsOfGameTimeUntilStopped) {
    Sound().PlayWarning();
    EXPECT_EQ(audio.EffectCount(), 1);
    Seconds(10.9);
    EXPECT_EQ(audio.EffectCount(), 1);
    Seconds(0.2);
    EXPECT_EQ(audio.EffectCount(), 2);

    engine->SetTimeScale(0.0);
    Seconds(30);
    EXPECT_EQ(audio.EffectCount(), 2) << "paused play raises no alarm";
    engine->SetTimeScale(1.0);

    // The last repeat came 0.1 s ago in game time, so an old timer left running would fire after
    // 10.9 s and the new one after 11; both would fall within the next 11.1 s and give 5, not 4.
    Sound().PlayWarning();  // a restart, not a second alarm
    EXPECT_EQ(audio.EffectCount(), 3);
    Seconds(11.1);
    EXPECT_EQ(audio.EffectCount(), 4);
    Sound().StopWarning();
    Seconds(30);
    EXPECT_EQ(audio.EffectCount(), 4);
    EXPECT_EQ(audio.LastEffect(0)->clip, "Arlam");
}

// Every clip name written into a PlaySound or PlayBGM call of the game's sources. The death
// sounds are chosen in code and are checked by the battle tests through real zombies.
std::set<std::string> ClipNamesInTheGameSources() {
    // The assets path must not end in a slash, since parent_path would then drop only the slash
    // and "game" would be sought inside the assets folder.
    const std::filesystem::path game =
        std::filesystem::path(SPROUTWAR_ASSETS_DIR).parent_path() / "game";
    // Group 2 is the name, taken only from a string literal in the first argument: PlayBGM("BGM1",
    // true) yields BGM1, while a call with a variable yields nothing.
    const std::regex call(R"re(Play(Sound|BGM)\(\s*"([^"]+)")re");
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(game)) {
        if (entry.path().extension() != ".cpp") continue;
        std::ifstream file(entry.path());
        std::stringstream text;
        text << file.rdbuf();
        const std::string source = text.str();
        for (std::sregex_iterator it(source.begin(), source.end(), call), end; it != end; ++it)
            names.insert((*it)[2]);
    }
    return names;
}

TEST_F(SoundControllerTest, EveryClipNameTheGameUsesPlays) {
    const std::set<std::string> used = ClipNamesInTheGameSources();
    // Without this floor a pattern that no longer matched would leave only kEffectNames to play,
    // and the test would pass without looking at the game's calls.
    ASSERT_GE(used.size(), 12u) << "the scan found the game's calls";
    std::set<std::string> names = used;
    names.insert(kEffectNames.begin(), kEffectNames.end());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        if (Sound().AudioClips.IsMusic(name)) {
            Sound().PlayBGM(name, true);
            EXPECT_EQ(audio.CurrentMusic().clip, name);
            continue;
        }
        // Frees the players, so that each name starts on the first one, where LastEffect(0) looks.
        Sound().StopSound();
        const int played = audio.EffectCount();
        Sound().PlaySound(name);
        ASSERT_EQ(audio.EffectCount(), played + 1) << "no clip of that name";
        EXPECT_EQ(audio.LastEffect(0)->clip, name);
        EXPECT_TRUE(std::find(kEffectNames.begin(), kEffectNames.end(), name) !=
                        kEffectNames.end() ||
                    std::find(kMusicNames.begin(), kMusicNames.end(), name) != kMusicNames.end())
            << "listed with the shipped sounds below";
    }
}

std::string ShippedSounds() {
    std::ifstream file(std::string(SPROUTWAR_ASSETS_DIR) + "/sounds.json");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(ShippedSounds, EveryClipTheGameNamesIsThereAndSoundsUnlikeTheOthers) {
    LogCapture log;
    eng::SoundBank bank;
    ASSERT_TRUE(bank.LoadJson(ShippedSounds()));
    // front() runs only when the check fails, and then there is at least one line.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();

    // Clips with identical samples collapse into one entry, so a duplicate among the 17 effects
    // and 2 tracks leaves fewer than 19.
    std::set<std::vector<int16_t>> distinct;
    for (const std::vector<std::string>* names : {&kEffectNames, &kMusicNames}) {
        for (const std::string& name : *names) {
            SCOPED_TRACE(name);
            ASSERT_TRUE(bank.Has(name));
            EXPECT_EQ(bank.IsMusic(name), names == &kMusicNames);
            distinct.insert(bank.Pcm(name)->samples);
        }
    }
    EXPECT_EQ(distinct.size(), kEffectNames.size() + kMusicNames.size());
}

}  // namespace
