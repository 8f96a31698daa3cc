#include "game/ui/offers/OfferPanelKit.h"

#include <functional>
#include <vector>

#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/art/Palette.h"
#include "game/garden/GardenLinks.h"
#include "game/tools/GameContext.h"
#include "game/ui/HudCounter.h"
#include "game/ui/HudWidgets.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/UIController.h"
#include "game/ui/rewards/RewardPanelKit.h"
#include "platform/Reachability.h"

namespace sproutwar {

namespace offer_kit {

namespace {

constexpr double kFlightDelaySeconds = 0.1;
constexpr double kBadgeRefreshSeconds = 1.0;
constexpr int kManyIcons = 5;
constexpr float kIconSize = 0.62f;
constexpr float kAmountHeight = 0.36f;

struct RowEntry {
    const char* name;
    const char* icon;
    int amount;
    eng::Node** source;
};

eng::Vec2 StartOf(const eng::Node* node) {
    return node ? node->WorldPosition() : eng::Vec2{};
}

eng::Vec2 TargetOf(const BoosterButton& button) {
    return button.Btn ? button.Btn->node()->WorldPosition() : eng::Vec2{};
}

void RefreshBadges() {
    UIController& ui = *BehaviourCore::uic();
    ui.UpdateAngryBtn();
    ui.UpdateFastGenBtn();
    ui.UpdateDoubleRichBtn();
    ui.UpdateAutoMergeBtn();
    ui.UpdateSlowDownBtn();
    ui.CheckButtons();
}

}  // namespace

eng::Node* AddContentsRow(eng::Node& parent, const std::string& name,
                          const offer_rules::PackContents& contents, eng::Vec2 position,
                          float width, IconSources* sources) {
    eng::Node* unused = nullptr;
    IconSources none;
    IconSources& into = sources ? *sources : none;
    const RowEntry all[] = {
        {"Gem", "gem", contents.gems, &unused},
        {"Angry", "icon_angry", contents.angry, &into.angry},
        {"FastGen", "icon_fastgen", contents.fastGen, &into.fastGen},
        {"DoubleRich", "icon_doublerich", contents.doubleRich, &into.doubleRich},
        {"AutoMerge", "icon_automerge", contents.autoMerge, &into.autoMerge},
        {"SlowDown", "icon_slowdown", contents.slowDown, &into.slowDown},
    };
    std::vector<const RowEntry*> shown;
    for (const RowEntry& entry : all)
        if (entry.amount > 0) shown.push_back(&entry);
    eng::Node* row = hud_widgets::AddNode(parent, name, position);
    if (shown.empty()) return row;
    const float step = width / static_cast<float>(shown.size());
    float x = -width * 0.5f + step * 0.5f;
    for (const RowEntry* entry : shown) {
        eng::Image* icon = hud_widgets::AddImage(*row, std::string("Icon") + entry->name,
                                                 entry->icon, {x, 0.2f}, {kIconSize, kIconSize});
        *entry->source = icon->node();
        eng::Text* amount = hud_widgets::AddLabel(*row, std::string("Txt") + entry->name,
                                                  {x, -0.36f}, kAmountHeight, {step, 0.45f});
        amount->text = "x" + std::to_string(entry->amount);
        amount->color = art::palette::kInk;
        amount->outline = {0, 0, 0, 0};
        x += step;
    }
    return row;
}

void FlyPackIcons(const IconSources& from, const offer_rules::PackContents& contents) {
    struct Flight {
        const char* icon;
        int count;
        eng::Vec2 start;
        std::function<eng::Vec2()> target;
        void (UIController::*refresh)();
    };
    // Taken now: the panel the icons start from is closing.
    std::vector<Flight> flights = {
        {"icon_angry", contents.angry > 0 ? kManyIcons : 0, StartOf(from.angry),
         [] { return TargetOf(BehaviourCore::uic()->Boosters().Angry()); },
         &UIController::UpdateAngryBtn},
        {"icon_fastgen", contents.fastGen > 0 ? kManyIcons : 0, StartOf(from.fastGen),
         [] { return TargetOf(BehaviourCore::uic()->Boosters().FastGen()); },
         &UIController::UpdateFastGenBtn},
        {"icon_doublerich", contents.doubleRich > 0 ? 1 : 0, StartOf(from.doubleRich),
         [] { return TargetOf(BehaviourCore::uic()->Boosters().DoubleRich()); },
         &UIController::UpdateDoubleRichBtn},
        {"icon_automerge", contents.autoMerge > 0 ? 1 : 0, StartOf(from.autoMerge),
         [] { return TargetOf(BehaviourCore::uic()->Boosters().AutoMerge()); },
         &UIController::UpdateAutoMergeBtn},
        {"icon_slowdown", contents.slowDown > 0 ? 1 : 0, StartOf(from.slowDown),
         [] { return TargetOf(BehaviourCore::uic()->Boosters().SlowDown()); },
         &UIController::UpdateSlowDownBtn},
    };
    reward_kit::AfterRealSeconds(static_cast<float>(kFlightDelaySeconds), [flights] {
        UIController& ui = *BehaviourCore::uic();
        for (const Flight& flight : flights) {
            if (flight.count == 0) continue;
            auto refresh = flight.refresh;
            ui.SpawnSomething(
                flight.icon, flight.count, HudCounter::kFlightSpeed, flight.start, flight.target(),
                nullptr, [refresh] { (BehaviourCore::uic()->*refresh)(); }, true, false, true,
                HudCounter::kSortOrder);
        }
    });
    reward_kit::AfterRealSeconds(static_cast<float>(kBadgeRefreshSeconds), RefreshBadges);
}

bool NetworkAvailable() {
    const plat::Reachability* reachability = GameContext::Get().reachability;
    return reachability && reachability->NetworkAvailable();
}

bool TutorialShowing() {
    return garden_links::TutorialContentShowing();
}

}  // namespace offer_kit

}  // namespace sproutwar
