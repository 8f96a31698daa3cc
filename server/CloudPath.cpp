/*
 * Turns a slash-separated text into a root, a user id and the parts below them. The text is split
 * first and judged afterwards, and the first check that fails sets the problem text and ends the
 * parse.
 */
#include "server/CloudPath.h"

#include <algorithm>

namespace swserver {

namespace {

bool SegmentIsPlain(const std::string& segment) {
    return !segment.empty() && segment.size() <= kMaxCloudSegmentLength &&
           std::all_of(segment.begin(), segment.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '_' || c == '-';
           });
}

// Empty parts are kept for SegmentIsPlain to refuse: "a//b" gives "a", "" and "b".
std::vector<std::string> SplitOnSlashes(const std::string& text) {
    std::vector<std::string> segments;
    size_t start = 0;
    while (start <= text.size()) {
        // Without a further slash, find gives npos and min turns it into the text's size; start
        // then passes the size and ends the loop.
        const size_t end = std::min(text.find('/', start), text.size());
        segments.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return segments;
}

}  // namespace

std::optional<CloudPath> ParseCloudPath(const std::string& text, std::string& problem) {
    std::vector<std::string> segments = SplitOnSlashes(text);
    if (segments.size() > kMaxCloudSegments) {
        problem = "the cloud path has more than " + std::to_string(kMaxCloudSegments) + " parts";
        return std::nullopt;
    }
    if (!std::all_of(segments.begin(), segments.end(), SegmentIsPlain)) {
        problem = "a cloud path part is empty, too long or not letters, digits, '_' and '-'";
        return std::nullopt;
    }
    if (segments.size() < 2) {
        problem = "the cloud path names no user's place";
        return std::nullopt;
    }
    CloudPath path{segments[0], segments[1], {}};
    path.inside.assign(segments.begin() + 2, segments.end());
    return path;
}

}  // namespace swserver
