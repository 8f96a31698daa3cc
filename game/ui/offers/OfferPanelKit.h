#pragma once

#include <string>

#include "engine/Math.h"
#include "game/monetisation/OfferRules.h"

namespace eng {
class Node;
class Text;
}  // namespace eng

namespace sproutwar {

// Pieces the offer panels share: a row of a pack's contents, the flights of a bought pack's
// booster icons to their HUD buttons, and a network check.
namespace offer_kit {

// Where a pack's booster icons start their flights (nodes of the panel; none: the screen
// centre).
struct IconSources {
    eng::Node* angry = nullptr;
    eng::Node* fastGen = nullptr;
    eng::Node* doubleRich = nullptr;
    eng::Node* autoMerge = nullptr;
    eng::Node* slowDown = nullptr;
};

// A row of icons with amounts centred at `position`, `width` wide: gems first, then each
// booster the pack holds. Returns the row's node.
eng::Node* AddContentsRow(eng::Node& parent, const std::string& name,
                          const offer_rules::PackContents& contents, eng::Vec2 position,
                          float width, IconSources* sources = nullptr);

// Five angry and five fast-generation icons, one each for double-rich and auto-merge (and
// slow-down) when the pack holds those, each arrival refreshing its button's badge; the
// badges and the HUD's buttons are refreshed again a second later.
void FlyPackIcons(const IconSources& from, const offer_rules::PackContents& contents);

bool NetworkAvailable();
bool TutorialShowing();

}  // namespace offer_kit

}  // namespace sproutwar
