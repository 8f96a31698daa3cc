#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/core/GameData.h"

namespace sproutwar {

// The bytes of the save file: the record's compact JSON text, XOR-transformed with a key.

// The key every existing save file was written with. It is only the default of the
// settings key below, so a build can change it without a code change.
inline constexpr std::string_view kDefaultSaveKey = "BrondaLux";
inline constexpr std::string_view kSaveKeySetting = "save_xor_key";

// Character i of the result is text[i] XOR key[i mod key length]; applying it twice gives
// the input back. An empty key leaves the text as it is.
std::string XorTransform(std::string_view text, std::string_view key);

// The key to use for a configured value: the value itself when it is non-empty ASCII (which
// keeps every file byte ASCII), else the default key, with a warning.
std::string UsableSaveKey(std::string_view configured);

std::string EncodeSaveFile(const GameData& record, std::string_view key);

enum class SaveFileStatus {
    Good,     // every present field was usable
    Partial,  // a JSON object, but some fields were unusable and kept their defaults
    Damaged,  // not a record at all
};

struct DecodedSaveFile {
    SaveFileStatus status = SaveFileStatus::Damaged;
    GameData record;
    std::string error;                  // why the file is Damaged
    std::vector<std::string> problems;  // the fields that kept their defaults when Partial
};

// Never throws: every kind of damage ends up in `status` and `error`.
DecodedSaveFile DecodeSaveFile(std::string_view bytes, std::string_view key);

}  // namespace sproutwar
