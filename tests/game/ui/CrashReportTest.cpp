// The crash reporter: errors the engine catches in behaviours, the test zone's crash button,
// the report files in the data folder and their way to the web API.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "game/online/CrashReporter.h"
#include "game/online/WebApi.h"
#include "game/ui/CrashButtonTest.h"
#include "platform/AtomicFile.h"
#include "platform/DeviceInfo.h"
#include "platform/IHttpClient.h"
#include "tests/game/ui/HudFixture.h"
#include "tests/support/LogCapture.h"

namespace {

namespace fs = std::filesystem;
using hud_test::HudTest;
using Json = nlohmann::json;

// Keeps what the game posts; nothing is answered (telemetry does not wait for answers).
class RecordingHttp : public plat::IHttpClient {
  public:
    // The callback is dropped, so nothing that waits for an answer ever continues; a test sees
    // only what was posted, in posting order.
    void Send(plat::HttpRequest request, plat::HttpCallback) override {
        requests.push_back(std::move(request));
    }
    // Deferred work runs at once on the caller's stack, so a test need not pump before it looks at
    // the result.
    void Defer(std::function<void()> task) override { task(); }
    void Pump() override {}
    int InFlight() const override { return 0; }
    void Shutdown(double) override {}

    // The crash reports among the posted error logs.
    std::vector<Json> CrashReports() const {
        // A posted log is JSON inside JSON: the body's "log" field is a string that itself holds
        // the report, so it is parsed a second time. Posts to other addresses and logs under
        // another name are passed over.
        std::vector<Json> reports;
        for (const plat::HttpRequest& request : requests) {
            if (!request.url.ends_with("/api/user/log")) continue;
            const Json body = Json::parse(request.body);
            if (body["name"] == CrashReporter::kLogName)
                reports.push_back(Json::parse(body["log"].get<std::string>()));
        }
        return reports;
    }

    std::vector<plat::HttpRequest> requests;
};

class CrashReportTest : public HudTest {
  protected:
    // The settings and the reachability come from the base fixture, which is constructed before
    // these members. The version given here is the one the first test expects to find in a sent
    // report.
    CrashReportTest() : device_(settings_, reachability_, "9.9.9") {
        // The context gets its HTTP client and device before the reporter is added to the scene,
        // and the closing Step() runs one frame with the component in place before a test body
        // begins.
        GameContext& context = GameContext::Get();
        context.http = &http_;
        context.device = &device_;
        reporter_ = engine_->Scenes()
                        .Active()
                        ->Root()
                        .CreateChild("CrashReporter")
                        ->AddComponent<CrashReporter>();
        Step();
    }

    // Until a test calls this no web API address is set by the fixture, and a report stays in its
    // file.
    void GoOnline() { settings_.SetString(kWebApiUrlKey, "https://api.test"); }
    void TapCrashButton() {
        eng::Node* zone = engine_->FindNodeByPath("Hud/GOTestZone");
        // In a helper a failed ASSERT leaves only the helper, so the calling test would go on
        // without a tap.
        ASSERT_NE(zone, nullptr);
        zone->SetActive(true);
        const eng::Rect area = zone->Find("BtnTestCrash")->WorldRect();
        // The middle of the button in world units: an x of 10 and a width of 40 give 30. The input
        // takes canvas coordinates, hence the conversion at each push.
        const eng::Vec2 at{area.x + area.w * 0.5f, area.y + area.h * 0.5f};
        engine_->Input().PushDown(eng::WorldToCanvas(at));
        // A frame passes between press and release, so the two reach the game as separate input
        // states.
        Step();
        engine_->Input().PushUp(eng::WorldToCanvas(at));
        Step();
    }
    std::vector<Json> ReportFiles() const {
        std::vector<Json> reports;
        // With an error code the iterator does not throw on a folder that is missing; the loop is
        // then empty and the result is no reports. A file whose content is not valid JSON does
        // throw, from the parse.
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(reporter_->Folder(), error))
            if (auto bytes = plat::ReadFileBytes(entry.path()))
                reports.push_back(Json::parse(*bytes));
        return reports;
    }
    // Node, type and hook are fixed, so faults made here differ in their message alone.
    static eng::BehaviourFault Fault(const std::string& message) {
        return {"Hud/Somewhere", "sproutwar::Something", "Update", message};
    }

    RecordingHttp http_;
    plat::DeviceInfo device_;
    CrashReporter* reporter_ = nullptr;
};

