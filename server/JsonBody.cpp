/*
 * Parses request bodies and reads single fields from them. Failures become problem texts rather
 * than exceptions, and a field reader hands back an empty text or the fallback, so callers must
 * check Ok before using the values.
 */
#include "server/JsonBody.h"

namespace swserver {

namespace {

// Thrown out of the parser callback to abandon the parse. Returning false there would only drop
// the value and read on.
struct TooDeep {};

}  // namespace

std::optional<nlohmann::json> ParseJsonBody(const std::string& body, std::string& problem) {
    try {
        auto document = nlohmann::json::parse(
            body, [](int depth, nlohmann::json::parse_event_t, const nlohmann::json&) {
                if (depth > kMaxJsonDepth) throw TooDeep{};
                return true;
            });
        return document;
    } catch (const TooDeep&) {
        problem = "the JSON body is nested deeper than " + std::to_string(kMaxJsonDepth);
    } catch (const nlohmann::json::exception& failure) {
        problem = std::string("the body is not JSON: ") + failure.what();
    }
    return std::nullopt;
}

void JsonFields::Note(std::string problem) {
    // Later problems are dropped, so the reason names the first field that failed.
    if (problem_.empty()) problem_ = std::move(problem);
}

std::string JsonFields::Text(const char* key, size_t maxLength, bool required) {
    if (!object_.is_object()) {
        Note("the body is not a JSON object");
        return {};
    }
    const auto found = object_.find(key);
    if (found == object_.end()) {
        if (required) Note(std::string("\"") + key + "\" is missing");
        return {};
    }
    // A key that holds null counts as present, so it is refused here even when the field is not
    // required.
    if (!found->is_string()) {
        Note(std::string("\"") + key + "\" is not text");
        return {};
    }
    const auto& text = found->get_ref<const std::string&>();
    // The size is in bytes, so one accented letter in UTF-8 counts as two.
    if (text.size() > maxLength) {
        Note(std::string("\"") + key + "\" is longer than " + std::to_string(maxLength));
        return {};
    }
    return text;
}

int64_t JsonFields::Integer(const char* key, bool required, int64_t fallback) {
    if (!object_.is_object()) {
        Note("the body is not a JSON object");
        return fallback;
    }
    const auto found = object_.find(key);
    if (found == object_.end()) {
        if (required) Note(std::string("\"") + key + "\" is missing");
        return fallback;
    }
    // A number written as 3.0 is held as floating point and is refused too.
    if (!found->is_number_integer()) {
        Note(std::string("\"") + key + "\" is not a whole number");
        return fallback;
    }
    return found->get<int64_t>();
}

}  // namespace swserver
