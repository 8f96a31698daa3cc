// The mission panel's layout: the two tabs, five daily-mission rows and the achievement rows.
#include <string>

#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/art/Palette.h"
#include "game/config/LabelLanguages.h"
#include "game/ui/HudWidgets.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/daily/MissionPanel.h"
#include "game/ui/rewards/RewardPanelKit.h"

namespace sproutwar {

namespace {

// Positions count from the board's centre with y upwards: the title goes to 16.4 / 2 - 0.2 = 8.0,
// just under the top edge at 8.2.
constexpr eng::Vec2 kBoard{10.4f, 16.4f};
constexpr float kBoardY = -0.3f;
// The tab buttons are 1.0 high and end at 6.05 - 0.5 = 5.55. The first daily row starts at 4.3 +
// 0.925 = 5.225 and the first achievement row at 4.7 + 0.71 = 5.41, so a change here has to be
// checked against both lists.
constexpr float kTabY = 6.05f;
constexpr eng::Vec2 kTabSize{4.2f, 1.0f};
constexpr float kRowWidth = 9.6f;
constexpr float kDailyRowHeight = 1.85f;
constexpr float kDailyFirstY = 4.3f;
// Has to stay above kDailyRowHeight or the rows overlap: 2.05 - 1.85 leaves a gap of 0.2.
constexpr float kDailyStep = 2.05f;
constexpr float kAchieRowHeight = 1.42f;
constexpr float kAchieFirstY = 4.7f;
// Packed closer than the daily rows: 1.52 - 1.42 leaves a gap of 0.1.
constexpr float kAchieStep = 1.52f;
constexpr eng::Color kRowBack{247, 232, 200, 255};
constexpr eng::Color kBarBack{120, 90, 60, 255};
constexpr eng::Color kCleared{96, 170, 70, 255};

// Returns the back's own node as the row, so whatever is added to it is placed from the row's
// centre and disappears with it when the row is deactivated.
eng::Node& AddRowBack(eng::Node& parent, const std::string& name, float y, float height) {
    eng::Image* back = hud_widgets::AddImage(parent, name, "", {0.0f, y}, {kRowWidth, height});
    back->color = kRowBack;
    back->cornerRadius = 0.3f;
    return *back->node();
}

// A bar `width` wide: its dark back and the returned gold fill.
eng::Image* AddBar(eng::Node& row, eng::Vec2 at, float width) {
    // The back is 0.12 larger than the fill in both directions, a rim of 0.06: a width of 5.0
    // gives a back of 5.12 by 0.42 around a fill of 5.0 by 0.3.
    eng::Image* back = hud_widgets::AddImage(row, "ProcessBar", "", at, {width + 0.12f, 0.42f});
    back->color = kBarBack;
    back->cornerRadius = 0.2f;
    // The fill hangs under the back, and the row builders reach the back through the fill's
    // Parent() to put the bar's label there; a node in between would break that.
    eng::Image* fill =
        hud_widgets::AddImage(*back->node(), "ImgProcess", "", {0.0f, 0.0f}, {width, 0.3f});
    fill->color = art::palette::kGold;
    fill->cornerRadius = 0.14f;
    return fill;
}

eng::Text* AddName(eng::Node& row, eng::Vec2 at, eng::Vec2 box) {
    eng::Text* name = reward_kit::AddInk(row, "TxtName", at, 0.36f, box);
    name->alignment = eng::TextAlign::Left;
    name->node()->AddComponent<LabelLanguages>();
    return name;
}

// The green "done" mark a claimed row shows in place of its controls.
eng::Node* AddCleared(eng::Node& row, eng::Vec2 at) {
    eng::Image* mark = hud_widgets::AddImage(row, "GOClear", "", at, {2.0f, 0.9f});
    mark->color = kCleared;
    mark->cornerRadius = 0.4f;
    hud_widgets::AddKeyLabel(*mark->node(), "TxtClear", "TXT_MISSION_CLEARED", {0.0f, 0.02f}, 0.38f,
                             {1.8f, 0.6f});
    // Starts hidden because the mark lies on the same spot as the row's buttons.
    mark->node()->SetActive(false);
    return mark->node();
}

// Fills the panel's existing item at `index` with pointers to the widgets made here. The index is
// not checked, so it must be a valid position in DailyMissions. Row 2 lands at 4.3 - 2.05 * 2 =
// 0.2.
void BuildDailyRow(eng::Node& tab, MissionPanel& panel, int index) {
    DailyMissionItem& item = panel.DailyMissions[index];
    item.Panel = &panel;
    eng::Node& row =
        AddRowBack(tab, "DailyMission" + std::to_string(index),
                   kDailyFirstY - kDailyStep * static_cast<float>(index), kDailyRowHeight);
    item.Root = &row;
    item.TxtName = AddName(row, {-1.35f, 0.45f}, {6.5f, 0.55f});
    // With its back the bar reaches from -4.61 to 0.51, which leaves the space up to the buttons'
    // left edge at 2.75 for the coin and the amount.
    item.ImgProcess = AddBar(row, {-2.05f, -0.35f}, 5.0f);
    item.TxtProcess = hud_widgets::AddLabel(*item.ImgProcess->node()->Parent(), "TxtProcess",
                                            {0.0f, 0.0f}, 0.3f, {3.0f, 0.4f});
    item.ImgRewardIcon =
        hud_widgets::AddImage(row, "ImgRewardIcon", "coin", {1.15f, -0.35f}, {0.55f, 0.55f});
    item.TxtRewardQty =
        reward_kit::AddInk(row, "TxtRewardQty", {2.05f, -0.35f}, 0.34f, {1.3f, 0.5f});
    item.TxtRewardQty->alignment = eng::TextAlign::Left;
    // The button handlers keep this pointer, so the elements of DailyMissions must not move in
    // memory while the buttons exist.
    DailyMissionItem* self = &item;
    item.BtnGo = reward_kit::AddButton(row, "BtnGo", "TXT_GO", {3.7f, 0.0f}, {1.9f, 0.95f},
                                       reward_kit::kBlue, [self] { self->OnAction(); });
    // Claim lies exactly over Go, and the cleared mark over both, so the row reads properly with
    // just one of the three active.
    item.BtnClaim = reward_kit::AddButton(row, "BtnClaim", "TXT_CLAIM", {3.7f, 0.0f}, {1.9f, 0.95f},
                                          reward_kit::kGreen, [self] { self->OnClaim(); });
    item.GOClear = AddCleared(row, {3.7f, 0.0f});
    row.SetActive(false);
}

// Follows the daily row's pattern with a shorter bar to make room for the stars. The row itself is
// left active; Create hides the whole tab instead.
void BuildAchievementRow(eng::Node& tab, MissionPanel& panel, int index) {
    AchievementItem& item = panel.Achievements[index];
    item.Panel = &panel;
    eng::Node& row =
        AddRowBack(tab, "Achievement" + std::to_string(index),
                   kAchieFirstY - kAchieStep * static_cast<float>(index), kAchieRowHeight);
    item.Root = &row;
    item.TxtName = AddName(row, {-1.35f, 0.34f}, {6.5f, 0.5f});
    item.ImgProgress = AddBar(row, {-2.55f, -0.3f}, 4.0f);
    item.TxtProgress = hud_widgets::AddLabel(*item.ImgProgress->node()->Parent(), "TxtProgress",
                                             {0.0f, 0.0f}, 0.28f, {3.0f, 0.4f});
    for (int star = 0; star < AchievementItem::kMaxStars; ++star) {
        eng::Image* dot = hud_widgets::AddImage(row, "Star" + std::to_string(star), "",
                                                {-0.2f + 0.42f * static_cast<float>(star), -0.3f},
                                                {0.32f, 0.32f});
        // Half of the 0.32 size, which makes the dot round. Star 2, for example, is centred at
        // -0.2 + 0.42 * 2 = 0.64.
        dot->cornerRadius = 0.16f;
        item.StarOn[star] = dot;
    }
    eng::Node* reward = hud_widgets::AddNode(row, "Reward", {1.95f, -0.3f});
    hud_widgets::AddImage(*reward, "IconGem", "gem", {-0.3f, 0.0f}, {0.45f, 0.45f});
    item.TxtRewardQty =
        reward_kit::AddInk(*reward, "TxtRewardQty", {0.35f, 0.0f}, 0.32f, {0.8f, 0.45f});
    item.TxtRewardQty->alignment = eng::TextAlign::Left;
    AchievementItem* self = &item;
    item.BtnGo = reward_kit::AddButton(row, "BtnGo", "TXT_GO", {3.7f, 0.0f}, {1.9f, 0.9f},
                                       reward_kit::kBlue, [self] { self->OnAction(); });
    item.BtnClaim = reward_kit::AddButton(row, "BtnClaim", "TXT_CLAIM", {3.7f, 0.0f}, {1.9f, 0.9f},
                                          reward_kit::kGreen, [self] { self->OnClaim(); });
    item.GOClear = AddCleared(row, {3.7f, 0.0f});
}

// Writes the notice node through `badge`, which must not be null; Create passes the address of the
// panel's own field.
ScaleButton* AddTab(eng::Node& board, const std::string& name, const std::string& key, float x,
                    std::function<void()> onClick, eng::Node** badge) {
    ScaleButton* tab = reward_kit::AddButton(board, name, key, {x, kTabY}, kTabSize,
                                             reward_kit::kOrange, std::move(onClick));
    *badge = hud_widgets::AddNotice(*tab);
    tab->Noti = nullptr;  // the panel shows the tab badge itself, also while the tab is open
    return tab;
}

}  // namespace

// The panel component is made before the board, because the board and the button handlers need its
// pointer.
MissionPanel* MissionPanel::Create(eng::Node& parent) {
    eng::Node* root = reward_kit::AddRoot(parent, "MissionPanel");
    auto* panel = root->AddComponent<MissionPanel>();
    eng::Node& board = reward_kit::AddBoard(*root, *panel, kBoard, kBoardY);
    reward_kit::AddTitle(board, "TXT_MISSION", kBoard.y * 0.5f - 0.2f, kBoard.x);
    reward_kit::AddCloseButton(board, [panel] { panel->OnClose(); });
    panel->BtnTabMission = AddTab(
        board, "BtnTabMission", "TXT_DAILY_MISSION", -2.2f, [panel] { panel->OnTabDailyMission(); },
        &panel->NotiTabMission);
    panel->BtnTabAchie = AddTab(
        board, "BtnTabAchie", "TXT_ACHIEVEMENT", 2.2f, [panel] { panel->OnTabAchievement(); },
        &panel->NotiTabAchie);

    // Placed at the board's centre, so the row constants can be read as board positions.
    eng::Node* daily = hud_widgets::AddNode(board, "GOTabDailyMission", {});
    panel->GOTabDailyMission = daily;
    for (int i = 0; i < kDailyRows; ++i) BuildDailyRow(*daily, *panel, i);
    // A child of the daily tab, so it is hidden along with that tab. The fifth row ends at 4.3 -
    // 8.2 - 0.925 = -4.825, well above it.
    eng::Node* finished = hud_widgets::AddNode(*daily, "GOAllQuestFinished", {0.0f, -6.3f});
    reward_kit::AddInk(*finished, "TxtAllQuestFinished", {}, 0.4f, {9.0f, 0.6f})
        ->node()
        ->AddComponent<LabelLanguages>()
        ->KEY = "TXT_ALL_QUEST_FINISHED";
    finished->SetActive(false);
    panel->GOAllQuestFinished = finished;

    eng::Node* achievements = hud_widgets::AddNode(board, "GOTabAchievement", {});
    panel->GOTabAchievement = achievements;
    for (int i = 0; i < kAchievementRows; ++i) BuildAchievementRow(*achievements, *panel, i);
    // The daily tab's node stays active, so a new panel starts on the daily missions.
    achievements->SetActive(false);
    return panel;
}

}  // namespace sproutwar
