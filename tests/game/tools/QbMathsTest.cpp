/*
 * Checks random drawing and shuffling of lists with a generator seeded the same way in each test,
 * so a run can be repeated.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "game/tools/QbMaths.h"

using namespace sproutwar;

namespace {

TEST(QbMaths, DrawsWithoutDuplicatesAndLeavesTheListAlone) {
    std::mt19937 random(7);
    const std::vector<int> list = {1, 2};
    int ones = 0;
    for (int i = 0; i < 2000; ++i) {
        const std::vector<int> drawn = QbMaths::GetRandomNoDuplicate(list, 1, random);
        ASSERT_EQ(drawn.size(), 1u);
        if (drawn[0] == 1) ++ones;
    }
    // A fair draw gives about 1000 ones in 2000 tries with a standard deviation near 22, so a
    // margin of 100 leaves ample room.
    EXPECT_NEAR(ones, 1000, 100);
    EXPECT_EQ(list, (std::vector<int>{1, 2}));

    std::vector<int> all = QbMaths::GetRandomNoDuplicate(std::vector<int>{5, 6, 7, 8}, 4, random);
    // The order of a draw is random, so sorting leaves only the contents to compare.
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, (std::vector<int>{5, 6, 7, 8}));
}

TEST(QbMaths, StopsWhenTooFewDistinctElementsRemain) {
    std::mt19937 random(7);
    // Three equal values count as one distinct element, so asking for two yields one.
    EXPECT_EQ(QbMaths::GetRandomNoDuplicate(std::vector<int>{3, 3, 3}, 2, random),
              (std::vector<int>{3}));
    EXPECT_EQ(QbMaths::GetRandomNoDuplicate(std::vector<int>{}, 2, random).size(), 0u);
}

TEST(QbMaths, ShuffleKeepsTheElements) {
    std::mt19937 random(7);
    std::vector<int> shuffled = QbMaths::Shuffle(std::vector<int>{1, 2, 3, 4, 5}, random);
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, (std::vector<int>{1, 2, 3, 4, 5}));
}

}  // namespace
