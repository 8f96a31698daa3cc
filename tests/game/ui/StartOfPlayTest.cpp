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

// Chooses the entry point a case calls: OfflineReward runs OpenNextPopup, LoginReward runs
// OfferAfterLogin.
enum class HandOver { OfflineReward, LoginReward };

constexpr const char* kJune = "2024-06-15T10:00:00";
constexpr const char* kSeason = "2024-12-20T10:00:00";
const MonetizeUserType kFree = MonetizeUserType::Free;
const MonetizeUserType kPaid = MonetizeUserType::Paid;
const MonetizeUserType kNormal = MonetizeUserType::Normal;

// A returning player at stage 12 whose starter boost is on offer, in June, online.
struct Case {
    // The cases name only what differs from these defaults, in designated initialisers, which C++
    // accepts only in declaration order; moving a field here means reordering the cases that use
    // it.
    const char* what = "";
    HandOver from = HandOver::OfflineReward;
    MonetizeUserType segment = kNormal;
    bool starterOffered = true;
    int stage = 12;
    bool harvestSeen = false;
    const char* now = kJune;
    bool network = true;
    bool pushedGift = false;
    bool pushedSale = false;
    std::set<std::string> opens = {};  // the panels one of which opens; empty: none
};

class StartOfPlayTest : public settlement_test::SettlementTest {
  protected:
    // Closing one panel can open another, as the starter boost's closing does with the endless
    // harvest, so the topmost is closed again and again with half a second between. The limit of
    // four rounds keeps a panel that reopens from hanging the test.
    void CloseEverything() {
        for (int round = 0; round < 4 && Ui().HavePanelOpen(); ++round) {
            Ui().Panels().Topmost()->OnClose();
            Seconds(0.5);
        }
    }
    void Arrange(const Case& c) {
        // Comes first because a closing panel can itself change state: the starter boost's sets
        // ShowEndlessHarvest or clears RemoteNoti. The lines below then overwrite what the case
        // before left behind.
        CloseEverything();
        clock_.SetNow(*plat::ParseIsoLocal(c.now));
        reachability_.SetNetworkAvailable(c.network);
        GameData& record = Dm().GD;
        record.MonetizeUserType = c.segment;
        record.CanShowStarterBoost = c.starterOffered;
        record.BoughtStarterBoost = false;
        // An earlier case with a pushed sale turns this on, so it is cleared for the check after
        // the hand-over to mean this case's sale.
        record.SaleStarterBoost = false;
        record.CurrentStage = c.stage;
        // A due login reward would open in place of the offer; the test that wants it sets this
        // after Arrange.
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
    constexpr HandOver kLogin = HandOver::LoginReward;
    // Stage 5 keeps the endless harvest out of the first rows. At the default stage 12 the offline
    // hand-over to a free player without the starter boost on offer gives EndlessHarvestPanel, and
    // ValueGemRemoveAdsPanel once harvestSeen is set. The login rows also stand at stage 12 with
    // the harvest unseen, yet expect no harvest, so the two hand-overs differ there.
    const std::vector<Case> cases = {
        {.what = "boost not offered, free",
         .segment = kFree,
         .starterOffered = false,
         .stage = 5,
         .opens = {"ValueGemRemoveAdsPanel"}},
        {.what = "boost not offered, paying",
         .segment = kPaid,
         .starterOffered = false,
         .stage = 5,
         .opens = {"ValueGemsPaidUser"}},
        {.what = "boost not offered, neither", .starterOffered = false, .stage = 5},
        {.what = "a pushed gift first",
         .segment = kFree,
         .starterOffered = false,
         .stage = 5,
         .pushedGift = true,
         .opens = {"RewardPanel"}},
        {.what = "from stage 9 the harvest, once a run",
         .segment = kFree,
         .starterOffered = false,
         .opens = {"EndlessHarvestPanel"}},
        {.what = "harvest already seen",
         .segment = kFree,
         .starterOffered = false,
         .harvestSeen = true,
         .opens = {"ValueGemRemoveAdsPanel"}},
        {.what = "boost offered, in season", .now = kSeason, .opens = {"XmasSalePanel"}},
        {.what = "boost offered, free", .segment = kFree, .opens = {"ValueGemRemoveAdsPanel"}},
        {.what = "boost offered, paying: one or the other",
         .segment = kPaid,
         .opens = {"StarterBoostPanel", "ValueGemsPaidUser"}},
        {.what = "boost offered, others", .opens = {"StarterBoostPanel"}},
        {.what = "boost offered, no network", .network = false},
        {.what = "login: the pushed gift",
         .from = kLogin,
         .pushedGift = true,
         .pushedSale = true,
         .opens = {"RewardPanel"}},
        {.what = "login: a pushed sale in season",
         .from = kLogin,
         .starterOffered = false,
         .now = kSeason,
         .pushedSale = true,
         .opens = {"XmasSalePanel"}},
        {.what = "login: a pushed sale, free",
         .from = kLogin,
         .segment = kFree,
         .starterOffered = false,
         .pushedSale = true,
         .opens = {"ValueGemRemoveAdsPanel"}},
        {.what = "login: a pushed sale, others",
         .from = kLogin,
         .starterOffered = false,
         .pushedSale = true,
         .opens = {"StarterBoostPanel"}},
        {.what = "login: boost not offered, paying",
         .from = kLogin,
         .segment = kPaid,
         .starterOffered = false,
         .opens = {"ValueGemsPaidUser"}},
        {.what = "login: boost offered, in season",
         .from = kLogin,
         .segment = kFree,
         .now = kSeason,
         .opens = {"XmasSalePanel"}},
        {.what = "login: boost offered, others", .from = kLogin, .opens = {"StarterBoostPanel"}},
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
        // The expectation is a set because a paying player with the boost on offer may get either
        // of two panels; an empty set demands that nothing opens.
        if (c.opens.empty())
            EXPECT_EQ(open, "");
        else
            EXPECT_TRUE(c.opens.count(open)) << "opened: '" << open << "'";
        // A pushed gift goes before a pushed sale, so the case with both says nothing about the
        // sale flags.
        if (c.pushedSale && !c.pushedGift) {
            EXPECT_TRUE(Dm().GD.SaleStarterBoost) << "the pushed sale turns the sale on";
            // The push is used up when it is taken, while SaleStarterBoost carries the sale on in
            // the record.
            EXPECT_FALSE(GamePlayResource::Instance()->RemoteNotiStarterSale);
        }
    }
}

TEST_F(StartOfPlayTest, TheLoginRewardComesFirstWhenADayIsDue) {
    Arrange({.segment = kFree});
    // Set after Arrange, which clears it. Without it this free player with the boost on offer
    // would get ValueGemRemoveAdsPanel.
    Dm().GD.CanShowLoginReward = true;
    start_of_play::OpenNextPopup();
    EXPECT_EQ(OpenPanel(), "LoginRewardPanel");
}

// From stage 9 the starter boost's closing offers the endless harvest once a run; after that
// (or before stage 9) it shows a pushed gift, when there is one.
TEST_F(StartOfPlayTest, ClosingTheStarterBoostOffersTheHarvestOnceThenAPushedGift) {
    Arrange({});
    StarterBoostPanel& starter = *Ui().Offers.StarterBoost;
    // Opened directly, not through start_of_play, so that only the panel's own closing decides
    // what follows.
    starter.OnOpen();
    starter.OnClose();
    Step();
    EXPECT_EQ(OpenPanel(), "EndlessHarvestPanel");
    EXPECT_TRUE(Ui().ShowEndlessHarvest);

    CloseEverything();
    // The first closing marked the harvest as seen and Arrange is not run again, so now the gift's
    // turn comes.
    GamePlayResource::Instance()->RemoteNoti = true;
    starter.OnOpen();
    starter.OnClose();
    Step();
    EXPECT_EQ(OpenPanel(), "RewardPanel");
    EXPECT_FALSE(GamePlayResource::Instance()->RemoteNoti);

    CloseEverything();
    starter.OnOpen();
    starter.OnClose();
    // Harvest and gift are both used up by now; a full second instead of one step also catches a
    // panel that opens late.
    Seconds(1.0);
    EXPECT_EQ(OpenPanel(), "");
}

}  // namespace
