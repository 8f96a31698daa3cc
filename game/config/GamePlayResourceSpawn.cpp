// GamePlayResource's effect spawner: effects taken from the pool that leave again after a
// lifetime of real time, so that an effect shown as a popup stops the game still goes.
#include <cstdint>
#include <memory>

#include "engine/Engine.h"
#include "engine/Node.h"
#include "game/config/GamePlayResource.h"
#include "game/tools/SmartPool.h"

namespace {

// Numbers the uses of a pooled instance, so a lifetime that ends after the instance went
// back to the pool and came out again for another use does not cut that use short.
class SpawnUse : public eng::Behaviour {
  public:
    uint64_t use = 0;
};

}  // namespace

eng::Node* GamePlayResource::SpawnSomething(const std::string& templateName, eng::Vec2 position,
                                            float rotation, float time, eng::Node* parent,
                                            bool resetpos, bool isGoldPlant) {
    eng::Node* spawned = SmartPool::Instance()->Spawn(templateName, position, rotation);
    if (!spawned) return nullptr;
    if (parent) spawned->SetParent(parent, true);
    if (resetpos) {
        spawned->localPosition = {};
        spawned->localScale = {1.0f, 1.0f};
    }
    if (!isGoldPlant) DespawnAfterRealTime(*spawned, time);
    return spawned;
}

void GamePlayResource::DespawnAfterRealTime(eng::Node& instance, float seconds) {
    auto* uses = instance.GetComponent<SpawnUse>();
    if (!uses) uses = instance.AddComponent<SpawnUse>();
    const uint64_t use = ++uses->use;
    std::weak_ptr<void> life = instance.Life();
    eng::Node* node = &instance;
    eng::Engine::Current().Tweens().DelayedCall(
        seconds,
        [node, life, use] {
            if (life.expired() || node->IsDestroyed() || !node->ActiveSelf()) return;
            const auto* current = node->GetComponent<SpawnUse>();
            if (current && current->use == use && SmartPool::HasInstance())
                SmartPool::Instance()->Despawn(node);
        },
        true);
}
