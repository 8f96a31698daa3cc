#pragma once

namespace sproutwar {

// The popups that greet the player at the start of play, one after the other: the offline
// reward (when the absence earned one), then the login reward on a new day, then one offer
// chosen by the player's spending segment: the starter boost or the seasonal sale while the
// boost is on offer, else the gem offers, or the endless harvest once a run from stage 9.
// A gift a push message brought opens in the reward box before any offer.
namespace start_of_play {

// At the HUD's start, when no offline reward showed: the login reward, if a day is due.
// Returns whether it opened.
bool OpenLoginRewardIfDue();
// The offline reward's hand-over: the login reward when a day is due, else the offer that
// follows the offline reward.
void OpenNextPopup();
// What follows the login reward's closing: the pushed gift, else the offer.
void OfferAfterLogin();

}  // namespace start_of_play

}  // namespace sproutwar
