/*
 * Compares the achievement rows with the last ones seen and announces those that have become done
 * since.
 */
#include "game/ui/daily/AchievementUnlockWatch.h"

#include "game/config/Language.h"
#include "game/core/DataManager.h"
#include "game/ui/NoticeUI.h"
#include "game/ui/daily/MissionItems.h"

namespace sproutwar {

void AchievementUnlockWatch::Update() {
    DataManager* data = DataManager::Instance();
    if (!data || !data->DataLoaded) return;
    MissionBook book = data->Missions();
    if (!book.Unlocked()) return;
    const std::vector<AchievementRow> rows = book.AchievementRows();
    std::vector<bool> done;
    for (const AchievementRow& row : rows) done.push_back(row.Done);
    // The first pass, or a changed number of rows, only records the state: without a matching
    // earlier list there is nothing to compare row by row.
    if (done_ && done_->size() == done.size()) {
        for (size_t i = 0; i < rows.size(); ++i)
            if (done[i] && !(*done_)[i] && NoticeUI::HasInstance())
                NoticeUI::Instance()->ShowNotice(
                    Language::GetFormat(kNoticeKey, kNotice, {AchievementText(rows[i])}));
    }
    done_ = std::move(done);
}

}  // namespace sproutwar
