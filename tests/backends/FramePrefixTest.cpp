/*
 * Compares draw lists from their start and checks where they stop being equal. A FramePosition
 * counts the commands shared in full, then the indices shared within the next one, so {0, 3} means
 * one triangle into the first command. The frames are built from short step lists, in which
 * neighbouring triangles join into one command until a text or a clip change comes between.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backends/sdl2/FramePrefix.h"

namespace {

using sdlb::CommonPrefix;
using sdlb::FramePosition;

// A frame described by its steps: "tN" adds a triangle at x = N, "x" and "y" two different
// texts, "c" switches
// a clip on for what follows (a new triangle batch).
eng::DrawList Frame(const std::vector<std::string>& steps) {
    eng::DrawList list;
    for (const std::string& step : steps) {
        if (step == "c") {
            list.SetClip(true, {0, 0, 100, 100});
        } else if (step == "x" || step == "y") {
            eng::DrawCommand text;
            // The texts have equal length and differ in one digit, so only a comparison of their
            // content tells them apart.
            text.text = step == "x" ? "400" : "401";
            list.AddText(text);
        } else {
            float x = std::stof(step.substr(1));
            list.AddTriangles({{{x, 0}, {}}, {{x + 1, 0}, {}}, {{x, 1}, {}}}, {0, 1, 2});
        }
    }
    return list;
}

TEST(FramePrefixTest, FramesShareTheirStartUpToTheFirstTriangleThatDiffers) {
    struct Case {
        const char* name;
        std::vector<std::string> a, b;
        FramePosition expected;
    };
    // In "text between", the first list's batch ends after t1 while the other's goes on with t2.
    // The shared part therefore stops inside command 0, at {0, 3}, and not at {1, 0}.
    const std::vector<Case> cases = {
        {"identical", {"t1", "t2", "x", "t3"}, {"t1", "t2", "x", "t3"}, {3, 0}},
        {"second triangle moved", {"t1", "t2", "t3"}, {"t1", "t9", "t3"}, {0, 3}},
        {"first differs", {"t1"}, {"t2"}, {0, 0}},
        {"text between", {"t1", "x", "t2"}, {"t1", "t2"}, {0, 3}},
        {"text differs", {"t1", "x", "t2"}, {"t1", "y", "t2"}, {1, 0}},
        {"longer batch", {"t1", "t2"}, {"t1"}, {0, 3}},
        {"clip starts a batch", {"t1", "c", "t2"}, {"t1", "t2"}, {0, 3}},
        {"empty", {}, {"t1"}, {0, 0}},
    };
    for (const Case& c : cases) {
        eng::DrawList a = Frame(c.a), b = Frame(c.b);
        EXPECT_EQ(CommonPrefix(a, b), c.expected) << c.name;
        // The shared start must not depend on which frame is given first.
        EXPECT_EQ(CommonPrefix(b, a), c.expected) << c.name << " (reversed)";
    }
}

TEST(FramePrefixTest, AKeptPrefixMatchesLaterFramesThatBeginTheSame) {
    eng::DrawList first = Frame({"t1", "t2", "x", "c", "t3", "t4"});
    FramePosition end{2, 3};  // the clipped batch's first triangle
    eng::DrawList kept;
    sdlb::CopyPrefix(first, end, kept);
    // Two whole commands, then the clipped batch cut down to its first three indices with its clip
    // kept.
    ASSERT_EQ(kept.Commands().size(), 3u);
    EXPECT_EQ(kept.Commands()[2].indices.size(), 3u);
    EXPECT_TRUE(kept.Commands()[2].hasClip);

    eng::DrawList moved = Frame({"t1", "t2", "x", "c", "t3", "t8"});
    // Only t8 differs, and it lies past the kept part, so the whole prefix still matches.
    EXPECT_EQ(CommonPrefix(moved, kept, end), end);
    eng::DrawList changed = Frame({"t1", "t5", "x", "c", "t3", "t4"});
    // Here the second triangle of the first batch differs, so the match ends well before `end`.
    EXPECT_EQ(CommonPrefix(changed, kept, end), (FramePosition{0, 3}));
    // Three of the frame's four triangles lie before `end`. The text does not count.
    EXPECT_FLOAT_EQ(sdlb::TriangleShare(first, end), 0.75f);
    EXPECT_FLOAT_EQ(sdlb::TriangleShare(first, sdlb::EndOf(first)), 1.0f);
}

}  // namespace
