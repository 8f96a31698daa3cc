#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "tests/engine/core/EngineFixture.h"

namespace engine_test {
namespace {

using Journal = std::vector<const eng::Behaviour*>;

// Notes itself in the journal of each hook its class has.
class Updater : public eng::Behaviour {
  public:
    explicit Updater(Journal& updates) : updates_(updates) {}
    void Update() override { updates_.push_back(this); }

  private:
    Journal& updates_;
};

class LateUpdater : public eng::Behaviour {
  public:
    explicit LateUpdater(Journal& lates) : lates_(lates) {}
    void LateUpdate() override { lates_.push_back(this); }

  private:
    Journal& lates_;
};

// What a walk of the scenes, parents before children and components in order, finds live.
template <typename T>
Journal WalkOrder(eng::Engine& engine) {
    Journal order;
    engine.ForEachActiveNode([&](eng::Node& node) {
        for (const auto& component : node.Components())
            if (component->IsLive() && dynamic_cast<T*>(component.get()))
                order.push_back(component.get());
    });
    return order;
}

class FrameOrderTest : public EngineFixture {
  protected:
    Journal updates, lates;
    std::vector<eng::Node*> nodes;

    void AddBehaviour(eng::Node& node, int kind) {
        if (kind == 0)
            node.AddComponent<Updater>(updates);
        else if (kind == 1)
            node.AddComponent<LateUpdater>(lates);
        else
            node.AddComponent<eng::Behaviour>();
    }

    // Runs a frame and checks both hooks ran in the walk's order, each live behaviour once.
    void CheckFrame(int step) {
        const Journal expectedUpdates = WalkOrder<Updater>(engine);
        const Journal expectedLates = WalkOrder<LateUpdater>(engine);
        updates.clear();
        lates.clear();
        Frames(1);
        ASSERT_EQ(updates, expectedUpdates) << "after step " << step;
        ASSERT_EQ(lates, expectedLates) << "after step " << step;
    }

    eng::Node& Pick(std::mt19937& random) {
        return *nodes[std::uniform_int_distribution<size_t>(0, nodes.size() - 1)(random)];
    }
};

// Random moves, switches, additions and removals between frames: the hooks always run in the
// order a fresh walk of the tree would give.
TEST_F(FrameOrderTest, HooksRunInTreeOrderWhateverTheTreeWentThrough) {
    std::mt19937 random(12345);
    nodes.push_back(&Root());
    for (int step = 0; step < 600; ++step) {
        const int operation = std::uniform_int_distribution<int>(0, 7)(random);
        eng::Node& node = Pick(random);
        eng::Node& other = Pick(random);
        auto isAncestorOrSelf = [](const eng::Node* above, const eng::Node* below) {
            for (; below; below = below->Parent())
                if (below == above) return true;
            return false;
        };
        switch (operation) {
            case 0:
            case 1:
                nodes.push_back(node.CreateChild("N" + std::to_string(step)));
                AddBehaviour(*nodes.back(), step % 3);
                break;
            case 2:
                AddBehaviour(node, step % 3);
                break;
            case 3:
                if (&node != &Root()) node.SetActive(!node.ActiveSelf());
                break;
            case 4:
                if (!node.Components().empty()) {
                    eng::Behaviour& behaviour = *node.Components()[step % node.Components().size()];
                    behaviour.SetEnabled(!behaviour.Enabled());
                }
                break;
            case 5:
                if (&node != &Root() && !isAncestorOrSelf(&node, &other)) node.SetParent(&other);
                break;
            case 6:
                node.SetSiblingIndex(step % 4);
                break;
            case 7:
                if (&node != &Root() && step % 5 == 0) {
                    node.Destroy();
                    std::erase_if(nodes,
                                  [&](eng::Node* kept) { return isAncestorOrSelf(&node, kept); });
                }
                break;
        }
        CheckFrame(step);
        if (HasFatalFailure()) return;
    }
}

// A pooled object parked and handed out again within one frame keeps its place for that
// frame, and updates at its new place from the next.
TEST_F(FrameOrderTest, PooledObjectHandedOutAgainUpdatesAtItsNewPlace) {
    eng::Node* pool = Root().CreateChild("Pool");
    eng::Node* first = Root().CreateChild("First");
    first->AddComponent<Updater>(updates);
    eng::Node* bullet = Root().CreateChild("Bullet");
    const auto* bulletUpdater = bullet->AddComponent<Updater>(updates);
    eng::Node* last = Root().CreateChild("Last");
    const auto* lastUpdater = last->AddComponent<Updater>(updates);
    CheckFrame(0);

    bullet->SetParent(pool);
    bullet->SetActive(false);
    bullet->SetParent(&Root());
    bullet->SetActive(true);
    CheckFrame(1);
    EXPECT_EQ(updates.back(), bulletUpdater);
    EXPECT_EQ(updates[updates.size() - 2], lastUpdater);
}

// A behaviour switched on during a frame waits for the next one; one switched off during a
// frame is skipped from then on.
TEST_F(FrameOrderTest, SwitchesDuringAFrameTakeEffectInOrder) {
    class Switcher : public eng::Behaviour {
      public:
        eng::Behaviour* turnOn = nullptr;
        eng::Behaviour* turnOff = nullptr;
        void Update() override {
            turnOn->SetEnabled(true);
            turnOff->SetEnabled(false);
        }
    };
    auto* switcher = Root().CreateChild("Switcher")->AddComponent<Switcher>();
    auto* later = Root().CreateChild("Later")->AddComponent<Updater>(updates);
    auto* woken = Root().CreateChild("Woken")->AddComponent<Updater>(updates);
    woken->SetEnabled(false);
    switcher->turnOn = woken;
    switcher->turnOff = later;
    Frames(1);
    EXPECT_TRUE(updates.empty());
    switcher->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(updates, Journal{woken});
}

}  // namespace
}  // namespace engine_test
