// Feeds arbitrary text as the decoded content of "ads_data.dat" (the file is this text XOR-ed
// with the ad quota key) through the quota file's decoder. A collection it accepts must
// write back into a file that decodes to the same collection.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/core/SaveFileCodec.h"
#include "game/monetisation/AdsDataFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string_view key = AdsDataFile::kDefaultKey;
    std::string error;
    auto collection = AdsDataFile::Decode(XorTransform(text, key), key, error);
    if (!collection) return 0;
    auto again = AdsDataFile::Decode(AdsDataFile::Encode(*collection, key), key, error);
    if (!again || again->adsCollection.size() != collection->adsCollection.size()) __builtin_trap();
    for (std::size_t i = 0; i < again->adsCollection.size(); ++i) {
        const AdsData& a = collection->adsCollection[i];
        const AdsData& b = again->adsCollection[i];
        if (a.adsName != b.adsName || a.adsCount != b.adsCount || a.adsTimeStamp != b.adsTimeStamp)
            __builtin_trap();
    }
    return 0;
}
