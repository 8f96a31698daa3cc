#include "game/core/MessageSubcriber.h"

#include <utility>

#include "engine/Engine.h"
#include "game/core/MessageManager.h"

namespace sproutwar {

MessageSubcriber::~MessageSubcriber() {
    // At shutdown the bus (and the engine) may already be gone; there is nothing to leave.
    if (!eng::Engine::HasCurrent() || !MessageManager::HasInstance()) return;
    MessageManager::Instance()->RemoveSubcriber(messageTypes, this);
}

void MessageSubcriber::Handle(const Message& message) {
    // A copy runs, so a handler that unsubscribes (and so replaces itself) mid-call keeps
    // its own captures alive until it returns.
    const Handler handler = MessageHandle;
    handler(message);
}

void MessageSubcriber::SubcribeMessages(std::vector<RookMessageType> types) {
    messageTypes = std::move(types);
    MessageManager::Instance()->AddSubcriber(messageTypes, this);
}

void MessageSubcriber::UnsubcribeMessage(RookMessageType messageType) {
    MessageManager::Instance()->RemoveSubcriber(messageType, this);
}

void MessageSubcriber::UnsubcribeAllMessages() {
    MessageHandle = DoNothing;
    MessageManager::Instance()->RemoveSubcriber(messageTypes, this);
}

}  // namespace sproutwar
