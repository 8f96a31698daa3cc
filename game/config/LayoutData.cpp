/*
 * Supplies the positions of the lane, the slots and the fixed objects on the playing field. Get
 * reads layout.json once per session and keeps the result. FromJson starts from the built-in
 * layout and overwrites each entry only if the document holds a valid one, so a damaged entry
 * costs just that entry and the others still apply. An unreadable file or a document that is not a
 * JSON object gives the built-in layout whole.
 */
#include "game/config/LayoutData.h"

#include <cmath>
#include <optional>
#include <string>

#include "engine/Log.h"
#include "game/tools/GameContext.h"
#include "game/tools/JsonRead.h"
#include "game/tools/ServiceRegistry.h"
#include "platform/AtomicFile.h"

namespace sproutwar {

namespace {

constexpr const char* kLayoutFile = "layout.json";

// The lane starts just below the top bar, dips down the left side, crosses to the right, and
// comes back leftwards from waypoint 13 to the tree. The dip gives the lane the length of a
// walk that used to start above the screen, so the zombies keep their pace.
const std::vector<eng::Vec2> kDefaultLane = {
    {-3.8f, 8.45f}, {-3.95f, 7.7f}, {-3.8f, 6.95f}, {-3.3f, 6.175f}, {-2.5f, 6.3f},  {-1.8f, 7.1f},
    {-0.7f, 7.0f},  {0.5f, 6.95f},  {1.7f, 6.85f},  {2.8f, 6.6f},    {3.6f, 6.1f},   {4.0f, 5.4f},
    {4.0f, 4.6f},   {3.6f, 3.95f},  {2.8f, 3.6f},   {1.8f, 3.4f},    {0.7f, 3.3f},   {-0.4f, 3.25f},
    {-1.5f, 3.1f},  {-2.5f, 2.85f}, {-3.2f, 2.45f}, {-3.6f, 1.95f},  {-3.7f, 1.45f}, {-3.8f, 1.0f},
};

// Slots are numbered row by row from the top, left to right, so an index is row * 4 + column. Slot
// 5 is row 1, column 1, at (-1.1, -3.95).
std::vector<eng::Vec2> DefaultSlots() {
    constexpr float kColumnX[] = {-3.3f, -1.1f, 1.1f, 3.3f};
    constexpr float kRowY[] = {-1.9f, -3.95f, -6.0f};
    std::vector<eng::Vec2> slots;
    for (float y : kRowY) {
        for (float x : kColumnX) slots.push_back({x, y});
    }
    return slots;
}

std::optional<eng::Vec2> ReadPoint(const json_read::Json& value) {
    // A point is an array of exactly two numbers, x then y; a third element makes it invalid.
    if (!value.is_array() || value.size() != 2) return std::nullopt;
    eng::Vec2 point;
    if (!json_read::ReadValue(value[0], point.x) || !json_read::ReadValue(value[1], point.y))
        return std::nullopt;
    // An infinite or NaN coordinate would spread through every calculation made with the position,
    // so it is refused like a missing one.
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) return std::nullopt;
    return point;
}

// Leaves `out` alone on failure, so the caller must have put the default there beforehand.
void ReadPointField(const json_read::Json& document, const char* key, eng::Vec2& out) {
    const json_read::Json* value = json_read::Find(document, key);
    std::optional<eng::Vec2> point = value ? ReadPoint(*value) : std::nullopt;
    if (point) {
        out = *point;
        return;
    }
    eng::LogWarning(std::string("Layout: \"") + key + "\" missing or damaged, using the default");
}

// A list is taken only whole and of the exact length, so the walk and the grid never see a
// half-replaced set of points.
void ReadPointList(const json_read::Json& document, const char* key, std::size_t count,
                   std::vector<eng::Vec2>& out) {
    const json_read::Json* value = json_read::Find(document, key);
    if (value != nullptr && value->is_array() && value->size() == count) {
        std::vector<eng::Vec2> points;
        for (const json_read::Json& element : *value) {
            std::optional<eng::Vec2> point = ReadPoint(element);
            // Stopping at the first bad point leaves the list short, and the size check below then
            // refuses it. With 24 points expected and the one at index 5 damaged, only 5 are
            // collected and the default stays.
            if (!point) break;
            points.push_back(*point);
        }
        if (points.size() == count) {
            out = std::move(points);
            return;
        }
    }
    eng::LogWarning(std::string("Layout: \"") + key + "\" missing or damaged (need " +
                    std::to_string(count) + " points), using the default");
}

LayoutData LoadFromAssets() {
    const auto file = GameContext::Get().assetsFolder / kLayoutFile;
    std::optional<std::string> text = plat::ReadFileBytes(file);
    if (!text) {
        eng::LogWarning("Layout: cannot read " + file.string() + ", using the built-in layout");
        return LayoutData::Defaults();
    }
    return LayoutData::FromJson(*text);
}

// The session's layout, read from its assets folder on first use.
struct SessionLayout {
    // Empty means not read yet, which is different from a layout that was read and fell back to
    // the defaults.
    std::optional<LayoutData> layout;
};

}  // namespace

const LayoutData& LayoutData::Get() {
    SessionLayout& session = ServiceRegistry::Current().Owned<SessionLayout>();
    // The fallback is stored as well, so a missing file is reported once and not looked for again
    // in this session.
    if (!session.layout) session.layout = LoadFromAssets();
    return *session.layout;
}

LayoutData LayoutData::Defaults() {
    LayoutData layout;
    layout.laneWaypoints = kDefaultLane;
    layout.slotPositions = DefaultSlots();
    layout.trashPosition = {4.1f, -7.75f};
    layout.dronePosition = {3.4f, 0.3f};
    layout.treePosition = {-3.7f, 0.75f};
    layout.enemyParking = {0.0f, 14.0f};
    return layout;
}

LayoutData LayoutData::FromJson(std::string_view text) {
    // The defaults must be in place before the reads below, since those leave their target
    // untouched when an entry is missing or damaged.
    LayoutData layout = Defaults();
    std::string error;
    std::optional<json_read::Json> document = json_read::Parse(text, &error);
    if (!document || !document->is_object()) {
        eng::LogWarning("Layout: damaged document (" + (document ? "not an object" : error) +
                        "), using the built-in layout");
        return layout;
    }
    ReadPointList(*document, "laneWaypoints", kLaneWaypointCount, layout.laneWaypoints);
    ReadPointList(*document, "slotPositions", kSlotCount, layout.slotPositions);
    ReadPointField(*document, "trashPosition", layout.trashPosition);
    ReadPointField(*document, "dronePosition", layout.dronePosition);
    ReadPointField(*document, "treePosition", layout.treePosition);
    ReadPointField(*document, "enemyParking", layout.enemyParking);
    return layout;
}

}  // namespace sproutwar
