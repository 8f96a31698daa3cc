/*
 * Plays the chapter celebration. SetupData fills in the picture and name and starts ISequence,
 * which times the effects in real seconds and hands the chapter change, with the caller's
 * `onClose`, to the gameplay controller.
 */
#include "game/ui/rewards/UnlockChapterPanel.h"

#include <string>

#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/GamePlayResource.h"
#include "game/config/Language.h"
#include "game/core/DataManager.h"
#include "game/core/SoundController.h"
#include "game/garden/GameplayController.h"
#include "game/progression/Chapters.h"
#include "game/ui/UIController.h"

namespace sproutwar {

namespace {

void Show(eng::Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace

void UnlockChapterPanel::SetupData(std::function<void()> onClose) {
    const std::vector<MapData>& maps = gpr()->Tables().MapData;
    const int chapter = chapters::ChapterByStage(maps, dm()->CurrentStage());
    if (ImgMapUnlock) ImgMapUnlock->variant = chapter;
    if (TxtChapter) {
        // Chapters count from 0, so index 2 is shown as number 3; an index past the table gives an
        // empty name instead of reading beyond it.
        const std::string name =
            chapter < static_cast<int>(maps.size()) ? maps[static_cast<size_t>(chapter)].Name : "";
        TxtChapter->text = Language::GetFormat(kChapterKey, "Chapter") + " " +
                           std::to_string(chapter + 1) + " - " + name;
    }
    RestartRoutine(sequence_, ISequence(std::move(onClose)));
}

eng::Routine UnlockChapterPanel::ISequence(std::function<void()> onClose) {
    Show(Board, true);
    Show(PSEffect, false);
    Show(Clouds, false);
    sc()->PlaySound("win_stage");
    co_await eng::WaitReal(kEffectSeconds);
    Show(PSEffect, true);
    // Waits only the remainder, 5.0 - 2.1 = 2.9 seconds, so the clouds come 5 seconds after the
    // start.
    co_await eng::WaitReal(kUnlockSeconds - kEffectSeconds);
    Show(Clouds, true);
    // The callback captures this copy of the pointer and so does not depend on the routine's or
    // the panel's `this`.
    eng::Node* clouds = Clouds;
    gpc()->UnlockChapter(
        [clouds] {
            BehaviourCore::uic()->GenerateBGChapter();
            BehaviourCore::uic()->CheckNextMapIcon();
            Show(clouds, false);
        },
        std::move(onClose));
    // The board leaves on its own timer, while the clouds leave when the callback runs.
    co_await eng::WaitReal(kHideSeconds);
    Show(Board, false);
    // An empty handle makes Running() report false.
    sequence_ = {};
}

}  // namespace sproutwar
