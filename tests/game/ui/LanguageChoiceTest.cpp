/*
 * Starts the whole game several times on one data folder to follow the language setting from the
 * settings panel to the file and into the next start. Each start begins in English and applies a
 * stored choice a frame later; an empty or unknown choice leaves English in force. A run must end
 * before the next begins, since both use the same folder and the same global state.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "backends/headless/NullAudio.h"
#include "game/config/Language.h"
#include "game/core/DataManager.h"
#include "game/tools/GameContext.h"
#include "game/ui/SettingPanel.h"
#include "game/ui/UIController.h"
#include "platform/Settings.h"
#include "tests/game/core/GameStartFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

using namespace sproutwar;

namespace {

using game_test::GameRun;

// The player's language choice across starts of the game on one data folder.
class LanguageChoiceTest : public testing::Test {
  protected:
    // The language state is global and outlives the test, so texts and choice are cleared here or
    // the next test would start in Vietnamese.
    ~LanguageChoiceTest() override {
        Language::State().dict.reset();
        Language::State().languageResource.clear();
        Language::State().CurrentLanguage = Languages::en;
    }

    // A start of the game up to the running garden, with the shipped language files.
    std::unique_ptr<GameRun> Start() {
        // The run is built first and the context completed after it, but before Start, which needs
        // the assets and the audio.
        auto run = std::make_unique<GameRun>(folder_.Path());
        GameContext& context = GameContext::Get();
        context.assetsFolder = SPROUTWAR_ASSETS_DIR;
        context.audio = &audio_;
        run->Start();
        return run;
    }
    static bool Playing() {
        // Polled from the first frames on, when the data manager may not exist yet, so its
        // presence is checked first.
        return DataManager::HasInstance() && DataManager::Instance()->UILoaded;
    }

    test_support::TempFolder folder_;
    headless::NullAudio audio_;
};

TEST_F(LanguageChoiceTest, ChosenLanguageIsSavedAndAppliedAfterTheFirstFrameOfTheNextStart) {
    {
        auto run = Start();
        ASSERT_TRUE(run->FramesUntil(Playing));
        UIController::Instance()->SettingPanel->OnChooseLanguage(Languages::vn);
        EXPECT_EQ(run->settings.GetString(Language::kSettingKey), "vn");
    }
    plat::Settings saved(folder_.Path() / plat::kSettingsFileName);
    EXPECT_EQ(saved.GetString(Language::kSettingKey), "vn") << "kept in settings.json";

    auto run = Start();
    run->Frame();
    EXPECT_EQ(Language::State().CurrentLanguage, Languages::en) << "start-up begins in English";
    run->Frame();
    EXPECT_EQ(Language::State().CurrentLanguage, Languages::vn);
    EXPECT_EQ(Language::GetKey("TXT_SHOP", ""), "Cửa hàng");
    ASSERT_TRUE(run->FramesUntil(Playing));
    EXPECT_EQ(Language::State().CurrentLanguage, Languages::vn)
        << "the garden comes up in Vietnamese";
}

TEST_F(LanguageChoiceTest, NoChoiceOrADamagedOneStartsInEnglish) {
    for (const char* value : {"", "klingon"}) {
        test_support::LogCapture log;
        {
            plat::Settings settings(folder_.Path() / plat::kSettingsFileName);
            // The empty value writes nothing and stands for a player who never chose.
            if (*value) settings.SetString(Language::kSettingKey, value);
        }
        auto run = Start();
        ASSERT_TRUE(run->FramesUntil(Playing));
        EXPECT_EQ(Language::State().CurrentLanguage, Languages::en) << value;
        // Only the unknown word may leave a message; a missing choice is normal and stays silent.
        EXPECT_EQ(log.Contains("not a language"), *value != '\0') << value;
    }
}

}  // namespace
