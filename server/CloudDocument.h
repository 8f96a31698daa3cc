#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace swserver {

// One user's JSON document in the cloud tree, read and written by the path parts below the
// user. Lists are entered by index; anything else in the way of a write becomes an object,
// as in a tree of values.

// The value at `inside`, or null when there is none.
nlohmann::json CloudValueAt(const nlohmann::json& document, const std::vector<std::string>& inside);
// Places `value` at `inside` (null removes what is there); false, leaving the document as
// it was, when the path runs past the end of a list.
bool ApplyCloudWrite(nlohmann::json& document, const std::vector<std::string>& inside,
                     const nlohmann::json& value);

}  // namespace swserver
