// Errors escaping a behaviour's hooks: caught where the frame loop calls the hook, logged,
// handed to the fault watcher, and the frame goes on.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "tests/engine/core/EngineFixture.h"
#include "tests/support/LogCapture.h"

namespace engine_test {
namespace {

constexpr eng::Vec2 kCentre{540.0f, 960.0f};  // the canvas pixel at the world origin

// Throws from the one hook it is told to, every time that hook runs.
class Faulty : public eng::Behaviour {
  public:
    std::string failIn;

    bool AcceptsPointer() const override { return true; }
    bool AcceptsKeys() const override { return true; }
    void Start() override { Fail("Start"); }
    void Update() override { Fail("Update"); }
    void LateUpdate() override { Fail("LateUpdate"); }
    void OnPointerClick(const eng::PointerEvent&) override { Fail("OnPointerClick"); }
    void OnKeyDown(eng::Key) override { Fail("OnKeyDown"); }
    eng::Routine Failing() {
        co_await eng::NextFrame();
        throw std::runtime_error("broke in routine");
    }

  private:
    void Fail(const std::string& hook) {
        if (hook == failIn) throw std::runtime_error("broke in " + hook);
    }
};

// Counts its frames: the part of the frame after a fault still runs.
class Counter : public eng::Behaviour {
  public:
    int updates = 0;
    int lateUpdates = 0;
    void Update() override { ++updates; }
    void LateUpdate() override { ++lateUpdates; }
};

class FaultsTest : public EngineFixture {
  protected:
    FaultsTest() {
        engine.SetFaultHandler(
            [this](const eng::BehaviourFault& fault) { faults.push_back(fault); });
    }

    std::vector<eng::BehaviourFault> faults;
};

TEST_F(FaultsTest, AnErrorInAnyHookIsReportedWithItsPlaceAndTheFrameGoesOn) {
    for (const char* hook :
         {"Start", "Update", "LateUpdate", "OnPointerClick", "OnKeyDown", "routine"}) {
        SCOPED_TRACE(hook);
        faults.clear();
        test_support::LogCapture log;
        eng::Node* holder = Root().CreateChild("Holder");
        eng::Node* node = holder->CreateChild("Faulty");
        node->size = {2.0f, 2.0f};
        auto* faulty = node->AddComponent<Faulty>();
        faulty->failIn = hook;
        // Listed after the faulty one, so it runs after the fault in each part of the frame.
        auto* counter = Root().CreateChild("Counter")->AddComponent<Counter>();
        Frames(1);
        if (std::string(hook) == "routine") faulty->StartRoutine(faulty->Failing());
        engine.Input().PushDown(kCentre);
        engine.Input().PushUp(kCentre);
        engine.Keys().PushDown(eng::Key::M);
        Frames(2);

        ASSERT_FALSE(faults.empty());
        EXPECT_EQ(faults[0].hook, hook);
        EXPECT_EQ(faults[0].node, "Holder/Faulty");
        EXPECT_EQ(faults[0].behaviour, "engine_test::(anonymous namespace)::Faulty");
        EXPECT_EQ(faults[0].message, std::string("broke in ") + hook);
        EXPECT_EQ(counter->updates, 3);
        EXPECT_EQ(counter->lateUpdates, 3);
        ASSERT_FALSE(log.Errors().empty());
        EXPECT_NE(log.Errors()[0].find("Holder/Faulty"), std::string::npos);
        EXPECT_NE(log.Errors()[0].find(std::string("broke in ") + hook), std::string::npos);
        holder->Destroy();
        counter->node()->Destroy();
        Frames(1);
    }
}

TEST_F(FaultsTest, AFailingWatcherIsLoggedAndTheFrameStillGoesOn) {
    engine.SetFaultHandler([](const eng::BehaviourFault&) { throw std::logic_error("watcher"); });
    test_support::LogCapture log;
    Root().CreateChild("Faulty")->AddComponent<Faulty>()->failIn = "Update";
    auto* counter = Root().CreateChild("Counter")->AddComponent<Counter>();
    Frames(2);
    EXPECT_EQ(counter->lateUpdates, 2);
    EXPECT_EQ(log.Errors().size(), 4u) << "each fault, then the watcher's own failure";
}

}  // namespace
}  // namespace engine_test
