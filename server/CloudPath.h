#pragma once

#include <optional>
#include <string>
#include <vector>

namespace swserver {

// A place in the cloud tree: "ROOT/USER/…". Every child of a root belongs to the user of
// that id; what follows the user is a path inside that user's JSON document.
struct CloudPath {
    std::string root;
    std::string userId;
    std::vector<std::string> inside;
};

inline constexpr size_t kMaxCloudSegments = 16;
inline constexpr size_t kMaxCloudSegmentLength = 128;

// Segments are letters, digits, '_' and '-' only, so a path can never climb out of its
// place or mean two things; nothing when the text is not such a path.
std::optional<CloudPath> ParseCloudPath(const std::string& text, std::string& problem);

}  // namespace swserver
