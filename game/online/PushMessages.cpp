/*
 * Turns push deliveries into local state. A token goes to TrackingController unless the settings
 * already hold the same one; a data message becomes flags and quantities on GamePlayResource.
 * ReadQuantity changes a field only when DecimalQuantity accepts the whole text.
 */
#include "game/online/PushMessages.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/Log.h"
#include "game/config/GamePlayResource.h"
#include "game/core/DataManager.h"
#include "game/online/TrackingController.h"
#include "game/tools/GameContext.h"
#include "platform/Settings.h"

namespace sproutwar::push_messages {

namespace {

// A pushed gift larger than this is a mistake in the sender's form, not a present.
constexpr int kMostOfOnePush = 100'000;

std::optional<int> DecimalQuantity(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The parse must reach the end of the text, so "12a" and an empty text are refused. A number
    // too large for int is refused as well, not clamped; "250000" fits and becomes 100000.
    if (error != std::errc{} || stop != end) return std::nullopt;
    return std::clamp(value, 0, kMostOfOnePush);
}

void ReadQuantity(const std::map<std::string, std::string>& data, const char* key, int& field) {
    const auto found = data.find(key);
    if (found == data.end()) return;
    if (std::optional<int> quantity = DecimalQuantity(found->second)) {
        field = *quantity;
    } else {
        eng::LogWarning(std::string("Push: ") + key + " is not a whole number: " + found->second);
    }
}

bool StarterBoostBought() {
    // Without a DataManager the boost counts as not bought.
    return DataManager::HasInstance() && DataManager::Instance()->GD.BoughtStarterBoost;
}

}  // namespace

void OnTokenReceived(const std::string& token) {
    plat::Settings* settings = GameContext::Get().settings;
    if (settings && settings->Has(kTokenKey) && settings->GetString(kTokenKey) == token) return;
    TrackingController::Instance()->TrackFCMToken(token);
    if (settings) settings->SetString(kTokenKey, token);
}

void OnMessageReceived(const std::map<std::string, std::string>& data) {
    GamePlayResource& config = *GamePlayResource::Instance();
    config.RemoteNoti = true;
    ReadQuantity(data, "AutoMergeQty", config.RemoteNotiAMQty);
    ReadQuantity(data, "FastGenQty", config.RemoteNotiFGQty);
    ReadQuantity(data, "AngryBoostQty", config.RemoteNotiABQty);
    ReadQuantity(data, "DoubleRichQty", config.RemoteNotiDRQty);
    ReadQuantity(data, "GemQty", config.RemoteNotiGemQty);
    // Only the key's presence matters, not its value. The sale withdraws the gift flag set above,
    // so one message raises one of the two; the quantities read stay set.
    if (data.count("StarterSale") && !StarterBoostBought()) {
        config.RemoteNoti = false;
        config.RemoteNotiStarterSale = true;
    }
}

}  // namespace sproutwar::push_messages
