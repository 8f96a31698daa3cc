#pragma once

#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>

namespace plat {

inline constexpr const char* kAnalyticsFileName = "analytics.jsonl";
inline constexpr const char* kAttributionFileName = "attribution.jsonl";

// The analytics and attribution stand-in: each event becomes one JSON line appended to a
// file in the data folder. A failed append is logged and dropped, never thrown, since
// reporting must not disturb play.
class EventSink {
  public:
    explicit EventSink(std::filesystem::path file);

    // Whether the line reached the file.
    bool Append(const nlohmann::ordered_json& event);

  private:
    std::filesystem::path file_;
    std::mutex mutex_;
};

}  // namespace plat
