#pragma once

#include <functional>

namespace sproutwar {

// The panels' one way to a rewarded video: the ad chain shows it while the game clock stands
// still, and the reward runs only when the network reports the video watched to its end; a
// video closed early, or none to show, grants nothing (and runs `notWatched`, so a panel can
// offer its buttons again).
namespace rewarded_video {

inline constexpr const char* kLoadingKey = "NOTI_REWARD_VIDEO_LOADING";
inline constexpr const char* kLoadingNotice = "Reward video is loading!";
inline constexpr const char* kOfflineKey = "NOTI_NO_INTERNET";
inline constexpr const char* kOfflineNotice = "No internet connection!";

// Whether a rewarded video could be shown now.
bool IsReady();
// Shows one and returns true; without one, tells the player why, runs `notWatched` and
// returns false.
bool Show(std::function<void()> reward, std::function<void()> notWatched = nullptr);

}  // namespace rewarded_video

}  // namespace sproutwar
