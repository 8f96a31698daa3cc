#pragma once

#include <array>
#include <string>
#include <string_view>

namespace sproutwar {

// Display of amounts that span from a hundred to far beyond 10^70: a short form with one
// unit suffix per power of one thousand, and the day/hour/minute countdown texts of waits.
// Texts are written in the invariant culture: a point for decimals.
struct ToolHelper {
    static constexpr int kSuffixCount = 57;
    // Suffix by power of one thousand: " K" thousand, " M", " B", " T", then " a" … " z"
    // (10^15 … 10^90, except "x", which has no blank), then " aa" … " az" (up to 10^168).
    static const std::array<std::string_view, kSuffixCount> TextFormat;

    // Short text of a gold amount: below 1000 the truncated integer, above it two decimals
    // and a suffix, with a decimal part of exactly "00" dropped ("1 K", "1.25 K", "2.50 M").
    // Amounts of 10^171 and more (beyond the suffix table) give the empty text.
    static std::string FormatDouble(double number);

    // Wait text with the two largest units that matter: "1d 2h 3m", "1h 2m 5s", "1m 1s",
    // "59s"; plain integers without leading zeros.
    static std::string CountdownText(int seconds);
};

}  // namespace sproutwar
