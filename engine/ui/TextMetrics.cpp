/*
 * Keeps one program-wide text measure, falling back to a built-in estimate while none is
 * installed, and a counter that tells holders of old measurements to measure again.
 */
#include "engine/ui/TextMetrics.h"

#include <algorithm>
#include <vector>

namespace eng {

namespace {

const TextMetrics* installed = nullptr;
int generation = 0;

// Characters, not bytes: continuation bytes of UTF-8 do not count.
int CodePoints(const std::string& text) {
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// Keeps empty parts, so n separators give n + 1 parts. An empty text still yields one part and
// therefore measures one line tall.
std::vector<std::string> Split(const std::string& text, char at) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t found = text.find(at); found != std::string::npos; found = text.find(at, start)) {
        parts.push_back(text.substr(start, found - start));
        start = found + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

}  // namespace

const TextMetrics& TextMetrics::Current() {
    static const EstimatedTextMetrics estimate;
    return installed ? *installed : estimate;
}

void TextMetrics::Install(const TextMetrics* metrics) {
    installed = metrics;
    // Counts up even when the same pointer or null is installed.
    ++generation;
}

int TextMetrics::Generation() {
    return generation;
}

Vec2 EstimatedTextMetrics::Measure(const std::string& text, float pixelSize, bool bold,
                                   float wrapWidth) const {
    const float advance = pixelSize * (bold ? kBoldAdvanceShare : kAdvanceShare);
    float widest = 0.0f;
    int lines = 0;
    for (const std::string& paragraph : Split(text, '\n')) {
        float line = 0.0f;
        ++lines;
        for (const std::string& word : Split(paragraph, ' ')) {
            const float width = CodePoints(word) * advance;
            const float joined = line > 0.0f ? line + advance + width : width;
            // Requiring a non-empty line leaves a word wider than wrapWidth whole on its own line.
            // At size 10, regular, "aaa bbb" would need 18 + 6 + 18 = 42, so a wrap width of 40
            // gives two lines, 18 wide and 23.4 tall.
            if (wrapWidth > 0.0f && line > 0.0f && joined > wrapWidth) {
                widest = std::max(widest, line);
                line = width;
                ++lines;
            } else {
                line = joined;
            }
        }
        widest = std::max(widest, line);
    }
    return {widest, lines * pixelSize * kLineShare};
}

}  // namespace eng
