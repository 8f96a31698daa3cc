/*
 * Turns campaign list text into an AdsCampaignCollection and back. Parse works from the outside
 * in: the byte size, the JSON, the "result" list, then each campaign with its elements. A fault in
 * the list itself fails the whole parse, while a fault inside one campaign drops that campaign and
 * the loop goes on. Dump writes the same keys that Parse reads.
 */
#include "game/monetisation/AdsCampaign.h"

#include "engine/Log.h"
#include "game/tools/JsonRead.h"
#include "platform/UrlPolicy.h"

namespace sproutwar {

namespace ads_type {

bool IsKnown(std::string_view type) {
    return type == kIcon || type == kVerticalPicture || type == kLandscapePicture ||
           type == kVerticalVideo || type == kLandscapeVideo;
}

bool IsVideo(std::string_view type) {
    return type == kVerticalVideo || type == kLandscapeVideo;
}

}  // namespace ads_type

namespace {

using json_read::Json;

// `out` changes only on success, so a caller that ignores the result keeps the field's old value
// when the text is absent or too long. A text of 2048 bytes passes, one of 2049 does not.
bool ReadText(const Json& object, std::string_view key, std::string& out) {
    std::string text;
    if (!json_read::Read(object, key, text) || text.size() > AdsCampaignCodec::kMaxTextLength)
        return false;
    out = std::move(text);
    return true;
}

// Why the element cannot be used, or empty when it can.
std::string ElementProblem(const Json& json, AdsElement& element) {
    if (!json.is_object() || !ReadText(json, "type", element.type) ||
        !ReadText(json, "url", element.url))
        return "an element without a type or address";
    // The name is optional: the result is ignored and a name that cannot be read stays empty.
    ReadText(json, "name", element.name);
    if (!ads_type::IsKnown(element.type)) return "an element of unknown type " + element.type;
    const plat::UrlCheck check = plat::CheckUrl(element.url);
    if (!check.allowed) return "a download address that is refused (" + check.reason + ")";
    return "";
}

std::optional<AdsCampaign> ReadCampaign(const Json& json) {
    AdsCampaign campaign;
    if (!json.is_object() || !ReadText(json, "id", campaign.id) || campaign.id.empty()) {
        eng::LogWarning("House ads: a campaign without an id is left out");
        return std::nullopt;
    }
    // Like the element's name, these two may be missing and then stay empty; only the id is
    // required.
    ReadText(json, "pknId", campaign.pknId);
    ReadText(json, "targetUrl", campaign.targetUrl);
    long long time = 0;
    json_read::Read(json, "time", time);
    campaign.time = time;
    const Json* elements = json_read::Find(json, "arrImages");
    // The null and array tests must come before the size tests. An empty list is refused too, so
    // an accepted campaign has 1 to 8 elements.
    if (elements == nullptr || !elements->is_array() || elements->empty() ||
        elements->size() > AdsCampaignCodec::kMaxElements) {
        eng::LogWarning("House ads: campaign " + campaign.id + " has no usable element list");
        return std::nullopt;
    }
    for (const Json& entry : *elements) {
        AdsElement element;
        const std::string problem = ElementProblem(entry, element);
        if (!problem.empty()) {
            eng::LogWarning("House ads: campaign " + campaign.id + " is left out: " + problem);
            // One bad element drops the campaign whole: if the second of three fails, the first,
            // already stored, goes with the local campaign and the third is not looked at.
            return std::nullopt;
        }
        campaign.arrImages.push_back(std::move(element));
    }
    return campaign;
}

}  // namespace

std::optional<AdsCampaignCollection> AdsCampaignCodec::Parse(std::string_view text,
                                                             std::string& error) {
    // The size is checked before parsing, so an oversized text costs no parsing work.
    if (text.size() > kMaxListBytes) {
        error = "the list is " + std::to_string(text.size()) + " bytes";
        return std::nullopt;
    }
    std::optional<Json> json = json_read::Parse(text, &error, 8);
    if (!json) return std::nullopt;
    AdsCampaignCollection collection;
    json_read::Read(*json, "code", collection.code);
    const Json* campaigns = json_read::Find(*json, "result");
    // The limit counts entries before the unusable ones are dropped, so 33 entries fail the list
    // even if some would be left out. An empty list is accepted and gives an empty collection.
    if (campaigns == nullptr || !campaigns->is_array() || campaigns->size() > kMaxCampaigns) {
        error = "no usable \"result\" list";
        return std::nullopt;
    }
    for (const Json& entry : *campaigns)
        if (std::optional<AdsCampaign> campaign = ReadCampaign(entry))
            collection.result.push_back(std::move(*campaign));
    return collection;
}

std::string AdsCampaignCodec::Dump(const AdsCampaignCollection& collection) {
    Json campaigns = Json::array();
    for (const AdsCampaign& campaign : collection.result) {
        Json elements = Json::array();
        // An element's own targetUrl and id are not written, since the campaign's entry carries
        // both.
        for (const AdsElement& element : campaign.arrImages)
            elements.push_back(
                {{"type", element.type}, {"url", element.url}, {"name", element.name}});
        campaigns.push_back({{"id", campaign.id},
                             {"pknId", campaign.pknId},
                             {"targetUrl", campaign.targetUrl},
                             {"arrImages", std::move(elements)},
                             {"time", campaign.time}});
    }
    return json_read::Dump(Json{{"code", collection.code}, {"result", std::move(campaigns)}});
}

}  // namespace sproutwar
