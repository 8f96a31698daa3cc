#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/Routine.h"
#include "game/core/Message.h"
#include "game/tools/BehaviourCore.h"

namespace sproutwar {

// The in-game publish/subscribe bus: producers announce typed messages without knowing who
// listens. Delivery is synchronous, last subscriber first. The first bus to register keeps
// the post and survives scene changes, with its subscriptions; any later one removes itself
// (the one exception to the service registry's "a later provider replaces the earlier").
// A handler that belongs to a scene must therefore unsubscribe when disabled or destroyed.
class MessageManager : public BehaviourCore {
  public:
    // The live bus; when none lives yet, one is made on a node of its own that survives
    // scene changes.
    static MessageManager* Instance();
    static bool HasInstance() { return Live() != nullptr; }

    // Handlers per type, in subscription order. A type's list is made on its first
    // subscription and never removed.
    std::map<RookMessageType, std::vector<IMessageHandle*>> subcribers;

    // Adds `handle` at the end of the type's list unless it is already listed there.
    void AddSubcriber(RookMessageType type, IMessageHandle* handle);
    void AddSubcriber(const std::vector<RookMessageType>& types, IMessageHandle* handle);
    // Removes `handle` from the type's list, if it is there.
    void RemoveSubcriber(RookMessageType type, IMessageHandle* handle);
    void RemoveSubcriber(const std::vector<RookMessageType>& types, IMessageHandle* handle);

    // Delivers to every handler of the type, last subscribed first. Handlers may subscribe
    // and unsubscribe (themselves or others) meanwhile: each handler listed when delivery
    // began gets the message once, if it is still listed when its turn comes.
    void SendMessage(Message message);
    // Sends after `delay` seconds of game time: the wait stops while the game clock does.
    void SendMessageWithDelay(Message message, double delay);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    // The registered bus unless its node is already on its way out.
    static MessageManager* Live();
    static MessageManager* CreateOnEmptyNode();
    eng::Routine ISendMessageWithDelay(Message message, double delay);
};

}  // namespace sproutwar
