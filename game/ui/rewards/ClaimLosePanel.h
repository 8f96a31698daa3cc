#pragma once

#include "game/ui/rewards/ClaimRewardPanel.h"

namespace eng {
class Node;
class Text;
}  // namespace eng

namespace sproutwar {

// The stage-lost panel, opened when the boss wave is lost: this attempt's total damage
// against the stage's best; a new best pays the lose gold. Then it offers a fast-generation
// booster (owned, for a video, or for gems) or, before that booster unlocks, the fairy bonus
// of four drone plants (for a video or gems). The stage restarts a moment after it closes.
class ClaimLosePanel : public ClaimRewardPanel {
  public:
    static constexpr const char* kStageKey = "TXT_STAGE_NUMBER";
    static constexpr const char* kStageText = "STAGE {0}";
    static constexpr float kOffersSeconds = 1.0f;
    static constexpr float kSkipSeconds = 3.0f;
    static constexpr int kFastGenGemPrice = 4;
    static constexpr int kFairyGemPrice = 3;
    static constexpr int kFairyDronePlants = 4;

    eng::Text* TxtQty = nullptr;
    eng::Text* TxtStage = nullptr;
    eng::Text* TxtBestTotalDamaqge = nullptr;
    eng::Text* TxtTotalDamaqge = nullptr;
    eng::Node* GOBoost = nullptr;
    eng::Node* GOBtnSkip = nullptr;
    eng::Node* GOHave = nullptr;
    eng::Node* GOWatch = nullptr;
    eng::Node* GOGem = nullptr;
    eng::Node* GOFairy = nullptr;
    eng::Node* GOFastGen = nullptr;
    eng::Node* GOReward = nullptr;
    eng::Node* SkeNewBest = nullptr;
    bool claimNotClose = false;

    static ClaimLosePanel* Create(eng::Node& parent);

    void SetupData(double gold, double totalDamage);
    // Takes the gold of a new best and shows the offers.
    void OnClaimNotClose();
    void OnUseNormal();
    void OnWatch();
    void OnGem();
    void OnFairyWatch();
    void OnFairyGem();
    void OnClose() override;

    bool NewBest() const { return newBest_; }

  private:
    void ShowBoosts();
    eng::Routine IShowBoosts();
    void FairyBonus();
    void StartFastGen();
    // The gem shop opens instead when the player has `price` gems or fewer than needed.
    bool PayGems(int price, const char* spendReason);

    eng::RoutineHandle showBoosts_;
    bool newBest_ = false;
    bool offerTaken_ = false;
};

}  // namespace sproutwar
