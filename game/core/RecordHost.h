#pragma once

#include <string>

namespace sproutwar {

// What the record owner asks of the game around it while it loads the record and settles
// the time away: the loading overlay, a toast, the start of play, the ad banner, the slot being
// opened and the plants grown offline. The gameplay scene's wiring implements it; the
// record owner finds it in the service registry, and without a gameplay scene it only
// keeps the record.
class RecordHost {
  public:
    virtual void ShowLoadingOverlay(bool shown) = 0;
    // A toast of `lines` lines for `seconds` (the record that could not be read, say).
    virtual void ShowNotice(const std::string& text, double seconds, int lines) = 0;
    // Builds the battlefield and the garden from the record, then the HUD.
    virtual void StartGameplay() = 0;
    // Play resumes past the tutorial: the first stage starts and the banner shows unless
    // the player bought it away.
    virtual void ResumePlay(bool showBanner) = 0;
    virtual void HideBanner() = 0;
    // A new player: the first-run tutorial starts instead of the battle.
    virtual void StartFirstRunTutorial() = 0;
    // The slot whose timed unlock has come due shows as open.
    virtual void RefreshOpeningSlot(int slot) = 0;
    // One plant of `level` grown while the player was away (none when the grid is full).
    virtual void AddOfflinePlant(int level) = 0;
    // The angry booster's time has run out: the plants calm down.
    virtual void StopAngry() = 0;

  protected:
    ~RecordHost() = default;
};

}  // namespace sproutwar
