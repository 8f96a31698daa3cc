// The booster panels' layout: title, icon, what the booster does, the time one activation
// adds, the bar of time left, and below it the gem and video buttons, the free button or the
// stage the offer unlocks at.
#include <string>

#include "engine/Animation.h"
#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/Text.h"
#include "game/art/ArtKit.h"
#include "game/art/Palette.h"
#include "game/config/LabelLanguages.h"
#include "game/ui/AdsButtonControllers.h"
#include "game/ui/HudWidgets.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/UIController.h"
#include "game/ui/boosters/AngryPanel.h"
#include "game/ui/boosters/AutoMergePanel.h"
#include "game/ui/boosters/BoosterPanels.h"
#include "game/ui/boosters/BoosterUseEffect.h"
#include "game/ui/boosters/DoubleRichPanel.h"
#include "game/ui/boosters/FastGenPanel.h"
#include "game/ui/boosters/SlowDownPanel.h"

namespace sproutwar {

namespace {

using namespace hud_widgets;
namespace palette = art::palette;

constexpr int kPanelSortLayer = 50;  // above the HUD, below the loading overlay and toasts
constexpr eng::Color kDim{0, 0, 0, 150};
constexpr eng::Color kBarFill{120, 210, 90, 255};
constexpr eng::Color kUnlockPlate{60, 40, 24, 220};
constexpr eng::Vec2 kBoardSize{9.0f, 8.4f};
constexpr float kBoardY = 0.4f;
constexpr float kTextWidth = 7.8f;
constexpr float kBarY = -1.2f;
// Shared by the paid group, the free group and the unlock label, which can take the same place
// because an open panel shows only one of the three.
constexpr float kButtonsY = -2.75f;
constexpr eng::Vec2 kOfferButton{3.5f, 1.2f};
// Button variants of the HUD art: green, orange, blue, purple, red.
constexpr int kGreenBack = 0;
constexpr int kOrangeBack = 1;
constexpr int kRedBack = 4;

// What tells one booster panel from another.
struct PanelLook {
    // BuildBoosterPanels fills these fields by position, so a new or moved field has to be matched
    // in all five initialisers. Most neighbours are strings, and the compiler would accept two of
    // them swapped.
    const char* node;
    // The title and the description are language keys, while the three button fields become node
    // names.
    const char* title;
    const char* description;
    const char* icon;
    const char* freeButton;
    const char* gemButton;
    const char* videoButton;
    const char* noBoosterLabel;  // none on the fast-generation panel
    // Without the lamp SkeAnim stays null, and OnTextChange then skips the indicator.
    bool lamp;
};

// Dark text straight on the cream board, without the HUD's outline.
eng::Text* Inked(eng::Text* text, eng::Color color = palette::kInk) {
    text->color = color;
    text->outline = eng::Color::Clear();
    return text;
}

eng::Text* AddWrappedKeyLabel(eng::Node& parent, const std::string& name, const std::string& key,
                              eng::Vec2 position, float height, eng::Vec2 box) {
    eng::Text* text = AddKeyLabel(parent, name, key, position, height, box);
    // The box width is also the wrap width, so a long translation breaks into lines instead of
    // running on past the box.
    text->wrapWidth = box.x;
    return Inked(text);
}

// A label on a button, white with the HUD's outline.
eng::Text* AddButtonLabel(ScaleButton& button, const std::string& key, eng::Vec2 position,
                          eng::Vec2 box) {
    eng::Text* text = AddKeyLabel(*button.node(), "Text", key, position, 0.42f, box);
    text->color = palette::kWhite;
    text->outline = kOutline;
    text->bold = true;
    return text;
}

void AddHeader(eng::Node& board, BoosterPanel& panel, const PanelLook& look) {
    // Positions on the board count from its centre, so the top edge is at half the height: 8.4 *
    // 0.5 = 4.2, which puts the title at 4.2 - 0.55 = 3.65.
    const float top = kBoardSize.y * 0.5f;
    AddKeyLabel(board, "Title", look.title, {0.0f, top - 0.55f}, 0.62f, {6.4f, 0.8f})->bold = true;
    // The title is found again by its node name, so this string has to stay equal to the one given
    // above.
    board.Find("Title")->GetComponent<eng::Text>()->color = palette::kWhite;
    board.Find("Title")->GetComponent<eng::Text>()->outline = kOutline;
    // The handler keeps a plain pointer to the panel, so the panel must live as long as the
    // button; its component sits on the root node above this board.
    ScaleButton* close =
        AddButton(board, "BtnClose", "hud_button", kRedBack, "", {3.95f, top - 0.5f}, {0.9f, 0.9f},
                  [p = &panel] { p->OnClose(); });
    eng::Text* cross = AddLabel(*close->node(), "Cross", {0, 0.03f}, 0.45f, {0.7f, 0.7f});
    cross->text = "X";
    cross->bold = true;
    cross->color = palette::kWhite;

    AddImage(board, "IconBack", "hud_button", {0.0f, 2.15f}, {1.9f, 1.9f}, kGreenBack);
    AddImage(board, "Icon", look.icon, {0.0f, 2.2f}, {1.35f, 1.35f});
    if (look.lamp) {
        eng::Node* lamp = AddNode(board, "SkeAnim", {1.15f, 2.8f});
        panel.SkeAnim = lamp->AddComponent<eng::SkeletonAnimation>("booster_lamp", "booster_lamp",
                                                                   eng::Vec2{0.5f, 0.5f});
        // Starts as for a booster with no time left; OnTextChange switches the clip once
        // CreateValue has run.
        panel.SkeAnim->SetAnimation("off", true);
    }
    AddWrappedKeyLabel(board, "TxtDescription", look.description, {0.0f, 0.6f}, 0.42f,
                       {kTextWidth, 1.0f});
    panel.TxtAddTime = Inked(AddLabel(board, "TxtAddTime", {0.0f, -0.45f}, 0.55f, {5.0f, 0.7f}),
                             art::Shade(palette::kGreen, -0.4f));
    // CreateValue writes this text through the binder when it finds one on the node. Without the
    // component the amount would be formatted once and would not follow a change of language.
    panel.TxtAddTime->node()->AddComponent<LabelLanguages>();
    panel.TxtAddTime->bold = true;
}

void AddBar(eng::Node& board, BoosterPanel& panel, const PanelLook& look) {
    // The extra 0.16 leaves a rim of 0.08 on each side: a trough of 7.06 by 0.68 around a fill of
    // 6.9 by 0.52.
    eng::Vec2 trough{BoosterPanel::kBarWidth + 0.16f, BoosterPanel::kBarHeight + 0.16f};
    eng::Image* back = AddImage(board, "Bar", "", {0.0f, kBarY}, trough);
    back->color = art::Shade(palette::kInk, 0.15f);
    // A radius of half the height rounds the ends into half circles.
    back->cornerRadius = trough.y * 0.5f;
    eng::Node& bar = *back->node();
    // Built full and centred on the trough. OnTextChange later sets its size and its x relative to
    // this parent, so the fill has to remain a direct child of a centred bar.
    eng::Image* fill = AddImage(bar, "ImgProcess", "", {0.0f, 0.0f},
                                {BoosterPanel::kBarWidth, BoosterPanel::kBarHeight});
    fill->color = kBarFill;
    fill->cornerRadius = BoosterPanel::kBarHeight * 0.5f;
    panel.ImgProcess = fill;
    panel.TxtTimeLeft = AddLabel(bar, "TxtTimeLeft", {0.0f, 0.0f}, 0.36f, {6.4f, 0.46f});
    panel.TxtTimeLeft->color = palette::kWhite;
    panel.TxtTimeLeft->outline = kOutline;
    panel.TxtTimeLeft->bold = true;
    // Fast generation passes null here, so TextNoBooster stays null, which SetShown accepts.
    // Anything every panel needs on its bar must be added above this return.
    if (!look.noBoosterLabel) return;
    // The label lies on the same spot as the time text. The two do not overlap, because the time
    // shows only above zero and the label only when no time is left.
    eng::Text* label = AddKeyLabel(bar, look.noBoosterLabel, "TXT_BOOSTER_NOT_ACTIVE", {0.0f, 0.0f},
                                   0.34f, {6.4f, 0.46f});
    label->color = palette::kCream;
    panel.TextNoBooster = label->node();
}

void AddPaidGroup(eng::Node& board, BoosterPanel& panel, const PanelLook& look) {
    eng::Node* group = AddNode(board, "NotFree", {0.0f, kButtonsY});
    panel.NotFree = group;
    BoosterPanel* p = &panel;
    panel.BtnGem = AddButton(*group, look.gemButton, "hud_wide_button", kOrangeBack, "",
                             {-1.95f, 0.0f}, kOfferButton, [p] { p->OnBuy(); });
    AddImage(*panel.BtnGem->node(), "IconGem", "gem", {-0.75f, 0.06f}, {0.7f, 0.7f});
    eng::Text* price =
        AddLabel(*panel.BtnGem->node(), "TxtPrice", {0.45f, 0.06f}, 0.5f, {1.6f, 0.7f});
    // The price comes from the same facts that OnBuy charges, so the two agree. It is written
    // once, when the panel is built.
    price->text = std::to_string(booster_rules::Facts(panel.Type()).gemPrice);
    price->color = palette::kWhite;
    price->outline = kOutline;
    price->bold = true;
    // The press goes through the virtual OnVideoButton and not straight to OnWatch, which lets
    // fast generation send its reports at the press.
    panel.BtnVideo = AddButton(*group, look.videoButton, "hud_wide_button", kGreenBack, "",
                               {1.95f, 0.0f}, kOfferButton, [p] { p->OnVideoButton(); });
    AddImage(*panel.BtnVideo->node(), "IconAds", "icon_ads", {-1.15f, 0.06f}, {0.62f, 0.5f});
    AddButtonLabel(*panel.BtnVideo, "TXT_WATCH_VIDEO", {0.3f, 0.06f}, {2.3f, 0.6f});
    auto* videoLimit = panel.BtnVideo->node()->AddComponent<AdsButtonController>();
    videoLimit->BtnVideo = panel.BtnVideo;
    videoLimit->BtnGem = panel.BtnGem->node();
    // Records where the gem button was placed, x = -1.95, so it has to be read after AddButton and
    // before anything moves the button.
    videoLimit->PosBtnGemX = panel.BtnGem->node()->localPosition.x;
    // The position is relative to the group: -2.75 - 0.85 = -3.6 on the board, above its lower
    // edge at -4.2. As a child of the group, the text disappears with the buttons when the offer
    // is locked.
    videoLimit->TxtTime = AddLabel(*group, "TxtVideoTime", {1.95f, -0.85f}, 0.3f, {3.6f, 0.4f});
    videoLimit->TxtTime->color = palette::kWhite;
    videoLimit->TxtTime->outline = kOutline;
    panel.AdsButton = videoLimit;

    // A child of the board and not of the NotFree group: ShowLock hides that group and shows this
    // label in its place, so inside the group it would vanish too.
    panel.TxtUnlock = AddLabel(board, "TxtUnlock", {0.0f, kButtonsY}, 0.44f, {7.2f, 0.9f});
    panel.TxtUnlock->node()->AddComponent<LabelLanguages>();
    panel.TxtUnlock->color = palette::kWhite;
    panel.TxtUnlock->backing = kUnlockPlate;
    panel.TxtUnlock->bold = true;
    // Stays hidden until ShowLock finds the offer locked; ShowGroups hides it again at each
    // opening, before the lock is tested.
    panel.TxtUnlock->node()->SetActive(false);
}

void AddFreeGroup(eng::Node& board, BoosterPanel& panel, const PanelLook& look) {
    eng::Node* group = AddNode(board, "Free", {0.0f, kButtonsY});
    panel.Free = group;
    panel.BtnUseFree = AddButton(*group, look.freeButton, "hud_wide_button", kGreenBack, "",
                                 {0.0f, 0.0f}, {4.6f, 1.2f}, [p = &panel] { p->OnBuyFree(); });
    AddButtonLabel(*panel.BtnUseFree, "TXT_USE_FREE", {0.0f, 0.06f}, {4.0f, 0.6f});
    // The paid group is left active and this one is not, but neither start state matters for long,
    // since ShowGroups sets both at every opening.
    group->SetActive(false);
}

// The five panels share one node tree. The template parameter only chooses which class is attached
// to the root; the helpers below work on it as a BoosterPanel, and its differences come in through
// the look and the virtual methods.
template <typename Panel>
Panel* BuildPanel(eng::Node& parent, const PanelLook& look) {
    eng::Node* root = parent.CreateChild(look.node);
    root->overrideSorting = true;
    root->sortLayer = kPanelSortLayer;
    // The root is hidden before anything is built under it, so no half-built panel can show.
    root->SetActive(false);
    auto* panel = root->AddComponent<Panel>();
    AddImage(*root, "Dim", "", {0, 0}, {10.8f, 19.2f})->color = kDim;
    // The dim and the board both take presses, so that a tap beside the buttons does not go
    // through to the HUD underneath.
    root->Find("Dim")->GetComponent<eng::Image>()->raycastTarget = true;
    eng::Image* board = AddImage(*root, "Board", "booster_board", {0.0f, kBoardY}, kBoardSize);
    board->raycastTarget = true;
    eng::Node& b = *board->node();
    // The board pops in and out, fading with its scale, over a dim that shows at once.
    b.AddComponent<eng::OpacityGroup>();
    panel->Anim = b.AddComponent<eng::StateAnimator>("panel");
    // These helpers store what they build in the panel's fields, which CreateValue and OnOpen
    // later read, so they all have to finish before either is called.
    AddHeader(b, *panel, look);
    AddBar(b, *panel, look);
    AddPaidGroup(b, *panel, look);
    AddFreeGroup(b, *panel, look);
    return panel;
}

// The flash over a HUD booster button when a use is taken from its stock.
BoosterUseEffect* AddUseEffect(const BoosterButton& button) {
    // A missing HUD button gives a null effect, which OnOpenNormal checks for before it shows the
    // flash.
    if (!button.Btn) return nullptr;
    eng::Image* flash =
        AddImage(*button.Btn->node(), "GOEffectUse", "hud_badge", {0.0f, 0.0f}, {1.5f, 1.5f});
    flash->color = art::Fade(palette::kRay, 0.6f);
    flash->node()->SetAsFirstSibling();
    auto* effect = flash->node()->AddComponent<BoosterUseEffect>();
    flash->node()->SetActive(false);
    return effect;
}

}  // namespace

// The HUD's booster buttons must exist before this call, because the flashes are attached to them,
// and the panels must be built before the flashes, because they hold the references. The loop at
// the end only registers CreateValue; until the HUD raises that event, the panels have no
// activation values and do not follow the time.
void BuildBoosterPanels(eng::Node& hud, UIController& ui) {
    const HudBoosters& buttons = ui.Boosters();
    ui.AngryPanel = BuildPanel<AngryPanel>(
        hud, {"AngryPanel", "TXT_ANGRY", "TXT_ANGRY_DES", "icon_angry", "BtnAngryFree",
              "BtnAngryGem", "BtnAngryVideo", "TextAngry", false});
    ui.FastGenPanel = BuildPanel<FastGenPanel>(
        hud, {"FastGenPanel", "TXT_FAST_GEN", "TXT_FAST_GEN_DES", "icon_fastgen", "BtnFree",
              "BtnFastGenGem", "BtnFastGenVideo", nullptr, false});
    ui.DoubleRichPanel = BuildPanel<DoubleRichPanel>(
        hud,
        {"DoubleRichPanel", "TXT_DOUBLE_RICH", "TXT_DOUBLE_RICH_DES", "icon_doublerich",
         "BtnDoubleRichFree", "BtnDoubleRichGem", "BtnDoubleRichVideo", "TextDoubleRich", true});
    ui.AutoMergePanel = BuildPanel<AutoMergePanel>(
        hud, {"AutoMergePanel", "TXT_AUTO_MERGE", "TXT_AUTO_MERGE_DES", "icon_automerge",
              "BtnAutoMergeFree", "BtnAutoMergeGem", "BtnAutoMergeVideo", "TextAutoMerge", true});
    ui.SlowDownPanel = BuildPanel<SlowDownPanel>(
        hud, {"SlowDownPanel", "TXT_SLOW_DOWN", "TXT_SLOW_DOWN_DES", "icon_slowdown",
              "BtnSlowDownFree", "BtnSlowDownGem", "BtnSlowDownVideo", "TextSlowDown", true});
    // The flashes hang under the HUD buttons and not under the panels, because a use from the
    // stock plays while the panel is closed and its nodes are inactive.
    ui.AngryPanel->GOEffectUse = AddUseEffect(buttons.Angry());
    ui.FastGenPanel->GOEffectUse = AddUseEffect(buttons.FastGen());
    ui.DoubleRichPanel->GOEffectUse = AddUseEffect(buttons.DoubleRich());
    ui.AutoMergePanel->GOEffectUse = AddUseEffect(buttons.AutoMerge());
    ui.SlowDownPanel->GOEffectUse = AddUseEffect(buttons.SlowDown());
    // The HUD's start sets them up in this order, once the tables are loaded.
    for (BoosterPanel* panel :
         {static_cast<BoosterPanel*>(ui.AngryPanel), static_cast<BoosterPanel*>(ui.FastGenPanel),
          static_cast<BoosterPanel*>(ui.AutoMergePanel),
          static_cast<BoosterPanel*>(ui.DoubleRichPanel),
          static_cast<BoosterPanel*>(ui.SlowDownPanel)})
        ui.CreateValueToSkill.Add([panel] { panel->CreateValue(); });
}

}  // namespace sproutwar
