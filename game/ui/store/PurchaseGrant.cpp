/*
 * Turns a product id into changes of the player record. ProcessPurchase finds the id in a table of
 * grant functions and runs the match; those functions share small helpers for value, tracking,
 * gems, booster charges and closing panels. Booster party packs differ, as they hand their amounts
 * to the reward panel. Nothing here calls Save, so the caller has to do it after the grant
 * returns. Only the badge refresh and the golden seed's merge run later, on a real-time delay.
 */
#include "game/ui/store/PurchaseGrant.h"

#include <functional>
#include <map>

#include "engine/Log.h"
#include "engine/Node.h"
#include "game/boosters/BoosterType.h"
#include "game/core/DataManager.h"
#include "game/garden/GameplayController.h"
#include "game/monetisation/AdsController.h"
#include "game/online/TrackingController.h"
#include "game/ui/PanelUIController.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/UIController.h"
#include "game/ui/rewards/RewardPanel.h"
#include "game/ui/rewards/RewardPanelKit.h"
#include "game/ui/shop/ShopPanel.h"
#include "game/ui/shop/ShopUIController.h"
#include "game/ui/store/RemoveAdsPanel.h"

namespace sproutwar {

namespace purchase_grant {

namespace {

constexpr float kIconSpeed = 1.5f;
constexpr int kIconOrder = 190;
constexpr float kRefreshSeconds = 1.0f;
constexpr float kAutoMergeDelaySeconds = 0.1f;
constexpr int kBoosterPartyChargesPerTier = 5;

DataManager& Data() {
    return *BehaviourCore::dm();
}

std::string StageTag() {
    return "st" + std::to_string(Data().CurrentStage());
}

void TrackPurchase(const std::string& source) {
    BehaviourCore::trc()->Track(kPurchaseEvent, {{"stage", StageTag()}, {"source", source}});
}

// Adds to a running total in the record, so each grant must call it no more than once.
void AddValue(float value) {
    Data().SetTotalInApp(Data().TotalInApp() + value);
}

// Accepts null and already closed panels, so callers can pass a lookup result or an unset HUD
// pointer directly.
void ClosePanel(PanelUIController* panel) {
    if (panel && panel->IsOpen) panel->OnClose();
}

void CloseShop() {
    UIController& ui = *BehaviourCore::uic();
    ClosePanel(ui.ShopPanel);
    ClosePanel(ui.ShopUIController);
}

// Falls back to the origin when the HUD has no such button, so the flight still has a target.
eng::Vec2 ButtonAt(const BoosterButton& button) {
    return button.Btn ? button.Btn->node()->WorldPosition() : eng::Vec2{};
}

// Icons fly from the middle of the screen to the booster buttons that got charges; the
// badges are refreshed once they have landed.
void FlyBoosterIcons(const PackContents& pack) {
    UIController& ui = *BehaviourCore::uic();
    const HudBoosters& boosters = ui.Boosters();
    // The icon count is fixed for each booster and does not follow the charges: 25 angry charges
    // still send 5 icons, and 20 double rich charges send 1. The charges only decide whether
    // anything flies.
    const struct {
        int charges;
        int icons;
        const char* sprite;
        eng::Vec2 to;
    } flights[] = {{pack.angry, 5, "icon_angry", ButtonAt(boosters.Angry())},
                   {pack.fastGen, 5, "icon_fastgen", ButtonAt(boosters.FastGen())},
                   {pack.doubleRich, 1, "icon_doublerich", ButtonAt(boosters.DoubleRich())},
                   {pack.autoMerge, 1, "icon_automerge", ButtonAt(boosters.AutoMerge())},
                   {pack.slowDown, 1, "icon_slowdown", ButtonAt(boosters.SlowDown())}};
    for (const auto& flight : flights) {
        if (flight.charges <= 0) continue;
        ui.SpawnSomething(flight.sprite, flight.icons, kIconSpeed, {0.0f, 0.0f}, flight.to, nullptr,
                          nullptr, true, false, true, kIconOrder);
    }
    // The closure captures nothing and fetches the HUD again when it runs, so it holds no
    // reference from this call during the delay.
    reward_kit::AfterRealSeconds(kRefreshSeconds, [] {
        UIController& hud = *BehaviourCore::uic();
        hud.UpdateAngryBtn();
        hud.UpdateFastGenBtn();
        hud.UpdateDoubleRichBtn();
        hud.UpdateAutoMergeBtn();
        hud.UpdateSlowDownBtn();
        hud.CheckButtons();
    });
}

// The record is changed first and the icons fly afterwards, so the charges do not depend on the
// animation. A field left at zero skips its setter: Christmas pack 2 has no doubleRich, so that
// count is not touched and no icon flies for it.
void AddPack(const PackContents& pack) {
    DataManager& data = Data();
    const GameData& record = data.GD;
    if (pack.angry > 0) data.SetBoostAngry(record.BoostAngry + pack.angry);
    if (pack.fastGen > 0) data.SetBoostFastGen(record.BoostFastGen + pack.fastGen);
    AddGems(pack.gem, {0.0f, 0.0f});
    if (pack.doubleRich > 0) data.SetBoostDoubleRich(record.BoostDoubleRich + pack.doubleRich);
    if (pack.autoMerge > 0) data.SetBoostAutoMerge(record.BoostAutoMerge + pack.autoMerge);
    if (pack.slowDown > 0) data.SetBoostSlowDown(record.BoostSlowDown + pack.slowDown);
    FlyBoosterIcons(pack);
}

// Pack numbers start at 1 and the tables at 0, so a passing number is used as typePack - 1. With
// six entries, 6 reads index 5, while 0 and 7 are refused. The lower bound is tested first because
// a negative number cast to size_t would become huge.
bool InRange(int typePack, size_t count) {
    return typePack >= 1 && static_cast<size_t>(typePack) <= count;
}

// The open panel with this node name, if any.
PanelUIController* OpenPanelNamed(const std::string& name) {
    // The list yields const pointers, but closing a panel is not a const operation, hence the
    // cast. The first match wins.
    for (const PanelUIController* panel : BehaviourCore::uic()->Panels().OpenPanels())
        if (panel->node()->Name() == name) return const_cast<PanelUIController*>(panel);
    return nullptr;
}

using Grant = std::function<void()>;

const std::map<std::string, Grant>& Grants() {
    // Built once, on the first lookup, and constant afterwards. A new product needs an entry here,
    // or ProcessPurchase reports its id as unknown.
    static const std::map<std::string, Grant> grants = [] {
        std::map<std::string, Grant> table;
        table[kRemoveAds] = ProcessRemoveAdsPack;
        table[kStarterBoost] = ProcessStarterBoostPack;
        table[kStarterBoostSale] = ProcessStarterBoostPack;
        // Each lambda copies n, since the loop variable has changed and gone by the time a
        // purchase calls it.
        for (int n = 1; n <= 6; ++n) table[GemPackId(n)] = [n] { ProcessGemPack(n); };
        for (int n = 1; n <= 3; ++n) {
            table[kComboPrefix + std::to_string(n)] = [n] { ProcessComboPack(n); };
            table[kChristmasPrefix + std::to_string(n)] = [n] { ProcessChristmasPack(n); };
        }
        // Booster party and gem storm have four tiers; these bounds have to match the lengths of
        // kBoosterPartyGems and kGemStormGems.
        for (int n = 1; n <= 4; ++n) {
            table[BoosterPartyId(n)] = [n] { ProcressBoosterPartyPack(n); };
            table[GemStormId(n)] = [n] { ProcessGemStormPack(n); };
        }
        table[kGoldenSeed] = ProcessGoldenseed;
        // The golden spins come from the brain event panel's own button.
        table[kSuperLuckySpin] = [] {};
        return table;
    }();
    return grants;
}

}  // namespace

// Fields not named in an initializer stay 0, so no combo gives slowDown charges. An unknown number
// yields an empty pack.
PackContents ComboContents(int typePack) {
    switch (typePack) {
        case 1:
            return {.gem = 20, .angry = 5, .fastGen = 2, .doubleRich = 3, .autoMerge = 3};
        case 2:
            return {.gem = 40, .angry = 10, .fastGen = 5, .doubleRich = 8, .autoMerge = 8};
        case 3:
            return {.gem = 100, .angry = 25, .fastGen = 10, .doubleRich = 20, .autoMerge = 20};
        default:
            return {};
    }
}

PackContents ChristmasContents(int typePack) {
    switch (typePack) {
        case 1:
            return {.gem = 180, .angry = 5, .fastGen = 2, .doubleRich = 3, .autoMerge = 3};
        case 2:
            return {.gem = 960, .angry = 5, .fastGen = 2, .autoMerge = 3, .slowDown = 5};
        case 3:
            return {.gem = 3510, .angry = 5, .fastGen = 2, .autoMerge = 3, .slowDown = 5};
        default:
            return {};
    }
}

PackContents StarterBoostContents() {
    return {.gem = 40, .angry = 15, .fastGen = 8, .doubleRich = 10, .autoMerge = 10};
}

std::string GemPackId(int typePack) {
    return kGemPrefix + std::to_string(typePack);
}

std::string GemStormId(int typePack) {
    return kGemStormPrefix + std::to_string(typePack);
}

std::string BoosterPartyId(int typePack) {
    return kBoosterPartyPrefix + std::to_string(typePack);
}

// The id must match a key exactly; a shared prefix is not enough, which keeps the "gem" and
// "gemstorm" families apart. The result says that the id is known, even where its grant is empty.
bool ProcessPurchase(const std::string& productId) {
    eng::Log("Purchase: " + productId);
    const auto found = Grants().find(productId);
    if (found == Grants().end()) return false;
    found->second();
    return true;
}

// Zero or negative amounts leave here before the wallet is touched, so a pack without gems can be
// passed through unchecked.
void AddGems(int gems, eng::Vec2 from) {
    if (gems <= 0) return;
    Data().GetWallet().Credit({Currency::Gem,
                               static_cast<double>(gems),
                               MoneyReason::Purchase,
                               {from, true, true, from}});
}

// Pack 4 adds 20 to the purchase value and credits 960 gems, both read at index 3. LastIAPType
// keeps the pack number; the combo, Christmas, starter and remove-ads grants set it back to 0, and
// the others leave it alone.
void ProcessGemPack(int typePack) {
    if (InRange(typePack, kGemPackGems.size())) AddValue(kGemPackValue[typePack - 1]);
    TrackPurchase("Gem" + std::to_string(typePack));
    Data().GD.LastIAPType = typePack;
    AddGems(InRange(typePack, kGemPackGems.size()) ? kGemPackGems[typePack - 1] : 0, {});
}

void ProcessComboPack(int typePack) {
    constexpr std::array<int, 3> kValue{2, 4, 9};
    // The range is checked before anything is written, so a bad number leaves no value, event or
    // charges behind.
    if (!InRange(typePack, kValue.size())) return;
    AddValue(kValue[typePack - 1]);
    TrackPurchase("ComboBoost" + std::to_string(typePack));
    AddPack(ComboContents(typePack));
    Data().GD.LastIAPType = 0;
    CloseShop();
}

void ProcessChristmasPack(int typePack) {
    constexpr std::array<int, 3> kValue{5, 10, 20};
    if (!InRange(typePack, kValue.size())) return;
    AddValue(kValue[typePack - 1]);
    TrackPurchase("Christmas" + std::to_string(typePack));
    AddPack(ChristmasContents(typePack));
    GameData& record = Data().GD;
    // Pointers to the three flags let the pack number choose one: pack 2 sets XmasPack2 through
    // index 1.
    bool* const packs[] = {&record.XmasPack1, &record.XmasPack2, &record.XmasPack3};
    *packs[typePack - 1] = true;
    record.LastIAPType = 0;
    ClosePanel(OpenPanelNamed("Xmas Sale"));
    BehaviourCore::uic()->CheckStarterBoost();
}

void ProcessStarterBoostPack() {
    DataManager& data = Data();
    // Both starter ids lead here, so the value comes from the record's sale flag: 3 while it is
    // set, otherwise 4.
    AddValue(data.GD.SaleStarterBoost ? kStarterBoostSaleValue : kStarterBoostValue);
    TrackPurchase("StarterBoost");
    AddPack(StarterBoostContents());
    data.GD.BoughtStarterBoost = true;
    data.GD.BoughtStaterBoostStage = data.CurrentStage();
    data.GD.LastIAPType = 0;
    RemoveAdsForGood();
    eng::Log("Gem: " + std::to_string(data.Gem()));
    if (PanelUIController* starter = OpenPanelNamed(PanelUIController::kStarterBoostName))
        ClosePanel(starter);
    else
        CloseShop();
    // Comes after BoughtStarterBoost is set, so the HUD's check sees the purchase.
    BehaviourCore::uic()->CheckStarterBoost();
}

void ProcessRemoveAdsPack() {
    RemoveAdsForGood();
    Data().GD.LastIAPType = 0;
}

// Shared by the remove-ads product and the starter pack. The record flag is set before any panel
// closes, because closing runs each panel's own OnClose; the remove-ads panel's may start a
// tutorial.
void RemoveAdsForGood() {
    Data().GD.PermRemoveAds = true;
    UIController& ui = *BehaviourCore::uic();
    if (ui.BtnRemoveAds) ui.BtnRemoveAds->node()->SetActive(false);
    ClosePanel(ui.Store.RemoveAds);
    CloseShop();
    if (AdsController* ads = AdsController::Instance()) ads->HideBanner();
}

void ProcressBoosterPartyPack(int typePack) {
    if (!InRange(typePack, kBoosterPartyGems.size())) return;
    DataManager& data = Data();
    // Tier 3 gives 5 * 3 = 15 charges and 440 gems. All the charges go to the one booster that
    // BoosterUseMost names; a value outside the five cases leaves only the gems.
    const int charges = kBoosterPartyChargesPerTier * typePack;
    RewardAmounts amounts;
    amounts.gem = kBoosterPartyGems[typePack - 1];
    switch (static_cast<BoosterType>(data.BoosterUseMost())) {
        case BoosterType::ab:
            amounts.ab = charges;
            break;
        case BoosterType::fg:
            amounts.fg = charges;
            break;
        case BoosterType::dr:
            amounts.dr = charges;
            break;
        case BoosterType::am:
            amounts.am = charges;
            break;
        case BoosterType::sl:
            amounts.sd = charges;
            break;
    }
    // Stores the tier just bought and does not count up.
    data.GD.BoosterPartyCount = typePack;
    if (RewardPanel* panel = BehaviourCore::uic()->Rewards.Reward)
        panel->SetupData(amounts, kBoosterPartyTitle, nullptr);
}

void ProcessGemStormPack(int typePack) {
    if (InRange(typePack, kGemStormGems.size())) AddGems(kGemStormGems[typePack - 1], {});
}

// The flag is set with the grant so a save right after it keeps the pack; only the merge
// waits its moment.
void ProcessGoldenseed() {
    TrackPurchase("GoldenSeedBooster");
    Data().GD.BoughtGoldenSeedPack = true;
    // The instance is looked up when the delay ends, as the garden may not exist at that moment.
    reward_kit::AfterRealSeconds(kAutoMergeDelaySeconds, [] {
        if (GameplayController::HasInstance()) GameplayController::Instance()->MergeAuto();
    });
}

}  // namespace purchase_grant

}  // namespace sproutwar
