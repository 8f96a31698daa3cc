/*
 * Checks which booster tutorial the HUD picks and how the angry booster's tutorial runs from its
 * first step to its end. Each test starts a game from a prepared record, lets the HUD choose, then
 * taps controls and follows the name of the current step. One test goes through the HUD's own
 * panel and another through a fake that counts free uses; in both, the tutorial ends with game
 * time running again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "game/config/GamePlayResource.h"
#include "game/tools/ServiceRegistry.h"
#include "game/tutorial/BoosterTutorialPanels.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/boosters/AngryPanel.h"
#include "tests/game/tutorial/TutorialFixture.h"

namespace {

using tutorial_test::TutorialTest;

// The stage of the first booster tutorial in the built-in tables.
constexpr int kAngryTutStage = 2;

// The booster panels as the tutorial sees them, in place of the HUD's: opening one in its free
// mode shows its free control, a press of that control uses the booster once and lets game
// time run again.
class FakeBoosterPanels : public BoosterTutorialPanels {
  public:
    // The control belongs to the given root, and the fake keeps only a plain pointer to it, so it
    // must not be used after that scene is gone. It gets a size and a place so that a tap can hit
    // it, and stays hidden until OpenFree.
    explicit FakeBoosterPanels(eng::Node& root) : control_(root.CreateChild("BtnFree")) {
        control_->size = {2.4f, 1.0f};
        control_->localPosition = {0.0f, -2.0f};
        control_->SetActive(false);
    }
    void OpenFree(TutorialBooster booster) override {
        opened = booster;
        control_->SetActive(true);
    }
    eng::Node* FreeControl(TutorialBooster) override { return control_; }
    void PressFree(TutorialBooster) override {
        ++freeUses;
        control_->SetActive(false);
        // The tutorial holds the time scale at 0 while it waits, so the press has to set it back
        // to 1.
        eng::Engine::Current().SetTimeScale(1.0);
    }
    eng::Node* Control() const { return control_; }

    std::optional<TutorialBooster> opened;
    int freeUses = 0;

  private:
    eng::Node* control_;
};

class BoosterTutorialTest : public TutorialTest {
  protected:
    // The hard tutorial is marked as done, so a case differs only in its stage and the two booster
    // flags.
    void StartAt(int stage, bool angryDone, bool fastGenDone) {
        GameData record;
        record.DoneHardTut = true;
        record.CurrentStage = stage;
        record.DoneAngryTut = angryDone;
        record.DoneFastGenTut = fastGenDone;
        Start(record);
        Ui().CheckButtons();
    }
    static const UnlockBoostConfig& Unlock() {
        return GamePlayResource::Instance()->Tables().UnlockBoostConfig;
    }
};

struct Choice {
    const char* name;
    bool angryDone, fastGenDone;
    TutorialBooster expected;
};

// Test names show the case, not its bytes.
void PrintTo(const Choice& each, std::ostream* out) {
    *out << each.name;
}

class CheckTutChoices : public BoosterTutorialTest, public testing::WithParamInterface<Choice> {};

TEST_P(CheckTutChoices, AtTheFastGenerationStageTheNextBoosterIsChosen) {
    StartAt(6, GetParam().angryDone, GetParam().fastGenDone);
    // Both boosters unlock at stage 6, so the stage alone cannot decide between them and the done
    // flags must. If the tables change, the test stops here instead of reporting a wrong choice.
    ASSERT_EQ(Unlock().FastGenUnlockStage, 6);
    ASSERT_EQ(Unlock().AutoMergeUnlockStage, 6);
    EXPECT_EQ(Ui().NextBoosterTut(), GetParam().expected);
}

// The last argument names each case after its own name field in place of an index.
INSTANTIATE_TEST_SUITE_P(
    Stage6, CheckTutChoices,
    testing::Values(Choice{"angry_not_done", false, false, TutorialBooster::Angry},
                    Choice{"fast_generation_next", true, false, TutorialBooster::FastGen},
                    Choice{"auto_merge_after_it", true, true, TutorialBooster::AutoMerge}),
    [](const auto& info) { return std::string(info.param.name); });

// Through the HUD's own angry panel: its free use starts the booster.
TEST_F(BoosterTutorialTest, TheAngryPanelsFreeUseStartsTheBooster) {
    StartAt(kAngryTutStage, false, false);
    Ui().CheckTut();
    Seconds(0.1);
    ASSERT_EQ(Step(), "AngryTut1");
    Tap(Ui().Boosters().Angry().Btn->node());
    ASSERT_EQ(Step(), "AngryTut2");
    EXPECT_TRUE(Ui().AngryPanel->IsOpen);
    Seconds(1.0);  // the panel has popped in
    Tap(Ui().AngryPanel->BtnUseFree->node());
    EXPECT_EQ(Step(), "");
    EXPECT_FALSE(Ui().AngryPanel->IsOpen);
    EXPECT_TRUE(Dm().GD.DoneAngryTut);
    EXPECT_GT(Dm().GD.TimeAngry, 0);
    EXPECT_EQ(eng::Engine::Current().Time().timeScale, 1.0);
}

TEST_F(BoosterTutorialTest, TheAngryTutorialGivesOneFreeUse) {
    StartAt(kAngryTutStage, false, false);
    FakeBoosterPanels panels(run_->engine->Scenes().Active()->Root());
    auto life = std::make_shared<int>(0);
    // Provided before the tutorial starts, so that the tap on the booster button opens the fake
    // and not the HUD's panel.
    ServiceRegistry::Current().Provide<BoosterTutorialPanels>(&panels, life);

    Ui().CheckTut();
    Seconds(0.1);
    ASSERT_EQ(Step(), "AngryTut1");
    EXPECT_EQ(eng::Engine::Current().Time().timeScale, 0.0) << "game time waits";
    Tap(Ui().Boosters().Angry().Btn->node());
    EXPECT_EQ(panels.opened, TutorialBooster::Angry);
    ASSERT_EQ(Step(), "AngryTut2");
    // The place is read once and tapped repeatedly. The first use hides the control and ends the
    // step, so the use count must stay at 1.
    const eng::Vec2 control = panels.Control()->WorldPosition();
    Tap(control, 3);
    Tap(control);
    EXPECT_EQ(panels.freeUses, 1);
    EXPECT_EQ(Step(), "");
    EXPECT_FALSE(Tc().ContentShowing());
    EXPECT_TRUE(Dm().GD.DoneAngryTut);
    EXPECT_EQ(Unlock().AngryTutStage, kAngryTutStage);
    EXPECT_EQ(Dm().GD.DoneAngryTutStage, kAngryTutStage);
    EXPECT_EQ(eng::Engine::Current().Time().timeScale, 1.0);

    // The stage is unchanged but the done flag is now set, so asking again starts no step.
    Ui().CheckTut();
    Seconds(0.1);
    EXPECT_EQ(Step(), "") << "once only";
}

}  // namespace
