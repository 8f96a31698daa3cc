#include "game/core/ToolHelper.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace sproutwar {

namespace {

// Two decimals with a point whatever the process locale; to_chars is locale-independent.
std::string FixedTwoDecimals(double value) {
    char text[400];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2);
    return std::string(text, result.ptr);
}

// The truncated integer of a value below 1000, negative values keeping their sign. Printing
// the truncated double avoids an integer cast that would overflow for huge negatives.
std::string TruncatedInteger(double number) {
    char text[400];
    std::snprintf(text, sizeof text, "%.0f", std::trunc(number) + 0.0);  // + 0.0 turns -0 into 0
    return text;
}

}  // namespace

const std::array<std::string_view, ToolHelper::kSuffixCount> ToolHelper::TextFormat = {
    " ",   " K",  " M",  " B",  " T",  " a",  " b",  " c",  " d",  " e",  " f",  " g",
    " h",  " i",  " j",  " k",  " l",  " m",  " n",  " o",  " p",  " q",  " r",  " s",
    " t",  " u",  " v",  " w",  "x",   " y",  " z",  " aa", " ab", " ac", " ad", " ae",
    " af", " ag", " ah", " ai", " aj", " ak", " al", " am", " an", " ao", " ap", " aq",
    " ar", " as", " at", " au", " av", " aw", " ax", " ay", " az",
};

std::string ToolHelper::FormatDouble(double number) {
    if (number < 1000.0) return TruncatedInteger(number);
    const double exponent = std::floor(std::log10(number));
    // Written as a negated comparison so that NaN, like infinity, falls outside the table.
    if (!(exponent < 3.0 * kSuffixCount)) return "";
    const int unit = static_cast<int>(exponent) / 3;
    const std::string digits = FixedTwoDecimals(number / std::pow(10.0, 3 * unit));
    const std::string_view suffix = TextFormat[unit];
    // A whole value drops its ".00", but only before a suffix that starts with a blank: the
    // trim splits the text at blanks, so "1.00x" has nothing to split and stays as it is.
    const bool whole = digits.ends_with(".00");
    if (whole && suffix.starts_with(' '))
        return digits.substr(0, digits.size() - 3) + std::string(suffix);
    return digits + std::string(suffix);
}

std::string ToolHelper::CountdownText(int seconds) {
    // Sentinels and offline overshoot are negative; a wait never shows less than nothing.
    const int total = seconds > 0 ? seconds : 0;
    const int days = total / 86400;
    const int hours = total / 3600 % 24;
    const int minutes = total / 60 % 60;
    const int secs = total % 60;
    char text[64];
    if (days > 0)
        std::snprintf(text, sizeof text, "%dd %dh %dm", days, hours, minutes);
    else if (hours > 0)
        std::snprintf(text, sizeof text, "%dh %dm %ds", hours, minutes, secs);
    else if (minutes > 0)
        std::snprintf(text, sizeof text, "%dm %ds", minutes, secs);
    else
        std::snprintf(text, sizeof text, "%ds", secs);
    return text;
}

}  // namespace sproutwar
