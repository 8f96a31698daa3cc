/*
 * Fills one shop row from the plant tables and the player's record, decides which offer it shows,
 * and carries out the purchase. SetupData comes first: it sets Level and Cost, which the button
 * handlers read later, then passes its decisions to ShowStats and ShowOffers. Gold and gem
 * purchases go through AddShopPlant and debit the wallet after it succeeds. The video purchase
 * ends in a callback that does not use the row. RequestRefresh runs SetupData again for the same
 * Level after a short wait.
 */
#include "game/ui/shop/ShopPlantItem.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/GamePlayResource.h"
#include "game/config/LabelLanguages.h"
#include "game/config/Language.h"
#include "game/core/DataManager.h"
#include "game/core/ToolHelper.h"
#include "game/garden/GameplayController.h"
#include "game/garden/PlantShowUpType.h"
#include "game/online/TrackingController.h"
#include "game/ui/GreyLook.h"
#include "game/ui/NoticeUI.h"
#include "game/ui/RewardedVideo.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/UIController.h"
#include "game/ui/shop/ShopUIController.h"

namespace sproutwar {

namespace {

constexpr eng::Color kUndiscoveredIcon{0, 0, 0, 255};

// "0.##": at most two decimals, without trailing zeros.
std::string TwoDecimalsAtMost(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    std::string text = buffer;
    // Trimming stops at the decimal point, so zeros of the whole part survive: 10.00 becomes "10."
    // and then "10", while 12.50 becomes "12.5".
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

const char* SkillKey(int level) {
    switch (level % 3) {
        case 0:
            return "SKILL_DES_1";  // slows zombies
        case 1:
            return "SKILL_DES_2";  // double damage
        default:
            return "SKILL_DES_3";  // stuns
    }
}

void SetShown(ScaleButton* button, bool shown) {
    if (button) button->node()->SetActive(shown);
}

bool Shown(const ScaleButton* button) {
    return button && button->node()->ActiveSelf();
}

// A label with a LabelLanguages passes the key and arguments to that component; otherwise the
// finished text is written once. A missing label is skipped.
void ShowFormat(eng::Text* label, const std::string& key, std::vector<std::string> args) {
    if (!label) return;
    auto* follower = label->node()->GetComponent<LabelLanguages>();
    if (follower)
        follower->SetFormat(key, std::move(args));
    else
        label->text = Language::ReplaceLineBreaks(Language::GetFormat(key, "", args));
}

}  // namespace

void ShopPlantItem::SetupData(int level) {
    const GameTables& tables = gpr()->Tables();
    if (tables.PlantDatas.empty()) return;
    // Keeps the lookups by Level in PlantDatas within bounds. The empty table has to be ruled out
    // first, since its upper limit would be -1.
    Level = std::clamp(level, 0, static_cast<int>(tables.PlantDatas.size()) - 1);
    const PlantData& row = tables.PlantDatas[Level];
    DataManager& data = *dm();
    const int highest = data.GD.HighestPlantLevel;

    Cost = data.PlantCost(Level);
    ShowFormat(TxtLevel, kLevelKey, {std::to_string(Level + 1)});
    if (TxtPrice) TxtPrice->text = ToolHelper::FormatDouble(Cost);
    if (TxtPriceGem) TxtPriceGem->text = ToolHelper::FormatDouble(row.GemPrice);
    if (ImgIconPlant) ImgIconPlant->variant = Level;
    const std::vector<float>& chances = tables.SkillChance;
    const float chance = Level < static_cast<int>(chances.size()) ? chances[Level] : 0.0f;
    ShowFormat(TxtSkill, SkillKey(Level), {TwoDecimalsAtMost(chance)});
    ShowStats(highest >= Level);

    const int unlockAt = row.ShopLevelUnlock;
    if (Level > 0) {
        const int rows = static_cast<int>(tables.PlantDatas.size());
        // unlockAt counts from 1, while Level and the icon variants count from 0. With unlockAt 8
        // the hint reads 8 and shows variant 7, and the row goes on sale once the record reaches
        // level 7.
        if (ImgIconPlantUnlock) ImgIconPlantUnlock->variant = std::clamp(unlockAt - 1, 0, rows - 1);
        ShowFormat(TxtLevelNextPlant, kUnlockPlantKey, {std::to_string(unlockAt)});
    }
    const bool sold = highest >= unlockAt - 1;
    // The size test must come before the lookup, because PlantVideoBuy may hold fewer entries than
    // the plant table.
    const bool video = Level > 3 && Level == data.VideoLevelPlant() &&
                       Level < static_cast<int>(data.GD.PlantVideoBuy.size()) &&
                       !data.GD.PlantVideoBuy[Level] && rewarded_video::IsReady();
    // With a record of 10, gems are offered for levels 8 and 7, provided the level is not below
    // GemMinUnlock.
    const bool gem =
        (highest - Level == 2 || highest - Level == 3) && Level >= tables.GemMinUnlock();
    ShowOffers(sold, video, gem);
    // Affordability is settled here and not followed afterwards, so a change of gold needs another
    // SetupData to update the button.
    if (BtnBuy) BtnBuy->interactable(Discovered() && Cost <= data.Gold());
}

void ShopPlantItem::ShowStats(bool discovered) {
    const PlantData& row = gpr()->Tables().PlantDatas[Level];
    if (TxtDamage)
        TxtDamage->text = discovered ? ToolHelper::FormatDouble(row.Damage) : kUnknownStat;
    if (TxtFirerate)
        TxtFirerate->text = discovered ? TwoDecimalsAtMost(row.Firerate) : kUnknownStat;
    if (ImgIconPlant) ImgIconPlant->color = discovered ? eng::Color::White() : kUndiscoveredIcon;
    for (eng::Image* image : Images)
        if (image) image->color = discovered ? eng::Color::White() : GreyLook::kGrey;
}

void ShopPlantItem::ShowOffers(bool sold, bool video, bool gem) {
    if (GOUnlock) GOUnlock->SetActive(!sold && Level > 0);
    SetShown(BtnBuyVideo, sold && video);
    SetShown(BtnBuyGem, sold && gem);
    SetShown(BtnBuy, sold && !video && !gem);
    // Two offers each move half the spacing from the centre: 0.86 puts video at +0.43 and gems at
    // -0.43. A lone offer returns to the centre, since an earlier setup may have moved it.
    const bool pair = sold && video && gem;
    const float half = pair ? OfferPairSpacing * 0.5f : 0.0f;
    if (BtnBuyVideo) BtnBuyVideo->node()->localPosition.y = OfferCentreY + half;
    if (BtnBuyGem) BtnBuyGem->node()->localPosition.y = OfferCentreY - half;
}

bool ShopPlantItem::GoldOffered() const {
    return Shown(BtnBuy);
}
bool ShopPlantItem::GemOffered() const {
    return Shown(BtnBuyGem);
}
bool ShopPlantItem::VideoOffered() const {
    return Shown(BtnBuyVideo);
}
bool ShopPlantItem::Discovered() const {
    return dm()->GD.HighestPlantLevel >= Level;
}

void ShopPlantItem::RequestRefresh() {
    RestartRoutine(refresh_, IRefresh());
}

eng::Routine ShopPlantItem::IRefresh() {
    co_await eng::WaitReal(kRefreshSeconds);
    refresh_ = {};
    SetupData(Level);
}

void ShopPlantItem::ShowInView(bool inView) {
    const RoomPos now = inView ? RoomPos::mid : RoomPos::off;
    // The state starts as none, so the first call takes effect whichever way it goes.
    if (now == roomPosState || !goGraphic) return;
    roomPosState = now;
    goGraphic->SetActive(inView);
}

void ShopPlantItem::OnBuy() {
    DataManager& data = *dm();
    if (data.Gold() < Cost) return;
    if (!AddShopPlant(true)) return;
    data.GetWallet().Debit(Currency::Gold, Cost);
}

void ShopPlantItem::OnBuyGem() {
    DataManager& data = *dm();
    const int price = gpr()->Tables().PlantDatas[Level].GemPrice;
    if (data.Gem() < price) {
        uic()->OpenGemOffer();
        return;
    }
    if (!AddShopPlant(false)) return;
    data.GetWallet().Debit(Currency::Gem, price);
    TrackShopEvent("UsingGem");
    trc()->LogSpendGem(kGemSpendSource, price);
}

void ShopPlantItem::OnBuyVideo() {
    // Checked before the video starts, so the player does not watch one with no slot to fill.
    if (!gpc()->GetFreeGridPlant()) {
        TellNotEnoughSpace();
        return;
    }
    // The callback holds a copy of the level and no pointer to the row, so it still adds the right
    // plant if the row has changed or gone by then.
    const int level = Level;
    rewarded_video::Show([level] {
        DataManager& data = *BehaviourCore::dm();
        if (!BehaviourCore::gpc()->AddPlant(PlantShowUpType::Shop, level, false)) {
            TellNotEnoughSpace();  // the garden filled up while the video played
            return;
        }
        // Stops SetupData from offering this level for a video again. It is set after the plant is
        // placed, so a full garden leaves the offer open.
        if (level < static_cast<int>(data.GD.PlantVideoBuy.size()))
            data.GD.PlantVideoBuy[level] = true;
        if (ShopUIController* shop = BehaviourCore::uic()->ShopUIController) shop->OnClose();
        TrackShopEvent("WatchAd");
    });
}

// False means the player has already been told, so callers return without debiting.
bool ShopPlantItem::AddShopPlant(bool increase) {
    if (gpc()->AddPlant(PlantShowUpType::Shop, Level, increase)) return true;
    TellNotEnoughSpace();
    return false;
}

void ShopPlantItem::TellNotEnoughSpace() {
    nu()->ShowNotice(
        Language::GetFormat(UIController::kNotEnoughSpaceKey, UIController::kNotEnoughSpace));
}

void ShopPlantItem::TrackShopEvent(const char* event) {
    trc()->Track(event, {{"stage", "st" + std::to_string(dm()->CurrentStage())},
                         {"source", std::string(kShopSource)}});
}

}  // namespace sproutwar
