// Feeds arbitrary text as "sprites.json" (the shape recipes of the game's data) through the
// recipe loader, then draws every recipe the text names: recipes are read again on each draw.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/DrawList.h"
#include "engine/Painter.h"
#include "engine/Sprite.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    eng::RecipeBook book;
    if (book.LoadShapeRecipes(text) == 0) return 0;
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object()) return 0;
    eng::DrawList list;
    eng::Painter painter(list, eng::Affine{}, 1.0f);
    eng::SpriteParams params;
    params.size = {2.0f, 2.0f};
    for (const auto& item : document.items()) book.Draw(item.key(), painter, params);
    return 0;
}
