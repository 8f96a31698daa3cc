#pragma once

namespace sproutwar {

// What the settlement panels open that other features bring: the live event's panel, the
// rating prompt, the gem shop and the tutorial's check after a win.
namespace settlement_hooks {

void OpenLiveEventPanel();
void OpenRatingPanel();
void OpenGemShop();
// The next popup of the start of play after the offline reward (login reward, offers).
void OpenStartOfPlayPopup();
// The tutorial's check after the post-win prompts (the booster tutorials it may start).
void CheckTut();

}  // namespace settlement_hooks

}  // namespace sproutwar
