/*
 * Decides whether the test zone is visible and writes its counters. ShowForListedDevice sets the
 * zone's active flag and Fill reads that flag back, so Fill leaves the labels alone until the zone
 * has been switched on.
 */
#include "game/ui/HudTestZone.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/ui/Text.h"
#include "game/config/GamePlayResource.h"
#include "game/core/GameData.h"
#include "game/tools/GameContext.h"
#include "platform/DeviceInfo.h"

namespace sproutwar {

namespace {

void SetNumber(eng::Text* label, int value) {
    if (label) label->text = std::to_string(value);
}

}  // namespace

void HudTestZone::ShowForListedDevice() {
    if (!widgets_.zone) return;
    const plat::DeviceInfo* device = GameContext::Get().device;
    const std::vector<std::string>& listed = BehaviourCore::gpr()->TestDevice();
    // No device, or a device with an empty id, counts as not listed; the empty check comes first
    // so that a blank entry in the list cannot match.
    const bool listedDevice =
        device && !device->DeviceId().empty() &&
        std::find(listed.begin(), listed.end(), device->DeviceId()) != listed.end();
    widgets_.zone->SetActive(listedDevice);
}

void HudTestZone::Fill(const GameData& record, const GameTables& tables) {
    if (!widgets_.zone || !widgets_.zone->ActiveSelf()) return;
    SetNumber(widgets_.maxFreeGemAds, tables.AdsConfig.MaxFreeGemAds);
    SetNumber(widgets_.watchFreeGem, record.CountWatchFreeGem);
    SetNumber(widgets_.watchFreeGemMoneyTree, record.CountWatchFreeGemMoneyTree);
}

}  // namespace sproutwar
