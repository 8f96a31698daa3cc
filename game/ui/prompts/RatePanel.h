#pragma once

#include "game/ui/PanelUIController.h"
#include "game/ui/SupportMail.h"

namespace sproutwar {

// Asks a player who keeps winning to rate the game: the rating opens the game's store page;
// a player with something to say instead goes on to the feedback mail.
class RatePanel : public PanelUIController {
  public:
    static constexpr const char* kStorePageSetting = "store_page_url";
    static constexpr const char* kDefaultStorePage =
        "https://orvonix.com/apps/com.orvonix.sproutwar";

    static RatePanel* Create(eng::Node& parent);

    // Not over the tutorial's content; each showing counts into `ShowRateCount`.
    void OnOpen() override;
    void OnRate();
    void OnFeedback();
};

// The feedback mail to support, with the version and the device in its subject.
class FeedbackPanel : public PanelUIController {
  public:
    SupportMail Mail;

    static FeedbackPanel* Create(eng::Node& parent);

    void OnSendFeedBack();
};

}  // namespace sproutwar
