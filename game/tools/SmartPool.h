#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "game/tools/SingletonCore.h"

namespace sproutwar {

// Optional interface of a component on a pooled template: told each time its object is
// handed out, so it can reset what the previous use left behind.
class ISpawnable {
  public:
    virtual ~ISpawnable() = default;
    virtual void OnSpawn() = 0;
};

// The instances of one template: those waiting to be reused, and the count that numbers
// the instances it creates.
struct Pool {
    struct Parked {
        eng::Node* node = nullptr;
        std::weak_ptr<void> life;  // expires when the instance is destroyed while parked
    };
    std::string templateName;
    std::vector<Parked> inactive;  // a stack: the last returned is the first reused
    int nextId = 0;
};

// Marks an instance as made by a pool, so Despawn knows where it goes back to.
class PoolIdentify : public eng::Behaviour {
  public:
    explicit PoolIdentify(Pool* owner) : pool(owner) {}
    Pool* pool = nullptr;
};

// Recycles bullets, zombies, flying texts and effects instead of creating and destroying
// them. Templates are factories registered by name; returned instances wait, inactive, under
// the pool's own node at the parking position until they are handed out again.
class SmartPool : public SingletonCore<SmartPool> {
  public:
    using Template = std::function<std::unique_ptr<eng::Node>()>;
    static constexpr int DEFAULT_POOL_SIZE = 5;
    // Where returned objects are kept out of sight.
    static constexpr eng::Vec2 kParkingPosition{9999.0f, 9999.0f};

    // Templates live for the whole run: the game registers its prefabs once at start-up.
    static void RegisterTemplate(const std::string& name, Template factory);
    static bool HasTemplate(const std::string& name);

    // An active instance of the template at the world position and rotation (degrees), at
    // the root of the pool's scene; nullptr (logged) for an unknown template.
    eng::Node* Spawn(const std::string& templateName, eng::Vec2 position, float rotation);
    // Parks an instance; one no pool made is only parked and deactivated.
    void Despawn(eng::Node* instance);
    // Creates `quantity` instances ahead of need and parks them all.
    void Preload(const std::string& templateName, int quantity);

    // Instances of the template waiting to be reused (destroyed ones included until popped).
    size_t InactiveCount(const std::string& templateName) const;

  private:
    static std::map<std::string, Template>& Templates();

    Pool& PoolOf(const std::string& templateName, int stackRoom);
    static eng::Node* PopAlive(Pool& pool);
    eng::Node* Create(Pool& pool, eng::Vec2 position, float rotation);
    bool Owns(const PoolIdentify& identify) const;
    static std::string InstanceName(const std::string& templateName, int id);

    std::map<std::string, Pool> pools;
};

}  // namespace sproutwar
