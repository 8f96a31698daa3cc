/*
 * Writes a gold amount into its label, with `showIcon` deciding sign, size and colour together.
 * The sign does not come from `gold`, so callers pass the plain amount.
 */
#include "game/ui/TextGold.h"

#include "engine/Node.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/core/ToolHelper.h"

namespace sproutwar {

namespace {

constexpr float kCanvasPixelsPerUnit = 100.0f;
constexpr float kFontSizeWithIcon = 60.0f;
constexpr float kFontSizeWithoutIcon = 50.0f;
constexpr eng::Color kIncomeColor{225, 235, 76, 255};
constexpr eng::Color kCritColor{255, 135, 76, 255};

}  // namespace

void TextGold::SetText(double gold, bool showIcon, bool crit) {
    if (IconGold) IconGold->SetActive(showIcon);
    if (!TxtGold) return;
    // Font sizes are in canvas pixels: 60 / 100 gives a height of 0.6, and 50 / 100 gives 0.5.
    TxtGold->height = (showIcon ? kFontSizeWithIcon : kFontSizeWithoutIcon) / kCanvasPixelsPerUnit;
    // `crit` has an effect only without the icon; income keeps its own colour.
    TxtGold->color = showIcon ? kIncomeColor : (crit ? kCritColor : eng::Color::White());
    std::string text = (showIcon ? "+" : "-") + ToolHelper::FormatDouble(gold);
    // Only the suffix is added, the number is not changed: while gold is doubled the caller passes
    // the amount before doubling.
    if (showIcon && dm()->GD.DoubleRiching) text += " x2";
    TxtGold->text = text;
}

}  // namespace sproutwar
