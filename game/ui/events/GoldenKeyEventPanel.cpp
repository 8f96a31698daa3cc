/*
 * Shows the golden key event: the keys held against the number a chest needs, a progress bar and
 * the time left. OnOpen reads the key count once and starts the countdown, which from then on
 * updates only the time. The panel closes itself when the time runs out or another event type
 * becomes active. Create builds the widgets that these methods fill in.
 */
#include "game/ui/events/GoldenKeyEventPanel.h"

#include <algorithm>
#include <string>

#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/LabelLanguages.h"
#include "game/config/Language.h"
#include "game/core/DataManager.h"
#include "game/prizes/KeyPrizeCards.h"
#include "game/ui/HudWidgets.h"
#include "game/ui/events/BrainEventPanel.h"
#include "game/ui/events/EventPanelKit.h"
#include "game/ui/events/EventPanelText.h"
#include "game/ui/rewards/RewardPanelKit.h"

namespace sproutwar {

namespace {

constexpr eng::Vec2 kBoard{9.4f, 9.0f};

}  // namespace

void GoldenKeyEventPanel::OnOpen() {
    PanelUIController::OnOpen();
    const int keys = dm()->KeyNew();
    const int need = key_prize_cards::kKeysForChest;
    if (txtKey) txtKey->text = std::to_string(keys) + "/" + std::to_string(need);
    if (txtCollect)
        txtCollect->text =
            Language::GetFormat(BrainEventPanel::kDescriptionKey, BrainEventPanel::kDescription,
                                {std::to_string(std::max(0, need - keys))});
    if (collect) collect->SetActive(keys < need);
    if (txtDefeat) txtDefeat->SetActive(keys > 1);
    // Each key fills half the bar: 1 key gives 0.5, and 2 or more are held at 1.0. The factor is a
    // fixed number and isn't derived from need.
    if (prgKey) prgKey->SetFillAmount(std::clamp(keys * 0.5f, 0.0f, 1.0f));
    RestartRoutine(countdown_, ICountdown());
}

eng::Routine GoldenKeyEventPanel::ICountdown() {
    for (;;) {
        const GameData& record = dm()->GD;
        const double left = record.EventActivaedTimestamp - DataManager::NowTimestamp();
        // The type is checked as well as the time, because the end timestamp belongs to whichever
        // event is active and could otherwise count down for a different one.
        if (left <= 0.0 || record.EventActivatedType != EventActivatedType::GoldenKey) {
            OnClose();
            // OnClose has already stopped countdown_, which is this routine, so nothing may follow
            // it here.
            co_return;
        }
        if (txtTimeLeft) txtTimeLeft->text = event_text::HoursMinutesSecondsText(left);
        co_await eng::WaitReal(1.0);
    }
}

void GoldenKeyEventPanel::OnClose() {
    StopOneRoutine(countdown_);
    PanelUIController::OnClose();
}

GoldenKeyEventPanel* GoldenKeyEventPanel::Create(eng::Node& parent) {
    eng::Node* root = reward_kit::AddRoot(parent, "GoldenKeyEventPanel");
    auto* panel = root->AddComponent<GoldenKeyEventPanel>();
    eng::Node& board = reward_kit::AddBoard(*root, *panel, kBoard, 0.3f);
    reward_kit::AddTitle(board, "TXT_GOLDEN_KEY", kBoard.y * 0.5f - 0.2f, kBoard.x);
    reward_kit::AddCloseButton(board, [panel] { panel->OnClose(); });
    // y is a cursor that moves down the board: 2.9 for the time, 1.0 for the chest and keys, then
    // -1.0 for the texts.
    float y = kBoard.y * 0.5f - 1.6f;
    hud_widgets::AddImage(board, "IconTime", "icon_event", {-1.6f, y}, {0.6f, 0.6f});
    panel->txtTimeLeft = reward_kit::AddInk(board, "TxtTimeLeft", {0.4f, y}, 0.48f, {3.0f, 0.6f});
    y -= 1.9f;
    hud_widgets::AddImage(board, "Chest", "icon_chest", {-2.6f, y}, {2.4f, 2.4f});
    hud_widgets::AddImage(board, "IconKey", "icon_key", {0.2f, y + 0.6f}, {0.8f, 0.8f});
    panel->txtKey = reward_kit::AddInk(board, "TxtKey", {1.4f, y + 0.6f}, 0.55f, {1.6f, 0.6f});
    panel->prgKey = event_kit::AddBar(board, "PrgKey", {1.2f, y - 0.3f}, 3.8f, 0.5f);
    y -= 2.0f;
    // The collect line gets its own node, so OnOpen can hide it once there are enough keys.
    panel->collect = hud_widgets::AddNode(board, "Collect", {0.0f, y});
    panel->txtCollect =
        reward_kit::AddInk(*panel->collect, "TxtCollect", {0.0f, 0.0f}, 0.42f, {8.4f, 0.55f});
    eng::Text* defeat =
        reward_kit::AddInk(board, "TxtDefeat", {0.0f, y - 0.8f}, 0.42f, {8.4f, 0.55f});
    defeat->node()->AddComponent<LabelLanguages>()->KEY = "EV_KEY_DEFEAT";
    // Only the node is kept, because the wording comes from the language key and OnOpen just
    // switches the line on or off.
    panel->txtDefeat = defeat->node();
    eng::Text* how = reward_kit::AddInk(board, "TxtHow", {0.0f, y - 1.6f}, 0.36f, {8.4f, 0.5f});
    how->node()->AddComponent<LabelLanguages>()->KEY = "EV_KEY_HOW";
    return panel;
}

}  // namespace sproutwar
