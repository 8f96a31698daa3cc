// The offer that greets a returning player: what the offline reward's claim and the login
// reward's closing hand over to, by spending segment, the starter boost's state, the season,
// the endless harvest seen or not, a pushed gift or sale, and the network; and what follows
// the starter boost's own closing.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/config/GamePlayResource.h"
#include "game/ui/UIController.h"
#include "game/ui/daily/StartOfPlay.h"
#include "game/ui/offers/OfferPanels.h"
#include "game/ui/offers/StarterBoostPanel.h"
#include "platform/LocalDateTime.h"
#include "tests/game/ui/SettlementFixture.h"

using namespace sproutwar;

namespace {

enum class HandOver { OfflineReward, LoginReward };

struct Case {
    const char* what;
    HandOver from;
    MonetizeUserType segment;
    bool starterOffered;
    int stage;
    bool harvestSeen;
    const char* now;
    bool network;
    bool pushedGift;
    bool pushedSale;
    std::set<std::string> opens;  // the panel that may open; empty: none
};

constexpr const char* kJune = "2024-06-15T10:00:00";
constexpr const char* kSeason = "2024-12-20T10:00:00";
const MonetizeUserType kFree = MonetizeUserType::Free;
const MonetizeUserType kPaid = MonetizeUserType::Paid;
const MonetizeUserType kNormal = MonetizeUserType::Normal;

class StartOfPlayTest : public settlement_test::SettlementTest {
  protected:
    void CloseEverything() {
        for (int round = 0; round < 4 && Ui().HavePanelOpen(); ++round) {
            Ui().Panels().Topmost()->OnClose();
            Seconds(0.5);
        }
    }
    void Arrange(const Case& c) {
        CloseEverything();
        clock_.SetNow(*plat::ParseIsoLocal(c.now));
        reachability_.SetNetworkAvailable(c.network);
        GameData& record = Dm().GD;
        record.MonetizeUserType = c.segment;
        record.CanShowStarterBoost = c.starterOffered;
        record.BoughtStarterBoost = false;
        record.SaleStarterBoost = false;
        record.CurrentStage = c.stage;
        record.CanShowLoginReward = false;
        Ui().ShowEndlessHarvest = c.harvestSeen;
        GamePlayResource& config = *GamePlayResource::Instance();
        config.RemoteNoti = c.pushedGift;
        config.RemoteNotiGemQty = c.pushedGift ? 5 : 0;
        config.RemoteNotiStarterSale = c.pushedSale;
    }
    static std::string OpenPanel() {
        const std::vector<std::string> open = Ui().OpenPanelNames();
        return open.empty() ? "" : open.back();
    }
};

TEST_F(StartOfPlayTest, EachHandOverOpensTheOfferItsCaseCallsFor) {
    const std::vector<Case> cases = {
        {"boost bought or not offered, free",
         HandOver::OfflineReward,
         kFree,
         false,
         5,
         false,
         kJune,
         true,
         false,
         false,
         {"ValueGemRemoveAdsPanel"}},
        {"boost not offered, paying",
         HandOver::OfflineReward,
         kPaid,
         false,
         5,
         false,
         kJune,
         true,
         false,
         false,
         {"ValueGemsPaidUser"}},
        {"boost not offered, neither",
         HandOver::OfflineReward,
         kNormal,
         false,
         5,
         false,
         kJune,
         true,
         false,
         false,
         {}},
        {"a pushed gift first",
         HandOver::OfflineReward,
         kFree,
         false,
         5,
         false,
         kJune,
         true,
         true,
         false,
         {"RewardPanel"}},
        {"from stage 9 the harvest, once a run",
         HandOver::OfflineReward,
         kFree,
         false,
         12,
         false,
         kJune,
         true,
         false,
         false,
         {"EndlessHarvestPanel"}},
        {"harvest already seen",
         HandOver::OfflineReward,
         kFree,
         false,
         12,
         true,
         kJune,
         true,
         false,
         false,
         {"ValueGemRemoveAdsPanel"}},
        {"boost offered, in season",
         HandOver::OfflineReward,
         kNormal,
         true,
         12,
         false,
         kSeason,
         true,
         false,
         false,
         {"XmasSalePanel"}},
        {"boost offered, free",
         HandOver::OfflineReward,
         kFree,
         true,
         12,
         false,
         kJune,
         true,
         false,
         false,
         {"ValueGemRemoveAdsPanel"}},
        {"boost offered, paying: one or the other",
         HandOver::OfflineReward,
         kPaid,
         true,
         12,
         false,
         kJune,
         true,
         false,
         false,
         {"StarterBoostPanel", "ValueGemsPaidUser"}},
        {"boost offered, others",
         HandOver::OfflineReward,
         kNormal,
         true,
         12,
         false,
         kJune,
         true,
         false,
         false,
         {"StarterBoostPanel"}},
        {"boost offered, no network",
         HandOver::OfflineReward,
         kNormal,
         true,
         12,
         false,
         kJune,
         false,
         false,
         false,
         {}},
        {"login: the pushed gift",
         HandOver::LoginReward,
         kNormal,
         true,
         12,
         false,
         kJune,
         true,
         true,
         true,
         {"RewardPanel"}},
        {"login: a pushed sale in season",
         HandOver::LoginReward,
         kNormal,
         false,
         12,
         false,
         kSeason,
         true,
         false,
         true,
         {"XmasSalePanel"}},
        {"login: a pushed sale, free",
         HandOver::LoginReward,
         kFree,
         false,
         12,
         false,
         kJune,
         true,
         false,
         true,
         {"ValueGemRemoveAdsPanel"}},
        {"login: a pushed sale, others",
         HandOver::LoginReward,
         kNormal,
         false,
         12,
         false,
         kJune,
         true,
         false,
         true,
         {"StarterBoostPanel"}},
        {"login: boost not offered, paying",
         HandOver::LoginReward,
         kPaid,
         false,
         12,
         false,
         kJune,
         true,
         false,
         false,
         {"ValueGemsPaidUser"}},
        {"login: boost offered, in season",
         HandOver::LoginReward,
         kFree,
         true,
         12,
         false,
         kSeason,
         true,
         false,
         false,
         {"XmasSalePanel"}},
        {"login: boost offered, others",
         HandOver::LoginReward,
         kNormal,
         true,
         12,
         false,
         kJune,
         true,
         false,
         false,
         {"StarterBoostPanel"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Arrange(c);
        if (c.from == HandOver::OfflineReward)
            start_of_play::OpenNextPopup();
        else
            start_of_play::OfferAfterLogin();
        Step();
        const std::string open = OpenPanel();
        if (c.opens.empty())
            EXPECT_EQ(open, "");
        else
            EXPECT_TRUE(c.opens.count(open)) << "opened: '" << open << "'";
        if (c.pushedSale && !c.pushedGift) {
            EXPECT_TRUE(Dm().GD.SaleStarterBoost) << "the pushed sale turns the sale on";
            EXPECT_FALSE(GamePlayResource::Instance()->RemoteNotiStarterSale);
        }
    }
}

TEST_F(StartOfPlayTest, TheLoginRewardComesFirstWhenADayIsDue) {
    Arrange({"", HandOver::OfflineReward, kFree, true, 12, false, kJune, true, false, false, {}});
    Dm().GD.CanShowLoginReward = true;
    start_of_play::OpenNextPopup();
    EXPECT_EQ(OpenPanel(), "LoginRewardPanel");
}

// From stage 9 the starter boost's closing offers the endless harvest once a run; after that
// (or before stage 9) it shows a pushed gift, when there is one.
TEST_F(StartOfPlayTest, ClosingTheStarterBoostOffersTheHarvestOnceThenAPushedGift) {
    Arrange({"", HandOver::OfflineReward, kNormal, true, 12, false, kJune, true, false, false, {}});
    StarterBoostPanel& starter = *Ui().Offers.StarterBoost;
    starter.OnOpen();
    starter.OnClose();
    Step();
    EXPECT_EQ(OpenPanel(), "EndlessHarvestPanel");
    EXPECT_TRUE(Ui().ShowEndlessHarvest);

    CloseEverything();
    GamePlayResource::Instance()->RemoteNoti = true;
    starter.OnOpen();
    starter.OnClose();
    Step();
    EXPECT_EQ(OpenPanel(), "RewardPanel");
    EXPECT_FALSE(GamePlayResource::Instance()->RemoteNoti);

    CloseEverything();
    starter.OnOpen();
    starter.OnClose();
    Seconds(1.0);
    EXPECT_EQ(OpenPanel(), "");
}

}  // namespace
