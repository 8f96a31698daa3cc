#pragma once

#include <functional>

namespace sproutwar {

// The panels' one way to a rewarded video, through the ad policy: the ad chain shows it while
// the game clock stands still, and the reward runs once, only when the network reports the
// video watched to its end; a video closed early, or none to show, grants nothing (and runs
// `notWatched`, so a panel can offer its buttons again).
namespace rewarded_video {

inline constexpr const char* kLoadingKey = "NOTI_REWARD_VIDEO_LOADING";
inline constexpr const char* kLoadingNotice = "Reward video is loading!";
inline constexpr const char* kOfflineKey = "NOTI_NO_INTERNET";
inline constexpr const char* kOfflineNotice = "No internet connection!";
inline constexpr const char* kNotAvailableKey = "NOTI_REWARD_VIDEO_NOT_AVAILABLE";
inline constexpr const char* kNotAvailableNotice = "Reward video is not available!";

// Whether a rewarded video could be shown now.
bool IsReady();
// Shows one and returns true; without one, tells the player why, runs `notWatched` and
// returns false.
bool Show(std::function<void()> reward, std::function<void()> notWatched = nullptr);

// The videos of the booster, drone and offline panels, which count towards the daily limit.
bool UnderDailyLimit();
// As Show, for one of those videos: refused (with a notice) once today's limit is reached,
// and counted when watched, before `reward` runs.
bool ShowCounted(std::function<void()> reward, std::function<void()> notWatched = nullptr);

}  // namespace rewarded_video

}  // namespace sproutwar
