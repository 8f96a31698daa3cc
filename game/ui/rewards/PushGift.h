#pragma once

namespace sproutwar {

// The gift a push message brought, shown in the reward box with the title "A gift for
// you!" and then cleared, so it is shown once whichever moment comes first (the start of
// play, the offline settlement, the push arriving during play).
namespace push_gift {

inline constexpr const char* kTitleKey = "NOTI_REMOTE_PUSH_TITLE";

// True when a gift was waiting and its reward box is now open. While the box still shows
// another unpaid reward the gift keeps waiting.
bool OpenPending();

// Acts on a push message during play: a starter-sale request opens the seasonal sale in its
// season (while not every pack is bought) or the starter-boost offer; a gift opens its box.
void ReactDuringPlay();

}  // namespace push_gift

}  // namespace sproutwar
