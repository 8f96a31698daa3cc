#pragma once

namespace eng {
class Node;
class Text;
}  // namespace eng

namespace sproutwar {

struct GameData;
struct GameTables;

// The developer buttons and counters over the lane, shown only on the devices the remote
// configuration lists for testing. Owned by the HUD; the HUD builder gives it its widgets.
class HudTestZone {
  public:
    struct Widgets {
        eng::Node* zone = nullptr;
        eng::Text* maxFreeGemAds = nullptr;
        eng::Text* watchFreeGem = nullptr;
        eng::Text* watchFreeGemMoneyTree = nullptr;
    };

    void Attach(const Widgets& widgets) { widgets_ = widgets; }

    // Shows the zone when this device is one of the listed test devices.
    void ShowForListedDevice();
    // The counters, while the zone shows.
    void Fill(const GameData& record, const GameTables& tables);

  private:
    Widgets widgets_;
};

}  // namespace sproutwar
