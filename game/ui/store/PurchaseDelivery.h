#pragma once

#include <functional>

namespace plat {
struct StorePurchase;
}

namespace sproutwar {

// Delivers a completed store purchase exactly once. The grant, the extras of the button that
// bought it and the note of its transaction go into the record and are saved together, and
// only then is the store told the purchase is delivered; a purchase whose transaction the
// store or the record already counts as granted (a replay, or a game that died between the
// two writes) grants nothing, and an id the game does not sell is logged and left owed.
namespace purchase_delivery {

// Returns whether the purchase was granted now. `extra` (may be empty) runs with the grant.
bool Deliver(const plat::StorePurchase& purchase, const std::function<void()>& extra = {});

}  // namespace purchase_delivery

}  // namespace sproutwar
