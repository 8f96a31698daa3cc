/*
 * Compares two successive draw lists and checks which drawn pieces come out live and which are
 * kept. Frame builds each list from short step names, and Flags turns a split into strings, so a
 * case reads as text. The second test carries a split forward: CopyRegion stores the region it
 * covers, MatchesKept judges later frames against that copy, and a further SplitStatic call takes
 * the earlier split as its third argument.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backends/sdl2/StaticSplit.h"

namespace {

using sdlb::FramePosition;
using sdlb::StaticSplit;

// Two pictures of a video, one after the other.
const eng::PixelsPtr kFrameP = eng::Pixels::Make(1, 1, {10, 20, 30, 255});
const eng::PixelsPtr kFrameQ = eng::Pixels::Make(1, 1, {40, 50, 60, 255});

// A frame described by its steps: "tN" adds a small triangle at x = N canvas pixels,
// "x" and "y" two different texts at x = 900, "p" and "q" two different pictures over
// 600..700, "c" switches a clip on for what follows (a new triangle batch).
eng::DrawList Frame(const std::vector<std::string>& steps) {
    eng::DrawList list;
    for (const std::string& step : steps) {
        if (step == "p" || step == "q") {
            list.AddPicture(step == "p" ? kFrameP : kFrameQ,
                            {eng::DrawVertex{{600, 400}, {}}, eng::DrawVertex{{700, 400}, {}},
                             eng::DrawVertex{{700, 500}, {}}, eng::DrawVertex{{600, 500}, {}}});
        } else if (step == "c") {
            list.SetClip(true, {0, 0, 1000, 1000});
        } else if (step == "x" || step == "y") {
            eng::DrawCommand text;
            text.text = step == "x" ? "400" : "401";
            text.anchor = {900, 500};
            text.pixelSize = 20;
            list.AddText(text);
        } else {
            // A step not matched above is read as "tN": "t105" gives the corners (105, 500), (115,
            // 500) and (105, 510). Triangles whose numbers differ by less than 10 therefore
            // overlap.
            float x = std::stof(step.substr(1));
            list.AddTriangles({{{x, 500}, {}}, {{x + 10, 500}, {}}, {{x, 510}, {}}}, {0, 1, 2});
        }
    }
    return list;
}

// Live flags of the region, one string per command: '1' live, '0' kept.
std::vector<std::string> Flags(const StaticSplit& split) {
    // One character stands for one triangle of a batch, or for a whole text or picture: "010" is a
    // batch whose second triangle is live.
    std::vector<std::string> flags;
    for (const auto& command : split.live) {
        std::string text;
        for (bool live : command) text += live ? '1' : '0';
        flags.push_back(text);
    }
    return flags;
}

TEST(StaticSplitTest, PiecesThatChangeOrLieOverChangesAreLive) {
    struct Case {
        const char* name;
        std::vector<std::string> now, before;
        std::vector<std::string> flags;
        FramePosition end;
    };
    // In "a later one over it", t105 spans x from 105 to 115, so the unchanged t110 drawn after it
    // turns live too. t650 merely shares the edge y = 500 with the picture, and that is enough to
    // count as lying over it. Where the batch grew, the region stops inside command 0 at {0, 3},
    // past the three corners of t0, which leaves a single flag.
    const std::vector<Case> cases = {
        {"identical",
         {"t0", "t100", "x", "t300"},
         {"t0", "t100", "x", "t300"},
         {"00", "0", "0"},
         {3, 0}},
        {"moved, nothing over it", {"t0", "t105", "t300"}, {"t0", "t100", "t300"}, {"010"}, {1, 0}},
        {"moved, a later one over it",
         {"t0", "t105", "t110"},
         {"t0", "t100", "t110"},
         {"011"},
         {1, 0}},
        {"an earlier one under a moved one stays kept",
         {"t100", "t105"},
         {"t100", "t400"},
         {"01"},
         {1, 0}},
        {"changed text", {"t0", "y", "t300"}, {"t0", "x", "t300"}, {"0", "1", "0"}, {3, 0}},
        {"the next video frame", {"t0", "q", "t650"}, {"t0", "p", "t650"}, {"0", "1", "1"}, {3, 0}},
        {"the same picture", {"t0", "p", "t300"}, {"t0", "p", "t300"}, {"0", "0", "0"}, {3, 0}},
        {"batch grew: the region ends there", {"t0", "t100", "x"}, {"t0", "x"}, {"0"}, {0, 3}},
        {"clip differs: the region ends there", {"t0", "c", "t100"}, {"t0", "t100"}, {"0"}, {0, 3}},
    };
    for (const Case& c : cases) {
        StaticSplit split = sdlb::SplitStatic(Frame(c.now), Frame(c.before), {});
        EXPECT_EQ(Flags(split), c.flags) << c.name;
        EXPECT_EQ(split.end, c.end) << c.name;
    }
}

TEST(StaticSplitTest, LaterFramesMatchWhileOnlyLivePiecesChange) {
    eng::DrawList first = Frame({"t0", "t100", "x", "c", "t300"});
    StaticSplit split = sdlb::SplitStatic(first, Frame({"t0", "t150", "x", "c", "t300"}), {});
    ASSERT_EQ(Flags(split), (std::vector<std::string>{"01", "0", "0"}));
    // Two of the three triangles are kept. The text does not count, or the share would be 3/4.
    EXPECT_FLOAT_EQ(split.KeptShare(first), 2.0f / 3.0f);
    eng::DrawList kept;
    sdlb::CopyRegion(first, split.end, kept);

    // Only the second triangle is live, so its move to 170 is accepted; a moved t0, another text
    // or a lost clip changes something kept.
    EXPECT_TRUE(sdlb::MatchesKept(Frame({"t0", "t170", "x", "c", "t300"}), kept, split));
    EXPECT_FALSE(sdlb::MatchesKept(Frame({"t5", "t100", "x", "c", "t300"}), kept, split));
    EXPECT_FALSE(sdlb::MatchesKept(Frame({"t0", "t100", "y", "c", "t300"}), kept, split));
    EXPECT_FALSE(sdlb::MatchesKept(Frame({"t0", "t100", "x", "t300"}), kept, split));

    eng::DrawList withPicture = Frame({"t0", "p", "t300"});
    StaticSplit still = sdlb::SplitStatic(withPicture, Frame({"t0", "p", "t300"}), {});
    eng::DrawList keptPicture;
    sdlb::CopyRegion(withPicture, still.end, keptPicture);
    EXPECT_TRUE(sdlb::MatchesKept(Frame({"t0", "p", "t300"}), keptPicture, still));
    // The corners are equal here, so the different picture alone must break the match.
    EXPECT_FALSE(sdlb::MatchesKept(Frame({"t0", "q", "t300"}), keptPicture, still));

    // Once live, a piece stays live while the frames line up, even when it holds still.
    StaticSplit again = sdlb::SplitStatic(Frame({"t0", "t170", "y", "c", "t300"}),
                                          Frame({"t0", "t170", "x", "c", "t300"}), split);
    // t170 is equal in both frames and is live only through the earlier split; the text joins it
    // because it changed.
    EXPECT_EQ(Flags(again), (std::vector<std::string>{"01", "1", "0"}));
}

}  // namespace
