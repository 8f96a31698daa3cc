#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sproutwar {

// One file of a house-ad campaign. `targetUrl` and `id` are empty in a list and copied from
// the campaign when the element is picked for a view. `name` is what the server calls the
// file; it is kept for the record only and never used as a path.
struct AdsElement {
    std::string type;
    std::string url;
    std::string name;
    std::string targetUrl;
    std::string id;
};

// A campaign promoting another game: its files, where a click leads and a version stamp.
struct AdsCampaign {
    std::string id;
    std::string pknId;
    std::string targetUrl;
    std::vector<AdsElement> arrImages;
    int64_t time = 0;
};

// The campaign list as the campaign server sends it and the cache keeps it.
struct AdsCampaignCollection {
    int code = 0;
    std::vector<AdsCampaign> result;
};

// The element types and which kind of file each is.
namespace ads_type {
inline constexpr const char* kIcon = "1";
inline constexpr const char* kVerticalPicture = "4";
inline constexpr const char* kLandscapePicture = "5";
inline constexpr const char* kVerticalVideo = "6";
inline constexpr const char* kLandscapeVideo = "7";
bool IsKnown(std::string_view type);
bool IsVideo(std::string_view type);
}  // namespace ads_type

// Reading and writing campaign lists. A list comes from the network, so everything in it is
// checked: a malformed or oversized list is refused whole, and a campaign naming an element
// of an unknown type or a download address the game must not fetch is left out (logged).
class AdsCampaignCodec {
  public:
    static constexpr std::size_t kMaxListBytes = 256 * 1024;
    static constexpr std::size_t kMaxCampaigns = 32;
    static constexpr std::size_t kMaxElements = 8;
    static constexpr std::size_t kMaxTextLength = 2048;

    // nullopt with the reason in `error` when the text is no usable list.
    static std::optional<AdsCampaignCollection> Parse(std::string_view text, std::string& error);
    static std::string Dump(const AdsCampaignCollection& collection);
};

}  // namespace sproutwar