TEST_F(CrashReportTest, TheCrashButtonsErrorIsCaughtReportedOnceAndTheGameGoesOn) {
    GoOnline();
    test_support::LogCapture log;
    bool frameWentOn = false;
    // Scheduled before the taps and due after 0.02 s, so it fires only if frames keep running
    // after the behaviour's error.
    engine_->Tweens().DelayedCall(
        0.02, [&] { frameWentOn = true; }, true);
    TapCrashButton();
    TapCrashButton();
    Seconds(0.5);

    EXPECT_TRUE(frameWentOn);
    ASSERT_EQ(log.Errors().size(), 2u) << "each tap is logged";
    EXPECT_NE(log.Errors()[0].find(CrashButtonTest::kMessage), std::string::npos);
    const std::vector<Json> sent = http_.CrashReports();
    ASSERT_EQ(sent.size(), 1u) << "the same fault is reported once";
    EXPECT_EQ(sent[0]["message"], CrashButtonTest::kMessage);
    EXPECT_EQ(sent[0]["hook"], "OnPointerClick");
    EXPECT_EQ(sent[0]["version"], "9.9.9");
    EXPECT_TRUE(ReportFiles().empty()) << "a sent report leaves no file";
}

TEST_F(CrashReportTest, AReportThatCannotBeSentWaitsInItsFileForTheNextStart) {
    // GoOnline() has not been called, so the report has nowhere to go.
    TapCrashButton();
    const std::vector<Json> files = ReportFiles();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0]["message"], CrashButtonTest::kMessage);
    EXPECT_EQ(files[0]["fatal"], false);
    EXPECT_TRUE(http_.CrashReports().empty());

    GoOnline();
    reporter_->SendPending();
    // The second call must find nothing left: a file kept after sending would make the count below
    // 2.
    reporter_->SendPending();
    ASSERT_EQ(http_.CrashReports().size(), 1u);
    EXPECT_EQ(http_.CrashReports()[0]["message"], CrashButtonTest::kMessage);
    EXPECT_TRUE(ReportFiles().empty());
}

TEST_F(CrashReportTest, ADamagedReportFileIsLoggedAndDropped) {
    reporter_->Report(Fault("a sound one"));
    // Cut off in the middle of an object, so it cannot be parsed. It lies beside a sound report,
    // which must still get through.
    ASSERT_TRUE(plat::WriteFileAtomic(reporter_->Folder() / "crash-20240101-000000-1.json",
                                      "{\"message\": 12"));
    GoOnline();
    test_support::LogCapture log;
    reporter_->SendPending();
    ASSERT_EQ(http_.CrashReports().size(), 1u);
    EXPECT_EQ(http_.CrashReports()[0]["message"], "a sound one");
    // A damaged file left in the folder would make ReportFiles() throw, so an empty list also
    // proves that it was removed.
    EXPECT_TRUE(ReportFiles().empty());
    const std::vector<std::string> lines = log.Lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) {
                                return line.find("crash-20240101-000000-1.json") !=
                                       std::string::npos;
                            }),
              1);
}

TEST_F(CrashReportTest, OnlyTheNewestReportsAreKept) {
    // With a limit of 10 this makes 13 reports, "fault 0" to "fault 12", and the first three must
    // go. The literal 12 below depends on that limit and has to change along with it.
    for (size_t i = 0; i < CrashReporter::kMaxReports + 3; ++i)
        reporter_->Report(Fault("fault " + std::to_string(i)));
    std::vector<std::string> kept;
    for (const Json& report : ReportFiles()) kept.push_back(report["message"]);
    ASSERT_EQ(kept.size(), CrashReporter::kMaxReports);
    EXPECT_EQ(std::count(kept.begin(), kept.end(), "fault 0"), 0);
    EXPECT_EQ(std::count(kept.begin(), kept.end(), "fault 12"), 1);
}

TEST_F(CrashReportTest, AnErrorEndingTheProcessIsWrittenForTheNextStart) {
    // The statement runs in a child process, which is the one that dies; the parent then reads the
    // file the child left on disk. The empty pattern accepts any error output.
    EXPECT_DEATH(
        {
            try {
                throw std::runtime_error("the lane broke");
            } catch (...) {
                // Terminating inside the handler keeps the exception current, so its message can
                // still be read while the process ends.
                std::terminate();
            }
        },
        "");
    const std::vector<Json> files = ReportFiles();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0]["message"], "the lane broke");
    EXPECT_EQ(files[0]["fatal"], true);
}

TEST(CrashReporterSecrets, TokensAndPasswordsNeverReachAReport) {
    struct Case {
        const char* message;
        const char* reported;
    };
    // The cases vary how a value is introduced and where it ends: at a space, at a closing quote,
    // at an ampersand or at the end of the text. The last holds no secret and must come back
    // unchanged.
    const Case cases[] = {
        {"sign-in failed for password=hunter2 and more",
         "sign-in failed for password=<hidden> and more"},
        {R"(body {"account":"ann","password":"hunter2"})",
         R"(body {"account":"ann","password":"<hidden>"})"},
        {"header Authorization: Bearer abc.def-123", "header Authorization: Bearer <hidden>"},
        {"cloud refused token: 0f9a8b", "cloud refused token: <hidden>"},
        {"api_key=XYZ&x=1", "api_key=<hidden>&x=1"},
        {"stage 12 has no wave 3", "stage 12 has no wave 3"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CrashReporter::RedactSecrets(c.message), c.reported) << c.message;
}

}  // namespace
