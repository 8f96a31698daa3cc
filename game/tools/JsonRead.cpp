/*
 * Turns untrusted JSON text into a document and its values into C++ types without letting a
 * library exception out. Parse first measures the bracket depth of the raw text and only then runs
 * the parser. The ReadValue overloads test the stored type and range before they assign, so a
 * refused value leaves the caller's default standing. Both integer overloads share ReadInteger,
 * and the float overload goes through the double one.
 */
#include "game/tools/JsonRead.h"

#include <cmath>
#include <limits>

namespace sproutwar {

namespace json_read {

namespace {

// Deepest bracket nesting of a JSON text, ignoring brackets inside strings. Checked before
// the parser runs, because the library's own recursion has no limit.
int NestingDepth(std::string_view text) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            // An escaped character never ends the string: in "a\"[" the inner quote is skipped, so
            // the bracket after it still isn't counted.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"')
            inString = true;
        else if (c == '[' || c == '{')
            deepest = std::max(deepest, ++depth);
        else if (c == ']' || c == '}')
            --depth;
    }
    // {"a":[1]} gives 2 and a bare number gives 0; malformed text is left for the parser to
    // refuse.
    return deepest;
}

template <typename Int>
bool ReadInteger(const Json& value, Int& out) {
    // Must come before the next test, because is_number_integer is also true for unsigned values
    // and would read the largest ones as negative. For int, 3000000000 is refused here.
    if (value.is_number_unsigned()) {
        auto number = value.get<Json::number_unsigned_t>();
        if (number > static_cast<unsigned long long>(std::numeric_limits<Int>::max())) return false;
        out = static_cast<Int>(number);
        return true;
    }
    if (value.is_number_integer()) {
        auto number = value.get<Json::number_integer_t>();
        if (number < std::numeric_limits<Int>::min() || number > std::numeric_limits<Int>::max())
            return false;
        out = static_cast<Int>(number);
        return true;
    }
    // Documents may write a whole number as a decimal ("5.0"); a fraction stays unusable.
    if (value.is_number_float()) {
        const double number = value.get<double>();
        // The maximum of long long rounds up to 2^63 as a double, so comparing with it would let
        // 2^63 through. The negated minimum is exact and serves as an exclusive upper end.
        const double lowest = static_cast<double>(std::numeric_limits<Int>::min());
        if (!std::isfinite(number) || number != std::trunc(number)) return false;
        // The type's range is [lowest, -lowest), and both ends are exact as doubles.
        if (number < lowest || number >= -lowest) return false;
        out = static_cast<Int>(number);
        return true;
    }
    return false;
}

}  // namespace

std::optional<Json> Parse(std::string_view text, std::string* error, int maxDepth) {
    // At the default limit, 64 levels pass and 65 are refused.
    if (NestingDepth(text) > maxDepth) {
        if (error) *error = "nesting deeper than " + std::to_string(maxDepth);
        return std::nullopt;
    }
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        if (error) *error = e.what();
    } catch (const std::exception& e) {
        // Covers failures that aren't the library's own, such as std::bad_alloc.
        if (error) *error = e.what();
    }
    return std::nullopt;
}

const Json* Find(const Json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    // Points into `object`, so it holds only while that lives unchanged: ordered_json keeps its
    // members in a vector, and adding one may move them.
    return it == object.end() ? nullptr : &*it;
}

bool ReadValue(const Json& value, int& out) {
    return ReadInteger(value, out);
}
bool ReadValue(const Json& value, long long& out) {
    return ReadInteger(value, out);
}

bool ReadValue(const Json& value, double& out) {
    if (!value.is_number()) return false;
    out = value.get<double>();
    return true;
}

bool ReadValue(const Json& value, float& out) {
    double wide = 0.0;
    if (!ReadValue(value, wide)) return false;
    // 1e39 fits a double but not a float, and converting it would be undefined behaviour.
    if (std::isfinite(wide) && std::fabs(wide) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(wide);
    return true;
}

bool ReadValue(const Json& value, bool& out) {
    if (value.is_boolean()) {
        out = value.get<bool>();
        return true;
    }
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (text == "true" || text == "True")
            out = true;
        else if (text == "false" || text == "False")
            out = false;
        else
            return false;
        return true;
    }
    return false;
}

bool ReadValue(const Json& value, std::string& out) {
    if (!value.is_string()) return false;
    out = value.get<std::string>();
    return true;
}

std::string Dump(const Json& value) {
    // Writes one line without indentation and leaves non-ASCII characters as UTF-8.
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace json_read

}  // namespace sproutwar
