/*
 * Draws sprites by recipe name: a sprite passes its parameters and painter to one shared book,
 * which calls the function stored under that name. Recipes come from code or from JSON, where each
 * named shape list is kept and interpreted anew at every draw. Missing or mistyped values in a
 * shape fall back to defaults, while a document that cannot be parsed registers nothing.
 */
#include "engine/Sprite.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace eng {

RecipeBook& RecipeBook::Instance() {
    static RecipeBook book;
    return book;
}

void RecipeBook::Register(const std::string& name, Recipe recipe) {
    // A later registration replaces an earlier one of the same name, so loaded recipes can
    // override those set from code.
    recipes_[name] = std::move(recipe);
}

bool RecipeBook::Has(const std::string& name) const {
    return recipes_.count(name) > 0;
}

void RecipeBook::Draw(const std::string& name, Painter& painter, const SpriteParams& params) const {
    auto it = recipes_.find(name);
    if (it != recipes_.end()) {
        it->second(painter, params);
        return;
    }
    // An unknown recipe shows as a translucent magenta rectangle of the sprite's size, so the
    // mistake is visible on screen.
    painter.Rect({0, 0}, params.size, Color{255, 0, 255, 160});
}

namespace {

// Bounds the work of one star: 500 points are drawn as 64, and 1 as 2. Clamping as a float also
// comes before the cast to int, which is undefined for values an int cannot hold.
constexpr float kMaxStarPoints = 64.0f;

Color ReadColor(const nlohmann::json& shape, const char* key, Color fallback) {
    auto it = shape.find(key);
    if (it == shape.end() || !it->is_string()) return fallback;
    Color color = fallback;
    Color::FromHex(it->get<std::string>().c_str(), color);
    return color;
}

// A number that fits a float, else nothing: a float cannot hold 1e300.
std::optional<float> AsFloat(const nlohmann::json& value) {
    if (!value.is_number()) return std::nullopt;
    double number = value.get<double>();
    // Tested before the cast, since converting a double outside float's range is undefined.
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max())
        return std::nullopt;
    return static_cast<float>(number);
}

Vec2 ReadVec(const nlohmann::json& shape, const char* key, Vec2 fallback) {
    auto it = shape.find(key);
    if (it == shape.end() || !it->is_array() || it->size() != 2) return fallback;
    std::optional<float> x = AsFloat((*it)[0]), y = AsFloat((*it)[1]);
    // One bad element discards the pair: [0.2, "x"] gives the whole fallback, not a mix.
    return x && y ? Vec2{*x, *y} : fallback;
}

float ReadFloat(const nlohmann::json& shape, const char* key, float fallback) {
    auto it = shape.find(key);
    return it != shape.end() ? AsFloat(*it).value_or(fallback) : fallback;
}

std::string ReadKind(const nlohmann::json& shape) {
    auto it = shape.find("shape");
    // A missing or non-text kind becomes an empty string, which matches no branch in DrawShape, so
    // the shape is skipped.
    return it != shape.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// One shape of a shape-list recipe, in units of the sprite's size (-0.5..0.5 spans it).
void DrawShape(Painter& painter, const nlohmann::json& shape, const SpriteParams& params) {
    Vec2 s = params.size;
    float flip = params.flipX ? -1.0f : 1.0f;
    Vec2 at = ReadVec(shape, "at", {0, 0});
    // Flipping mirrors the offset, not the shape itself: on a sprite of 2 by 4, "at" [0.25, -0.5]
    // becomes (0.5, -2), or (-0.5, -2) when flipped.
    at = {at.x * s.x * flip, at.y * s.y};
    Vec2 size = ReadVec(shape, "size", {1, 1});
    size = {size.x * s.x, size.y * s.y};
    Color color = ReadColor(shape, "color", Color::White()) * params.tint;
    std::string kind = ReadKind(shape);
    // A "circle" is an ellipse filling its size, so it stretches with the sprite, while ring and
    // star take their radius from the width alone: size [0.5, 1] on a sprite 4 wide gives radius
    // 1. Corner radius scales with the sprite's height, ring width with its width.
    if (kind == "rect")
        painter.Rect(at, size, color);
    else if (kind == "roundrect")
        painter.RoundRect(at, size, ReadFloat(shape, "radius", 0.1f) * s.y, color);
    else if (kind == "circle")
        painter.Ellipse(at, size * 0.5f, color);
    else if (kind == "gradient")
        painter.GradientRect(at, size, color,
                             ReadColor(shape, "color2", Color::Black()) * params.tint);
    else if (kind == "ring")
        painter.Ring(at, size.x * 0.5f, ReadFloat(shape, "width", 0.05f) * s.x, color);
    else if (kind == "star")
        painter.Star(
            at, size.x * 0.5f, size.x * 0.5f * ReadFloat(shape, "inner", 0.5f),
            static_cast<int>(std::clamp(ReadFloat(shape, "points", 5), 2.0f, kMaxStarPoints)),
            color);
}

}  // namespace

int RecipeBook::LoadShapeRecipes(const std::string& jsonText) {
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(jsonText);
    } catch (const nlohmann::json::exception& e) {
        LogError(std::string("Sprite recipes are not valid JSON: ") + e.what());
        return 0;
    }
    if (!document.is_object()) {
        LogError("Sprite recipes must be one JSON object of name to shape list");
        return 0;
    }
    // Counts the lists registered, not the shapes: an empty list counts, and elements that are not
    // objects are passed over when drawing.
    int loaded = 0;
    for (const auto& item : document.items()) {
        const std::string& name = item.key();
        const nlohmann::json& shapes = item.value();
        if (!shapes.is_array()) {
            LogWarning("Sprite recipe skipped, not a shape list: " + name);
            continue;
        }
        // The list is captured by value, because the recipe outlives the parsed document.
        Register(name, [shapes](Painter& painter, const SpriteParams& params) {
            for (const auto& shape : shapes)
                if (shape.is_object()) DrawShape(painter, shape, params);
        });
        ++loaded;
    }
    return loaded;
}

void Sprite::Draw(Painter& painter) {
    // Real time keeps advancing when the time scale is 0, so recipes that use it go on animating
    // while the game is paused.
    params.time = Engine::Current().Time().realTime;
    RecipeBook::Instance().Draw(recipe, painter, params);
}

}  // namespace eng
