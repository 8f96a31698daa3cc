#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sproutwar {

// Defensive reading of JSON documents that come from files or servers: nesting is capped
// while parsing, numbers are range-checked before they reach narrower types, every library
// exception is caught, and a missing or mistyped key leaves the target untouched so class
// defaults stay in force.
namespace json_read {

using Json = nlohmann::ordered_json;

inline constexpr int kMaxDepth = 64;

// Parses a whole document. Fails (with a reason in `error`) on syntax errors, invalid
// UTF-8 and documents nested deeper than `maxDepth`.
std::optional<Json> Parse(std::string_view text, std::string* error = nullptr,
                          int maxDepth = kMaxDepth);

// The member `key` of `object`, or nullptr when `object` is not an object or lacks it.
const Json* Find(const Json& object, std::string_view key);

// Value readers: true and `out` set when the value has a usable type and fits, false with
// `out` unchanged otherwise. Integers accept whole numbers, also when written as decimals
// (5.0), and refuse fractions; floating types accept any number; bools also accept the texts
// "true" and "false"; strings accept strings only.
bool ReadValue(const Json& value, int& out);
bool ReadValue(const Json& value, long long& out);
bool ReadValue(const Json& value, double& out);
bool ReadValue(const Json& value, float& out);
bool ReadValue(const Json& value, bool& out);
bool ReadValue(const Json& value, std::string& out);

// Reads member `key` of `object` into `out` (see ReadValue); false when absent or unusable.
template <typename T>
bool Read(const Json& object, std::string_view key, T& out) {
    const Json* value = Find(object, key);
    return value != nullptr && ReadValue(*value, out);
}

// Reads an array member element by element. Arrays longer than `maxCount` are refused
// whole; an element of the wrong type refuses the whole array, so a damaged list never
// half-replaces a good default.
template <typename T>
bool ReadArray(const Json& object, std::string_view key, std::vector<T>& out,
               std::size_t maxCount) {
    const Json* value = Find(object, key);
    if (value == nullptr || !value->is_array() || value->size() > maxCount) return false;
    std::vector<T> items;
    items.reserve(value->size());
    for (const Json& element : *value) {
        T item{};
        if (!ReadValue(element, item)) return false;
        items.push_back(item);
    }
    out = std::move(items);
    return true;
}

// Serialises without throwing: invalid UTF-8 in strings is replaced rather than fatal.
std::string Dump(const Json& value);

}  // namespace json_read

}  // namespace sproutwar
