#pragma once

#include <array>
#include <vector>

#include "game/ui/PanelUIController.h"
#include "game/ui/rewards/KeyProgressBar.h"

namespace eng {
class Image;
class Node;
class Text;
}  // namespace eng

namespace sproutwar {

class ScaleButton;

// How a map item of the map-select list looks: a chapter played, the player's own chapter, or
// one still locked.
enum class MapSelectType : int { idle = 0, off = 1, star = 2 };

// One map of the map-select list: the chapter's picture, or the locked picture with a lock.
struct MapItem {
    int Index = 0;
    MapSelectType Type = MapSelectType::idle;
    eng::Node* Rect = nullptr;
    eng::Image* sprOn = nullptr;
    eng::Image* sprOff = nullptr;
    eng::Node* GOLock = nullptr;
    eng::Node* Star = nullptr;

    void SetMapType(MapSelectType type);
};

// The map-select panel: every chapter's map in a horizontal list centred on the chosen one,
// nearer maps larger and clearer, with the chosen chapter's name and key progress below and,
// for the player's own chapter, the control that goes back to play. The item after the last
// chapter stands for the chapters still to come.
class MapSelectPanel : public PanelUIController {
  public:
    static constexpr float kCentreDelaySeconds = 0.25f;
    static constexpr float kScrollSeconds = 0.3f;
    static constexpr float kItemSpacing = 3.4f;
    static constexpr const char* kComingSoon = "Coming soon...";

    std::vector<MapItem> Maps;
    eng::Node* Content = nullptr;
    int CurrentMapIndex = 0;
    float opacitymax = 1.7f;
    float scalemax = 1.7f;
    int maxChapter = 5;
    eng::Node* GOKeyProgress = nullptr;
    eng::Text* TxtMapName = nullptr;
    eng::Text* TxtKey = nullptr;
    KeyProgressBar KeyBar;
    eng::Image* ImgMapToUnlock = nullptr;
    eng::Node* GObtnGo = nullptr;

    static MapSelectPanel* Create(eng::Node& parent);

    void OnOpen() override;
    // Scrolls the list to map `index` and makes it the chosen one.
    void ScrollToIndex(int index);
    void OnSelectMap(int index);
    void SetupKeyProgress();
    void SetOpacityScale();

  private:
    int Chapter() const;
    void CentreOn(float x);
    void ShowTypes();
    eng::Routine ICentreAfterOpen();
    eng::Routine IScrollTo(int index);

    eng::RoutineHandle scroll_;
};

}  // namespace sproutwar
