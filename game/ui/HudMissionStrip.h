#pragma once

#include <optional>

#include "game/core/GameDataTypes.h"

namespace eng {
class Node;
class Text;
}  // namespace eng

namespace sproutwar {

struct GameData;
struct GameTables;

// The strip under the top bar that names one unfinished daily mission and its progress, drawn
// anew at each HUD start from the mission unlock stage on. Owned by the HUD; the HUD builder
// gives it its widgets.
class HudMissionStrip {
  public:
    struct Widgets {
        eng::Node* strip = nullptr;
        eng::Text* name = nullptr;      // follows the language through its binder
        eng::Text* progress = nullptr;  // "done/needed"
    };

    void Attach(const Widgets& widgets) { widgets_ = widgets; }

    // Picks one unfinished mission at random and shows it; hides the strip when the stage is
    // below the unlock stage or every mission is done.
    void Show(const GameData& record, const GameTables& tables, int stage);

    // The mission on the strip, if one shows.
    const std::optional<DailyMissionPlayerData>& MissionUIItem() const { return mission_; }

  private:
    void ShowMission(const GameTables& tables);

    Widgets widgets_;
    std::optional<DailyMissionPlayerData> mission_;
};

}  // namespace sproutwar
