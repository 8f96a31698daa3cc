// The settings panel's layout: where its switches, choices and labels sit on the canvas.
#include <functional>
#include <string>

#include "engine/Animation.h"
#include "engine/Node.h"
#include "engine/ui/Build.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/Text.h"
#include "game/config/LabelLanguages.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/SettingPanel.h"
#include "game/ui/ToggleButton.h"
#include "game/ui/cloud/SignInPanel.h"
#include "game/ui/giftcode/GiftcodePanel.h"

namespace sproutwar {

namespace {

constexpr int kPanelSortLayer = 50;  // above the HUD, below the loading overlay and toasts
constexpr eng::Color kDim{0, 0, 0, 150};
constexpr eng::Color kBoard{250, 240, 214, 255};
constexpr eng::Color kInk{70, 52, 30, 255};
constexpr eng::Color kButton{120, 190, 90, 255};
constexpr eng::Color kCloseButton{220, 90, 70, 255};
// Row labels run from the board's left margin to just short of the switches.
constexpr float kRowLabelLeft = -3.7f;
constexpr eng::Vec2 kRowLabelBox{5.3f, 0.65f};
// Positions are centres, so the left margin is turned into one: -3.7 + 5.3 / 2 = -1.05. The box
// then ends at 1.6, short of the switches, whose left edge is 2.7 - 0.8 = 1.9.
constexpr float kRowLabelX = kRowLabelLeft + kRowLabelBox.x * 0.5f;
constexpr eng::Vec2 kLanguageBox{3.1f, 0.7f};

// Returns the image so that callers can round it or hang components on its node; the helpers below
// build on this one.
eng::Image* AddBox(eng::Node& parent, const std::string& name, eng::Vec2 position, eng::Vec2 size,
                   eng::Color color) {
    auto* image = eng::build::AddImage(parent, name, position, size);
    image->color = color;
    return image;
}

// A label fitted to `box`, its node's rectangle; left alignment starts at the box's left edge.
eng::Text* AddLabel(eng::Node& parent, const std::string& name, eng::Vec2 position, float height,
                    eng::Vec2 box, eng::TextAlign alignment) {
    auto* text = eng::build::AddText(parent, name, position, height);
    // The box has to be set on the node itself, since AddText is given only a position and a text
    // height.
    text->node()->size = box;
    text->color = kInk;
    text->alignment = alignment;
    return text;
}

// A label that follows the language in force.
eng::Text* AddKeyLabel(eng::Node& parent, const std::string& name, const std::string& key,
                       eng::Vec2 position, float height, eng::Vec2 box,
                       eng::TextAlign alignment = eng::TextAlign::Center) {
    eng::Text* text = AddLabel(parent, name, position, height, box, alignment);
    // The key, not a text, is stored: LabelLanguages supplies the words, so no caller sets `text`
    // on a label made here.
    text->node()->AddComponent<LabelLanguages>()->KEY = key;
    return text;
}

// ScaleButton goes on first so it takes the pointer and hands clicks on to the button.
ScaleButton* AddButton(eng::Node& parent, const std::string& name, eng::Vec2 position,
                       eng::Vec2 size, eng::Color color, std::function<void()> onClick) {
    eng::Image* box = AddBox(parent, name, position, size, color);
    box->cornerRadius = 0.25f;
    auto* scale = box->node()->AddComponent<ScaleButton>();
    // The ScaleButton finds this engine button by itself on first use, so the two need no wiring.
    // The action is added to the list of click handlers, which leaves room for more.
    box->node()->AddComponent<eng::Button>()->onClick.push_back(std::move(onClick));
    return scale;
}

// Builds one switch: a track that takes the tap, with the knob as its child. The ToggleButton is
// given its track, knob and animator here; it does not look them up, and a part left out would
// simply not move or change colour.
ToggleButton* AddSwitch(eng::Node& parent, const std::string& name, eng::Vec2 position,
                        std::function<void(ToggleButton&)> onToggled) {
    eng::Image* track = AddBox(parent, name, position, {1.6f, 0.7f}, eng::Color::White());
    // Half the height of 0.7, which makes the ends of the track round; the knob's 0.3 is likewise
    // half of 0.6 and makes it a circle.
    track->cornerRadius = 0.35f;
    eng::Node& node = *track->node();
    node.AddComponent<ScaleButton>();
    auto* toggle = node.AddComponent<ToggleButton>();
    toggle->Track = track;
    // The knob starts at the right, matching a ToggleButton whose `Toggle` is true by default. At
    // 0.45 from the centre its edge reaches 0.75, inside the track's half width of 0.8.
    eng::Image* knob =
        AddBox(node, "Knob", {ToggleButton::kKnobTravel, 0}, {0.6f, 0.6f}, eng::Color::White());
    knob->cornerRadius = 0.3f;
    toggle->Knob = knob->node();
    toggle->Anim = knob->node()->AddComponent<eng::StateAnimator>("toggle");
    toggle->Anim->unscaledTime = true;  // panels open over paused play
    node.AddComponent<eng::Button>()->onClick.push_back([toggle, onToggled] {
        // The flip comes first: `onToggled` reads `Toggle` to write the player's setting and would
        // otherwise store the old state.
        toggle->OnToggle();
        onToggled(*toggle);
    });
    return toggle;
}

void AddSwitchRow(eng::Node& board, const std::string& name, const std::string& key, float y,
                  ToggleButton*& field, std::function<void(ToggleButton&)> onToggled) {
    AddKeyLabel(board, name + "Label", key, {kRowLabelX, y}, 0.5f, kRowLabelBox,
                eng::TextAlign::Left);
    // `field` is a reference to the panel's own pointer, so the row fills it in and OnOpen can
    // later set the switch from the record.
    field = AddSwitch(board, name, {2.7f, y}, std::move(onToggled));
}

}  // namespace

// Builds the whole tree once and hands back the panel, which the node tree keeps. Texts and switch
// states that depend on the player are left for OnOpen, so the panel is not ready to show until it
// has been opened that way.
SettingPanel* SettingPanel::Create(eng::Node& parent) {
    eng::Node* root = parent.CreateChild("SettingPanel");
    root->overrideSorting = true;
    root->sortLayer = kPanelSortLayer;
    // Switched off before anything is added, so the half-built panel is never on screen.
    root->SetActive(false);
    auto* panel = root->AddComponent<SettingPanel>();
    // Dim and board both take the pointer, so a tap beside the buttons ends on the panel and not
    // on what lies beneath it.
    AddBox(*root, "Dim", {0, 0}, {10.8f, 19.2f}, kDim)->raycastTarget = true;
    eng::Image* board = AddBox(*root, "Board", {0, 0.4f}, {9.0f, 11.0f}, kBoard);
    board->cornerRadius = 0.5f;
    board->raycastTarget = true;
    // Everything below is placed relative to the board's centre. The board is 11 high, so y runs
    // from -5.5 to 5.5, and children move and fade with it.
    eng::Node& b = *board->node();
    // The board pops in and out, fading with its scale, over a dim that shows at once.
    b.AddComponent<eng::OpacityGroup>();
    // Sits on the board and not on the root, which keeps the dim out of the animation.
    panel->Anim = b.AddComponent<eng::StateAnimator>("panel");

    AddKeyLabel(b, "Title", "TXT_SETTING", {0, 4.6f}, 0.75f, {6.5f, 0.9f})->bold = true;
    // The handlers hold a bare `panel` pointer. That works because the buttons are below the node
    // that carries the panel and go away with it.
    AddButton(b, "BtnClose", {3.9f, 4.9f}, {0.9f, 0.9f}, kCloseButton,
              [panel] { panel->OnClose(); });
    // Finds the button by the name given just above; the two strings must stay the same, as the
    // result is used without a null test.
    eng::Text* cross =
        AddLabel(*b.Find("BtnClose"), "Cross", {0, 0}, 0.5f, {0.8f, 0.8f}, eng::TextAlign::Center);
    cross->text = "X";
    cross->bold = true;
    cross->color = eng::Color::White();

    // Rows step down by 1.2, from 3.1 through 1.9 and 0.7 to the language label at -0.5. Each
    // handler is a different ToggleButton method, which is what ties a switch to its setting.
    AddSwitchRow(b, "TBSFX", "TXT_SOUND", 3.1f, panel->TBSFX,
                 [](ToggleButton& t) { t.OnToggleSFX(); });
    AddSwitchRow(b, "TBBGM", "TXT_MUSIC", 1.9f, panel->TBBGM,
                 [](ToggleButton& t) { t.OnToggleBGM(); });
    AddSwitchRow(b, "TBVIB", "TXT_VIBRATION", 0.7f, panel->TBVIB,
                 [](ToggleButton& t) { t.OnToggleVIB(); });

    AddKeyLabel(b, "LanguageLabel", "TXT_LANGUAGE", {kRowLabelX, -0.5f}, 0.5f, kRowLabelBox,
                eng::TextAlign::Left);
    // The pair stands at -1.9 and 1.9 with a width of 3.4, so the buttons end at -0.2 and 0.2 and
    // leave a gap of 0.4.
    panel->BtnEnglish = AddButton(b, "BtnEnglish", {-1.9f, -1.6f}, {3.4f, 0.9f}, kButton,
                                  [panel] { panel->OnChooseLanguage(Languages::en); });
    // A plain label, not a keyed one: each language is named in its own words whichever is in
    // force, so a player can find the way back.
    AddLabel(*panel->BtnEnglish->node(), "Text", {0, 0}, 0.45f, kLanguageBox,
             eng::TextAlign::Center)
        ->text = "English";
    panel->BtnVietnamese = AddButton(b, "BtnVietnamese", {1.9f, -1.6f}, {3.4f, 0.9f}, kButton,
                                     [panel] { panel->OnChooseLanguage(Languages::vn); });
    AddLabel(*panel->BtnVietnamese->node(), "Text", {0, 0}, 0.45f, kLanguageBox,
             eng::TextAlign::Center)
        ->text = "Tiếng Việt";

    // The cloud save: sign in, and undo a saved progress taken from the cloud.
    panel->GOBtnSaveProgress = AddButton(b, "BtnSaveProgress", {kPairX, -2.75f}, {3.4f, 0.9f},
                                         kButton, [] { SignInPanel::OpenFromSettings(); });
    AddKeyLabel(*panel->GOBtnSaveProgress->node(), "Text", "TXT_CLOUD_SAVE_PROGRESS", {0, 0}, 0.42f,
                {3.1f, 0.7f})
        ->color = eng::Color::White();
    // The mirror of the save button, at 1.9. OnOpen hides it when there is nothing to undo and
    // moves the save button to the middle.
    panel->BtnUndoProgress = AddButton(b, "BtnUndoProgress", {-kPairX, -2.75f}, {3.4f, 0.9f},
                                       kCloseButton, [panel] { panel->OnUndoProgress(); });
    AddKeyLabel(*panel->BtnUndoProgress->node(), "Text", "TXT_CLOUD_UNDO", {0, 0}, 0.42f,
                {3.1f, 0.7f})
        ->color = eng::Color::White();

    panel->BtnGiftcode = AddButton(b, "BtnGiftcode", {kPairX, -3.8f}, {3.4f, 0.9f}, kButton,
                                   [] { GiftcodePanel::OpenFromSettings(); });
    AddKeyLabel(*panel->BtnGiftcode->node(), "Text", "TXT_GIFTCODE", {0, 0}, 0.42f, {3.1f, 0.7f})
        ->color = eng::Color::White();
    // Kept in a local only, as nothing needs to reach the contact button after its label is on.
    ScaleButton* contact = AddButton(b, "BtnContact", {-kPairX, -3.8f}, {3.4f, 0.9f}, kButton,
                                     [panel] { panel->OnContact(); });
    AddKeyLabel(*contact->node(), "Text", "TXT_CONTACT", {0, 0}, 0.42f, {3.1f, 0.7f})->color =
        eng::Color::White();

    panel->TxtDeviceID =
        AddLabel(b, "TxtDeviceID", {0, -4.45f}, 0.3f, {8.2f, 0.35f}, eng::TextAlign::Center);
    // Empty until OnOpen writes the version, so a panel opened twice shows it afresh.
    panel->TxtVer = AddLabel(b, "TxtVer", {0, -4.85f}, 0.35f, {8.2f, 0.4f}, eng::TextAlign::Center);
    return panel;
}

}  // namespace sproutwar
