/*
 * Builds the garden's node tree and registers the makers from which the pool creates plants,
 * clocks, glows and effects. BuildGarden registers those makers first, then finds the gameplay
 * controller, fills its slot list, and adds the trash can and the drag layer. The builders create
 * nodes, attach components and store pointers to the child parts in their owners, so the
 * controllers need not search for them. Pooled objects are instead returned as root nodes with no
 * parent.
 */
#include "game/garden/GardenBuilder.h"

#include <memory>
#include <string>

#include "engine/Animation.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/ui/Build.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/LabelLanguages.h"
#include "game/config/LayoutData.h"
#include "game/garden/GameplayController.h"
#include "game/garden/GoldenPotClock.h"
#include "game/garden/GridPlantController.h"
#include "game/garden/PlantController.h"
#include "game/garden/TrashCan.h"
#include "game/tools/SmartPool.h"

namespace sproutwar {

namespace {

// A 1.6 plant on a tile of 2.0 by 1.9 leaves 0.2 free at each side and 0.15 above and below.
constexpr eng::Vec2 kSlotSize{2.0f, 1.9f};
constexpr eng::Vec2 kPlantSize{1.6f, 1.6f};
constexpr eng::Vec2 kTrashSize{1.3f, 1.3f};
// Above the slots and the plants on them, below the HUD's panels.
constexpr int kDragSortLayer = 5;
constexpr eng::Color kTextOutline{30, 40, 25, 255};
// A line of text across a slot.
constexpr eng::Vec2 kSlotLine{1.9f, 0.38f};

using eng::build::AddNode;

// A label fitted to `box`, its node's rectangle.
eng::Text* AddLabel(eng::Node& parent, const std::string& name, eng::Vec2 position, float height,
                    eng::Vec2 box) {
    auto* label = eng::build::AddText(parent, name, position, height);
    label->node()->size = box;
    label->bold = true;
    label->outline = kTextOutline;
    return label;
}

// Makes one plant with its parts wired but without level or slot; those arrive through SetupData
// when GameplayController takes the plant from the pool.
std::unique_ptr<eng::Node> MakePlant() {
    auto root = std::make_unique<eng::Node>("PfPlant");
    auto* plant = root->AddComponent<PlantController>();
    plant->SkePlant = AddNode(*root, "SkePlant", {0.0f, 0.15f})
                          ->AddComponent<eng::SkeletonAnimation>("plant", "plant", kPlantSize);
    plant->SkePot = AddNode(*root, "SkePot", {0.0f, 0.05f})
                        ->AddComponent<eng::SkeletonAnimation>("pot", "pot", kPlantSize);
    plant->TxtLevel = AddLabel(*root, "TxtLevel", {0.0f, -0.75f}, 0.3f, kSlotLine);
    plant->TxtLevel->node()->AddComponent<LabelLanguages>();
    return root;
}

std::unique_ptr<eng::Node> MakeClock() {
    auto root = std::make_unique<eng::Node>("PfClockProcess");
    auto* clock = root->AddComponent<GoldenPotClock>();
    eng::Node* face = AddNode(*root, "Fill", {0.0f, 0.75f});
    face->size = {0.7f, 0.7f};
    clock->ImgFill = face->AddComponent<eng::Image>("golden_clock");
    // A radial fill makes the visible share of the face sweep round like a clock hand.
    clock->ImgFill->fillMethod = eng::FillMethod::Radial360;
    return root;
}

std::unique_ptr<eng::Node> MakeGlow() {
    auto root = std::make_unique<eng::Node>("GOGlowTileUI");
    // Uses the same recipe and size as a slot's tile, so the glow covers a slot exactly.
    auto* glow = root->AddComponent<eng::Sprite>("slot", kSlotSize);
    glow->params.variant = 2;
    glow->params.look = "glow";
    return root;
}

// Returns a maker, not a node, so one function serves both effects. The lambda keeps the bare
// pointers, so `name` and `recipe` must outlive the registration, as string literals do.
SmartPool::Template MakeEffect(const char* name, const char* recipe) {
    return [name, recipe] {
        auto root = std::make_unique<eng::Node>(name);
        root->AddComponent<eng::SkeletonAnimation>(recipe, recipe, kPlantSize);
        return root;
    };
}

GridPlantController* BuildSlot(eng::Node& garden, int id, eng::Vec2 position) {
    eng::Node* root = AddNode(garden, "Slot" + std::to_string(id), position);
    root->size = kSlotSize;
    auto* slot = root->AddComponent<GridPlantController>();
    // Must equal the slot's position in GridPlants, since StartGameplay calls SetupData with that
    // position.
    slot->ID = id;
    slot->tile = root->CreateChild("Tile")->AddComponent<eng::Sprite>("slot", kSlotSize);
    slot->PlantHolder = AddNode(*root, "PlantHolder", {});
    slot->TxtIndex = AddLabel(*root, "TxtIndex", {-0.8f, 0.72f}, 0.26f, {0.4f, 0.32f});

    // The price and its icon hang under this node, so switching it off hides both with the lock.
    slot->GOLock = AddNode(*root, "Lock", {});
    // Right of the currency icon, inside the price plate.
    slot->TxtPrice = AddLabel(*slot->GOLock, "TxtPrice", {0.2f, -0.45f}, 0.28f, {1.4f, 0.36f});
    // Measured from the centres, the icon spans -0.89 to -0.55 and the price box -0.5 to 0.9, so a
    // long price does not run into the icon.
    eng::Node* icon = AddNode(*slot->GOLock, "ImgIcon", {-0.72f, -0.45f});
    icon->size = {0.34f, 0.34f};
    slot->ImgIcon = icon->AddComponent<eng::Image>(slot->IconGold);

    slot->SkeEffect = AddNode(*root, "SkeEffect", {})
                          ->AddComponent<eng::SkeletonAnimation>("slot_fx", "slot_fx", kSlotSize);
    // This text is a fixed phrase set through a language key, while the waiting time beside it is
    // handed to the slot as TxtTimeLeft without a key.
    slot->GOTextOpenNow = AddNode(*root, "GOTextOpenNow", {});
    AddLabel(*slot->GOTextOpenNow, "Text", {0.0f, 0.45f}, 0.3f, kSlotLine)
        ->node()
        ->AddComponent<LabelLanguages>()
        ->KEY = "TXT_OPEN_NOW";
    slot->GOTextTimeWait = AddNode(*root, "GOTextTimeWait", {});
    slot->TxtTimeLeft =
        AddLabel(*slot->GOTextTimeWait, "TxtTimeLeft", {0.0f, 0.45f}, 0.3f, kSlotLine);

    eng::Node* button = AddNode(*root, "BtnBuy", {});
    // As large as the slot, so a tap anywhere on it counts.
    button->size = kSlotSize;
    auto* buy = button->AddComponent<SlotBuyButton>();
    buy->slot = slot;
    // The raw pointer stays valid for as long as the button exists, because the button is a child
    // of the node that holds the slot.
    buy->onClick.push_back([slot] { slot->OnBuy(); });
    slot->BtnBuy = buy;
    return slot;
}

TrashCan* BuildTrashCan(eng::Node& garden, eng::Vec2 position) {
    eng::Node* root = AddNode(garden, "TrashCan", position);
    root->size = kTrashSize;
    auto* trash = root->AddComponent<TrashCan>();
    trash->SkeTrash = AddNode(*root, "SkeTrash", {})
                          ->AddComponent<eng::SkeletonAnimation>("trash", "trash", kTrashSize);
    return trash;
}

// The scene is still being built, so its services cannot be looked up through the engine yet:
// the controller is found in the tree `parent` belongs to.
GameplayController& SceneGameplay(eng::Node& parent) {
    eng::Node* root = &parent;
    while (root->Parent()) root = root->Parent();
    // The fallback serves a tree that holds no controller; an instance must then already exist,
    // because the pointer is dereferenced.
    if (auto* found = root->GetComponentInChildren<GameplayController>()) return *found;
    return *GameplayController::Instance();
}

}  // namespace

void RegisterGardenTemplates() {
    // The names are the keys passed to Spawn, so renaming one here means changing its callers too.
    SmartPool::RegisterTemplate("PfPlant", MakePlant);
    SmartPool::RegisterTemplate("PfClockProcess", MakeClock);
    SmartPool::RegisterTemplate("GOGlowTileUI", MakeGlow);
    SmartPool::RegisterTemplate("GOEffectMerge", MakeEffect("GOEffectMerge", "fx_merge"));
    SmartPool::RegisterTemplate("GOEffectGrow", MakeEffect("GOEffectGrow", "fx_pot_open"));
}

void BuildGarden(eng::Node& parent) {
    RegisterGardenTemplates();
    GameplayController& gameplay = SceneGameplay(parent);
    const LayoutData& layout = LayoutData::Get();
    eng::Node* garden = AddNode(parent, "Garden", {});
    // Drops pointers left from an earlier build, so the list ends up with exactly the slots made
    // below.
    gameplay.GridPlants.clear();
    // Pushing in id order makes the list index equal the slot's ID, which the saved grid relies
    // on. The layout must supply a position for each of the twelve slots.
    for (int id = 0; id < GameplayController::kGridSlotCount; ++id)
        gameplay.GridPlants.push_back(BuildSlot(*garden, id, layout.slotPositions[id]));
    BuildTrashCan(*garden, layout.trashPosition);

    // Added beside the garden rather than inside it, with a sorting layer of its own so that a
    // dragged plant is drawn over the slots.
    eng::Node* drag = AddNode(parent, "PlantDrag", {});
    drag->overrideSorting = true;
    drag->sortLayer = kDragSortLayer;
    // UpdateGridPlant looks under this node for the plant being dragged; without it that plant
    // would be missing from the record.
    gameplay.currentPlantTemp = drag;
}

}  // namespace sproutwar
