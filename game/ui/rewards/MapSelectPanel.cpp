/*
 * Runs a horizontal list of chapter maps and the key progress shown beneath it. Opening marks the
 * items by the player's chapter, then a delayed routine centres the list on that chapter and fills
 * in the details; a tap or arrow later runs a timed scroll that ends the same way. Both routines
 * are kept in one handle, and both set CurrentMapIndex before calling SetupKeyProgress, which
 * reads it. Size, opacity and visibility are worked out afresh from the list's offset whenever it
 * moves.
 */
#include "game/ui/rewards/MapSelectPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/Text.h"
#include "game/config/GamePlayResource.h"
#include "game/config/Language.h"
#include "game/core/DataManager.h"
#include "game/progression/Chapters.h"

namespace sproutwar {

namespace {

const std::vector<MapData>& Chapters() {
    return BehaviourCore::gpr()->Tables().MapData;
}

void Show(eng::Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace

// The on and off pictures exclude each other, and the star goes with the on picture, so a starred
// item shows both.
void MapItem::SetMapType(MapSelectType type) {
    Type = type;
    const bool on = type != MapSelectType::off;
    Show(sprOn ? sprOn->node() : nullptr, on);
    Show(sprOff ? sprOff->node() : nullptr, !on);
    Show(Star, type == MapSelectType::star);
}

int MapSelectPanel::Chapter() const {
    return chapters::ChapterByStage(Chapters(), dm()->CurrentStage());
}

void MapSelectPanel::OnOpen() {
    PanelUIController::OnOpen();
    ShowTypes();
    RestartRoutine(scroll_, ICentreAfterOpen());
}

// With chapter 2 and maxChapter 5, items 0 and 1 become idle, 2 gets the star, and 3 and 4 are off
// and locked. Item 5 gets no lock and its type is left alone.
void MapSelectPanel::ShowTypes() {
    const int chapter = Chapter();
    for (MapItem& item : Maps) {
        const bool last = item.Index == maxChapter;
        Show(item.GOLock, chapter < item.Index && !last);
        if (last) continue;
        item.SetMapType(item.Index < chapter    ? MapSelectType::idle
                        : item.Index == chapter ? MapSelectType::star
                                                : MapSelectType::off);
    }
}

eng::Routine MapSelectPanel::ICentreAfterOpen() {
    co_await eng::WaitReal(kCentreDelaySeconds);
    CurrentMapIndex = std::clamp(Chapter(), 0, static_cast<int>(Maps.size()) - 1);
    // Item i sits at 3.4 * i inside Content, so the opposite offset brings it to the middle:
    // chapter 2 gives -6.8.
    CentreOn(-kItemSpacing * static_cast<float>(CurrentMapIndex));
    SetupKeyProgress();
    scroll_ = {};
}

void MapSelectPanel::OnSelectMap(int index) {
    // CurrentMapIndex changes only when a scroll ends, so during one it still names the map being
    // left.
    if (index != CurrentMapIndex) ScrollToIndex(index);
}

void MapSelectPanel::ScrollToIndex(int index) {
    // An empty list would give clamp an upper bound of -1, below its lower bound, which std::clamp
    // does not allow.
    if (Maps.empty()) return;
    RestartRoutine(scroll_, IScrollTo(std::clamp(index, 0, static_cast<int>(Maps.size()) - 1)));
}

eng::Routine MapSelectPanel::IScrollTo(int index) {
    // Starting from the present offset lets a scroll that replaces another carry on without a
    // jump.
    const float from = Content ? Content->localPosition.x : 0.0f;
    const float to = -kItemSpacing * static_cast<float>(index);
    for (float t = 0.0f; t < kScrollSeconds;
         t += static_cast<float>(eng::Engine::Current().Time().unscaledDeltaTime)) {
        CentreOn(from + (to - from) * (t / kScrollSeconds));
        co_await eng::NextFrame();
    }
    // The loop ends without drawing the full distance, so the exact target is set here.
    CentreOn(to);
    CurrentMapIndex = index;
    SetupKeyProgress();
    scroll_ = {};
}

void MapSelectPanel::CentreOn(float x) {
    if (Content) Content->localPosition.x = x;
    SetOpacityScale();
}

void MapSelectPanel::SetOpacityScale() {
    const float offset = Content ? Content->localPosition.x : 0.0f;
    for (MapItem& item : Maps) {
        if (!item.Rect) continue;
        const float distance = std::abs(item.Rect->localPosition.x + offset);
        // Items within 1.7 of the centre keep full size; a neighbour at 3.4 gets 1.7 / 3.4 = 0.5.
        // The 2.0 avoids dividing by zero and is cut to 1 below.
        const float ratio = distance > 0.0f ? scalemax / distance : 2.0f;
        const float scale = ratio > 1.0f ? 1.0f : ratio;
        item.Rect->localScale = {scale, scale};
        // Only the chosen map and its neighbours fit on the board.
        item.Rect->SetActive(distance < kItemSpacing * 1.5f);
        if (auto* group = item.Rect->GetComponent<eng::OpacityGroup>())
            group->alpha = distance > 0.0f ? std::min(1.0f, opacitymax / distance) : 1.0f;
    }
}

void MapSelectPanel::SetupKeyProgress() {
    const int m = CurrentMapIndex;
    const int chapter = Chapter();
    // The extra last item, or a chapter without a table row, has no keys to show, so it must
    // return before the table is indexed.
    if (m >= maxChapter || m >= static_cast<int>(Chapters().size())) {
        if (TxtMapName) TxtMapName->text = kComingSoon;
        Show(GOKeyProgress, false);
        Show(GObtnGo, false);
        return;
    }
    Show(GOKeyProgress, true);
    const MapData& map = Chapters()[static_cast<size_t>(m)];
    const int total = chapters::KeysToComplete(Chapters(), m);
    const int keys = chapters::KeysInChapter(Chapters(), m, dm()->CurrentStage());
    if (TxtMapName)
        TxtMapName->text = Language::GetFormat("CHAPTER", "Chapter") + " " + std::to_string(m + 1) +
                           " - " + map.Name;
    // An earlier chapter reads as full, and the count is capped so it cannot exceed the total.
    if (TxtKey)
        TxtKey->text = std::to_string(m < chapter ? total : std::min(keys, total)) + "/" +
                       std::to_string(total);
    Show(GObtnGo, m == chapter);
    if (ImgMapToUnlock) ImgMapToUnlock->variant = m;
    // Here the star follows the chosen map, not the player's chapter as in ShowTypes; a chosen map
    // that is still locked stays off.
    for (MapItem& item : Maps) {
        if (item.Index == maxChapter) continue;
        item.SetMapType(chapter < item.Index ? MapSelectType::off
                        : item.Index == m    ? MapSelectType::star
                                             : MapSelectType::idle);
    }
    KeyBar.Show(Chapters(), m, keys);
    if (ImgMapToUnlock)
        ImgMapToUnlock->color =
            keys >= chapters::KeyNeed(Chapters(), m, KeyProgressBar::kMilestones - 1)
                ? KeyProgressBar::kReached
                : eng::Color::White();
}

}  // namespace sproutwar
