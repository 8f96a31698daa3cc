#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/Math.h"
#include "engine/Pixels.h"

namespace eng {
class Image;
class Node;
class RawImage;
class Text;
}  // namespace eng

namespace sproutwar {

// The pieces the house ads' full-screen views share with the look of the simulated network's
// adverts: a root above every layer that catches every press, a picture or video area, the
// corner countdown and round buttons.
namespace house_ad_parts {

inline constexpr int kSortLayer = 1000;
inline constexpr eng::Vec2 kScreenSize{10.8f, 19.2f};
inline constexpr eng::Vec2 kCornerPosition{4.3f, 8.6f};
inline constexpr eng::Vec2 kCornerSize{1.0f, 1.0f};

// The view's root node under `parent` with its dark backdrop.
eng::Node* OpenRoot(eng::Node& parent, const std::string& name);
// The area a picture or video fills: the whole screen for vertical campaigns, a 16:9 band
// for landscape ones.
eng::RawImage* AddMedia(eng::Node& root, bool landscape);
// The first frame of a cached picture file, or nullptr (logged) when it does not decode.
eng::PixelsPtr LoadPicture(const std::filesystem::path& file);
// A round light button with a short label that runs `onClick`.
eng::Node* AddRoundButton(eng::Node& root, const std::string& name, eng::Vec2 position,
                          eng::Vec2 size, const std::string& label, std::function<void()> onClick);
eng::Image* AddCountDownCircle(eng::Node& root, eng::Text*& text);

}  // namespace house_ad_parts

}  // namespace sproutwar
