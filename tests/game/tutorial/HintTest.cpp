#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "tests/game/tutorial/TutorialFixture.h"

namespace {

using tutorial_test::GardenRecord;
using tutorial_test::TutorialTest;

// The hint timer counts from the end of the start-up; a little more than its period.
constexpr double kHintWaitSeconds = GameplayController::kHintHandSeconds + 1.5;

struct MergeHint {
    const char* name;
    std::vector<int> levels;
    int from, to;  // the slots the hand moves between; -1: no hand
};

// Test names show the case, not its bytes.
void PrintTo(const MergeHint& each, std::ostream* out) {
    *out << each.name;
}

class MergeHints : public TutorialTest, public testing::WithParamInterface<MergeHint> {};

// The hand shows the highest pair that may merge by hand, after 15 s without a touch.
TEST_P(MergeHints, TheHandShowsTheHighestPairBelowTheTopLevels) {
    Start(GardenRecord(GetParam().levels));
    Seconds(kHintWaitSeconds);
    eng::Node* hand = Ui().GOHand;
    const bool shown = hand->ActiveSelf();
    ASSERT_EQ(shown, GetParam().from >= 0);
    if (!shown) return;
    const eng::Vec2 at = hand->WorldPosition();
    const eng::Vec2 from = SlotNode(GetParam().from)->WorldPosition();
    const eng::Vec2 to = SlotNode(GetParam().to)->WorldPosition();
    EXPECT_LT(eng::Vec2::Distance(at, from) + eng::Vec2::Distance(at, to),
              eng::Vec2::Distance(from, to) + 0.01f)
        << "the hand is on its way from slot " << GetParam().from << " to " << GetParam().to;
}

INSTANTIATE_TEST_SUITE_P(Grids, MergeHints,
                         testing::Values(MergeHint{"highest_pair", {3, 7, 3, 7, 1}, 3, 1},
                                         MergeHint{
                                             "top_levels_left_out", {159, 159, 2, 2, 1}, 3, 2},
                                         MergeHint{"no_pair", {159, 159, 4, 2, 1}, -1, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

// With no pair on the grid and a free slot, buying is the only move: the hand asks for it,
// and the next press anywhere sends it away.
TEST_F(TutorialTest, TheQuickBuyHandShowsWhenBuyingIsTheOnlyMoveAndAnyPressHidesIt) {
    Start(GardenRecord({4, 2, 6}));
    eng::Node* hand = QuickBuy()->FindInChildren("GOHandTapQuickBuy");
    ASSERT_NE(hand, nullptr);
    Tap(eng::Vec2{0.0f, 5.0f});
    ASSERT_FALSE(hand->ActiveSelf());
    Seconds(kHintWaitSeconds);
    EXPECT_TRUE(hand->ActiveSelf());
    Tap(eng::Vec2{0.0f, 5.0f});
    EXPECT_FALSE(hand->ActiveSelf());
}

}  // namespace
