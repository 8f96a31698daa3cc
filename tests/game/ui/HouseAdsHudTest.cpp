/*
 * Runs house ads over the gameplay scene and checks what they do to the banner, the music and the
 * small ad icons. The fixture encodes a real picture and a real short video, stores both in the
 * house-ad cache and hands the matching campaign to the controller. A test then shows an ad, lets
 * time pass with Step or Seconds, closes the ad and reads the banner, audio or icon state back.
 * Links that an ad opens are collected in a list, which the icon test compares with the campaign's
 * address.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/ui/RawImage.h"
#include "game/core/SoundController.h"
#include "game/monetisation/AdsChain.h"
#include "game/monetisation/AdsManager.h"
#include "game/monetisation/HouseAdsCache.h"
#include "game/monetisation/OrvoAdsController.h"
#include "game/monetisation/OrvoAdsIcon.h"
#include "game/monetisation/OrvoInterstitialAds.h"
#include "game/monetisation/OrvoVideoAds.h"
#include "game/monetisation/SimulatedAdNetwork.h"
#include "game/ui/rewards/MapSelectPanel.h"
#include "platform/AtomicFile.h"
#include "platform/MediaEncoder.h"
#include "tests/game/ui/HudFixture.h"

namespace {

namespace fs = std::filesystem;
using hud_test::HudTest;

// Sets both the length of the generated tone and the length expected from the player, so the two
// stay in step.
constexpr double kVideoSoundSeconds = 1.0;

// Four bytes a pixel, fully opaque: a 16 by 16 picture takes 1024 bytes.
eng::PixelsPtr Plain(int width, int height) {
    std::vector<uint8_t> rgba;
    for (int i = 0; i < width * height; ++i) rgba.insert(rgba.end(), {90, 160, 60, 255});
    return eng::Pixels::Make(width, height, std::move(rgba));
}

// A second of a quiet stereo tone, the sound track of the test's video.
eng::PcmClip Tone() {
    eng::PcmClip sound;
    sound.channels = 2;
    const auto frames = static_cast<size_t>(eng::kAudioSampleRate * kVideoSoundSeconds);
    for (size_t i = 0; i < frames; ++i) {
        // A sawtooth that repeats every 100 frames and runs from -2000 (0 * 40 - 2000) to 1960 (99
        // * 40 - 2000), well inside the 16-bit range.
        const auto sample = static_cast<int16_t>((i % 100) * 40 - 2000);
        // Left and right are interleaved, so the clip holds two samples for each frame.
        sound.samples.insert(sound.samples.end(), {sample, sample});
    }
    return sound;
}

// The gameplay scene with the build's ad chain, whose house ads hold one campaign already in
// the cache (an icon, a landscape picture and a landscape video with sound) while the
// simulated network has nothing to show: every full-screen ad is a house ad.
class HouseAdsHudTest : public HudTest {
  protected:
    // The chain has to be built before the controller is looked up, because the lookup searches
    // the scene's objects.
    HouseAdsHudTest() {
        BuildAdsChain(engine_->Scenes().Active()->Root());
        reachability_.SetNetworkAvailable(true);
        Step();
        house_ = engine_->FindObjectOfType<OrvoAdsController>();
        // Reports success and keeps the address, so a click can be checked by what it tried to
        // open.
        house_->openLink = [this](const std::string& url) {
            opened_.push_back(url);
            return true;
        };
        house_->campaigns.result = {CachedCampaign()};
    }

    // Writes the media files first, then stores their bytes in the cache under the same element
    // that goes into the campaign, so that what the campaign names is what the cache holds.
    AdsCampaign CachedCampaign() {
        const fs::path folder = folder_.Path() / "media";
        fs::create_directories(folder);
        std::string error;
        EXPECT_TRUE(plat::MediaEncoder::WritePng(folder / "icon.png", *Plain(16, 16), &error));
        plat::VideoRecipe recipe;
        recipe.width = 32;
        recipe.height = 18;
        recipe.frameCount = 10;
        recipe.drawFrame = [](int) { return Plain(32, 18); };
        recipe.sound = Tone();
        EXPECT_TRUE(plat::MediaEncoder::WriteVideo(folder / "clip.mkv", recipe, &error)) << error;
        AdsCampaign campaign{"garden", "org.example.garden", "https://example.org/garden", {}, 1};
        const HouseAdsCache cache(folder_.Path());
        // One picture file serves as both icon and landscape picture. The element's address is
        // built from its type, not from the file name.
        for (auto [type, file] : {std::pair{ads_type::kIcon, "icon.png"},
                                  std::pair{ads_type::kLandscapePicture, "icon.png"},
                                  std::pair{ads_type::kLandscapeVideo, "clip.mkv"}}) {
            AdsElement element{type, std::string("http://files.test/") + type, file, "", ""};
            EXPECT_TRUE(cache.Store(element, *plat::ReadFileBytes(folder / file), error)) << error;
            campaign.arrImages.push_back(element);
        }
        return campaign;
    }

    static AdsManager& Ads() { return *AdsManager::Instance(); }
    SimulatedAdNetwork& Network() { return *engine_->FindObjectOfType<SimulatedAdNetwork>(); }
    static OrvoAdsIcon& HudIcon() {
        return *Ui().Canvas->Find("HouseAdIcon")->GetComponent<OrvoAdsIcon>();
    }
    // A pointer, unlike the lookups above, because the tests also ask whether a video is there at
    // all.
    OrvoVideoAds* Video() { return engine_->FindObjectOfType<OrvoVideoAds>(); }
    // Waits out the video's countdown and closes it, then lets the after-ad step run.
    void FinishVideo() {
        // A fatal assertion leaves just this helper; the calling test carries on after it.
        ASSERT_NE(Video(), nullptr);
        // The extra tenth puts the clock past the end of the countdown instead of right on it.
        Seconds(Video()->waitTime + 0.1);
        Video()->Close();
        Seconds(0.2);
    }

    OrvoAdsController* house_ = nullptr;
    std::vector<std::string> opened_;
};

TEST_F(HouseAdsHudTest, TheBannerStepsAsideForAFullScreenHouseAdAndComesBackUnlessAdsWentAway) {
    struct Case {
        bool video;
        bool removeAdsWhileShown;
    };
    // The case that removes ads comes last: the passes share one fixture and nothing here brings
    // the ads back.
    for (Case c : {Case{false, false}, Case{true, false}, Case{true, true}}) {
        SCOPED_TRACE(testing::Message()
                     << "video " << c.video << ", ads removed " << c.removeAdsWhileShown);
        Ads().LoadBanner();
        Step();  // the network reports its banner loaded on the main loop
        ASSERT_TRUE(Network().IsBannerShown());
        house_->canShowRewardOffline = true;
        if (c.video)
            house_->ShowVideoAds({}, {});
        else
            house_->ShowInterstitial();
        ASSERT_TRUE(house_->IsShowing());
        EXPECT_FALSE(Network().IsBannerShown());
        // Removing ads while the ad is up means that closing it has to go by the present state,
        // not by the banner having been shown before.
        if (c.removeAdsWhileShown) Ads().RemoveAdsForThisRun();
        if (c.video) {
            FinishVideo();
        } else {
            engine_->FindObjectOfType<OrvoInterstitialAds>()->Close();
            Seconds(0.2);
        }
        EXPECT_EQ(Network().IsBannerShown(), !c.removeAdsWhileShown);
    }
}

TEST_F(HouseAdsHudTest, TheVideosSoundTakesTheMusicsPlaceAsThePlayerSetItThenTheMusicReturns) {
    // With no fill from the network, the reward request falls through to the house ads.
    Network().SetNoFill(true);
    for (bool musicOn : {true, false}) {
        SCOPED_TRACE(testing::Message() << "music on " << musicOn);
        Dm().GD.BGMOn = musicOn;
        // Init follows the change of setting, so each pass starts from the background music under
        // the new setting.
        SoundController::Instance()->Init();
        ASSERT_EQ(audio_.CurrentMusic().clip, "BGM1");
        house_->canShowRewardOffline = true;
        ASSERT_TRUE(Ads().ShowRewardVideo([] {}));
        ASSERT_NE(Video(), nullptr) << "the house ads serve the video";
        Step();
        // The video's sound is played as the current music clip, which is why the music has to be
        // put back afterwards.
        EXPECT_EQ(audio_.CurrentMusic().clip, OrvoVideoAds::kSoundName);
        EXPECT_TRUE(audio_.CurrentMusic().playing);
        EXPECT_FALSE(audio_.CurrentMusic().loop);
        // The sound has been through the encoder, so its length may be off by 0.05 s either way.
        EXPECT_NEAR(audio_.StreamSeconds(), kVideoSoundSeconds, 0.05);
        EXPECT_EQ(audio_.MusicMuted(), !musicOn) << "the ad's silence does not mute the video";

        FinishVideo();
        EXPECT_EQ(audio_.CurrentMusic().clip, "BGM1");
        EXPECT_TRUE(audio_.CurrentMusic().playing);
        EXPECT_TRUE(audio_.CurrentMusic().loop);
        EXPECT_EQ(audio_.MusicMuted(), !musicOn);
    }
}

TEST_F(HouseAdsHudTest, TheIconsShowTheCachedIconUnlessAdsAreRemoved) {
    OrvoAdsIcon& icon = HudIcon();
    EXPECT_FALSE(icon.IsShowingAd());
    Seconds(icon.delay + 0.1);
    ASSERT_TRUE(icon.IsShowingAd());
    EXPECT_NE(icon.adsImage->texture, nullptr);
    icon.OnClick();
    // Comparing the whole list also proves that one click opens one link.
    EXPECT_EQ(opened_, std::vector<std::string>{"https://example.org/garden"});

    // The map stops the game clock; its icon shows all the same.
    Ui().Rewards.MapSelect->OnOpen();
    Seconds(0.5);
    // Without this check the icon could pass on a running clock, and the stopped case would go
    // untested.
    ASSERT_EQ(TimeScale(), 0.0);
    auto* mapIcon = Ui().Rewards.MapSelect->node()->GetComponentInChildren<OrvoAdsIcon>();
    ASSERT_NE(mapIcon, nullptr);
    EXPECT_TRUE(mapIcon->IsShowingAd());
    Ui().Rewards.MapSelect->OnClose();
    Seconds(0.5);

    Ads().RemoveAdsForThisRun();
    Step();
    EXPECT_FALSE(icon.node()->ActiveSelf()) << "it goes with the ads at once";
    // Switching the icon back on by hand shows that the removal is looked at again, not just acted
    // on once.
    icon.node()->SetActive(true);
    Seconds(icon.delay + 0.1);
    EXPECT_FALSE(icon.node()->ActiveSelf());
}

}  // namespace
