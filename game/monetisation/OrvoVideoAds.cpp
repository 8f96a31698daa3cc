/*
 * Plays a house video in real time while the game clock stands still, and lets the player leave
 * only after a countdown. Open builds the parts and starts ICountDown; Update then feeds decoded
 * frames to the picture independently of it, so a short or unplayable video does not change how
 * many seconds are counted. Close picks one of the two callbacks by those seconds and calls it
 * last.
 */
#include "game/monetisation/OrvoVideoAds.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/config/LabelLanguages.h"
#include "game/core/SoundController.h"
#include "game/monetisation/HouseAdParts.h"
#include "platform/MediaDecoder.h"

namespace sproutwar {

namespace {

constexpr eng::Vec2 kInstallPosition{0.0f, -7.6f};
constexpr eng::Vec2 kInstallSize{4.6f, 1.2f};

}  // namespace

OrvoVideoAds::OrvoVideoAds() = default;
OrvoVideoAds::~OrvoVideoAds() = default;

OrvoVideoAds* OrvoVideoAds::Open(eng::Node& parent, const AdsElement& element,
                                 const std::filesystem::path& file, std::function<void()> onClose,
                                 std::function<void()> onCloseAndReward,
                                 std::function<void()> onInstall) {
    eng::Engine::Current().SetTimeScale(0.0);
    eng::Node* root = house_ad_parts::OpenRoot(parent, kViewName);
    auto* view = root->AddComponent<OrvoVideoAds>();
    view->adsData = element;
    view->onClose = std::move(onClose);
    view->onCloseAndReward = std::move(onCloseAndReward);
    // Build has to come before the countdown starts, as ICountDown uses the text, circle and
    // buttons made there.
    view->Build(file, std::move(onInstall));
    view->StartRoutine(view->ICountDown());
    return view;
}

void OrvoVideoAds::Build(const std::filesystem::path& file, std::function<void()> onInstall) {
    namespace parts = house_ad_parts;
    eng::Node& root = *node();
    videoPlayer = parts::AddMedia(root, adsData.type == ads_type::kLandscapeVideo);
    std::string error;
    decoder_ = plat::MediaDecoder::Open(file, {}, &error);
    if (!decoder_) {
        eng::LogWarning("House ads: the video " + file.filename().string() +
                        " does not play: " + error);
        // The ad goes on without a picture: decoder_ stays null, so Update does nothing, while the
        // countdown and the buttons work as usual.
        videoPlayer->node()->SetActive(false);
    } else {
        PlaySound(file);
    }
    countDownCircle = parts::AddCountDownCircle(root, countDownText);
    closeBtn = parts::AddRoundButton(root, kCloseButtonName, parts::kCornerPosition,
                                     parts::kCornerSize, "X", [this] { Close(); });
    // CanClose reads this active flag, so hiding the button also blocks direct calls of Close.
    closeBtn->SetActive(false);
    installBtn = parts::AddRoundButton(root, kInstallButtonName, kInstallPosition, kInstallSize, "",
                                       std::move(onInstall));
    installBtn->GetComponentInChildren<eng::Text>()->node()->AddComponent<LabelLanguages>()->KEY =
        "TXT_INSTALL";
    installBtn->SetActive(false);
}

void OrvoVideoAds::Update() {
    if (!decoder_) return;
    // Unscaled time, since Open set the time scale to 0 and scaled time would stand still.
    playedSeconds_ += eng::Engine::Current().Time().unscaledDeltaTime;
    // Frames are shown in order once due; the last one stays on screen at the end.
    while (true) {
        if (!pending_) pending_ = decoder_->NextFrame();
        if (!pending_) {
            decoder_.reset();
            return;
        }
        // A frame that is not due waits in pending_: one stamped 0.50 stays there at 0.48 seconds
        // played and shows at 0.51. After a slow update the loop runs through several due frames
        // and leaves the newest on screen.
        if (pending_->time > playedSeconds_) return;
        videoPlayer->texture = std::move(pending_->pixels);
        pending_.reset();
    }
}

void OrvoVideoAds::PlaySound(const std::filesystem::path& file) {
    eng::PcmClip sound = plat::MediaDecoder::DecodeSound(file, {});
    // A silent video leaves soundPlaying_ false, so StopSound will not stop a stream this view
    // never started.
    if (sound.samples.empty()) return;
    sc()->PlayStream(kSoundName, std::move(sound));
    soundPlaying_ = true;
}

void OrvoVideoAds::StopSound() {
    // Close and OnDestroy both come here; the flag turns the second call into nothing.
    if (!soundPlaying_) return;
    soundPlaying_ = false;
    if (SoundController::HasInstance()) sc()->StopStream();
}

void OrvoVideoAds::OnDestroy() {
    StopSound();
}

eng::Routine OrvoVideoAds::ICountDown() {
    while (eslapseTime < waitTime) {
        // With waitTime 7 the text counts 7, 6 and so on to 1, and the circle shrinks from full to
        // 1/7, over seven waits of one real second.
        countDownText->text = std::to_string(static_cast<int>(waitTime - eslapseTime));
        countDownCircle->SetFillAmount(1.0f - eslapseTime / waitTime);
        co_await eng::WaitReal(1.0);
        eslapseTime += 1.0f;
    }
    countDownCircle->node()->SetActive(false);
    closeBtn->SetActive(true);
    installBtn->SetActive(true);
}

bool OrvoVideoAds::CanClose() const {
    return !closed_ && closeBtn->ActiveSelf();
}

void OrvoVideoAds::Close() {
    if (!CanClose()) return;
    closed_ = true;
    // After the full countdown eslapseTime is 7, and 7 > 6 picks the reward. The choice is moved
    // into a local because it runs after the node is destroyed.
    std::function<void()> done =
        eslapseTime > waitTime - 1.0f ? std::move(onCloseAndReward) : std::move(onClose);
    StopSound();
    node()->Destroy();
    eng::Engine::Current().SetTimeScale(1.0);
    if (done) done();
}

}  // namespace sproutwar
