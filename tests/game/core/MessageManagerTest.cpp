/*
 * Checks the message bus inside a running engine: delivery order, changes to the subscriber list
 * during a delivery, delayed messages, and the bus's life across scenes. Handlers write their
 * names into one shared list, which Send clears before each message and returns afterwards, so a
 * test compares whole delivery sequences. The bus keeps raw pointers while the test side owns the
 * handlers, so a handler has to stay alive for as long as it may be called. The last tests cover
 * the adapter that wraps a function as a subscriber and leaves the bus when destroyed.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/core/MessageManager.h"
#include "game/core/MessageSubcriber.h"
#include "tests/engine/core/EngineFixture.h"

using namespace sproutwar;

namespace {

using engine_test::EngineFixture;

// A handler that notes its name on every delivery and then runs an optional reaction.
class NamedHandler : public IMessageHandle {
  public:
    NamedHandler(std::string handlerName, std::vector<std::string>& calls)
        : name(std::move(handlerName)), log(calls) {}
    // The name is noted before the reaction runs, so a handler that removes itself still shows up
    // in the delivery that removed it.
    void Handle(const Message&) override {
        log.push_back(name);
        if (react) react();
    }
    std::string name;
    // This refers to the test's list and is no copy, so that list has to outlive the handler.
    std::vector<std::string>& log;
    std::function<void()> react;
};

class MessageBusTest : public EngineFixture {
  protected:
    MessageManager& Bus() { return *MessageManager::Instance(); }
    NamedHandler& Subscribe(const std::string& name) {
        // Each handler is allocated on its own, so the pointer given to the bus and the reference
        // returned here stay valid when the vector grows.
        handlers.push_back(std::make_unique<NamedHandler>(name, calls));
        Bus().AddSubcriber(RookMessageType::OnGamePlay, handlers.back().get());
        return *handlers.back();
    }
    // Works because SendMessage delivers before it returns. The result is a copy, so a later Send
    // cannot change it.
    std::vector<std::string> Send() {
        calls.clear();
        Bus().SendMessage(Message(RookMessageType::OnGamePlay));
        return calls;
    }

    std::vector<std::string> calls;
    std::vector<std::unique_ptr<NamedHandler>> handlers;
};

using Calls = std::vector<std::string>;

TEST_F(MessageBusTest, DeliversLastSubscriberFirst) {
    Subscribe("A");
    Subscribe("B");
    Subscribe("C");
    EXPECT_EQ(Send(), (Calls{"C", "B", "A"}));
}

TEST_F(MessageBusTest, RemovalDuringDeliveryHandsEachListedHandlerTheMessageOnce) {
    struct Case {
        const char* what;
        int remover;  // index of the handler that reacts
        int removed;  // index of the handler it removes
        Calls first;
        Calls second;
    };
    // Indices 0, 1 and 2 are A, B and C, and delivery runs C, B, A. In the last row C removes B,
    // so the first message goes to C and A: B is dropped and A is not skipped in its place.
    const Case cases[] = {
        {"itself", 1, 1, {"C", "B", "A"}, {"C", "A"}},
        {"one not yet called", 2, 0, {"C", "B"}, {"C", "B"}},
        {"one already called", 0, 2, {"C", "B", "A"}, {"B", "A"}},
        {"the next one", 2, 1, {"C", "A"}, {"C", "A"}},
    };
    for (const Case& c : cases) {
        // The bus's lists go first, since they still point at the handlers that the next line
        // destroys.
        Bus().subcribers.clear();
        handlers.clear();
        // Braced initialisers run from left to right, which fixes the subscription order as A, B,
        // C.
        NamedHandler* abc[] = {&Subscribe("A"), &Subscribe("B"), &Subscribe("C")};
        IMessageHandle* removed = abc[c.removed];
        abc[c.remover]->react = [this, removed] {
            Bus().RemoveSubcriber(RookMessageType::OnGamePlay, removed);
        };
        EXPECT_EQ(Send(), c.first) << c.what;
        // A remover that is still listed reacts again here, so this also removes a handler that is
        // already gone, which must change nothing.
        EXPECT_EQ(Send(), c.second) << c.what;
    }
}

TEST_F(MessageBusTest, SubscribingDuringDeliveryWaitsForTheNextMessage) {
    NamedHandler late("late", calls);
    // The reaction runs on both messages. On the second, late is already listed and comes first as
    // the newest subscriber, and subscribing it again adds no further call.
    Subscribe("A").react = [this, &late] {
        Bus().AddSubcriber(RookMessageType::OnGamePlay, &late);
    };
    EXPECT_EQ(Send(), (Calls{"A"}));
    EXPECT_EQ(Send(), (Calls{"late", "A"}));
}

TEST_F(MessageBusTest, DoubleSubscriptionKeepsOneEntryAndUnknownRemovalsDoNothing) {
    NamedHandler& a = Subscribe("A");
    // The type is named twice here and A already holds it from Subscribe, so both kinds of
    // repetition must end in one entry.
    Bus().AddSubcriber({RookMessageType::OnGamePlay, RookMessageType::OnGamePlay}, &a);
    EXPECT_EQ(Send(), (Calls{"A"}));

    NamedHandler stranger("stranger", calls);
    Bus().RemoveSubcriber(RookMessageType::OnGamePlay, &stranger);
    // A has no subscription under this type, and the removal must not touch the one it holds under
    // OnGamePlay.
    Bus().RemoveSubcriber(RookMessageType::OnChapterFinish, &a);
    EXPECT_EQ(Send(), (Calls{"A"}));

    Bus().RemoveSubcriber(RookMessageType::OnGamePlay, &a);
    EXPECT_TRUE(Send().empty());
    EXPECT_EQ(Bus().subcribers.count(RookMessageType::OnGamePlay), 1u);  // the list stays
    Bus().SendMessage(Message(RookMessageType::OnGameStart));            // never subscribed
}

TEST_F(MessageBusTest, DelayedMessageWaitsForRunningGameTime) {
    Subscribe("A");
    engine.SetTimeScale(0.0);
    Bus().SendMessageWithDelay(Message(RookMessageType::OnGamePlay), 2.0);
    Frames(600);  // ten seconds with the game clock stopped
    EXPECT_TRUE(calls.empty());
    engine.SetTimeScale(1.0);
    // 110 frames at 60 per second are about 1.83 seconds, short of the delay; 11 more make 121
    // frames, just past 2 seconds. Had the stopped time counted, the message would have arrived
    // long before.
    Frames(110);
    EXPECT_TRUE(calls.empty());
    Frames(11);
    // The list is read directly, because Send would clear it and deliver a message of its own.
    EXPECT_EQ(calls, (Calls{"A"}));
}

TEST_F(MessageBusTest, FirstBusWinsAndSurvivesSceneChanges) {
    MessageManager* first = &Bus();
    Subscribe("A");
    // Living in the persistent scene is what lets the bus and its subscribers outlast the Load
    // further down.
    EXPECT_EQ(first->node()->GetScene(), &engine.Scenes().Persistent());

    eng::Node* second = Root().CreateChild("AnotherBus");
    second->AddComponent<MessageManager>();
    // The newcomer gives way together with its node, so a scene that brings its own bus leaves the
    // subscribers of the first in place.
    EXPECT_TRUE(second->IsDestroyed());
    EXPECT_EQ(MessageManager::Instance(), first);

    engine.Scenes().Register("Next", [](eng::Scene&) {});
    engine.Scenes().Load("Next");
    Frames(1);
    EXPECT_EQ(MessageManager::Instance(), first);
    EXPECT_EQ(Send(), (Calls{"A"}));
}

// Counts its wake-up, to see that every object of a scene layout wakes.
class WakeCounter : public eng::Behaviour {
  public:
    void Awake() override { ++awoken; }
    int awoken = 0;
};

// The bus moves to the persistent scene although the layout created it elsewhere. That move must
// not make the wake-up pass over the scene miss the node created after it.
TEST_F(MessageBusTest, BusInASceneLayoutLetsItsSiblingsWake) {
    WakeCounter* sibling = nullptr;
    engine.Scenes().Register("WithBus", [&sibling](eng::Scene& scene) {
        scene.Root().CreateChild("Bus")->AddComponent<MessageManager>();
        sibling = scene.Root().CreateChild("Hud")->AddComponent<WakeCounter>();
    });
    engine.Scenes().Load("WithBus");
    ASSERT_NE(sibling, nullptr);
    // Checked before any frame is stepped, so the wake-up has to happen within Load, and exactly
    // once.
    EXPECT_EQ(sibling->awoken, 1);
    Frames(1);
    EXPECT_EQ(MessageManager::Instance()->node()->GetScene(), &engine.Scenes().Persistent());
}

TEST_F(MessageBusTest, SubcriberAdapterFollowsItsTypesAndFallsSilentOnUnsubscribe) {
    std::vector<std::string> texts;
    auto subcriber = std::make_unique<MessageSubcriber>([&texts](const Message& message) {
        // The type is tested first because OnCheckStarterBoost is sent without data, and reading
        // data[0] is only valid for the text message.
        if (message.type != RookMessageType::OnChangeText) {
            texts.push_back("check");
            return;
        }
        if (std::any_cast<TypeTextChange>(message.data[0]) == TypeTextChange::onTextStarterBoost)
            texts.push_back(std::any_cast<std::string>(message.data[1]));
    });
    subcriber->SubcribeMessages(
        {RookMessageType::OnCheckStarterBoost, RookMessageType::OnChangeText});
    // The text is wrapped in std::string because any_cast needs the exact stored type; a bare
    // literal would be stored as a const char pointer and the cast would throw.
    Bus().SendMessage(Message(RookMessageType::OnChangeText,
                              {TypeTextChange::onTextStarterBoost, std::string("1h 2m 5s")}));
    Bus().SendMessage(Message(RookMessageType::OnCheckStarterBoost));
    EXPECT_EQ(texts, (std::vector<std::string>{"1h 2m 5s", "check"}));

    subcriber->UnsubcribeMessage(RookMessageType::OnCheckStarterBoost);
    Bus().SendMessage(Message(RookMessageType::OnCheckStarterBoost));
    EXPECT_EQ(texts.size(), 2u);

    // The subscription to OnChangeText is still in place here, so the silence that follows comes
    // from the destructor alone.
    subcriber.reset();  // leaves the bus as it goes
    Bus().SendMessage(Message(RookMessageType::OnChangeText,
                              {TypeTextChange::onTextStarterBoost, std::string("0s")}));
    EXPECT_EQ(texts.size(), 2u);
}

TEST_F(MessageBusTest, SubcriberMayUnsubscribeAllFromItsOwnHandler) {
    std::vector<std::string> seen;
    MessageSubcriber subcriber;
    // Subscribed before the adapter and therefore called after it, so this handler shows that an
    // adapter leaving in mid-delivery does not cost the next one its message.
    NamedHandler& earlier = Subscribe("earlier");
    subcriber.MessageHandle = [&subcriber, &seen, note = std::string("handled")](const Message&) {
        subcriber.UnsubcribeAllMessages();
        seen.push_back(note);  // the capture outlives the handler's own replacement
    };
    subcriber.SubcribeMessages({RookMessageType::OnGamePlay});
    EXPECT_EQ(Send(), (Calls{"earlier"}));
    EXPECT_EQ(seen, (std::vector<std::string>{"handled"}));
    EXPECT_EQ(Bus().subcribers[RookMessageType::OnGamePlay],
              (std::vector<IMessageHandle*>{&earlier}));
}

}  // namespace
