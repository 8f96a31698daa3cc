#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "game/monetisation/AdsData.h"

namespace sproutwar {

// The ad quota file "ads_data.dat": the collection's compact JSON text, XOR-transformed with
// a key (the same transform as the save file) and replaced atomically on every write.
class AdsDataFile {
  public:
    static constexpr const char* kFileName = "ads_data.dat";
    // The key the file has always been written with; only the default of the setting below,
    // so a build can change it without a code change.
    static constexpr std::string_view kDefaultKey = "MarigoldVine";
    static constexpr std::string_view kKeySetting = "ads_data_xor_key";
    // More entries than this is not a quota file of ours.
    static constexpr std::size_t kMaxEntries = 256;

    struct LoadResult {
        std::optional<AdsDataCollection> collection;
        bool missing = false;  // no file at all, as on a first run
        std::string error;     // why there is no collection
    };

    AdsDataFile(std::filesystem::path path, std::string key);

    LoadResult Load() const;
    // False (with the reason logged) when the file was not replaced.
    bool Save(const AdsDataCollection& collection) const;

    // The key for a configured value: the value itself when it is non-empty ASCII, else the
    // default key, with a warning.
    static std::string UsableKey(std::string_view configured);
    static std::string Encode(const AdsDataCollection& collection, std::string_view key);
    // Never throws; a text that is not a quota collection gives nullopt and the reason.
    static std::optional<AdsDataCollection> Decode(std::string_view bytes, std::string_view key,
                                                   std::string& error);

    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
    std::string key_;
};

}  // namespace sproutwar
