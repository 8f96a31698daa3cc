/*
 * Runs the rating and feedback prompts. A rating opens the store page, while feedback closes the
 * rating and opens the mail panel. Both rating and sending the mail set the same `Rated` flag in
 * the saved record.
 */
#include "game/ui/prompts/RatePanel.h"

#include "engine/Log.h"
#include "game/core/DataManager.h"
#include "game/tools/GameContext.h"
#include "game/tools/ServiceRegistry.h"
#include "game/ui/HudTutorial.h"
#include "game/ui/LinkOpener.h"
#include "game/ui/UIController.h"
#include "game/ui/prompts/PromptPanels.h"
#include "platform/Settings.h"

namespace sproutwar {

namespace {

// With no tutorial registered this is false, and the prompt may open.
bool TutorialShowing() {
    const HudTutorial* tutorial = ServiceRegistry::Current().Find<HudTutorial>();
    return tutorial && tutorial->ContentShowing();
}

std::string StorePage() {
    const plat::Settings* settings = GameContext::Get().settings;
    return settings
               ? settings->GetString(RatePanel::kStorePageSetting, RatePanel::kDefaultStorePage)
               : RatePanel::kDefaultStorePage;
}

}  // namespace

void RatePanel::OnOpen() {
    // This check comes before the base call, so a refused opening neither shows the panel nor
    // raises the count.
    if (TutorialShowing()) {
        eng::Log("Rating: not over the tutorial");
        return;
    }
    PanelUIController::OnOpen();
    ++dm()->GD.ShowRateCount;
}

void RatePanel::OnRate() {
    dm()->GD.Rated = true;
    LinkOpener::Open(StorePage());
    OnClose();
}

void RatePanel::OnFeedback() {
    OnClose();
    if (FeedbackPanel* feedback = uic()->Prompts.Feedback) feedback->OnOpen();
}

void FeedbackPanel::OnSendFeedBack() {
    Mail.Send();
    dm()->GD.Rated = true;
    OnClose();
}

}  // namespace sproutwar
