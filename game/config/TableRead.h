#pragma once

#include <cmath>
#include <cstddef>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "game/tools/JsonRead.h"

namespace sproutwar {

// Readers shared by the balance-table documents. They follow the same rules as json_read: a
// missing or unusable key leaves the target untouched, and a damaged list is refused whole.
// Element readers are found by argument-dependent lookup: every table class has a
// `ReadFields(const json_read::Json&, T&)` next to its declaration.
namespace table_read {

using json_read::Json;

// No table has anywhere near this many rows; longer lists are treated as hostile.
inline constexpr std::size_t kMaxEntries = 4096;

// Reads an integer-coded enumeration, refusing values outside first..last.
template <typename Enum>
bool ReadEnum(const Json& object, std::string_view key, Enum& out, Enum first, Enum last) {
    int raw = 0;
    if (!json_read::Read(object, key, raw)) return false;
    if (raw < static_cast<int>(first) || raw > static_cast<int>(last)) return false;
    out = static_cast<Enum>(raw);
    return true;
}

// Reads a JSON array of objects; any element that is not an object refuses the list.
template <typename T>
bool ReadObjects(const Json& array, std::vector<T>& out) {
    if (!array.is_array() || array.size() > kMaxEntries) return false;
    std::vector<T> items;
    items.reserve(array.size());
    for (const Json& element : array) {
        if (!element.is_object()) return false;
        T item{};
        ReadFields(element, item);
        items.push_back(std::move(item));
    }
    out = std::move(items);
    return true;
}

// Reads member `key` of `object` as an array of objects (see ReadObjects).
template <typename T>
bool ReadObjectList(const Json& object, std::string_view key, std::vector<T>& out) {
    const Json* value = json_read::Find(object, key);
    return value != nullptr && ReadObjects(*value, out);
}

// Reads member `key` of `object` as an object into `out`.
template <typename T>
bool ReadObject(const Json& object, std::string_view key, T& out) {
    const Json* value = json_read::Find(object, key);
    if (value == nullptr || !value->is_object()) return false;
    ReadFields(*value, out);
    return true;
}

// Reads a JSON array of plain values (numbers, booleans as json_read accepts them, strings);
// an element of the wrong type refuses the whole array.
template <typename T>
bool ReadValues(const Json& array, std::vector<T>& out) {
    if (!array.is_array() || array.size() > kMaxEntries) return false;
    std::vector<T> items;
    items.reserve(array.size());
    for (const Json& element : array) {
        T item{};
        if (!json_read::ReadValue(element, item)) return false;
        items.push_back(std::move(item));
    }
    out = std::move(items);
    return true;
}

// Reads a list of lists of values; one damaged inner list refuses the whole member.
template <typename T>
bool ReadNestedArray(const Json& object, std::string_view key, std::vector<std::vector<T>>& out) {
    const Json* value = json_read::Find(object, key);
    if (value == nullptr || !value->is_array() || value->size() > kMaxEntries) return false;
    std::vector<std::vector<T>> lists;
    lists.reserve(value->size());
    for (const Json& element : *value) {
        std::vector<T> inner;
        if (!ReadValues(element, inner)) return false;
        lists.push_back(std::move(inner));
    }
    out = std::move(lists);
    return true;
}

// Reads member `key` as an array of numbers (see json_read::ReadArray) with the table cap.
template <typename T>
bool ReadNumbers(const Json& object, std::string_view key, std::vector<T>& out) {
    return json_read::ReadArray(object, key, out, kMaxEntries);
}

// "name[index] = value", the way a refused table value is named in the log.
template <typename T>
std::string DescribeEntry(std::string_view name, std::size_t index, T value) {
    std::ostringstream text;
    text << name << "[" << index << "] = " << value;
    return text.str();
}

// Values the game divides by or waits on must be finite and above 0. Names the first of the
// first `count` entries that is not, or returns "" when all are.
template <typename T>
std::string FirstNotAboveZero(std::string_view name, const std::vector<T>& values,
                              std::size_t count) {
    for (std::size_t i = 0; i < count && i < values.size(); ++i) {
        const double value = static_cast<double>(values[i]);
        if (!std::isfinite(value) || !(value > 0.0))
            return DescribeEntry(name, i, values[i]) + " (must be above 0)";
    }
    return "";
}

// The same for the amounts a multiplier chain gives (the first entry, then each product).
inline std::string FirstChainNotAboveZero(std::string_view name, const std::vector<double>& chain,
                                          std::size_t count) {
    double amount = 1.0;
    for (std::size_t i = 0; i < count && i < chain.size(); ++i) {
        amount = i == 0 ? chain[0] : amount * chain[i];
        if (!std::isfinite(amount) || !(amount > 0.0))
            return DescribeEntry(name, i, chain[i]) + " (gives " + std::to_string(amount) +
                   "; must give an amount above 0)";
    }
    return "";
}

// True when every list holds at least `count` entries.
template <typename... Lists>
bool AllHaveAtLeast(std::size_t count, const Lists&... lists) {
    return ((lists.size() >= count) && ...);
}

}  // namespace table_read

}  // namespace sproutwar
