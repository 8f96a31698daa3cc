/*
 * Turns a player record into the bytes of the save file and back. Encoding writes the record as
 * JSON text and XORs it with the key; decoding checks the bytes, applies the same XOR, parses the
 * text and reads the fields. Both directions need the same key, and failures come back as a status
 * with a reason.
 */
#include "game/core/SaveFileCodec.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "engine/Log.h"
#include "game/core/GameDataJson.h"
#include "game/tools/JsonRead.h"

namespace sproutwar {

namespace {

// The cast matters where char is signed: there byte 0x80 is negative and would pass a plain
// comparison.
bool IsAscii(char c) {
    return static_cast<unsigned char>(c) < 0x80;
}

// A record's JSON holds no texts, only keys, numbers and punctuation, so with an ASCII key
// every byte of a genuine file is ASCII. That also makes a byte-wise transform identical
// to the character-wise one the format is defined by.
std::string FirstNonAscii(std::string_view bytes) {
    const auto found = std::find_if_not(bytes.begin(), bytes.end(), IsAscii);
    if (found == bytes.end()) return {};
    char text[80];
    std::snprintf(text, sizeof text, "byte 0x%02X at offset %td is not ASCII",
                  static_cast<unsigned>(static_cast<unsigned char>(*found)), found - bytes.begin());
    return text;
}

DecodedSaveFile Damaged(std::string error) {
    DecodedSaveFile decoded;
    decoded.error = std::move(error);
    return decoded;
}

}  // namespace

std::string XorTransform(std::string_view text, std::string_view key) {
    std::string result(text);
    // Returning here also keeps the modulo below from dividing by zero.
    if (key.empty()) return result;
    // The key repeats along the text: with a key of 3 characters, byte 4 is XORed with key[1].
    for (std::size_t i = 0; i < result.size(); ++i) result[i] ^= key[i % key.size()];
    return result;
}

std::string UsableSaveKey(std::string_view configured) {
    if (!configured.empty() && std::all_of(configured.begin(), configured.end(), IsAscii)) {
        return std::string(configured);
    }
    eng::LogWarning("Setting \"" + std::string(kSaveKeySetting) +
                    "\" must be non-empty ASCII; using the default save key");
    return std::string(kDefaultSaveKey);
}

std::string EncodeSaveFile(const GameData& record, std::string_view key) {
    return XorTransform(ToJsonText(record), key);
}

DecodedSaveFile DecodeSaveFile(std::string_view bytes, std::string_view key) {
    if (bytes.empty()) return Damaged("the file is empty");
    if (std::string notAscii = FirstNonAscii(bytes); !notAscii.empty()) return Damaged(notAscii);
    std::string error;
    std::optional<json_read::Json> json = json_read::Parse(XorTransform(bytes, key), &error);
    if (!json) return Damaged("not JSON after decoding: " + error);
    if (!json->is_object()) return Damaged("the decoded JSON is not an object");
    DecodedSaveFile decoded;
    // FromJson lists the fields it could not use in `problems`, and that list alone separates Good
    // from Partial.
    decoded.record = FromJson(*json, &decoded.problems);
    decoded.status = decoded.problems.empty() ? SaveFileStatus::Good : SaveFileStatus::Partial;
    return decoded;
}

}  // namespace sproutwar
