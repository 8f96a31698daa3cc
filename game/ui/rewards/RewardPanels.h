#pragma once

namespace eng {
class Node;
}

namespace sproutwar {

class ChestPanel;
class ClaimLosePanel;
class ClaimWinPanel;
class DoubleGemPanel;
class MapSelectPanel;
class MoneyTreePanel;
class OfflineRewardPanel;
class RewardPanel;
class UIController;
class UnlockChapterPanel;

// The settlement and reward panels of the HUD, built once and re-used.
struct RewardPanels {
    ClaimWinPanel* Win = nullptr;
    ClaimLosePanel* Lose = nullptr;
    RewardPanel* Reward = nullptr;
    OfflineRewardPanel* Offline = nullptr;
    UnlockChapterPanel* UnlockChapter = nullptr;
    MapSelectPanel* MapSelect = nullptr;
    MoneyTreePanel* MoneyTree = nullptr;
    ChestPanel* Chest = nullptr;
    DoubleGemPanel* DoubleGem = nullptr;
};

// Builds every reward panel, closed, under the HUD root `hud`, and hands them to `ui`.
void BuildRewardPanels(eng::Node& hud, UIController& ui);

}  // namespace sproutwar
