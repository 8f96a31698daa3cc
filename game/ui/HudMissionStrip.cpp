/*
 * Picks one open daily mission for the strip and writes its name and count. Show clears the last
 * choice first, so each early return leaves the strip hidden and MissionUIItem empty; ShowMission
 * may run only once mission_ is set. The choice is a copy, so the progress stays as it was at the
 * pick.
 */
#include "game/ui/HudMissionStrip.h"

#include <random>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleRandom.h"
#include "game/config/GameTables.h"
#include "game/config/LabelLanguages.h"
#include "game/config/Language.h"
#include "game/core/GameData.h"

namespace sproutwar {

void HudMissionStrip::Show(const GameData& record, const GameTables& tables, int stage) {
    if (widgets_.strip) widgets_.strip->SetActive(false);
    mission_.reset();
    if (stage < tables.UnlockBoostConfig.MissionUnlockStage) return;
    std::vector<DailyMissionPlayerData> candidates;
    for (const DailyMissionPlayerData& mission : record.DailyMission)
        if (mission.ID != 0 && !mission.Done) candidates.push_back(mission);
    // Must come before the draw, since size() - 1 would wrap round on an empty list.
    if (candidates.empty()) return;
    const size_t pick =
        std::uniform_int_distribution<size_t>(0, candidates.size() - 1)(BattleRandom());
    mission_ = candidates[pick];
    if (widgets_.strip) widgets_.strip->SetActive(true);
    ShowMission(tables);
}

void HudMissionStrip::ShowMission(const GameTables& tables) {
    const std::vector<DailyMissionData>& table = tables.DailyMissionData;
    // A negative ID becomes a huge index here, so one range test catches both ends; a mission
    // outside the table gets an empty name and a quantity of 0.
    const size_t id = static_cast<size_t>(mission_->ID);
    const int quantity = id < table.size() ? table[id].Quantity : 0;
    const std::string name = id < table.size() ? table[id].NameString : "";
    if (eng::Text* label = widgets_.name) {
        if (auto* binder = label->node()->GetComponent<LabelLanguages>())
            binder->SetFormat(name, {std::to_string(quantity)});
        else
            label->text = Language::GetFormat(name, name, {std::to_string(quantity)});
    }
    if (widgets_.progress)
        widgets_.progress->text =
            std::to_string(mission_->_Quantity) + "/" + std::to_string(quantity);
}

}  // namespace sproutwar
