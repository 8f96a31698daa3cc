#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "game/ui/PanelUIController.h"

namespace eng {
class Node;
class ScrollList;
}  // namespace eng

namespace sproutwar {

class ShopPlantItem;

// The plant shop: one row per plant level in a scrolling list, built once from the row
// template the first time the shop opens. While it is open every change of gold redraws the
// rows, and only the rows in view draw anything, so the long list scrolls smoothly.
class ShopUIController : public PanelUIController {
  public:
    static constexpr int kRowCount = 170;
    // Below this record level the list opens at its top; from it on, at the row this many
    // levels below the record.
    static constexpr int kTopUntilLevel = 4;
    static constexpr int kRowsBelowHighest = 6;

    eng::ScrollList* Scroll = nullptr;
    eng::Node* Content = nullptr;  // the list's rows, laid out top to bottom
    // Makes one row (a ShopPlantItem on its root) for InitItems.
    std::function<std::unique_ptr<eng::Node>()> ItemTemplate;
    std::vector<ShopPlantItem*> Items;

    // Builds the panel's layout, closed, under `parent`.
    static ShopUIController* Create(eng::Node& parent);

    // Builds the rows once; later calls do nothing.
    void InitItems();
    void OnOpen() override;
    // Every row redraws itself a moment from now.
    void RefreshItems();
    // The list moved so that the record's level is near the top, or to the top for a new
    // garden.
    void ScrollToHighest();
    // The row of `level`, or nullptr before the rows are built.
    ShopPlantItem* Item(int level) const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void ShowRowsInView();

    uint64_t goldSubscription_ = 0;
    bool subscribed_ = false;
};

}  // namespace sproutwar
