#pragma once

#include <any>
#include <utility>
#include <vector>

namespace sproutwar {

// What the bus carries. The values are fixed: producers and consumers agree on them.
enum class RookMessageType {
    OnGameStart = 0,
    OnGamePlay = 1,
    OnChapterFinish = 2,
    OnDisabeTut = 3,
    OnShowNotifyPopup = 4,
    OnCheckStarterBoost = 5,
    OnChangeText = 6,
    // Five seconds of game time after fast generation was activated: the moment the
    // auto-merge tutorial may follow it (its taker checks the stage, the tutorial flag and
    // the button).
    OnAutoMergeTutCheck = 7,
};

// First data element of OnChangeText: which countdown label the text is for.
enum class TypeTextChange {
    onTextStarterBoost = 1,
};

// Enable/disable notices for handlers; no message of this game carries one yet.
enum class TypeHandle {
    onEnable = 0,
    onDisble = 1,
};

// One announcement on the bus: a type and an optional list of untyped values (empty when
// the message carries none). A plain value: handlers get their own view of it.
struct Message {
    RookMessageType type = RookMessageType::OnGameStart;
    std::vector<std::any> data;

    explicit Message(RookMessageType messageType) : type(messageType) {}
    Message(RookMessageType messageType, std::vector<std::any> values)
        : type(messageType), data(std::move(values)) {}
};

// Anything that listens on the bus.
class IMessageHandle {
  public:
    virtual ~IMessageHandle() = default;
    virtual void Handle(const Message& message) = 0;
};

}  // namespace sproutwar
