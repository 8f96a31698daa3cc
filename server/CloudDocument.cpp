/*
 * Reads and changes one place inside a JSON document, named by a list of path parts that are
 * object keys or list indexes. Reading and removing follow only what exists, while a write creates
 * missing objects on its way.
 */
#include "server/CloudDocument.h"

#include <algorithm>

namespace swserver {

namespace {

// Nine digits reach at most 999999999, which fits even a 32-bit unsigned long, so std::stoul
// cannot overflow.
constexpr size_t kMaxIndexDigits = 9;

// The list index a path part names, if it is one below `size`.
std::optional<size_t> ListIndex(const std::string& segment, size_t size) {
    const bool digits =
        !segment.empty() && segment.size() <= kMaxIndexDigits &&
        std::all_of(segment.begin(), segment.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digits) return std::nullopt;
    const size_t index = std::stoul(segment);
    if (index >= size) return std::nullopt;
    return index;
}

// The child `segment` of `node` for a write; nothing when a list has no such index.
nlohmann::json* ChildForWrite(nlohmann::json& node, const std::string& segment) {
    if (node.is_array()) {
        const auto index = ListIndex(segment, node.size());
        // A write can replace a list element but not append: in a list of 2, index 2 is refused.
        return index ? &node[*index] : nullptr;
    }
    // A number, text or null in the way is replaced by an object: writing 2 at a, b in {"a": 1}
    // gives {"a": {"b": 2}}.
    if (!node.is_object()) node = nlohmann::json::object();
    return &node[segment];
}

// The child `segment` of `node` if it exists, for reading or removing.
template <typename Json>
Json* ExistingChild(Json& node, const std::string& segment) {
    if (node.is_array()) {
        const auto index = ListIndex(segment, node.size());
        return index ? &node[*index] : nullptr;
    }
    if (!node.is_object()) return nullptr;
    const auto found = node.find(segment);
    return found == node.end() ? nullptr : &*found;
}

void Remove(nlohmann::json& document, const std::vector<std::string>& inside) {
    nlohmann::json* parent = &document;
    // Stops one part short, at the parent of what is removed; the path must not be empty.
    for (size_t i = 0; i + 1 < inside.size() && parent; ++i) {
        parent = ExistingChild(*parent, inside[i]);
    }
    if (!parent) return;
    if (parent->is_object()) {
        parent->erase(inside.back());
    } else if (parent->is_array()) {
        // Later elements move down one index.
        if (const auto index = ListIndex(inside.back(), parent->size())) parent->erase(*index);
    }
}

}  // namespace

nlohmann::json CloudValueAt(const nlohmann::json& document,
                            const std::vector<std::string>& inside) {
    const nlohmann::json* node = &document;
    for (const std::string& segment : inside) {
        node = ExistingChild(*node, segment);
        // A missing path and a stored null both read as null.
        if (!node) return nullptr;
    }
    return *node;
}

bool ApplyCloudWrite(nlohmann::json& document, const std::vector<std::string>& inside,
                     const nlohmann::json& value) {
    // Removing something absent also counts as success. A null with an empty path goes on below
    // and replaces the whole document.
    if (value.is_null() && !inside.empty()) {
        Remove(document, inside);
        return true;
    }
    // The work is done on a copy, so a path refused halfway leaves the document unchanged.
    nlohmann::json changed = document;
    nlohmann::json* node = &changed;
    for (const std::string& segment : inside) {
        node = ChildForWrite(*node, segment);
        if (!node) return false;
    }
    *node = value;
    document = std::move(changed);
    return true;
}

}  // namespace swserver
