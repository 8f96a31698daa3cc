#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "game/tools/SingletonCore.h"

namespace sproutwar {

// Who acts on a push message while the player is in the gameplay scene (the gift's reward
// box, the starter sale). The gameplay scene's wiring provides it; elsewhere the flags wait
// for the start-of-play settlement.
class PushReaction {
  public:
    virtual void ReactToPushMessage() = 0;

  protected:
    ~PushReaction() = default;
};

// Our push service: the companion server keeps an inbox of data messages per device, and
// this service, alive for the whole run, reports the device's token once and fetches the
// inbox every half minute of real time. A message is applied once: its id is kept as
// applied until the server has confirmed the acknowledgement, so a message fetched again
// after a lost acknowledgement or a crash is skipped.
class PushInbox : public SingletonCore<PushInbox> {
  public:
    static constexpr double kPollSeconds = 30.0;

    // Fetches now, outside the regular rhythm (scenarios and tests).
    void FetchNow();

  protected:
    void AwakeService() override;
    void Start() override;

  private:
    struct Message {
        int64_t id = 0;
        std::map<std::string, std::string> data;
    };

    eng::Routine IPoll();
    void HandleFetchReply(const std::string& body);
    void Apply(const Message& message);
    void Acknowledge(int64_t lastId);

    static std::vector<Message> ReadMessages(const std::string& body);
    static std::vector<int64_t> AppliedUnacknowledged();
    static void StoreAppliedUnacknowledged(const std::vector<int64_t>& ids);

    bool fetching_ = false;
};

}  // namespace sproutwar
