#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/tools/SingletonCore.h"
#include "platform/HttpTypes.h"

namespace sproutwar {

enum class GiftcodeResponseType { Success = 0, Fail = 1 };

// What a redeemed code grants; `Gold` comes with the reply but the game does not pay it.
struct GiftcodeGift {
    int Gem = 0;
    int AB = 0;  // angry
    int FG = 0;  // fast generation
    int AM = 0;  // auto-merge
    int DR = 0;  // double-rich
    int SL = 0;  // slow-down
    double Gold = 0.0;
};

struct GiftcodeResult {
    std::string message;
    int giftType = 1;
    GiftcodeGift gift;
};

struct GiftcodeResponse {
    GiftcodeResponseType code = GiftcodeResponseType::Fail;
    GiftcodeResult result;
};

// The message shown for any answer the game cannot use: no connection, a server error page,
// or a reply that is not the gift-code shape.
inline constexpr const char* kGiftcodeTransportFailure = "Internet problem";
inline constexpr const char* kGiftcodeUsedHere = "Code already used on this device";

// Reads the web API's reply defensively: anything but the expected object is a failure
// with `kGiftcodeTransportFailure`; gift quantities that are missing, negative or not whole
// numbers count as 0.
GiftcodeResponse ParseGiftcodeResponse(const std::string& body);

// Redeems gift codes on the maker's web API, one request at a time: a new request replaces
// the one in flight, whose answer is then not shown. The server allows one use per device;
// the record keeps the codes this device redeemed as well, so a success reply that arrives
// again for a code already paid is turned into a failure rather than a second gift.
class Giftcode : public SingletonCore<Giftcode> {
  public:
    using Action = std::function<void(const GiftcodeResponse&)>;

    // The gift of a replaced request: the server has counted the code as used here, so the
    // gift is still the player's although its answer is not shown.
    std::function<void(const GiftcodeGift&)> onUnshownGift;

    void SendGiftcodeRequest(const std::string& code, Action action);
    void HandleGiftcodeResponse(const GiftcodeResponse& response);

  private:
    void Deliver(const std::string& code, GiftcodeResponse response, const Action& action);
    void KeepUnshownGift(const std::string& code, const plat::HttpResponse& reply);

    uint64_t latestRequest_ = 0;
};

}  // namespace sproutwar
