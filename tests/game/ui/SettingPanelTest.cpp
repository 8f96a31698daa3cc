/*
 * Drives the settings panel and the check on outgoing links. The panel fixture puts its own
 * settings store and device information into the game context, swaps the link launcher for one
 * that records what it is given, and creates the panel last. The tests change the player's record
 * or the stored settings, call the panel's handlers, and read back its texts, toggles and recorded
 * launches.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/ui/LinkOpener.h"
#include "game/ui/SettingPanel.h"
#include "game/ui/ToggleButton.h"
#include "platform/DeviceInfo.h"
#include "platform/Reachability.h"
#include "platform/Settings.h"
#include "tests/game/ui/UiTestFixture.h"
#include "tests/support/TempFolder.h"

using namespace sproutwar;

namespace {

using ui_test::UiTest;

TEST(LinkOpener, PassesOnlyWebAndMailLinks) {
    struct Case {
        std::string url;
        bool allowed;
    };
    for (const Case& c :
         {Case{"https://example.org/help", true}, Case{"HTTP://example.org", true},
          Case{"mailto:help@example.org?subject=a", true}, Case{"file:///etc/passwd", false},
          Case{"javascript:alert(1)", false}, Case{"--help", false}, Case{"https://", false},
          Case{"", false}, Case{"https://example.org/\n--x", false}}) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(LinkOpener::IsAllowed(c.url), c.allowed);
    }
}

class SettingPanelTest : public UiTest {
  protected:
    SettingPanelTest()
        : settings(folder / "settings.json"),
          device(settings, reachability, "1.2.0", folder / "no-product-name") {
        GameContext::Get().settings = &settings;
        GameContext::Get().device = &device;
        LinkOpener::SetLauncher([this](const std::vector<std::string>& arguments) {
            launched.push_back(arguments);
            return true;
        });
        panel = SettingPanel::Create(NewNode("Canvas"));
    }
    // The launcher captured this fixture, so it is removed before the members go; a later launch
    // would write to a dead vector.
    ~SettingPanelTest() override { LinkOpener::SetLauncher(nullptr); }

    // Declaration order matters: settings and device take paths inside folder, and device also
    // takes settings and reachability.
    test_support::TempFolder folder;
    plat::Settings settings;
    plat::Reachability reachability;
    plat::DeviceInfo device;
    std::vector<std::vector<std::string>> launched;
    SettingPanel* panel = nullptr;
};

TEST_F(SettingPanelTest, OpeningShowsThePlayersSwitchesAndTheVersion) {
    GameData& record = DataManager::Instance()->GD;
    // Music is left at its starting value, so a panel that showed one switch on all three toggles
    // would fail.
    record.SFXOn = false;
    record.VIBOn = false;
    panel->OnOpen();
    EXPECT_TRUE(panel->IsOpen);
    EXPECT_FALSE(panel->TBSFX->Toggle);
    EXPECT_TRUE(panel->TBBGM->Toggle);
    EXPECT_FALSE(panel->TBVIB->Toggle);
    EXPECT_EQ(panel->TxtVer->text, "Ver 1.2.0");
    EXPECT_EQ(panel->TxtDeviceID->text, "");
    panel->OnClose();
    EXPECT_FALSE(panel->IsOpen);
}

TEST_F(SettingPanelTest, ContactOpensOneMailLinkWithEveryPartEncoded) {
    settings.SetString(SupportMail::kEmailSetting, "help@orvonix.test");
    settings.SetString(SupportMail::kBodySetting, "Hi & thanks?");
    panel->OnOpen();
    panel->OnContact();
    ASSERT_EQ(launched.size(), 1u);
    ASSERT_EQ(launched[0].size(), 2u) << "the link is one argument of the opener";
    EXPECT_EQ(launched[0][0], "xdg-open");
    EXPECT_EQ(panel->Mail.SUBJECT.find(' '), std::string::npos);
    EXPECT_EQ(launched[0][1], "mailto:help@orvonix.test?subject=" + panel->Mail.SUBJECT +
                                  "&body=Hi%20%26%20thanks%3F");
    // rfind with position 0 returns 0 only for a match at the very start. The text after
    // "_Device:" is left open.
    EXPECT_EQ(
        panel->Mail.SUBJECT.rfind("Sproutwar_Ver:1.2.0_User:" + device.DeviceId() + "_Device:", 0),
        0u);
    EXPECT_FALSE(panel->IsOpen);
}

TEST_F(SettingPanelTest, ChoosingALanguageRelabelsThePanel) {
    Language::ChangeLanguage(Languages::en);
    panel->OnOpen();
    engine->Step(ui_test::kFrameSeconds);
    // The label is fetched before the language changes, so the same open label has to be rewritten
    // in place.
    eng::Text* title = panel->node()->Find("Board/Title")->GetComponent<eng::Text>();
    EXPECT_EQ(title->text, "Settings");
    panel->OnChooseLanguage(Languages::vn);
    EXPECT_EQ(title->text, "Cài đặt");
    EXPECT_EQ(Language::State().CurrentLanguage, Languages::vn);
}

}  // namespace
