// The login reward panel's layout: six day cards and the wide day-7 card, the 30-day bar with
// its four chests, and the reward popup over them.
#include <string>

#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/art/Palette.h"
#include "game/config/LabelLanguages.h"
#include "game/core/LoginRewardTrack.h"
#include "game/ui/HudWidgets.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/daily/LoginRewardPanel.h"
#include "game/ui/rewards/RewardPanelKit.h"

namespace sproutwar {

namespace {

// Positions are measured from the board's centre, with y upwards. Cards 2.9 wide at x -3.1, 0 and
// 3.1 leave 0.2 between them, and their outer edge at 4.55 stays inside the board's 5.2. The rows
// at 4.75 and 1.75 end at 0.375, above the day-7 card's top at -1.35 + 1.3 = -0.05.
constexpr eng::Vec2 kBoard{10.4f, 16.2f};
constexpr float kBoardY = -0.2f;
constexpr eng::Vec2 kCard{2.9f, 2.75f};
constexpr float kCardColumnX = 3.1f;
constexpr float kFirstCardRowY = 4.75f;
constexpr float kCardRowStep = 3.0f;
constexpr eng::Vec2 kWeekCard{9.3f, 2.6f};
constexpr float kWeekCardY = -1.35f;
constexpr float kBarY = -6.0f;
constexpr float kBarWidth = 8.0f;
constexpr eng::Color kTick{96, 190, 70, 255};
constexpr eng::Color kBarBack{120, 90, 60, 255};
constexpr eng::Color kPopupDim{0, 0, 0, 120};

// The tick is made of a coloured square and a letter, with no picture recipe. It starts hidden,
// and the node is returned rather than the image because the panel's tick arrays hold nodes to
// switch on and off.
eng::Node* AddTick(eng::Node& parent, eng::Vec2 at) {
    eng::Image* tick = hud_widgets::AddImage(parent, "GOTick", "", at, {0.5f, 0.5f});
    tick->color = kTick;
    tick->cornerRadius = 0.25f;
    hud_widgets::AddLabel(*tick->node(), "Mark", {0.0f, 0.02f}, 0.34f, {0.4f, 0.4f})->text = "v";
    tick->node()->SetActive(false);
    return tick->node();
}

void AddDayCaption(eng::Node& card, int day, float y) {
    eng::Text* caption = reward_kit::AddInk(card, "TxtDay", {0.0f, y}, 0.36f, {2.6f, 0.5f});
    caption->node()->AddComponent<LabelLanguages>()->SetFormat("TXT_DAY", {std::to_string(day)});
}

// `day` counts from 1, as the player sees it, while the panel's arrays and OnClickDay count from
// 0: day 7 fills index 6 and its tap sends 6. The tap handler holds the panel by reference, so the
// panel has to outlive the card.
ScaleButton* AddCard(eng::Node& board, LoginRewardPanel& panel, int day, eng::Vec2 at,
                     eng::Vec2 size) {
    ScaleButton* card = hud_widgets::AddButton(board, "Day" + std::to_string(day), "", 0, "", at,
                                               size, [&panel, day] { panel.OnClickDay(day - 1); });
    eng::Image* back = card->node()->GetComponent<eng::Image>();
    back->cornerRadius = 0.35f;
    panel.ImgBGDay[day - 1] = back;
    panel.Btn7Days[day - 1] = card;
    panel.GOTick7Days[day - 1] =
        AddTick(*card->node(), {size.x * 0.5f - 0.35f, size.y * 0.5f - 0.35f});
    AddDayCaption(*card->node(), day, size.y * 0.5f - 0.4f);
    return card;
}

void BuildWeek(eng::Node& board, LoginRewardPanel& panel) {
    for (int i = 0; i < LoginRewardPanel::kDays - 1; ++i) {
        // Three cards to a row: i % 3 - 1 gives the columns -1, 0 and 1, and i / 3 gives the row.
        // Day 5 (i = 4) lands at x 0 and y 4.75 - 3.0 = 1.75.
        const eng::Vec2 at{kCardColumnX * static_cast<float>(i % 3 - 1),
                           kFirstCardRowY - kCardRowStep * static_cast<float>(i / 3)};
        eng::Node& card = *AddCard(board, panel, i + 1, at, kCard)->node();
        panel.ImgDay16[i] =
            hud_widgets::AddImage(card, "ImgDay", "gem", {0.0f, -0.05f}, {1.15f, 1.15f});
        panel.TxtDay16Qty[i] =
            reward_kit::AddInk(card, "TxtQty", {0.0f, -0.95f}, 0.4f, {2.4f, 0.55f});
    }
    eng::Node& week =
        *AddCard(board, panel, LoginRewardPanel::kDays, {0.0f, kWeekCardY}, kWeekCard)->node();
    for (size_t i = 0; i < panel.ImgDay7.size(); ++i) {
        const float x = -3.3f + 2.2f * static_cast<float>(i);
        panel.ImgDay7[i] = hud_widgets::AddImage(week, "ImgDay7_" + std::to_string(i), "gem",
                                                 {x, -0.15f}, {1.0f, 1.0f});
        panel.TxtDay7Qty[i] = reward_kit::AddInk(week, "TxtQty7_" + std::to_string(i), {x, -0.95f},
                                                 0.38f, {1.9f, 0.5f});
    }
}

void BuildMonth(eng::Node& board, LoginRewardPanel& panel) {
    eng::Text* caption =
        reward_kit::AddInk(board, "TxtMonth", {0.0f, kBarY + 2.3f}, 0.4f, {9.0f, 0.55f});
    caption->node()->AddComponent<LabelLanguages>()->KEY = "TXT_LOGIN_30_DAYS";
    eng::Image* back =
        hud_widgets::AddImage(board, "Bar30Days", "", {0.0f, kBarY}, {kBarWidth + 0.16f, 0.5f});
    back->color = kBarBack;
    back->cornerRadius = 0.22f;
    panel.Prg30Days =
        hud_widgets::AddImage(*back->node(), "Prg30Days", "", {0.0f, 0.0f}, {kBarWidth, 0.36f});
    panel.Prg30Days->color = art::palette::kGold;
    panel.Prg30Days->cornerRadius = 0.16f;
    panel.Txt30Days =
        hud_widgets::AddLabel(*back->node(), "Txt30Days", {0.0f, 0.0f}, 0.32f, {3.0f, 0.45f});
    for (int chest = 0; chest < LoginRewardPanel::kChests; ++chest) {
        // A chest stands where the bar's fill ends on its day: day 15 of 30 gives -4 + 8 * 15 / 30
        // = 0. The button is then set 0.3 to the left, so the last chest, whose x is 4, is centred
        // on 3.7.
        const float x = -kBarWidth * 0.5f +
                        kBarWidth * static_cast<float>(login_reward_track::kMilestones[chest]) /
                            static_cast<float>(login_reward_track::kMonthDays);
        ScaleButton* button = hud_widgets::AddButton(
            board, "Chest" + std::to_string(chest), "icon_chest", 0, "", {x - 0.3f, kBarY + 0.95f},
            {1.05f, 1.05f}, [&panel, chest] { panel.OnClickDay30Claim(chest); });
        panel.Btn30Days[chest] = button;
        panel.Ske30Days[chest] = button->node()->GetComponent<eng::Image>();
        panel.GOTick30Days[chest] = AddTick(*button->node(), {0.35f, 0.35f});
        reward_kit::AddInk(*button->node(), "TxtDay", {0.0f, 0.72f}, 0.3f, {0.9f, 0.38f})->text =
            std::to_string(login_reward_track::kMilestones[chest]);
    }
}

// The popup is a dimming sheet the size of the board with the reward card on it. Both are raycast
// targets, so that taps beside the buttons stop here rather than reach the day cards beneath.
void BuildRewardPopup(eng::Node& board, LoginRewardPanel& panel) {
    eng::Image* dim = hud_widgets::AddImage(board, "GORewardPanel", "", {0.0f, 0.0f}, kBoard);
    dim->color = kPopupDim;
    dim->cornerRadius = 0.55f;
    dim->raycastTarget = true;
    eng::Node& popup = *dim->node();
    panel.GORewardPanel = &popup;
    eng::Image* card = hud_widgets::AddImage(popup, "Card", "", {0.0f, 0.0f}, {8.6f, 7.4f});
    card->color = art::palette::kCream;
    card->cornerRadius = 0.45f;
    card->raycastTarget = true;
    panel.TxtPopupTitle = reward_kit::AddTitle(*card->node(), "", 3.3f, 8.6f);
    panel.TxtPopupTitle->node()->AddComponent<LabelLanguages>();
    // The row order is shared by kNames, kIcons, GORw and TxtRw, and matches the order given at
    // kRewardRows; moving a reward means moving it in all of them.
    static constexpr const char* kNames[LoginRewardPanel::kRewardRows] = {
        "GORwAngry", "GORwFastGen", "GORwX2", "GORwAutoMerge", "GORwGem"};
    static constexpr const char* kIcons[LoginRewardPanel::kRewardRows] = {
        "icon_angry", "icon_fastgen", "icon_doublerich", "icon_automerge", "gem"};
    for (int i = 0; i < LoginRewardPanel::kRewardRows; ++i) {
        // Two columns, filled from the left: rows 0 and 1 at y 1.7, rows 2 and 3 at 0.45, and the
        // gems alone on the left at -0.8.
        const eng::Vec2 at{i % 2 == 0 ? -2.0f : 2.0f, 1.7f - 1.25f * static_cast<float>(i / 2)};
        panel.TxtRw[i] = reward_kit::AddAmountRow(*card->node(), kNames[i], kIcons[i], at, 0.55f);
        panel.TxtRw[i]->color = art::palette::kInk;
        panel.TxtRw[i]->outline = {0, 0, 0, 0};
        panel.GORw[i] = panel.TxtRw[i]->node()->Parent();
    }
    panel.BtnClaim =
        reward_kit::AddButton(*card->node(), "BtnClaim", "TXT_CLAIM", {-2.0f, -2.6f}, {3.4f, 1.2f},
                              reward_kit::kGreen, [&panel] { panel.OnClaimReward(false); });
    eng::Text* x2 = nullptr;
    // The tap goes to OnWatch and not to a claim, since the doubled pay needs the video first. The
    // call fills x2 with the button's label, so the label can be changed only after it.
    panel.BtnClaimX2 = reward_kit::AddButton(
        *card->node(), "BtnClaimX2", "", {2.0f, -2.6f}, {3.4f, 1.2f}, reward_kit::kOrange,
        [&panel] { panel.OnWatch(); }, &x2);
    x2->text = "x2";
    x2->node()->localPosition.x = 0.35f;
    hud_widgets::AddImage(*panel.BtnClaimX2->node(), "IconAds", "icon_ads", {-1.1f, 0.05f},
                          {0.6f, 0.5f});
    popup.SetActive(false);
}

}  // namespace

// The panel component is added before the board, since AddBoard and the builders need it to bind
// their controls. The popup hangs on the board and not under the tracks, so that it stays in view
// when the tracks are put away.
LoginRewardPanel* LoginRewardPanel::Create(eng::Node& parent) {
    eng::Node* root = reward_kit::AddRoot(parent, "LoginRewardPanel");
    auto* panel = root->AddComponent<LoginRewardPanel>();
    eng::Node& board = reward_kit::AddBoard(*root, *panel, kBoard, kBoardY);
    reward_kit::AddTitle(board, "TXT_DAILY_REWARD", kBoard.y * 0.5f - 0.2f, kBoard.x);
    // The tracks step back while the reward popup shows over them.
    eng::Node* tracks = hud_widgets::AddNode(board, "Tracks", {});
    panel->GOTracks = tracks;
    BuildWeek(*tracks, *panel);
    BuildMonth(*tracks, *panel);
    BuildRewardPopup(board, *panel);
    return panel;
}

}  // namespace sproutwar
