/*
 * Shows the store's pending purchase as a modal card and sends the player's answer back. Update
 * polls the store for the product awaiting an answer and calls Show only when that differs from
 * shown_. The two buttons call Confirm or Cancel on the store and never hide the card themselves.
 * It disappears on a later Update, once the store reports no open product.
 */
#include "game/ui/store/StoreSheet.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/ui/Build.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/LabelLanguages.h"
#include "game/config/LayoutData.h"
#include "game/ui/store/StoreService.h"
#include "platform/SimulatedStore.h"

namespace sproutwar {

namespace {

constexpr eng::Vec2 kScreenSize{10.8f, 19.2f};
constexpr eng::Vec2 kSheetSize{10.4f, 6.2f};
// Just above the banner strip, which stays in view under every sheet.
constexpr float kSheetY = LayoutData::kBannerTop + 0.25f + kSheetSize.y * 0.5f;
constexpr eng::Color kInk{28, 32, 40, 255};
constexpr eng::Color kGreyInk{100, 106, 118, 255};

eng::Image* AddPlate(eng::Node& parent, const std::string& name, eng::Vec2 position, eng::Vec2 size,
                     eng::Color color, float corner) {
    eng::Image* plate = eng::build::AddImage(parent, name, position, size);
    plate->color = color;
    plate->cornerRadius = corner;
    return plate;
}

// The text box spans the card's width less 0.8, so 9.6 units, and is half as tall again as the
// letters. With a key, a LabelLanguages component is attached for the text; without one the line
// starts empty and the caller fills it, as Show does for product and price.
eng::Text* AddLine(eng::Node& parent, const std::string& name, eng::Vec2 position, float height,
                   eng::Color color, const std::string& key = {}) {
    eng::Text* line = eng::build::AddText(parent, name, position, height, "");
    line->node()->size = {kSheetSize.x - 0.8f, height * 1.5f};
    line->color = color;
    if (!key.empty()) line->node()->AddComponent<LabelLanguages>()->KEY = key;
    return line;
}

// `answer` is the store method that the button runs. The store is looked up at the press rather
// than captured here, so the button holds no pointer that could go stale, and a press without a
// store does nothing.
void AddAnswer(eng::Node& sheet, const std::string& name, const std::string& key,
               eng::Vec2 position, eng::Color back, eng::Color ink,
               void (plat::SimulatedStore::*answer)()) {
    eng::Image* plate = AddPlate(sheet, name, position, {4.3f, 1.1f}, back, 0.55f);
    plate->node()->AddComponent<eng::Button>()->onClick.push_back([answer] {
        if (plat::SimulatedStore* store = StoreService::Instance()->Store()) (store->*answer)();
    });
    eng::Text* label = AddLine(*plate->node(), "Label", {0.0f, 0.0f}, 0.48f, ink, key);
    // Replaces the card-wide box that AddLine set, so that the label fits inside the 4.3 wide
    // plate.
    label->node()->size = {4.0f, 0.8f};
    label->bold = true;
}

}  // namespace

StoreSheet* StoreSheet::Create(eng::Node& parent) {
    eng::Node* root = parent.CreateChild("StoreSheet");
    root->overrideSorting = true;
    root->sortLayer = kSortLayer;
    auto* view = root->AddComponent<StoreSheet>();
    // The component sits on the root and only this child is switched on and off, so hiding the
    // sheet leaves the node that polls the store active.
    eng::Node* sheet = root->CreateChild("Sheet");
    view->Sheet = sheet;
    // The dim takes every press, so nothing under the sheet answers while it waits.
    AddPlate(*sheet, "Dim", {0.0f, 0.0f}, kScreenSize, {0, 0, 0, 150}, 0.0f)->raycastTarget = true;
    eng::Node& card =
        *AddPlate(*sheet, "Card", {0.0f, kSheetY}, kSheetSize, {244, 245, 248, 255}, 0.45f)->node();
    AddLine(card, "Title", {0.0f, 2.35f}, 0.42f, kGreyInk, kTitleKey)->bold = true;
    view->TxtProduct = AddLine(card, "Product", {0.0f, 1.35f}, 0.7f, kInk);
    view->TxtProduct->bold = true;
    view->TxtPrice = AddLine(card, "Price", {0.0f, 0.4f}, 0.6f, kInk);
    AddAnswer(card, kCancelButtonName, "TXT_STORE_CANCEL", {-2.4f, -1.05f}, {214, 217, 224, 255},
              kInk, &plat::SimulatedStore::Cancel);
    AddAnswer(card, kBuyButtonName, "TXT_STORE_BUY", {2.4f, -1.05f}, {38, 110, 230, 255},
              eng::Color::White(), &plat::SimulatedStore::Confirm);
    AddLine(card, "Note", {0.0f, -2.3f}, 0.3f, kGreyInk, kNoteKey);
    // Must agree with shown_, which starts empty: Update sees no change while nothing is open and
    // so would not hide a sheet left active here.
    sheet->SetActive(false);
    return view;
}

void StoreSheet::Update() {
    plat::SimulatedStore* store = StoreService::Instance()->Store();
    // Without a store this is nullopt, the same as no open product, so the sheet stays or becomes
    // hidden.
    const std::optional<std::string> open = store ? store->SheetProductId() : std::nullopt;
    if (open != shown_) Show(open);
}

void StoreSheet::Show(const std::optional<std::string>& productId) {
    shown_ = productId;
    Sheet->SetActive(productId.has_value());
    // The old texts stay in the hidden card; they are overwritten before the next product is seen.
    if (!productId) return;
    StoreService& service = *StoreService::Instance();
    TxtProduct->text = service.TitleOf(*productId);
    TxtPrice->text = service.PriceOf(*productId);
}

}  // namespace sproutwar
