/*
 * Holds the settings in memory as one JSON object and writes that object back whole after each
 * accepted change. The constructor loads the file: a missing one just means no settings, while one
 * that cannot be read or parsed sets damagedOnDisk_. The getters look only in memory and hand back
 * the caller's fallback when the key is absent or its value has the wrong type. The setters change
 * values_ first and then go through Save, which moves a damaged file aside before it writes a new
 * one in its place.
 */
#include "platform/Settings.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/Log.h"
#include "platform/AtomicFile.h"
#include "platform/DataFile.h"

namespace plat {

namespace {

// The pointer refers into the given object, so use it before that object is next changed.
const nlohmann::ordered_json* Find(const nlohmann::ordered_json& values, const std::string& key) {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &*found;
}

void LogWrongType(const std::string& key, const char* wanted) {
    eng::LogWarning("Settings: \"" + key + "\" is not " + wanted + "; using the default");
}

// Only whole numbers that fit: an unsigned beyond int64 or a fraction would be silently
// changed by a plain conversion.
std::optional<int64_t> AsInt64(const nlohmann::ordered_json& value) {
    // is_number_integer is also true for unsigned values, hence the second test. The parser stores
    // a non-negative whole number as unsigned, so a 5 read from the file takes the next branch,
    // while -5, or a 5 stored by SetInt, takes this one.
    if (value.is_number_integer() && !value.is_number_unsigned()) {
        return value.get<int64_t>();
    }
    if (value.is_number_unsigned()) {
        const auto unsignedValue = value.get<uint64_t>();
        if (unsignedValue <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
            return static_cast<int64_t>(unsignedValue);
        }
        return std::nullopt;
    }
    if (value.is_number_float()) {
        const double number = value.get<double>();
        // 2^63 is exactly representable; anything at or above it does not fit.
        constexpr double kLimit = 9223372036854775808.0;
        // A whole float counts: 3.0 gives 3, while 3.5 fails the trunc test. The range is tested
        // before the cast because casting a double that int64 cannot hold is undefined.
        if (std::trunc(number) == number && number >= -kLimit && number < kLimit) {
            return static_cast<int64_t>(number);
        }
    }
    return std::nullopt;
}

}  // namespace

Settings::Settings(std::filesystem::path file) : file_(std::move(file)) {
    Load();
}

void Settings::Load() {
    const DataFileRead read = ReadDataFile(file_);
    // With no file there is nothing to preserve, so damagedOnDisk_ stays false and the next Save
    // writes directly.
    if (read.status == DataFileStatus::Missing) {
        return;
    }
    if (read.status != DataFileStatus::Read) {
        eng::LogError("Settings: cannot read " + read.error + "; starting with none");
        damagedOnDisk_ = true;
        return;
    }
    try {
        const auto document = nlohmann::ordered_json::parse(read.bytes);
        if (!document.is_object()) {
            eng::LogError("Settings: " + file_.string() +
                          " is not a JSON object; starting with none");
            damagedOnDisk_ = true;
            return;
        }
        KeepUsableValues(document);
    } catch (const nlohmann::json::exception& failure) {
        eng::LogError("Settings: " + file_.string() + " is damaged (" + failure.what() +
                      "); starting with none");
        damagedOnDisk_ = true;
    }
}

void Settings::KeepUsableValues(const nlohmann::ordered_json& document) {
    for (const auto& [key, value] : document.items()) {
        // An entry dropped here, such as true, null or a nested list, is absent from values_, so
        // the next successful Save also removes it from the file.
        if (value.is_number() || value.is_string()) {
            values_[key] = value;
        } else {
            eng::LogWarning("Settings: ignored \"" + key + "\", which is " + value.type_name() +
                            ", not a number or text");
        }
    }
}

bool Settings::Has(const std::string& key) const {
    return Find(values_, key) != nullptr;
}

std::string Settings::GetString(const std::string& key, const std::string& fallback) const {
    const auto* value = Find(values_, key);
    if (value == nullptr) {
        return fallback;
    }
    if (!value->is_string()) {
        LogWrongType(key, "text");
        return fallback;
    }
    return value->get<std::string>();
}

int64_t Settings::GetInt(const std::string& key, int64_t fallback) const {
    const auto* value = Find(values_, key);
    if (value == nullptr) {
        return fallback;
    }
    const auto number = AsInt64(*value);
    if (!number) {
        LogWrongType(key, "a whole number in range");
        return fallback;
    }
    return *number;
}

double Settings::GetDouble(const std::string& key, double fallback) const {
    const auto* value = Find(values_, key);
    if (value == nullptr) {
        return fallback;
    }
    if (!value->is_number()) {
        LogWrongType(key, "a number");
        return fallback;
    }
    // Whole numbers convert too, to a nearby double: above 2^53 neighbouring integers can come out
    // equal.
    return value->get<double>();
}

bool Settings::SetString(const std::string& key, const std::string& value) {
    values_[key] = value;
    return Save();
}

bool Settings::SetInt(const std::string& key, int64_t value) {
    values_[key] = value;
    return Save();
}

bool Settings::SetDouble(const std::string& key, double value) {
    // The JSON writer would put null for NaN or infinity, and KeepUsableValues would drop that at
    // the next load. Returning here leaves any earlier value under the key in place.
    if (!std::isfinite(value)) {
        eng::LogError("Settings: refused to store \"" + key + "\", which is not a finite number");
        return false;
    }
    values_[key] = value;
    return Save();
}

bool Settings::Remove(const std::string& key) {
    // Erasing an absent key is no error, and the file is still written.
    values_.erase(key);
    return Save();
}

bool Settings::Save() {
    // While the damaged file cannot be moved aside the flag stays set, so each later Save tries
    // the move again before it writes.
    if (damagedOnDisk_ && !KeepDamagedCopy()) {
        return false;
    }
    // Invalid UTF-8 in a value is written as U+FFFD rather than failing the whole file.
    const std::string text =
        values_.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
    std::string error;
    if (!WriteFileAtomic(file_, text, &error)) {
        eng::LogError("Settings: " + error);
        return false;
    }
    return true;
}

// The damaged file may still hold something worth recovering by hand, so it is never
// replaced before it has moved aside. A rename moves the name itself: whatever sits at
// either name (a symlink, a FIFO) is never followed or written through.
bool Settings::KeepDamagedCopy() {
    std::filesystem::path copy = file_;
    copy += ".bad";
    std::error_code failure;
    // symlink_status looks at the name itself, so a link to a directory is still renamed. A real
    // directory is refused through an error set by hand, because rename could move it without
    // complaint.
    if (std::filesystem::is_directory(std::filesystem::symlink_status(file_, failure))) {
        failure = std::make_error_code(std::errc::is_a_directory);
    } else {
        // An earlier ".bad" file is replaced, so only the latest damaged copy is kept.
        std::filesystem::rename(file_, copy, failure);
    }
    // A failed rename matters only while something still sits at the name. If the file has
    // meanwhile gone, there is nothing to overwrite, so the flag is cleared and Save goes on.
    if (failure && NameExists(file_)) {
        eng::LogError("Settings: could not keep the damaged file as " + copy.string() + " (" +
                      failure.message() + "); not overwriting it");
        return false;
    }
    if (!failure) {
        eng::Log("Settings: kept the damaged file as " + copy.string());
    }
    damagedOnDisk_ = false;
    return true;
}

}  // namespace plat
