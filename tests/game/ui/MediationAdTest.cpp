/*
 * Runs ads through the whole chain inside the gameplay scene. A test asks AdsManager or the source
 * for an ad, lets time run, acts on the view the simulated network puts up, then checks callbacks,
 * sound, time scale, bar position or logged events. Network().events is the channel they share,
 * and raising one of its events by hand stands in for a report from the network. Results are read
 * after a Step() or a short wait, and WatchAndClose() needs an ad already showing. The screenshot
 * fixture at the end writes pictures without comparing pixels.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "backends/headless/Screenshot.h"
#include "backends/sdl2/TtfTextMetrics.h"
#include "engine/DrawList.h"
#include "engine/Node.h"
#include "engine/Renderer.h"
#include "game/monetisation/AdsChain.h"
#include "game/monetisation/AdsController.h"
#include "game/monetisation/AdsManager.h"
#include "game/monetisation/MediationAdListener.h"
#include "game/monetisation/MediationAdSource.h"
#include "game/monetisation/SimulatedAdNetwork.h"
#include "game/monetisation/SimulatedAdView.h"
#include "platform/EventSink.h"
#include "tests/game/ui/HudFixture.h"

namespace {

using hud_test::HudTest;

// The gameplay scene with the build's ad chain: the source and the listener over the
// simulated network, which plays its ads on screen in real time.
class MediationAdTest : public HudTest {
  protected:
    MediationAdTest() {
        chain_ = BuildAdsChain(engine_->Scenes().Active()->Root())->node();
        Step();
        Step();  // the listener's first interstitial request is filled
    }

    static AdsManager& Ads() { return *AdsManager::Instance(); }
    // Looked up afresh on each call and dereferenced unchecked, so neither this nor Source() may
    // be called once its own node has been destroyed.
    SimulatedAdNetwork& Network() { return *chain_->GetComponentInChildren<SimulatedAdNetwork>(); }
    MediationAdSource& Source() { return *chain_->GetComponentInChildren<MediationAdSource>(); }
    SimulatedAdView* View() { return Network().ShowingView(); }
    // Plays the ad 0.1 s past its full length, so a video has earned its reward before Close(). A
    // failed ASSERT here leaves only this helper, not the test that called it.
    void WatchAndClose() {
        ASSERT_NE(View(), nullptr) << "an ad is showing";
        Seconds(SimulatedAdNetwork::kAdSeconds + 0.1);
        View()->Close();
        Step();
    }
    static float BarY() { return Ui().RtBottomUI->localPosition.y; }
    // Turns a layout anchor in pixels into the bar's local y in world units, measured from the
    // anchor the bar is laid out with; that anchor itself gives 0.
    static float BarYAt(float anchor) {
        return (anchor - UIController::kBottomBarLayoutAnchor) / eng::kPixelsPerUnit;
    }
    // The named events of one of the analytics stand-ins' files.
    std::vector<nlohmann::json> Events(const char* file, const std::string& name) const {
        std::vector<nlohmann::json> found;
        std::ifstream lines(folder_.Path() / file);
        // Each line must be a JSON object of its own, because parse() throws on anything
        // malformed. Matches keep file order, so back() is the last one written; a file that
        // cannot be opened gives an empty result.
        for (std::string line; std::getline(lines, line);) {
            nlohmann::json event = nlohmann::json::parse(line);
            if (event.value("event", "") == name) found.push_back(event);
        }
        return found;
    }

    eng::Node* chain_ = nullptr;
};

// Both videos share the two counters: the one skipped at 2 s may add only to notWatched, the one
// played out only to rewards, so each must end at exactly 1.
TEST_F(MediationAdTest, AVideoPaysOnlyOnTheRewardEventAndOnlyOnce) {
    int rewards = 0;
    int notWatched = 0;
    ASSERT_TRUE(Ads().ShowRewardVideo([&] { ++rewards; }, [&] { ++notWatched; }));
    Seconds(2.0);
    View()->Skip();
    Seconds(0.2);
    EXPECT_EQ(rewards, 0) << "closed before its reward";
    EXPECT_EQ(notWatched, 1);
    EXPECT_EQ(TimeScale(), 1.0) << "the after-ad step ran for the video left early";

    ASSERT_TRUE(Ads().ShowRewardVideo([&] { ++rewards; }, [&] { ++notWatched; }));
    WatchAndClose();
    EXPECT_EQ(rewards, 1);
    Network().events.rewardedVideoRewarded.Raise(SimulatedAdNetwork::kPlacement);
    EXPECT_EQ(rewards, 1) << "a reward reported again pays nothing more";
    EXPECT_EQ(notWatched, 1);
}

TEST_F(MediationAdTest, TheBottomBarSitsAboveTheBannerByTheScreensShapeAndDropsWithoutIt) {
    struct Case {
        const char* screen;
        eng::Vec2 size;
        float anchor;
    };
    ASSERT_TRUE(Network().IsBannerShown()) << "the game asked for the banner as play resumed";
    EXPECT_FLOAT_EQ(BarY(), BarYAt(MediationAdSource::kBarAboveBanner));
    // Width over height is 0.5625 for 9:16, the one case expecting -50. The 1:1.8 screen, at about
    // 0.556, comes very close to it yet expects -20, as do the wider and the much taller shapes.
    for (const Case& c : {Case{"9:16", {1080, 1920}, -50.0f}, Case{"9:19.5", {1080, 2340}, -20.0f},
                          Case{"0.6 wide", {1200, 2000}, -20.0f}, Case{"3:4", {1536, 2048}, -20.0f},
                          Case{"1:1.8", {1000, 1800}, -20.0f}}) {
        SCOPED_TRACE(c.screen);
        // Set before LoadBanner(), so that the bar is placed for this shape when the banner
        // arrives.
        Source().screenSize = c.size;
        Ads().LoadBanner();
        Step();
        ASSERT_TRUE(Network().IsBannerShown());
        EXPECT_FLOAT_EQ(BarY(), BarYAt(c.anchor));
        // Hiding the banner in each round moves the bar away again. Four cases in a row expect
        // -20, and without this a bar that never moved would still pass them.
        Ads().HideBanner();
        Step();
        EXPECT_FALSE(Network().IsBannerShown());
        EXPECT_FLOAT_EQ(BarY(), BarYAt(MediationAdSource::kBarWithoutBanner));
    }

    Source().screenSize = {1080, 1920};
    // A banner that loads comes first to raise the bar; the loop left it lowered, so the failed
    // load would otherwise have nothing to change.
    Ads().LoadBanner();
    Step();
    Network().SetNoFill(true);
    Ads().LoadBanner();
    Step();
    EXPECT_FLOAT_EQ(BarY(), BarYAt(MediationAdSource::kBarWithoutBanner))
        << "a banner that failed to load leaves no room to make";
}

TEST_F(MediationAdTest, AVideoThatCannotShowTellsThePlayerAndGivesTheGameBack) {
    for (Languages language : {Languages::en, Languages::vn}) {
        Language::ChangeLanguage(language);
        int closed = 0;
        // Stopped beforehand so that reading 1.0 afterwards proves the failure path started time
        // again.
        engine_->SetTimeScale(0.0);
        Network().SetNoFill(true);
        Source().ShowVideoAds([] { FAIL() << "no video, no reward"; }, [&] { ++closed; });
        Seconds(0.2);
        // The expected text is looked up in the current language, so this follows the
        // translations; only the English check after the loop pins the actual words.
        EXPECT_EQ(Notice(), Language::GetFormat(MediationAdListener::kVideoFailedKey, ""));
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(TimeScale(), 1.0);
        Network().SetNoFill(false);
    }
    Language::ChangeLanguage(Languages::en);
    EXPECT_EQ(Language::GetFormat(MediationAdListener::kVideoFailedKey, ""),
              "Can't show video this time!");
}

TEST_F(MediationAdTest, TheSoundComesBackAsThePlayerSetItAfterEitherKindOfAd) {
    struct Case {
        bool video;
        bool music;
        bool effects;
    };
    // Exactly one of music and effects is on in each case, so restoring both, neither or the wrong
    // one fails.
    for (const Case& c : {Case{true, false, true}, Case{true, true, false},
                          Case{false, true, false}, Case{false, false, true}}) {
        SCOPED_TRACE(std::string(c.video ? "video" : "interstitial") + " music " +
                     std::to_string(c.music) + " effects " + std::to_string(c.effects));
        // Only the saved settings are written, not the audio itself; the checks after the ad show
        // that muting then follows these settings.
        Dm().GD.BGMOn = c.music;
        Dm().GD.SFXOn = c.effects;
        if (c.video) {
            ASSERT_TRUE(Ads().ShowRewardVideo(nullptr));
        } else {
            // Requested by hand so that one is ready in each interstitial round, whatever earlier
            // rounds used up.
            Network().LoadInterstitial();
            Step();
            Ads().ShowInterstitial();
        }
        EXPECT_TRUE(audio_.MusicMuted() && audio_.EffectsMuted()) << "the ad plays in silence";
        WatchAndClose();
        EXPECT_EQ(audio_.MusicMuted(), !c.music);
        EXPECT_EQ(audio_.EffectsMuted(), !c.effects);
        EXPECT_EQ(Ads().TimeShowAd, Ads().TimeShowPer());
        Seconds(0.2);
    }
}

TEST_F(MediationAdTest, AnInterstitialIsAskedForEveryFifteenSecondsOfGameTimeWhileNoneIsReady) {
    // Turning no-fill on drops the interstitial loaded during construction, and turning it off
    // does not request another, which the assertion below confirms.
    Network().SetNoFill(true);
    Network().SetNoFill(false);
    ASSERT_FALSE(Source().IsInterstitialAdsReady());
    // Stops 1 s short of the check. The 5 s at time scale 0 would carry it past if they counted;
    // the final 2 s bring game time to 1 s beyond it.
    Seconds(MediationAdSource::kInterstitialCheckSeconds - 1.0);
    EXPECT_FALSE(Source().IsInterstitialAdsReady());
    engine_->SetTimeScale(0.0);
    Seconds(5.0);
    EXPECT_FALSE(Source().IsInterstitialAdsReady()) << "game time stands still";
    engine_->SetTimeScale(1.0);
    Seconds(2.0);
    EXPECT_TRUE(Source().IsInterstitialAdsReady());
}

TEST_F(MediationAdTest, AdsAreReportedToAttributionAndRevenueAnalytics) {
    ASSERT_TRUE(Ads().ShowRewardVideo(nullptr));
    WatchAndClose();
    // A finished ad leaves this at TimeShowPer(), so it is cleared to show the interstitial
    // straight after the video.
    Ads().TimeShowAd = 0;
    Ads().ShowInterstitial();
    WatchAndClose();
    for (const char* name : {"af_rewarded_api_called", "af_rewarded_ad_displayed",
                             "af_inters_api_called", "af_inters_ad_displayed"}) {
        const std::vector<nlohmann::json> events = Events(plat::kAttributionFileName, name);
        // Must stop the test here, since back() on an empty vector is undefined.
        ASSERT_FALSE(events.empty()) << name;
        EXPECT_EQ(events.back()["values"], (nlohmann::json{{"af_quantity", "1"}})) << name;
    }
    std::vector<nlohmann::json> impressions;
    // The game asks for a banner as play resumes, so banner impressions are left out to keep just
    // the video and the interstitial, in the order they were shown. The reference is non-const
    // because operator[] on a const object requires the key to exist.
    for (nlohmann::json& event : Events(plat::kAnalyticsFileName, "ad_impression"))
        if (event["params"]["ad_format"] != "banner") impressions.push_back(event);
    ASSERT_EQ(impressions.size(), 2u);
    EXPECT_EQ(impressions[0]["params"], (nlohmann::json{{"ad_platform", "Simulated Mediation"},
                                                        {"ad_source", "SimulatedAdNetwork"},
                                                        {"ad_unit_name", "simulated_rewarded"},
                                                        {"ad_format", "rewarded_video"},
                                                        {"currency", "USD"},
                                                        {"value", "0.012"}}));
    EXPECT_EQ(impressions[1]["params"]["ad_format"], "interstitial");
    // Counts banner impressions too, so it can be compared with the unfiltered count after the
    // raise.
    const size_t reported = Events(plat::kAnalyticsFileName, "ad_impression").size();

    Network().events.impressionData.Raise(std::nullopt);
    EXPECT_EQ(Events(plat::kAnalyticsFileName, "ad_impression").size(), reported)
        << "absent: ignored";
}

// Counts events that have at least one subscriber, not the subscribers themselves. The list is
// kept by hand: an event added to SimulatedAdNetworkEvents must be added here, or a subscription
// left on it goes unnoticed.
int Subscribed(const SimulatedAdNetworkEvents& e) {
    int count = 0;
    for (bool subscribed : {e.rewardedVideoOpened.HasSubscribers(),
                            e.rewardedVideoClicked.HasSubscribers(),
                            e.rewardedVideoClosed.HasSubscribers(),
                            e.rewardedVideoAvailabilityChanged.HasSubscribers(),
                            e.rewardedVideoStarted.HasSubscribers(),
                            e.rewardedVideoEnded.HasSubscribers(),
                            e.rewardedVideoRewarded.HasSubscribers(),
                            e.rewardedVideoShowFailed.HasSubscribers(),
                            e.interstitialReady.HasSubscribers(),
                            e.interstitialLoadFailed.HasSubscribers(),
                            e.interstitialShowSucceeded.HasSubscribers(),
                            e.interstitialShowFailed.HasSubscribers(),
                            e.interstitialClicked.HasSubscribers(),
                            e.interstitialOpened.HasSubscribers(),
                            e.interstitialClosed.HasSubscribers(),
                            e.bannerLoaded.HasSubscribers(),
                            e.bannerLoadFailed.HasSubscribers(),
                            e.bannerClicked.HasSubscribers(),
                            e.bannerScreenPresented.HasSubscribers(),
                            e.bannerScreenDismissed.HasSubscribers(),
                            e.impressionData.HasSubscribers()})
        count += subscribed;
    return count;
}

TEST_F(MediationAdTest, ADestroyedSourceAndListenerHearNothingMore) {
    // Guards the later check for 0, which would prove nothing if no one had subscribed in the
    // first place.
    EXPECT_GT(Subscribed(Network().events), 0);
    int rewards = 0;
    // Started before the destruction so that a reward callback is still pending when its source
    // goes away.
    Source().ShowVideoAds([&] { ++rewards; }, nullptr);
    ASSERT_NE(View(), nullptr);
    chain_->FindInChildren("MediationAdSource")->Destroy();
    chain_->FindInChildren("MediationAdListener")->Destroy();
    Step();
    EXPECT_EQ(Subscribed(Network().events), 0);

    WatchAndClose();  // the video on screen still closes, and tells no one
    Network().events.rewardedVideoRewarded.Raise(SimulatedAdNetwork::kPlacement);
    EXPECT_EQ(rewards, 0);
}

// The bottom bar with and without the banner, and the failure notice, drawn headless with the
// real fonts into the temp folder for a person to look at.
class MediationAdScreens : public MediationAdTest {
  protected:
    // Install() receives a bare pointer while metrics_ keeps ownership, so the object must outlive
    // its installation.
    MediationAdScreens() : metrics_(sdlb::TtfTextMetrics::Create(nullptr)) {
        eng::TextMetrics::Install(metrics_.get());
    }
    // Members are destroyed after this body, so the pointer is withdrawn while the metrics still
    // exist.
    ~MediationAdScreens() override { eng::TextMetrics::Install(nullptr); }

    // Fails only if the picture cannot be written; how it looks is left to the viewer.
    void Render(const std::string& file) {
        const std::filesystem::path folder =
            std::filesystem::temp_directory_path() / "sproutwar-ad-screens";
        std::filesystem::create_directories(folder);
        eng::DrawList list;
        eng::BuildDrawList(*engine_, list);
        std::string error;
        EXPECT_TRUE(headless::WriteScreenshot(list, folder / file, &error)) << error;
    }

    std::unique_ptr<sdlb::TtfTextMetrics> metrics_;
};

TEST_F(MediationAdScreens, BannerBarAndFailureNoticeInBothLanguages) {
    // The loop variable is a std::string, so == compares text and + builds the file names.
    for (const std::string language : {"en", "vn"}) {
        Language::ChangeLanguage(language == "en" ? Languages::en : Languages::vn);
        Ui().CheckButtons();
        Ads().LoadBanner();
        Seconds(1.0);
        Render("banner-" + language + ".png");
        Ads().HideBanner();
        Seconds(1.0);
        Render("no-banner-" + language + ".png");
        Network().SetNoFill(true);
        Source().ShowVideoAds(nullptr, nullptr);
        Seconds(0.3);
        ASSERT_TRUE(Notice());
        Render("video-failed-" + language + ".png");
        Network().SetNoFill(false);
        // Outlasts the notice, which hides after about 1.5 s, so it is gone before the next
        // language's banner picture.
        Seconds(3.0);
    }
}

}  // namespace
