/*
 * Runs the house ads end to end: campaigns are put into a real server's database, their files come
 * from a local host, and the provider fetches, checks, caches and shows them. StartRun plays one
 * start of the game and returns once the refresh is over; later runs reuse the data folder, which
 * is how caching is tested. Two clocks are involved: engine frames advance delays and views, while
 * PumpUntil waits for real network replies. What the player saw or clicked is read back from the
 * server's database, and opened links are collected in a list.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/monetisation/AdsChain.h"
#include "game/monetisation/AdsController.h"
#include "game/monetisation/OrvoAdsController.h"
#include "game/monetisation/OrvoAdsIcon.h"
#include "game/monetisation/OrvoInterstitialAds.h"
#include "game/monetisation/OrvoVideoAds.h"
#include "game/monetisation/SimulatedAdNetwork.h"
#include "game/online/WebApi.h"
#include "game/session/GameSession.h"
#include "game/tools/GameContext.h"
#include "platform/AtomicFile.h"
#include "platform/DeviceInfo.h"
#include "platform/HttpClient.h"
#include "platform/MediaEncoder.h"
#include "platform/Settings.h"
#include "tests/platform/TestSupport.h"
#include "tests/server/LoopbackServer.h"
#include "tests/support/TempFolder.h"

using namespace sproutwar;

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using plat::test::LocalServer;
using plat::test::PumpUntil;

// Seconds turns a time into frames at 60 a second, so this step and that factor have to change
// together.
constexpr double kFrame = 1.0 / 60.0;

// Makes an opaque RGBA picture of one colour; shade goes into the red channel, so frames with
// different shades can be told apart.
eng::PixelsPtr Plain(int width, int height, uint8_t shade) {
    std::vector<uint8_t> rgba;
    for (int i = 0; i < width * height; ++i) rgba.insert(rgba.end(), {shade, 120, 60, 255});
    return eng::Pixels::Make(width, height, std::move(rgba));
}

// A missing file gives an empty string and no failure, so whoever writes the file has to check
// that it was written.
std::string ReadAll(const fs::path& file) {
    return plat::ReadFileBytes(file).value_or("");
}

// Tiny media files made by our own encoder, kept as bytes for the file server.
struct MediaBytes {
    std::string picture;
    std::string video;

    // Encodes a picture of 8 by 6 and a video of 16 by 10 into the folder, then reads both back.
    // The folder has to exist already. A failed write is recorded as a test failure here, before
    // empty bytes can puzzle a later test.
    explicit MediaBytes(const fs::path& folder) {
        std::string error;
        EXPECT_TRUE(plat::MediaEncoder::WritePng(folder / "p.png", *Plain(8, 6, 200), &error));
        plat::VideoRecipe recipe;
        recipe.width = 16;
        recipe.height = 10;
        recipe.frameCount = 10;
        recipe.drawFrame = [](int index) {
            // With ten frames the shade runs from 0 to 9 * 20 = 180, which still fits into eight
            // bits.
            return Plain(16, 10, static_cast<uint8_t>(index * 20));
        };
        EXPECT_TRUE(plat::MediaEncoder::WriteVideo(folder / "v.mkv", recipe, &error)) << error;
        picture = ReadAll(folder / "p.png");
        video = ReadAll(folder / "v.mkv");
    }
};

// Serves element files by path and counts the requests, like a campaign's file host.
class FileHost {
  public:
    FileHost()
        : server_([this](httplib::Server& server) {
              // The bracketed part of the pattern is the file's name and arrives as matches[1]; it
              // is the key under which Put stored the bytes.
              server.Get(R"(/files/(.+))",
                         [this](const httplib::Request& req, httplib::Response& res) {
                             // The handler runs on the server's threads while the test calls Put
                             // and Requests, so the map and the counter share one lock.
                             std::lock_guard lock(mutex_);
                             // Counted before the lookup, so a request that ends in 404 is
                             // included.
                             ++requests_;
                             const auto file = files_.find(req.matches[1]);
                             if (file == files_.end()) {
                                 res.status = 404;
                                 return;
                             }
                             res.set_content(file->second, "application/octet-stream");
                         });
              // Answers with a redirect to another address, for the campaign whose file has moved.
              // These requests are not counted.
              server.Get("/moved", [](const httplib::Request&, httplib::Response& res) {
                  res.set_redirect("http://localhost:9/files/elsewhere");
              });
          }) {}

    // Replaces the bytes if the name is already in use.
    void Put(const std::string& name, std::string bytes) {
        std::lock_guard lock(mutex_);
        files_[name] = std::move(bytes);
    }
    std::string Url(const std::string& name) const { return server_.Url("/files/" + name); }
    std::string MovedUrl() const { return server_.Url("/moved"); }
    int Requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }

  private:
    mutable std::mutex mutex_;
    std::map<std::string, std::string> files_;
    int requests_ = 0;
    // Declared last, so it is built after the mutex, the map and the counter and destroyed before
    // them. Its handler uses all three.
    LocalServer server_;
};

// The type is a string holding a number, as in the server's lists. The name is text from the
// campaign, and tests put path-like values into it to see that it does not steer where a file
// lands.
json Element(const std::string& type, const std::string& url, const std::string& name = "f") {
    return {{"type", type}, {"url", url}, {"name", name}};
}

// The id is also built into the package name and the target page, so a test can tell from an
// opened link which campaign it came from. A changed time marks the campaign as new and leads to a
// fresh download.
json Campaign(const std::string& id, int64_t time, json elements) {
    return {{"id", id},
            {"pknId", "org.example." + id},
            {"targetUrl", "https://example.org/" + id},
            {"time", time},
            {"arrImages", std::move(elements)}};
}

// Whether the icon's picture and frame are drawn, or both are see-through.
bool Seen(const OrvoAdsIcon& icon) {
    // Picture and frame have to change together. A difference is recorded as a failure here,
    // whatever the caller expects from the result.
    EXPECT_EQ(icon.adsImage->color.a, icon.adsImageBorder->color.a);
    // Just full opacity counts as seen, so an icon halfway through a fade would give false.
    return icon.adsImage->color.a == 255;
}

// The game's device services with a real web client, a companion server on a real database
// and a host for the campaigns' files; a real engine steps frames of 1/60 s.
class HouseAdsTest : public ::testing::Test {
  protected:
    // The folder is declared before the media, so it exists when the encoder writes into it.
    HouseAdsTest() : media_(folder_.Path()) {
        plat::WriteFileAtomic(folder_ / "product_name", "Test Phone 7\n");
        device_ = std::make_unique<plat::DeviceInfo>(settings_, reachability_, "1.4.2",
                                                     folder_ / "product_name");
        // Set before the session and any provider exist, so that the first request already goes to
        // the local server.
        settings_.SetString(kWebApiUrlKey, server_.BaseUrl());
        // The game gets a subfolder of its own. The database, the settings and the media sources
        // lie one level above and are not mixed up with what the game writes.
        data_ = folder_ / "data";
        fs::create_directories(data_);
        GameContext context;
        context.dataFolder = data_;
        context.settings = &settings_;
        context.http = &http_;
        context.reachability = &reachability_;
        context.device = device_.get();
        context.random = &random_;
        session_.emplace(context);
        engine_.Scenes().Register("Ads", [](eng::Scene&) {});
        scene_ = engine_.Scenes().Load("Ads");
        // The three pictures share the same bytes; they differ in name alone, which is enough to
        // give each its own address.
        files_.Put("icon.png", media_.picture);
        files_.Put("wide.png", media_.picture);
        files_.Put("tall.png", media_.picture);
        files_.Put("clip.mkv", media_.video);
    }
    // The order matters: the web client stops first, so no reply can reach a component that is
    // gone; then the scene's components go, while the session's services they use still exist; the
    // session goes last.
    ~HouseAdsTest() override {
        http_.Shutdown(1.0);
        engine_.Scenes().Clear();
        session_.reset();
    }

    // Stores the whole document as text, with its id and time beside it. Adding a known id with a
    // higher time is how the tests publish a new version of a campaign.
    void AddCampaign(const json& document) {
        server_.store.AddCampaign({document["id"], kDefaultWebApiAppId, 0,
                                   document["time"].get<int64_t>(), document.dump()});
    }
    // An icon of type 1 and a landscape picture of type 5. The second one's name climbs out of its
    // folder, so any test using this campaign also exercises the handling of such names.
    json PictureCampaign(const std::string& id, int64_t time = 1) {
        return Campaign(id, time,
                        json::array({Element("1", files_.Url("icon.png")),
                                     Element("5", files_.Url("wide.png"), "../../x")}));
    }
    // A single video element of type 7, so the campaign offers neither an icon nor an interstitial
    // picture.
    json VideoCampaign(const std::string& id, int64_t time = 1) {
        return Campaign(id, time, json::array({Element("7", files_.Url("clip.mkv"))}));
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine_.Step(kFrame);
    }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }

    // A new house-ads provider, as at the start of a run, once its refresh has finished.
    OrvoAdsController& StartRun() {
        // The previous provider is destroyed and a frame passes before the new one is made.
        // References returned by earlier calls are therefore no longer usable. The data folder
        // stays, and with it the cached campaigns.
        if (house_) house_->node()->Destroy();
        Frames(1);
        house_ = scene_->Root().CreateChild("OrvoAdsController")->AddComponent<OrvoAdsController>();
        // Records the address in place of opening it and reports success. The list is kept across
        // runs of the same test.
        house_->openLink = [this](const std::string& url) {
            opened_.push_back(url);
            return true;
        };
        // The refresh begins after the start delay, which counts in engine time. The replies after
        // it arrive in real time, so they need pumping and not more frames.
        Seconds(OrvoAdsController::kStartDelaySeconds + 0.1);
        EXPECT_TRUE(PumpUntil(http_, [this] { return house_->IsRefreshDone(); }));
        return *house_;
    }
    // Waits until no request is under way. Reports are sent without the test being told, so
    // reading the database earlier could miss one.
    void Settle() {
        EXPECT_TRUE(PumpUntil(http_, [this] { return http_.InFlight() == 0; }));
    }

    // The status reports the server stored, as (campaign, act, type).
    std::vector<std::tuple<std::string, int, int>> Reports() {
        Settle();
        sqlite3* db = nullptr;
        // Opens a second, read-only connection beside the server's own. The rows are sorted by id,
        // so they come in the order in which they were stored.
        sqlite3_open_v2((folder_ / "server.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* query = nullptr;
        sqlite3_prepare_v2(db, "SELECT camp_id, act, type FROM campaign_status ORDER BY id", -1,
                           &query, nullptr);
        std::vector<std::tuple<std::string, int, int>> rows;
        while (sqlite3_step(query) == SQLITE_ROW)
            rows.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(query, 0)),
                              sqlite3_column_int(query, 1), sqlite3_column_int(query, 2));
        sqlite3_finalize(query);
        sqlite3_close(db);
        return rows;
    }
    // Every file under the test's folder except the server's and the media sources.
    std::vector<fs::path> FilesOutsideTheCache() const {
        std::vector<fs::path> outside;
        const fs::path cache = data_ / HouseAdsCache::kFolderName;
        for (const auto& entry : fs::recursive_directory_iterator(folder_.Path())) {
            if (!entry.is_regular_file()) continue;
            const fs::path& path = entry.path();
            const bool expected = path.parent_path() == cache ||
                                  path == data_ / OrvoAdsController::kFileName ||
                                  path.parent_path() == folder_.Path();
            if (!expected) outside.push_back(path);
        }
        return outside;
    }

    // Members are built from top to bottom and destroyed in reverse. The folder comes first
    // because the media, the server and the settings keep files in it, and the reachability comes
    // before the device info and the web client that take it.
    test_support::TempFolder folder_;
    MediaBytes media_;
    swserver::test::LoopbackServer server_{folder_ / "server.db"};
    FileHost files_;
    plat::Settings settings_{folder_ / plat::kSettingsFileName};
    plat::Reachability reachability_;
    std::unique_ptr<plat::DeviceInfo> device_;
    plat::HttpClient http_{reachability_};
    // A fixed seed makes the random choices the same in every run.
    std::mt19937 random_{7};
    fs::path data_;
    std::optional<GameSession> session_;
    eng::Engine engine_;
    eng::Scene* scene_ = nullptr;
    OrvoAdsController* house_ = nullptr;
    std::vector<std::string> opened_;
};

TEST_F(HouseAdsTest, CampaignsAreFetchedCachedAndOfferedOnceTheirFilesArePlaced) {
    AddCampaign(PictureCampaign("garden"));
    AddCampaign(VideoCampaign("tales"));
    OrvoAdsController& house = StartRun();
    // Two pictures for "garden" and one video for "tales" make three downloads.
    EXPECT_EQ(files_.Requests(), 3);
    EXPECT_TRUE(house.IsInterstitialAdsReady());
    EXPECT_TRUE(house.IsVideoRewardAdsReady());
    ASSERT_EQ(house.AvailableElements({ads_type::kIcon}).size(), 1u);
    EXPECT_EQ(house.AvailableElements({ads_type::kIcon})[0].targetUrl,
              "https://example.org/garden");
    EXPECT_EQ(house.AvailableElements({ads_type::kLandscapePicture})[0].id, "garden");
    EXPECT_TRUE(FilesOutsideTheCache().empty());

    // The same campaigns with all their files are not downloaded again; a new time is.
    StartRun();
    // The count is still 3 although a new provider fetched the list again: same time and complete
    // files mean no download.
    EXPECT_EQ(files_.Requests(), 3);
    AddCampaign(VideoCampaign("tales", 2));
    StartRun();
    // Just the one file of "tales" is fetched again, 3 + 1 = 4; "garden" kept its time.
    EXPECT_EQ(files_.Requests(), 4);

    // Without the server the cached list stays in force.
    settings_.SetString(kWebApiUrlKey, "http://127.0.0.1:9");
    EXPECT_TRUE(StartRun().IsVideoRewardAdsReady());
}

TEST_F(HouseAdsTest, HostileOrBrokenCampaignsAreSkippedAndNothingLandsOutsideTheCache) {
    files_.Put("page.png", "<html>a web page, not a picture</html>");
    // A third of a real video: it begins like a proper one, so looking at its first bytes would
    // not be enough to refuse it.
    files_.Put("cut.mkv", media_.video.substr(0, media_.video.size() / 3));
    // Ten bytes above the limit, so the size alone is reason enough to refuse it.
    files_.Put("huge.png", std::string(HouseAdsCache::kMaxPictureBytes + 10, 'x'));
    // Each campaign is broken in its own way: a missing file, an address of another kind or on
    // another host, a redirect, content that does not match its type, a cut or oversized file, an
    // unknown type. The last one pairs a good picture with a cut video and must be held back as a
    // whole.
    const std::vector<json> campaigns = {
        Campaign("escape", 1, json::array({Element("4", files_.Url("missing"), "../../x")})),
        Campaign("local", 1, json::array({Element("4", "file:///etc/passwd", "/etc/passwd")})),
        Campaign("ftp", 1, json::array({Element("4", "ftp://127.0.0.1/a.png")})),
        Campaign("redirect", 1, json::array({Element("4", files_.MovedUrl())})),
        Campaign("remote", 1, json::array({Element("4", "http://example.org/a.png")})),
        Campaign("mislabelled", 1, json::array({Element("5", files_.Url("page.png"))})),
        Campaign("video-as-picture", 1, json::array({Element("4", files_.Url("clip.mkv"))})),
        Campaign("picture-as-video", 1, json::array({Element("6", files_.Url("tall.png"))})),
        Campaign("truncated", 1, json::array({Element("7", files_.Url("cut.mkv"))})),
        Campaign("oversized", 1, json::array({Element("5", files_.Url("huge.png"))})),
        Campaign("odd-type", 1, json::array({Element("9", files_.Url("tall.png"))})),
        Campaign("half-good", 1,
                 json::array(
                     {Element("4", files_.Url("tall.png")), Element("6", files_.Url("cut.mkv"))})),
    };
    for (const json& campaign : campaigns) AddCampaign(campaign);
    OrvoAdsController& house = StartRun();
    // The picture of "half-good" would be enough for an interstitial, so this also shows that a
    // campaign is not offered with some of its files missing.
    EXPECT_FALSE(house.IsInterstitialAdsReady());
    EXPECT_FALSE(house.IsVideoRewardAdsReady());
    EXPECT_TRUE(FilesOutsideTheCache().empty());
    // Seen from the data folder, "../../x" leads to the parent of the test's folder, which the
    // search above does not cover.
    EXPECT_FALSE(fs::exists(folder_.Path().parent_path() / "x"));
    // Files carry this ending while they are being checked, so none may be left once the refresh
    // is over.
    for (const auto& entry : fs::directory_iterator(house.Cache().Folder()))
        EXPECT_NE(entry.path().extension(), ".check") << "a refused file stayed";

    // The chain then serves from the next provider: here there is none ready.
    house.ShowInterstitial();
    EXPECT_FALSE(house.IsShowing());
}

TEST_F(HouseAdsTest, ListsThatAreNotUsableKeepTheCachedCampaigns) {
    AddCampaign(PictureCampaign("garden"));
    StartRun();
    std::string reply;
    // The handler holds the string by reference, so a new body takes effect with the next request
    // and the server need not be started again.
    LocalServer fake([&reply](httplib::Server& server) {
        server.Get("/api/camp/get", [&reply](const httplib::Request&, httplib::Response& res) {
            res.set_content(reply, "application/json");
        });
    });
    settings_.SetString(kWebApiUrlKey, fake.Url(""));
    const std::string many = [] {
        json list = {{"code", 0}, {"result", json::array()}};
        for (int i = 0; i < 40; ++i) list["result"].push_back(Campaign(std::to_string(i), 1, {}));
        return list.dump();
    }();
    // The bodies are cut-off JSON, a list where an object is expected, a result that is text, a
    // list of 40 campaigns, and one byte more than the size limit.
    for (const std::string& body :
         {std::string("{\"code\":0,\"result\":[{\"id\":"), std::string("[1,2,3]"),
          std::string("{\"code\":0,\"result\":\"all\"}"), many,
          std::string(AdsCampaignCodec::kMaxListBytes + 1, ' ')}) {
        reply = body;
        // Ready means that "garden" from the first run is still in force: a refused list changes
        // nothing and does not count as an empty one.
        EXPECT_TRUE(StartRun().IsInterstitialAdsReady()) << body.substr(0, 40);
    }
    // A damaged cache file is replaced by an empty collection.
    plat::WriteFileAtomic(data_ / OrvoAdsController::kFileName, "garbage");
    // The fake server still sends the oversized body, so nothing can refill the emptied collection
    // during this run.
    EXPECT_FALSE(StartRun().IsInterstitialAdsReady());
    http_.Shutdown(1.0);  // lets the fake server stop without waiting on a kept-alive link
}

TEST_F(HouseAdsTest, ARewardedVideoPaysOnlyWhenClosedAfterItsCountdown) {
    AddCampaign(VideoCampaign("tales"));
    OrvoAdsController& house = StartRun();
    int rewards = 0;
    int closes = 0;
    house.ShowVideoAds([&] { ++rewards; }, [&] { ++closes; });
    auto* view = scene_->Root().GetComponentInChildren<OrvoVideoAds>();
    ASSERT_NE(view, nullptr);
    // The game clock stands still while the video is up, yet the countdown below goes on with the
    // engine's steps. It therefore must not depend on game time.
    EXPECT_EQ(engine_.Time().timeScale, 0.0);
    // One video at a time: the provider is not ready while its own view is open.
    EXPECT_FALSE(house.IsVideoRewardAdsReady());
    Seconds(3.0);
    ASSERT_NE(view->videoPlayer->texture, nullptr);
    // The countdown lasts 7 s, so after 3 s it reads 7 - 3 = 4.
    EXPECT_EQ(view->countDownText->text, "4");
    // Too early: closing is ignored, neither callback runs and the view stays.
    view->Close();
    EXPECT_EQ(rewards + closes, 0);
    EXPECT_FALSE(view->installBtn->ActiveSelf());
    // 3.0 + 4.1 = 7.1 s, just past the end of the countdown.
    Seconds(4.1);
    ASSERT_TRUE(view->CanClose());
    EXPECT_TRUE(view->installBtn->ActiveSelf());
    view->Close();
    // The second call comes before the view is removed with the next frame; it must not pay or
    // report the closing again.
    view->Close();
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(engine_.Time().timeScale, 1.0);
    Frames(1);
    EXPECT_FALSE(house.IsShowing());
}

TEST_F(HouseAdsTest, ShownAndClickedAreReportedTheClickOnceTheGameIsBack) {
    AddCampaign(PictureCampaign("garden"));
    OrvoAdsController& house = StartRun();
    house.ShowInterstitial();
    auto* view = scene_->Root().GetComponentInChildren<OrvoInterstitialAds>();
    ASSERT_NE(view, nullptr);
    EXPECT_NE(view->adsImage->texture, nullptr);
    house.OpenTarget(view->adsData);
    EXPECT_EQ(opened_, std::vector<std::string>{"https://example.org/garden"});
    using Row = std::tuple<std::string, int, int>;
    // A row holds the campaign, the act and the element type: act 1 is shown, act 2 is clicked,
    // and 5 is the landscape picture. The click is missing here because the game has not been away
    // and come back yet.
    EXPECT_EQ(Reports(), (std::vector<Row>{{"garden", 1, 5}}));
    house.OnApplicationPause(true);
    house.OnApplicationPause(false);
    // A second return without a new click must not send the report again, so exactly one row is
    // added.
    house.OnApplicationPause(false);
    EXPECT_EQ(Reports(), (std::vector<Row>{{"garden", 1, 5}, {"garden", 2, 5}}));
    view->Close();
    EXPECT_EQ(engine_.Time().timeScale, 1.0);

    // Only web pages are opened.
    AdsElement local = view->adsData;
    local.targetUrl = "file:///etc/passwd";
    house.OpenTarget(local);
    // The count stays at the one page opened earlier, so the file address was refused.
    EXPECT_EQ(opened_.size(), 1u);
}

TEST_F(HouseAdsTest, OfflineOneCachedVideoPerRunAndNothingReported) {
    AddCampaign(VideoCampaign("tales"));
    // This run is online and puts the video into the cache. It shows nothing, so it leaves no
    // report behind either.
    StartRun();
    reachability_.SetNetworkAvailable(false);
    OrvoAdsController& house = StartRun();
    ASSERT_TRUE(house.IsVideoRewardAdsReady());
    house.ShowVideoAds({}, {});
    auto* view = scene_->Root().GetComponentInChildren<OrvoVideoAds>();
    ASSERT_NE(view, nullptr);
    // Past the 7 s countdown, so the view can be closed.
    Seconds(7.1);
    view->Close();
    Frames(1);
    // Offline the same run offers no second video, even though the file is still in the cache.
    EXPECT_FALSE(house.IsVideoRewardAdsReady());
    house.ShowVideoAds({}, {});
    EXPECT_FALSE(house.IsShowing());
    EXPECT_TRUE(Reports().empty());
}

TEST_F(HouseAdsTest, TheChainServesHouseVideosWhenTheNetworkHasNone) {
    AddCampaign(VideoCampaign("tales"));
    AdsController* chain = BuildAdsChain(scene_->Root());
    // The chain brings its own house provider, so StartRun, which would create another, is not
    // used. Its two steps, the start delay and the pumping, are repeated here.
    house_ = chain->node()->GetComponentInChildren<OrvoAdsController>();
    chain->node()->GetComponentInChildren<SimulatedAdNetwork>()->SetNoFill(true);
    Seconds(OrvoAdsController::kStartDelaySeconds + 0.1);
    ASSERT_TRUE(PumpUntil(http_, [this] { return house_->IsRefreshDone(); }));
    ASSERT_TRUE(chain->IsRewardVideoAdsReady());
    chain->ShowVideoReward({}, {});
    EXPECT_TRUE(house_->IsShowing());
}

TEST_F(HouseAdsTest, TheIconShowsACachedIconAfterItsDelayOfGameTimeAndReportsItOnce) {
    AddCampaign(PictureCampaign("garden"));
    OrvoAdsController& house = StartRun();
    // The last argument is the delay in seconds of game time.
    OrvoAdsIcon* icon = OrvoAdsIcon::Create(scene_->Root(), "Icon", {0, 0}, 1.0f, 3);
    Frames(1);
    EXPECT_FALSE(Seen(*icon));

    // A stopped game clock holds the icon back however long it stays stopped.
    engine_.SetTimeScale(0.0);
    // 10 s of steps with the clock stopped are far more than the 3 s delay, so a delay counted in
    // real time would end here.
    Seconds(10.0);
    engine_.SetTimeScale(1.0);
    // One frame and 2.8 s stay below the 3 s delay; the 0.3 s further down bring it to about 3.1
    // s.
    Seconds(2.8);
    EXPECT_FALSE(icon->IsShowingAd());
    EXPECT_FALSE(Seen(*icon));
    Seconds(0.3);
    ASSERT_TRUE(icon->IsShowingAd());
    EXPECT_TRUE(Seen(*icon));
    EXPECT_TRUE(icon->node()->ActiveSelf());
    EXPECT_NE(icon->adsImage->texture, nullptr);
    EXPECT_EQ(icon->adsData.type, ads_type::kIcon);
    Seconds(5.0);
    using Row = std::tuple<std::string, int, int>;
    // After five more seconds there is still one row: the icon reports being shown once and not
    // with each frame. The last number, 1, is the icon's type.
    EXPECT_EQ(Reports(), (std::vector<Row>{{"garden", 1, 1}}));

    // A press opens the campaign's page; the click is reported once the player is back.
    icon->OnClick();
    EXPECT_EQ(opened_, std::vector<std::string>{"https://example.org/garden"});
    house.OnApplicationPause(true);
    house.OnApplicationPause(false);
    EXPECT_EQ(Reports(), (std::vector<Row>{{"garden", 1, 1}, {"garden", 2, 1}}));
}

TEST_F(HouseAdsTest, TheIconHidesWithoutACachedIconAndOpensOnlyWebPages) {
    AddCampaign(VideoCampaign("tales"));
    StartRun();
    OrvoAdsIcon* icon = OrvoAdsIcon::Create(scene_->Root(), "Icon", {0, 0}, 1.0f, 1);
    Seconds(1.1);
    // The campaign has a video and no icon, so once its delay is over the icon switches itself
    // off.
    EXPECT_FALSE(icon->node()->ActiveSelf()) << "no campaign has an icon";

    json local = PictureCampaign("local");
    local["targetUrl"] = "file:///etc/passwd";
    AddCampaign(local);
    OrvoAdsController& house = StartRun();
    // The icon hangs from the scene's root and so outlives the change of provider. It had switched
    // itself off and has to be active again before its 1 s delay can run.
    icon->node()->SetActive(true);
    Seconds(1.1);
    ASSERT_TRUE(icon->IsShowingAd());
    icon->OnClick();
    // A refused address leaves no click waiting, so coming back to the game has nothing to send.
    house.OnApplicationPause(false);
    EXPECT_TRUE(opened_.empty());
    using Row = std::tuple<std::string, int, int>;
    EXPECT_EQ(Reports(), (std::vector<Row>{{"local", 1, 1}})) << "no click to report";
}

}  // namespace

namespace {

// On a first run the icon's delay ends before the campaigns have come: it waits for the
// refresh to end and then shows the icon that arrived.
TEST_F(HouseAdsTest, AnIconWhoseDelayEndsBeforeTheCampaignsCameShowsOnceTheyHave) {
    AddCampaign(PictureCampaign("garden"));
    // Built by hand because StartRun returns after the refresh is over, and this test needs the
    // time before it.
    house_ = scene_->Root().CreateChild("OrvoAdsController")->AddComponent<OrvoAdsController>();
    OrvoAdsIcon* icon = OrvoAdsIcon::Create(scene_->Root(), "Icon", {0, 0}, 1.0f, 1);
    // Past the icon's delay of 1 s, while the refresh is still open. An icon that decided now
    // would find no campaign and hide for good.
    Seconds(1.5);
    EXPECT_FALSE(house_->IsRefreshDone());
    EXPECT_TRUE(icon->node()->ActiveSelf()) << "still waiting for the campaigns";
    EXPECT_FALSE(Seen(*icon));
    Seconds(OrvoAdsController::kStartDelaySeconds);
    ASSERT_TRUE(PumpUntil(http_, [this] { return house_->IsRefreshDone(); }));
    // Gives the waiting icon frames in which to notice that the refresh is done; pumping the web
    // client is no substitute for them.
    Frames(2);
    ASSERT_TRUE(icon->IsShowingAd());
    EXPECT_TRUE(Seen(*icon));
}

}  // namespace
