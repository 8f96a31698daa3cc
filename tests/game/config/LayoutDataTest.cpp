#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/config/LayoutData.h"
#include "platform/AtomicFile.h"
#include "tests/support/LogCapture.h"

namespace {

// The lane the zombie speeds were tuned on, in world units.
constexpr float kBalancedLaneLength = 20.932f;

// Keeps what the layout reader logs about the entries it could not use.
class LayoutDataTest : public ::testing::Test {
  protected:
    test_support::LogCapture warnings;
};

TEST_F(LayoutDataTest, ShippedLayoutIsCompleteAndMatchesTheLaneRules) {
    auto text = plat::ReadFileBytes(std::filesystem::path(SPROUTWAR_ASSETS_DIR) / "layout.json");
    ASSERT_TRUE(text);
    LayoutData layout = LayoutData::FromJson(*text);
    EXPECT_TRUE(warnings.Lines().empty()) << warnings.Lines().front();
    ASSERT_EQ(layout.laneWaypoints.size(), 24u);
    ASSERT_EQ(layout.slotPositions.size(), 12u);
    // Zombies turn to face left at waypoint 13: from there the lane runs right to left.
    for (int i = 13; i < 23; ++i)
        EXPECT_GT(layout.laneWaypoints[i].x, layout.laneWaypoints[i + 1].x) << i;
    EXPECT_GT(layout.laneWaypoints.front().y, layout.laneWaypoints.back().y);
    // The lane starts below the HUD's top bar and keeps the length of the walk the speed
    // tables were balanced on.
    EXPECT_LT(layout.laneWaypoints.front().y, LayoutData::kTopBarBottom);
    float length = 0.0f;
    for (size_t i = 0; i + 1 < layout.laneWaypoints.size(); ++i)
        length += eng::Vec2::Distance(layout.laneWaypoints[i], layout.laneWaypoints[i + 1]);
    EXPECT_NEAR(length, kBalancedLaneLength, 0.01f);
    EXPECT_LT(eng::Vec2::Distance(layout.laneWaypoints.back(), layout.treePosition), 1.0f);
    // Slots run row by row from the top left, all below the lane.
    for (int i = 0; i < 12; ++i) {
        EXPECT_LT(layout.slotPositions[i].y, layout.laneWaypoints.back().y) << i;
        if (i % 4 != 0) {
            EXPECT_GT(layout.slotPositions[i].x, layout.slotPositions[i - 1].x) << i;
        }
        if (i >= 4) {
            EXPECT_LT(layout.slotPositions[i].y, layout.slotPositions[i - 4].y) << i;
        }
    }
    EXPECT_EQ(layout.laneWaypoints, LayoutData::Defaults().laneWaypoints);
    EXPECT_EQ(layout.slotPositions, LayoutData::Defaults().slotPositions);
}

TEST_F(LayoutDataTest, DamagedEntriesKeepTheirDefaultsAndAreLogged) {
    const LayoutData defaults = LayoutData::Defaults();
    struct Case {
        const char* text;
        size_t warnings;
    };
    const Case cases[] = {
        {"not json", 1},
        {"[1, 2]", 1},
        {R"({"laneWaypoints": [[0, 1], [2, 3]], "slotPositions": "x", "trashPosition": [1],
             "dronePosition": ["a", 2], "treePosition": [1, 2, 3], "enemyParking": null})",
         6},
        {R"({"trashPosition": [true, 0]})", 6},
    };
    for (const Case& c : cases) {
        warnings.Clear();
        LayoutData layout = LayoutData::FromJson(c.text);
        EXPECT_EQ(warnings.Lines().size(), c.warnings) << c.text;
        EXPECT_EQ(layout.laneWaypoints, defaults.laneWaypoints) << c.text;
        EXPECT_EQ(layout.slotPositions, defaults.slotPositions) << c.text;
        EXPECT_EQ(layout.trashPosition, defaults.trashPosition) << c.text;
        EXPECT_EQ(layout.treePosition, defaults.treePosition) << c.text;
    }
}

TEST_F(LayoutDataTest, GoodEntriesAreReadBesideDamagedOnes) {
    std::string slots = "[";
    for (int i = 0; i < 12; ++i)
        slots += (i ? "," : "") + std::string("[") + std::to_string(i) + ", -2]";
    slots += "]";
    LayoutData layout =
        LayoutData::FromJson(R"({"slotPositions": )" + slots +
                             R"(, "trashPosition": [4, -8], "laneWaypoints": [[0, "x"]]})");
    EXPECT_EQ(layout.slotPositions[11], (eng::Vec2{11.0f, -2.0f}));
    EXPECT_EQ(layout.trashPosition, (eng::Vec2{4.0f, -8.0f}));
    EXPECT_EQ(layout.laneWaypoints, LayoutData::Defaults().laneWaypoints);
}

}  // namespace
