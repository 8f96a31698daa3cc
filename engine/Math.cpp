/*
 * Turns hexadecimal colour text into four bytes, writing the result only once every digit has
 * parsed.
 */
#include "engine/Math.h"

#include <cstring>

namespace eng {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

bool Color::FromHex(const char* text, Color& out) {
    if (text == nullptr) return false;
    if (*text == '#') ++text;
    size_t len = std::strlen(text);
    if (len != 6 && len != 8) return false;
    // Alpha starts at 255, so six digits give an opaque colour.
    uint8_t parts[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < len / 2; ++i) {
        int hi = HexDigit(text[i * 2]), lo = HexDigit(text[i * 2 + 1]);
        if (hi < 0 || lo < 0) return false;
        // For example, "7F" gives 7 * 16 + 15 = 127.
        parts[i] = static_cast<uint8_t>(hi * 16 + lo);
    }
    out = {parts[0], parts[1], parts[2], parts[3]};
    return true;
}

}  // namespace eng
