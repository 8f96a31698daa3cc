#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "game/monetisation/AdsCampaign.h"

namespace sproutwar {

// The house ads' files on the device: one folder inside the data folder, each element file
// named from a hash of its type and download address, so nothing the server sends decides
// where a file goes. A file is placed only once it has been checked: no larger than its
// limit and decoding as what its type says (a picture, or a video with pictures). Anything
// else is dropped, and its campaign stays unavailable.
class HouseAdsCache {
  public:
    static constexpr const char* kFolderName = "ads_inhouse_cache";
    static constexpr std::size_t kMaxPictureBytes = 2 * 1024 * 1024;
    static constexpr std::size_t kMaxVideoBytes = 16 * 1024 * 1024;

    explicit HouseAdsCache(const std::filesystem::path& dataFolder);

    static std::size_t MaxBytes(std::string_view type);
    // The file of an element: always directly inside the cache folder.
    std::filesystem::path FileOf(const AdsElement& element) const;
    bool Has(const AdsElement& element) const;
    // Every element file of the campaign is in the cache.
    bool HasAll(const AdsCampaign& campaign) const;
    // Checks `bytes` and places them as the element's file; false with the reason otherwise.
    bool Store(const AdsElement& element, std::string_view bytes, std::string& error) const;

    const std::filesystem::path& Folder() const { return folder_; }

  private:
    std::filesystem::path folder_;
};

}  // namespace sproutwar
