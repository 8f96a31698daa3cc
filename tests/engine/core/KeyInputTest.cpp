/*
 * Pushes key presses into the engine and checks who hears them, when and in what order. Presses
 * queue up until a frame is stepped; each Listener then writes its name and the key into one
 * shared journal, which shows the order across listeners. A separate test covers the conversion
 * between keys and their names.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Keys.h"
#include "engine/Node.h"
#include "tests/engine/core/EngineFixture.h"

namespace engine_test {
namespace {

// Notes the keys it receives in a journal shared by all listeners; may switch another
// listener off when it hears a key, as a panel closing over another would.
class Listener : public eng::Behaviour {
  public:
    std::string name;
    // Must be set before a key arrives, as OnKeyDown writes through it; AddListener does so.
    std::vector<std::string>* journal = nullptr;
    eng::Node* hideOnKey = nullptr;

    bool AcceptsKeys() const override { return true; }
    void OnKeyDown(eng::Key key) override {
        journal->push_back(name + ":" + std::string(eng::KeyName(key)));
        if (hideOnKey) hideOnKey->SetActive(false);
    }
};

class KeyInputTest : public EngineFixture {
  protected:
    Listener& AddListener(const std::string& name) {
        auto* listener = Root().CreateChild(name)->AddComponent<Listener>();
        listener->name = name;
        listener->journal = &journal;
        return *listener;
    }
    std::vector<std::string> journal;
};

TEST_F(KeyInputTest, PressesReachLiveListenersInTreeOrderOnTheNextFrame) {
    Listener& first = AddListener("first");
    Listener& second = AddListener("second");
    Listener& off = AddListener("off");
    off.node()->SetActive(false);
    Frames(1);
    engine.Keys().PushDown(eng::Key::Escape);
    engine.Keys().PushDown(eng::Key::M);
    EXPECT_TRUE(journal.empty()) << "keys wait for the frame";
    Frames(1);
    // One key goes to all live listeners before the next key is handed out.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"first:escape", "second:escape", "first:m", "second:m"}));
    journal.clear();
    first.hideOnKey = second.node();
    engine.Keys().PushDown(eng::Key::Escape);
    // The second frame shows that the press is neither repeated nor delivered late.
    Frames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"first:escape"}))
        << "a listener switched off by an earlier one hears nothing";
}

TEST(KeyNames, RoundTripAndUnknownNames) {
    for (eng::Key key : {eng::Key::Escape, eng::Key::M})
        EXPECT_EQ(eng::KeyFromName(eng::KeyName(key)), key);
    // Names are matched by case: the key's own name is "escape".
    EXPECT_EQ(eng::KeyFromName("Escape"), std::nullopt);
    EXPECT_EQ(eng::KeyFromName(""), std::nullopt);
}

}  // namespace
}  // namespace engine_test
