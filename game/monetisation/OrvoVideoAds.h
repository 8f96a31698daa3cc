#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "engine/Routine.h"
#include "game/monetisation/AdsCampaign.h"
#include "game/tools/BehaviourCore.h"

namespace eng {
class Image;
class RawImage;
class Text;
}  // namespace eng

#include "platform/MediaDecoder.h"

namespace sproutwar {

// A rewarded house video: the campaign's video plays full screen in real time with its sound
// in place of the music while the game clock is stopped, with a countdown of `waitTime` real
// seconds after which the close and install buttons appear. Closing after the countdown pays
// the reward.
class OrvoVideoAds : public BehaviourCore {
  public:
    // Scene path targets for scripted runs.
    static constexpr const char* kViewName = "HouseVideo";
    static constexpr const char* kCloseButtonName = "HouseVideoClose";
    static constexpr const char* kInstallButtonName = "HouseVideoInstall";
    // The name the video's sound plays under on the music stream.
    static constexpr const char* kSoundName = "HouseVideoSound";

    static OrvoVideoAds* Open(eng::Node& parent, const AdsElement& element,
                              const std::filesystem::path& file, std::function<void()> onClose,
                              std::function<void()> onCloseAndReward,
                              std::function<void()> onInstall);

    AdsElement adsData;
    eng::RawImage* videoPlayer = nullptr;
    eng::Node* closeBtn = nullptr;
    eng::Node* installBtn = nullptr;
    eng::Text* countDownText = nullptr;
    eng::Image* countDownCircle = nullptr;
    std::function<void()> onClose;
    std::function<void()> onCloseAndReward;
    float eslapseTime = 0.0f;
    float waitTime = 7.0f;

    bool CanClose() const;
    // What the close button does; nothing until the countdown has ended.
    void Close();

    OrvoVideoAds();
    ~OrvoVideoAds() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void Build(const std::filesystem::path& file, std::function<void()> onInstall);
    void PlaySound(const std::filesystem::path& file);
    void StopSound();
    eng::Routine ICountDown();

    std::unique_ptr<plat::MediaDecoder> decoder_;
    double playedSeconds_ = 0.0;
    std::optional<plat::MediaFrame> pending_;
    bool closed_ = false;
    bool soundPlaying_ = false;
};

}  // namespace sproutwar
