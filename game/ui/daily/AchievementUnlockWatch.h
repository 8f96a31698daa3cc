#pragma once

#include <optional>
#include <vector>

namespace sproutwar {

// The achievement unlock popup: watches the achievement rows while playing and, on the frame
// a row's step is reached, shows a notice naming it (the mission button's badge already says
// there is something to claim). Rows reached before the watch began are not announced. Owned
// by the HUD.
class AchievementUnlockWatch {
  public:
    static constexpr const char* kNoticeKey = "NOTI_ACHIEVEMENT_REACHED";
    static constexpr const char* kNotice = "Achievement reached: {0}";

    void Update();

  private:
    std::optional<std::vector<bool>> done_;
};

}  // namespace sproutwar
