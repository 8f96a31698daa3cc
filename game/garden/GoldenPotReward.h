#pragma once

#include <memory>

namespace sproutwar {

class PlantController;

// What a tapped golden pot offers: a free plant of the automatic-drop level, or a plant of
// the higher video level for a video (once per level) or gems. A claim takes the pot off the
// grid before the new plant takes its slot, so a pot is claimed at most once.
class GoldenPotReward {
  public:
    static constexpr int kLowestGemPrice = 2;
    static constexpr float kGemPriceShare = 0.8f;
    static constexpr float kHighestGemPrice = 1.0e9f;
    static constexpr float kIncomeAfterSeconds = 0.2f;

    // The offer for `pot` at the record's levels now.
    explicit GoldenPotReward(PlantController& pot);

    int AutoLevel() const { return autoLevel_; }
    int VideoLevel() const { return videoLevel_; }
    int GemPrice() const { return gemPrice_; }
    // The video level has not been taken by video before.
    bool VideoLevelFreeByVideo() const;
    // Whether the pot is still the golden pot on the grid this offer was made for.
    bool PotStillThere() const;

    // The free plant. False when the pot is gone.
    bool ClaimFree() const;
    // The video level's plant for a watched video; the level is then never offered by video
    // again.
    bool ClaimByVideo() const;
    enum class GemPayment { Paid, NotEnoughGems, PotGone };
    GemPayment BuyWithGems() const;

  private:
    bool Claim(int level) const;

    PlantController* pot_ = nullptr;
    std::weak_ptr<void> potLife_;
    int autoLevel_ = 0;
    int videoLevel_ = 0;
    int gemPrice_ = kLowestGemPrice;
};

}  // namespace sproutwar
