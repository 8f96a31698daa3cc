/*
 * Checks how locked garden slots are priced, bought and opened. Tests set the number of open slots
 * with OpenSlots, adjust the wait or the purse in the game data, tap a slot's canvas and compare
 * the stored count. Slot ids start at 0, so with n slots open the id of the next one to buy is n.
 * Where the game opens a panel or an offer, the tests look for its line in the captured log.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/ui/NoticeUI.h"
#include "tests/game/garden/GardenFixture.h"
#include "tests/support/LogCapture.h"

using namespace sproutwar;

namespace {

using garden_test::GardenTest;

TEST_F(GardenTest, SlotCurrencyFollowsThePrice) {
    OpenSlots(5);
    // Built-in prices: slot 0 costs 0, slot 5 exactly 100, slot 8 costs 20.
    EXPECT_EQ(Slot(0).UnlockType, UnlockType::Gold);
    // With five slots open, ids 0 to 4 are in use and id 5 is next. Slot 6 is locked as well but
    // cannot be bought before it.
    EXPECT_EQ(Slot(5).UnlockType, UnlockType::Gold);
    EXPECT_EQ(Slot(8).UnlockType, UnlockType::Gem);
    EXPECT_TRUE(Slot(5).CanBuy);
    EXPECT_TRUE(Slot(6).Locked);
    EXPECT_FALSE(Slot(6).CanBuy);
}

TEST_F(GardenTest, TappingALaterLockedSlotNamesTheNextOne) {
    OpenSlots(7);
    Tap(SlotCanvas(9));
    // Seven open slots make id 7 the next one, and the notice counts from 1, hence slot 8 and not
    // the tapped id 9.
    EXPECT_EQ(NoticeUI::Instance()->ShownText(),
              std::optional<std::string>("You must unlock slot 8 first!"));
    EXPECT_EQ(Dm().GD.SlotUnlockedCount, 7);
}

TEST_F(GardenTest, GemSlotPaysOnceAndOpensOrSendsToTheGemOffer) {
    OpenSlots(8);
    Dm().GD.Gem = 10;
    test_support::LogCapture log;
    // Slot 8 costs 20 gems, so 10 are too few: neither the purse nor the slot count may change.
    Tap(SlotCanvas(8));
    EXPECT_TRUE(log.Contains("the gem offer opens"));
    EXPECT_EQ(Dm().GD.Gem, 10);
    EXPECT_EQ(Dm().GD.SlotUnlockedCount, 8);

    Dm().GD.Gem = 30;
    Tap(SlotCanvas(8));
    // 30 - 20 = 10: the price is taken once.
    EXPECT_EQ(Dm().GD.Gem, 10);
    EXPECT_EQ(Dm().GD.SlotUnlockedCount, 9) << "no wait on this slot: open at once";
    EXPECT_EQ(Dm().GD.TimeUnlockSlot, -1);
    EXPECT_FALSE(Slot(8).Locked);
    EXPECT_TRUE(Slot(9).CanBuy);
}

TEST_F(GardenTest, GoldSlotWaitStates) {
    struct Case {
        int unlocked;
        int timeUnlockSlot;
        int unlockedAfter;
        const char* logged;  // nullptr: nothing opens
    };
    const Case cases[] = {
        {5, -1, 5, "slot-unlock panel"},   // idle: the unlock panel decides
        {5, 30, 5, nullptr},               // waiting, fewer than 6 open: nothing
        {6, 300, 6, "slot-unlock panel"},  // waiting with 6 open: the panel
        {6, -2, 7, nullptr},               // ready: opens without paying
        {6, -3, 7, nullptr},               // paid to finish now: opens
    };
    for (const Case& tap : cases) {
        SCOPED_TRACE("open " + std::to_string(tap.unlocked) + ", wait " +
                     std::to_string(tap.timeUnlockSlot));
        Dm().GD.TimeUnlockSlot = tap.timeUnlockSlot;
        OpenSlots(tap.unlocked);
        const double gold = Dm().Gold();
        test_support::LogCapture log;
        // The count doubles as the id of the next slot, so this taps the slot whose turn it is.
        Tap(SlotCanvas(tap.unlocked));
        EXPECT_EQ(Dm().GD.SlotUnlockedCount, tap.unlockedAfter);
        // Holds in all five cases: a tap by itself takes no gold, even where it opens the slot.
        EXPECT_EQ(Dm().Gold(), gold);
        if (tap.logged)
            EXPECT_TRUE(log.Contains(tap.logged));
        else
            EXPECT_FALSE(log.Contains("panel"));
    }
}

TEST_F(GardenTest, AfterTheTwelfthSlotNoSlotIsNext) {
    // A finished wait lets a single tap open the last slot, without a panel in between.
    Dm().GD.TimeUnlockSlot = -2;
    OpenSlots(11);
    Tap(SlotCanvas(11));
    EXPECT_EQ(Dm().GD.SlotUnlockedCount, 12);
    // With 12 open the next id would be 12, which no slot has, so none may still offer itself for
    // sale.
    for (int id = 0; id < 12; ++id) EXPECT_FALSE(Slot(id).CanBuy) << "slot " << id;
    Seconds(0.4);
    Put(11, 0);
    Tap(SlotCanvas(11));
    EXPECT_FALSE(PlantOn(11)->IsPot) << "the open slot passes presses to its plant";
}

}  // namespace
