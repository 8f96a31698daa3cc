#include "game/core/MessageManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Node.h"
#include "game/tools/ServiceRegistry.h"

namespace sproutwar {

namespace {

bool Contains(const std::vector<IMessageHandle*>& list, const IMessageHandle* handle) {
    return std::find(list.begin(), list.end(), handle) != list.end();
}

}  // namespace

MessageManager* MessageManager::Instance() {
    if (MessageManager* live = Live()) return live;
    CreateOnEmptyNode();
    return ServiceRegistry::Current().Find<MessageManager>();
}

MessageManager* MessageManager::Live() {
    MessageManager* bus = ServiceRegistry::Current().Find<MessageManager>();
    return bus && !bus->node()->IsDestroyed() ? bus : nullptr;
}

MessageManager* MessageManager::CreateOnEmptyNode() {
    eng::SceneManager& scenes = eng::Engine::Current().Scenes();
    eng::Node* node = scenes.Persistent().Root().CreateChild("MessageManager");
    return node->AddComponent<MessageManager>();  // registers as it wakes
}

void MessageManager::Awake() {
    if (MessageManager* live = Live()) {
        if (live != this) node()->Destroy();
        return;
    }
    ServiceRegistry::Current().Provide<MessageManager>(this, node()->Life());
}

void MessageManager::Start() {
    // Moved here rather than on waking: the engine wakes a scene's nodes in a walk over their
    // parent's children, and a node leaving that list mid-walk would keep its next sibling
    // from waking.
    if (Live() == this) eng::Engine::Current().Scenes().KeepAcrossScenes(node());
}

void MessageManager::OnDestroy() {
    if (ServiceRegistry::Current().Find<MessageManager>() == this)
        ServiceRegistry::Current().Provide<MessageManager>(nullptr, {});
}

void MessageManager::AddSubcriber(RookMessageType type, IMessageHandle* handle) {
    std::vector<IMessageHandle*>& list = subcribers[type];
    if (!Contains(list, handle)) list.push_back(handle);
}

void MessageManager::AddSubcriber(const std::vector<RookMessageType>& types,
                                  IMessageHandle* handle) {
    for (RookMessageType type : types) AddSubcriber(type, handle);
}

void MessageManager::RemoveSubcriber(RookMessageType type, IMessageHandle* handle) {
    auto found = subcribers.find(type);
    if (found == subcribers.end()) return;
    std::erase(found->second, handle);
}

void MessageManager::RemoveSubcriber(const std::vector<RookMessageType>& types,
                                     IMessageHandle* handle) {
    for (RookMessageType type : types) RemoveSubcriber(type, handle);
}

void MessageManager::SendMessage(Message message) {
    auto found = subcribers.find(message.type);
    if (found == subcribers.end()) return;
    // Walking the live list by index would hand a message twice, or skip one, when a
    // handler removes another; walk the list as it was and re-check each entry instead.
    const std::vector<IMessageHandle*> listed = found->second;
    for (auto handle = listed.rbegin(); handle != listed.rend(); ++handle) {
        if (Contains(found->second, *handle)) (*handle)->Handle(message);
    }
}

void MessageManager::SendMessageWithDelay(Message message, double delay) {
    StartRoutine(ISendMessageWithDelay(std::move(message), delay));
}

eng::Routine MessageManager::ISendMessageWithDelay(Message message, double delay) {
    co_await eng::WaitGame(delay);
    SendMessage(std::move(message));
}

}  // namespace sproutwar
