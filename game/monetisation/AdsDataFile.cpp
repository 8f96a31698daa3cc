/*
 * Turns the quota collection into the bytes kept on disk and back again. Saving builds JSON text,
 * runs it through the key transform and hands it to an atomic write; loading goes the other way
 * and checks the shape before accepting anything. The path and key are fixed at construction, so
 * Load and Save on one object agree on both.
 */
#include "game/monetisation/AdsDataFile.h"

#include <algorithm>

#include "engine/Log.h"
#include "game/core/SaveFileCodec.h"
#include "game/tools/JsonRead.h"
#include "platform/AtomicFile.h"
#include "platform/DataFile.h"

namespace sproutwar {

namespace {

bool IsAscii(char c) {
    // Where char is signed, a byte such as 0xC3 is negative and would pass the comparison without
    // the cast.
    return static_cast<unsigned char>(c) < 0x80;
}

json_read::Json EntryJson(const AdsData& data) {
    json_read::Json entry = json_read::Json::object();
    entry["adsName"] = data.adsName;
    entry["adsCount"] = data.adsCount;
    entry["adsTimeStamp"] = data.adsTimeStamp;
    return entry;
}

// An entry must at least name its ad; a count or time that is unusable keeps its default,
// which at worst allows one ad more than the quota.
std::optional<AdsData> ReadEntry(const json_read::Json& entry) {
    AdsData data;
    if (!entry.is_object() || !json_read::Read(entry, "adsName", data.adsName)) {
        return std::nullopt;
    }
    json_read::Read(entry, "adsCount", data.adsCount);
    json_read::Read(entry, "adsTimeStamp", data.adsTimeStamp);
    return data;
}

}  // namespace

AdsDataFile::AdsDataFile(std::filesystem::path path, std::string key)
    : path_(std::move(path)), key_(std::move(key)) {}

std::string AdsDataFile::UsableKey(std::string_view configured) {
    // The empty test must stay, because all_of is true for an empty range.
    if (!configured.empty() && std::all_of(configured.begin(), configured.end(), IsAscii)) {
        return std::string(configured);
    }
    eng::LogWarning("Setting \"" + std::string(kKeySetting) +
                    "\" must be non-empty ASCII; using the default ad quota key");
    return std::string(kDefaultKey);
}

std::string AdsDataFile::Encode(const AdsDataCollection& collection, std::string_view key) {
    json_read::Json entries = json_read::Json::array();
    for (const AdsData& data : collection.adsCollection) entries.push_back(EntryJson(data));
    json_read::Json document = json_read::Json::object();
    document["adsCollection"] = std::move(entries);
    return XorTransform(json_read::Dump(document), key);
}

std::optional<AdsDataCollection> AdsDataFile::Decode(std::string_view bytes, std::string_view key,
                                                     std::string& error) {
    // XOR with the same key twice gives back the original bytes, so the call that encodes also
    // decodes. Bytes written with another key normally fail here, as text that does not parse.
    std::optional<json_read::Json> json = json_read::Parse(XorTransform(bytes, key), &error);
    if (!json) {
        error = "not JSON after decoding: " + error;
        return std::nullopt;
    }
    const json_read::Json* entries = json_read::Find(*json, "adsCollection");
    // A list of 256 entries is accepted and one of 257 is refused whole, before any entry is read.
    if (entries == nullptr || !entries->is_array() || entries->size() > kMaxEntries) {
        error = "no usable \"adsCollection\" list";
        return std::nullopt;
    }
    AdsDataCollection collection;
    for (const json_read::Json& entry : *entries) {
        std::optional<AdsData> data = ReadEntry(entry);
        // One nameless entry rejects the whole file, so a caller never gets a collection with
        // entries silently left out.
        if (!data) {
            error = "an \"adsCollection\" entry has no ad name";
            return std::nullopt;
        }
        collection.adsCollection.push_back(std::move(*data));
    }
    return collection;
}

AdsDataFile::LoadResult AdsDataFile::Load() const {
    LoadResult result;
    plat::DataFileRead read = plat::ReadDataFile(path_);
    if (read.status == plat::DataFileStatus::Missing) {
        // Only an absent file sets this flag. A file that cannot be read or decoded leaves it
        // false with a reason in `error`, which lets a caller tell a first run from a damaged
        // file.
        result.missing = true;
        result.error = path_.string() + " does not exist";
        return result;
    }
    if (read.status != plat::DataFileStatus::Read) {
        result.error = "cannot read " + read.error;
        return result;
    }
    result.collection = Decode(read.bytes, key_, result.error);
    return result;
}

bool AdsDataFile::Save(const AdsDataCollection& collection) const {
    std::string error;
    if (plat::WriteFileAtomic(path_, Encode(collection, key_), &error)) return true;
    eng::LogError("Could not write " + path_.string() + ": " + error);
    return false;
}

}  // namespace sproutwar
