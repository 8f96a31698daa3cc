#pragma once

#include <vector>

#include "engine/Routine.h"
#include "game/tools/BehaviourCore.h"

namespace eng {
class Image;
class Node;
class Text;
}  // namespace eng

namespace sproutwar {

class ScaleButton;

// One row of the plant shop: a level's icon, level, damage, fire rate and skill, and the one
// way to buy it the player is offered now (gold, gems or a video, or video and gems side by
// side), or the hint of the plant that unlocks it. Every purchase checks the currency first
// and the free slot second and pays last, so a full garden never costs anything.
class ShopPlantItem : public BehaviourCore {
  public:
    // Where the row's anchor was when last tested against the list's visible band.
    enum class RoomPos { none, mid, off };

    static constexpr double kRefreshSeconds = 0.05;
    static constexpr const char* kLevelKey = "TXT_PLANT_LEVEL";
    static constexpr const char* kUnlockPlantKey = "TXT_UNLOCK_PLANT";
    static constexpr const char* kUnlockPlantText = "Unlock\\nPlant {0}";
    static constexpr const char* kUnknownStat = "?";
    static constexpr const char* kShopSource = "BuyPlantInShop";
    static constexpr const char* kGemSpendSource = "buy_plant";

    eng::Node* rt = nullptr;
    eng::Text* TxtLevel = nullptr;
    eng::Text* TxtSkill = nullptr;
    eng::Text* TxtPrice = nullptr;
    eng::Text* TxtDamage = nullptr;
    eng::Text* TxtFirerate = nullptr;
    eng::Text* TxtPriceGem = nullptr;
    eng::Text* TxtLevelNextPlant = nullptr;
    eng::Image* ImgIconPlant = nullptr;
    eng::Image* ImgIconPlantUnlock = nullptr;
    int Level = 0;
    ScaleButton* BtnBuy = nullptr;
    ScaleButton* BtnBuyVideo = nullptr;
    ScaleButton* BtnBuyGem = nullptr;
    std::vector<eng::Image*> Images;  // the row's own pictures, greyed while undiscovered
    double Cost = 0.0;
    RoomPos roomPosState = RoomPos::none;
    eng::Node* goGraphic = nullptr;  // everything drawn; hidden while the row is out of view
    eng::Node* anchor = nullptr;     // where the list tests whether the row is in view
    eng::Node* GOUnlock = nullptr;   // the unlock hint: icon and text together
    // Where the gem and video buttons sit alone, and above and below each other together.
    float OfferCentreY = 0.0f;
    float OfferPairSpacing = 0.0f;

    // Shows `level` as the record stands now.
    void SetupData(int level);
    // Shows the row again a moment later (again from the start when one is waiting), so a
    // burst of changes redraws it once.
    void RequestRefresh();
    // Shows or hides the row's pictures; they change only when the row moves between in
    // view and out of view.
    void ShowInView(bool inView);

    void OnBuy();
    void OnBuyGem();
    void OnBuyVideo();

    // The offers shown, for the display rules.
    bool GoldOffered() const;
    bool GemOffered() const;
    bool VideoOffered() const;
    bool Discovered() const;

  private:
    eng::Routine IRefresh();
    void ShowStats(bool discovered);
    void ShowOffers(bool sold, bool video, bool gem);
    bool AddShopPlant(bool increase);
    static void TellNotEnoughSpace();
    static void TrackShopEvent(const char* event);

    eng::RoutineHandle refresh_;
};

}  // namespace sproutwar
