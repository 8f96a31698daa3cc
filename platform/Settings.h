#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace plat {

inline constexpr const char* kSettingsFileName = "settings.json";

// The key-value settings store, kept as one JSON object (key → number or string) in
// "settings.json". Every Set and Remove writes the whole file through at once (atomically),
// since settings are small and rarely change; Save is there to retry after a failed write.
// A damaged file is left as it is until the first change, which first keeps it as
// "settings.json.bad". Main-loop use only.
class Settings {
  public:
    explicit Settings(std::filesystem::path file);

    bool Has(const std::string& key) const;
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;
    int64_t GetInt(const std::string& key, int64_t fallback = 0) const;
    double GetDouble(const std::string& key, double fallback = 0.0) const;

    // Each returns whether the change reached the file; the value is kept in memory either
    // way. A non-finite double cannot be stored as JSON and is refused with a log line.
    bool SetString(const std::string& key, const std::string& value);
    bool SetInt(const std::string& key, int64_t value);
    bool SetDouble(const std::string& key, double value);
    bool Remove(const std::string& key);
    bool Save();

  private:
    void Load();
    void KeepUsableValues(const nlohmann::ordered_json& document);
    bool KeepDamagedCopy();

    std::filesystem::path file_;
    nlohmann::ordered_json values_ = nlohmann::ordered_json::object();
    bool damagedOnDisk_ = false;
};

}  // namespace plat
