#pragma once

#include <functional>
#include <vector>

#include "game/core/Message.h"

namespace sproutwar {

// Lets an object listen on the bus through a plain function instead of implementing
// IMessageHandle itself. It leaves the bus when it goes, so the bus never holds a handler
// that no longer exists.
class MessageSubcriber : public IMessageHandle {
  public:
    using Handler = std::function<void(const Message&)>;

    MessageSubcriber() = default;
    explicit MessageSubcriber(Handler handler) : MessageHandle(std::move(handler)) {}
    ~MessageSubcriber() override;
    MessageSubcriber(const MessageSubcriber&) = delete;
    MessageSubcriber& operator=(const MessageSubcriber&) = delete;

    // Runs on every message of the subscribed types; does nothing by default.
    Handler MessageHandle = DoNothing;

    void Handle(const Message& message) override;
    // Remembers the types and subscribes to each, in order.
    void SubcribeMessages(std::vector<RookMessageType> types);
    void UnsubcribeMessage(RookMessageType messageType);
    // Silences the handler first, so a message already being delivered reaches nothing,
    // then leaves every remembered type.
    void UnsubcribeAllMessages();

  private:
    static void DoNothing(const Message&) {}

    std::vector<RookMessageType> messageTypes;
};

}  // namespace sproutwar
