/*
 * Turns an ad element into one file on disk and lets that file in only after it has decoded.
 * FileOf derives the path from the element's type and URL alone, so Has, HasAll and Store agree on
 * it without any index. Store writes the bytes beside the target, opens them through MediaProblem
 * and renames them into place, so a file that Has finds under a final name is one that passed.
 */
#include "game/monetisation/HouseAdsCache.h"

#include <cstdint>
#include <cstdio>
#include <system_error>

#include "platform/AtomicFile.h"
#include "platform/MediaDecoder.h"

namespace sproutwar {

namespace {

namespace fs = std::filesystem;

// FNV-1a: stable across runs and builds, which is all a cache name needs.
uint64_t HashOf(std::string_view text) {
    uint64_t hash = 14695981039346656037ull;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

// Why the file is not what its type says, or empty when it is.
std::string MediaProblem(const fs::path& file, std::string_view type) {
    std::string error;
    std::unique_ptr<plat::MediaDecoder> decoder = plat::MediaDecoder::Open(file, {}, &error);
    if (!decoder) return error;
    const bool video = decoder->Seconds() > 0.0;
    if (video != ads_type::IsVideo(type))
        return video ? "a video where a picture belongs" : "a picture where a video belongs";
    // Opening a file proves little about its pictures, so one frame must really decode.
    if (!decoder->NextFrame()) return "no picture decodes from it";
    return "";
}

}  // namespace

HouseAdsCache::HouseAdsCache(const fs::path& dataFolder) : folder_(dataFolder / kFolderName) {}

std::size_t HouseAdsCache::MaxBytes(std::string_view type) {
    return ads_type::IsVideo(type) ? kMaxVideoBytes : kMaxPictureBytes;
}

fs::path HouseAdsCache::FileOf(const AdsElement& element) const {
    char name[32];
    // The newline keeps type and URL apart in the hashed text: without it, type "1" with "2x" and
    // type "12" with "x" would share a file.
    std::snprintf(name, sizeof name, "%016llx",
                  static_cast<unsigned long long>(HashOf(element.type + "\n" + element.url)));
    return folder_ /
           (std::string(name) + (ads_type::IsVideo(element.type) ? ".video" : ".picture"));
}

bool HouseAdsCache::Has(const AdsElement& element) const {
    std::error_code ignored;
    return fs::is_regular_file(FileOf(element), ignored);
}

bool HouseAdsCache::HasAll(const AdsCampaign& campaign) const {
    for (const AdsElement& element : campaign.arrImages)
        if (!Has(element)) return false;
    // A campaign without elements counts as not cached, so it can never be offered.
    return !campaign.arrImages.empty();
}

bool HouseAdsCache::Store(const AdsElement& element, std::string_view bytes,
                          std::string& error) const {
    if (bytes.size() > MaxBytes(element.type)) {
        error = "the file is " + std::to_string(bytes.size()) + " bytes";
        return false;
    }
    std::error_code code;
    fs::create_directories(folder_, code);
    if (code) {
        error = code.message();
        return false;
    }
    const fs::path target = FileOf(element);
    fs::path checking = target;
    checking += ".check";
    if (!plat::WriteFileAtomic(checking, bytes, &error)) return false;
    error = MediaProblem(checking, element.type);
    // The ".check" file sits in the target's own folder, so placing it is a plain rename.
    if (error.empty()) fs::rename(checking, target, code);
    if (!error.empty() || code) {
        // The message is taken first because the removal below reuses `code`.
        if (code) error = code.message();
        fs::remove(checking, code);
        return false;
    }
    return true;
}

}  // namespace sproutwar
