/*
 * Builds the nodes of a full-screen advert from shared plates and labels. A caller opens the root
 * first, then hangs the media area, buttons and countdown on it. Nothing is remembered between
 * calls, so the caller keeps whatever pointers it needs.
 */
#include "game/monetisation/HouseAdParts.h"

#include <algorithm>
#include <memory>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ui/Build.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "platform/MediaDecoder.h"

namespace sproutwar::house_ad_parts {

namespace {

constexpr eng::Color kInk{20, 30, 50, 255};

eng::Image* AddPlate(eng::Node& parent, const std::string& name, eng::Vec2 position, eng::Vec2 size,
                     eng::Color color) {
    auto* image = eng::build::AddImage(parent, name, position, size);
    image->color = color;
    // Half the shorter side rounds the ends fully: a 1 by 1 plate becomes a circle, a 3 by 1 plate
    // a pill.
    image->cornerRadius = std::min(size.x, size.y) * 0.5f;
    return image;
}

eng::Text* AddLabel(eng::Node& parent, eng::Vec2 box, float height, const std::string& text) {
    auto* label = eng::build::AddText(parent, "Label", {0, -height * 0.33f}, height, text);
    label->node()->size = box;
    label->color = kInk;
    label->outline = eng::Color::Clear();
    return label;
}

}  // namespace

eng::Node* OpenRoot(eng::Node& parent, const std::string& name) {
    eng::Node* root = parent.CreateChild(name);
    root->SetWorldPosition({0, 0});
    root->size = kScreenSize;
    root->overrideSorting = true;
    root->sortLayer = kSortLayer;
    eng::Image* backdrop = AddPlate(*root, "Backdrop", {0, 0}, kScreenSize, {18, 22, 36, 255});
    // AddPlate has just set a radius of 5.4 for this size, which would leave the screen's corners
    // uncovered.
    backdrop->cornerRadius = 0.0f;
    backdrop->raycastTarget = true;  // nothing below the advert takes presses while it shows
    return root;
}

eng::RawImage* AddMedia(eng::Node& root, bool landscape) {
    eng::Node* area = root.CreateChild("Media");
    // The landscape band is 10.8 wide and 10.8 * 9 / 16 = 6.075 high.
    area->size = landscape ? eng::Vec2{kScreenSize.x, kScreenSize.x * 9.0f / 16.0f} : kScreenSize;
    return area->AddComponent<eng::RawImage>();
}

eng::PixelsPtr LoadPicture(const std::filesystem::path& file) {
    std::string error;
    std::unique_ptr<plat::MediaDecoder> decoder = plat::MediaDecoder::Open(file, {}, &error);
    // A failed open also ends up without a frame, so the single check below covers both failures;
    // `decoder` then tells which reason to log.
    std::optional<plat::MediaFrame> frame = decoder ? decoder->NextFrame() : std::nullopt;
    if (!frame) {
        eng::LogWarning("House ads: the picture " + file.filename().string() +
                        " does not show: " + (decoder ? "no frame" : error));
        return nullptr;
    }
    return frame->pixels;
}

eng::Node* AddRoundButton(eng::Node& root, const std::string& name, eng::Vec2 position,
                          eng::Vec2 size, const std::string& label, std::function<void()> onClick) {
    eng::Image* plate = AddPlate(root, name, position, size, {240, 240, 240, 255});
    plate->node()->AddComponent<eng::Button>()->onClick.push_back(std::move(onClick));
    // Text height is half the button's height, capped at 0.55: a button 1.0 high gets 0.5, one 1.4
    // high gets 0.55 rather than 0.7.
    AddLabel(*plate->node(), {size.x * 0.85f, size.y * 0.7f}, std::min(0.55f, size.y * 0.5f),
             label);
    return plate->node();
}

eng::Image* AddCountDownCircle(eng::Node& root, eng::Text*& text) {
    eng::Image* circle =
        AddPlate(root, "CountDown", kCornerPosition, kCornerSize, {255, 255, 255, 200});
    circle->fillMethod = eng::FillMethod::Radial360;
    // The label starts empty and is handed back through `text`, replacing whatever the caller's
    // pointer held; the caller writes the countdown into it.
    text = AddLabel(*circle->node(), {0.8f, 0.6f}, 0.5f, "");
    return circle;
}

}  // namespace sproutwar::house_ad_parts
