/*
 * Hands out pooled objects by template name and takes them back. Spawn pops a living parked
 * instance or has Create build one from the registered factory, then resets, places and activates
 * it. Despawn follows the PoolIdentify tag that Create attached to find the stack the instance
 * returns to. Factories are shared by the whole program, while the stacks belong to one SmartPool
 * object.
 */
#include "game/tools/SmartPool.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Scene.h"

namespace sproutwar {

std::map<std::string, SmartPool::Template>& SmartPool::Templates() {
    static std::map<std::string, Template> templates;
    return templates;
}

void SmartPool::RegisterTemplate(const std::string& name, Template factory) {
    // Registering a name again replaces its factory, but instances already made by the old one
    // stay in their pool.
    Templates()[name] = std::move(factory);
}

bool SmartPool::HasTemplate(const std::string& name) {
    return Templates().count(name) > 0;
}

eng::Node* SmartPool::Spawn(const std::string& templateName, eng::Vec2 position, float rotation) {
    if (!HasTemplate(templateName)) {
        eng::LogError("SmartPool: no template named " + templateName);
        return nullptr;
    }
    Pool& pool = PoolOf(templateName, DEFAULT_POOL_SIZE);
    eng::Node* instance = PopAlive(pool);
    if (!instance) instance = Create(pool, position, rotation);
    if (!instance) return nullptr;
    // Runs before placement and activation, so a reused instance is reset while still inactive.
    if (auto* spawnable = instance->GetComponent<ISpawnable>()) spawnable->OnSpawn();
    instance->SetParent(&node()->GetScene()->Root());
    instance->SetWorldPosition(position);
    instance->localRotation = rotation;
    instance->SetActive(true);
    return instance;
}

void SmartPool::Despawn(eng::Node* instance) {
    if (!instance || instance->IsDestroyed()) return;
    instance->SetWorldPosition(kParkingPosition);
    auto* identify = instance->GetComponent<PoolIdentify>();
    if (identify && Owns(*identify)) {
        instance->SetParent(node(), true);
        std::vector<Pool::Parked>& stack = identify->pool->inactive;
        // Without this check, despawning twice would list the instance twice, and two later Spawns
        // would hand out the same object.
        const bool listed =
            std::any_of(stack.begin(), stack.end(),
                        [instance](const Pool::Parked& parked) { return parked.node == instance; });
        if (!listed) stack.push_back({instance, instance->Life()});
    }
    instance->SetActive(false);
}

void SmartPool::Preload(const std::string& templateName, int quantity) {
    if (!HasTemplate(templateName)) {
        eng::LogError("SmartPool: no template named " + templateName);
        return;
    }
    // Reserves room for `quantity` before Spawn can create the pool with the default size; an
    // existing pool is left as it is.
    PoolOf(templateName, quantity);
    std::vector<eng::Node*> made;
    // All are spawned before any is parked, otherwise each Spawn would reuse the one just
    // returned. Living parked instances are used first: with 2 parked and a quantity of 5, 3 are
    // created.
    for (int i = 0; i < quantity; ++i) made.push_back(Spawn(templateName, {}, 0.0f));
    for (eng::Node* instance : made) Despawn(instance);
}

size_t SmartPool::InactiveCount(const std::string& templateName) const {
    auto found = pools.find(templateName);
    return found == pools.end() ? 0 : found->second.inactive.size();
}

Pool& SmartPool::PoolOf(const std::string& templateName, int stackRoom) {
    // Map entries keep their address as others are added, which the Pool pointers held by
    // PoolIdentify rely on.
    auto [entry, created] = pools.try_emplace(templateName);
    if (created) {
        entry->second.templateName = templateName;
        // A negative room would become a huge size_t, hence the clamp to 0.
        entry->second.inactive.reserve(static_cast<size_t>(std::max(stackRoom, 0)));
    }
    return entry->second;
}

eng::Node* SmartPool::PopAlive(Pool& pool) {
    while (!pool.inactive.empty()) {
        Pool::Parked parked = pool.inactive.back();
        pool.inactive.pop_back();
        // `life` is tested first because the node pointer dangles once it has expired.
        if (!parked.life.expired() && !parked.node->IsDestroyed()) return parked.node;
    }
    return nullptr;
}

eng::Node* SmartPool::Create(Pool& pool, eng::Vec2 position, float rotation) {
    std::unique_ptr<eng::Node> made = Templates()[pool.templateName]();
    if (!made) {
        eng::LogError("SmartPool: template " + pool.templateName + " made no object");
        return nullptr;
    }
    // Placed before it joins the scene, so its behaviours wake where they will be shown.
    made->localPosition = position;
    made->localRotation = rotation;
    made->SetName(InstanceName(pool.templateName, pool.nextId));
    ++pool.nextId;
    made->AddComponent<PoolIdentify>(&pool);
    return node()->GetScene()->Root().AddChild(std::move(made));
}

bool SmartPool::Owns(const PoolIdentify& identify) const {
    // Compared by address only: a pool of a pool object already gone is never dereferenced.
    return std::any_of(pools.begin(), pools.end(),
                       [&identify](const auto& entry) { return &entry.second == identify.pool; });
}

std::string SmartPool::InstanceName(const std::string& templateName, int id) {
    // Pads to two digits: id 7 of "Zombie" gives "Zombie_07", id 12 gives "Zombie_12".
    return templateName + (id < 10 ? "_0" : "_") + std::to_string(id);
}

}  // namespace sproutwar
