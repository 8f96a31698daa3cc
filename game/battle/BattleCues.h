#pragma once

#include <functional>
#include <string>

namespace sproutwar {

// The battlefield's calls into the panels, the tutorials, the ad policy and the HUD extras,
// which come with their own features. Until then each one writes what it was
// asked to the debug log and lets the battle flow go on exactly as the finished feature
// would let it (a lose panel's close, for example, runs at once).
namespace battle_cues {

// The win panel pays `reward`; the next stage starts behind it.
void OpenWinPanel(double reward);
// The lose panel shows this attempt's `totalDamage` and may pay `reward`; the battle restarts
// the stage once game time has run again for a moment.
void OpenLosePanel(double reward, double totalDamage);
void OpenStarterBoostPanel();
void OpenValueBoostPanel();
void OpenBrainSpinPanel();
void OpenGoldenKeyPrizePanel();

// Panels are drawn above the lane, so the zombies' special looks wait while one is open.
bool AnyPanelOpen();

void OfferFastGenTutorial();
bool IsTutorialShowing();

bool IsButtonHighlightShowing();
void StartButtonHighlight();
void StopButtonHighlight();
void RefreshHudButtons();
void RefreshChapterIconAndMissions();

// The stage just reached opens the live events: the scheduler starts one.
void CheckEventSchedule();
// The ad manager's cool-down before the next interstitial, in seconds.
float AdCooldownSeconds();
void ShowInterstitialAds();

}  // namespace battle_cues

}  // namespace sproutwar
