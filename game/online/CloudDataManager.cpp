/*
 * Keeps a copy of the player's record on the cloud server, filed under the user id, and reads it
 * back on request. Writing sends the current record at once, while reading waits a set delay and
 * sorts the reply into found, empty or failed. The progress check joins the two: it reads, and
 * only an empty answer leads to a write. The session comes from AuthenController, and without one
 * both directions report failure and send nothing.
 */
#include "game/online/CloudDataManager.h"

#include "engine/Log.h"
#include "engine/Scene.h"
#include "game/core/DataManager.h"
#include "game/online/AuthenController.h"
#include "game/online/CloudService.h"
#include "game/tools/GameContext.h"
#include "platform/IHttpClient.h"

namespace sproutwar {

namespace {

CloudRead Failed(std::string problem) {
    eng::LogWarning("Reading the cloud copy failed: " + problem);
    return {CloudReadOutcome::Failed, std::nullopt, std::move(problem)};
}

// Only a JSON null counts as Empty. A broken answer must stay Failed, because CheckProgressData
// uploads the local record on Empty and would write over a copy that may still exist.
CloudRead ReadOf(const plat::HttpResponse& response) {
    if (!response.ok) return Failed(response.error);
    const json_read::Json reply = json_read::Json::parse(response.body, nullptr, false);
    if (reply.is_discarded()) return Failed("the answer is not JSON");
    if (reply.is_null()) return {CloudReadOutcome::Empty, std::nullopt, {}};
    std::string problem;
    std::optional<CloudUserData> copy = CloudUserData::FromJson(reply, &problem);
    if (!copy) return Failed("the copy is not sound: " + problem);
    return {CloudReadOutcome::Found, std::move(copy), {}};
}

// Adds no session header when nobody is signed in; both callers rule that out first by checking
// that CopyUrl is not empty.
plat::HttpRequest WithSession(plat::HttpRequest request) {
    for (auto& header : AuthenController::Instance()->AuthHeaders())
        request.headers.push_back(std::move(header));
    request.limits.maxResponseBytes = CloudDataManager::kMaxReplyBytes;
    request.limits.totalTimeoutSeconds = CloudDataManager::kTimeoutSeconds;
    return request;
}

}  // namespace

std::string CloudDataManager::CopyUrl() const {
    const AuthenController* auth = AuthenController::Instance();
    if (!auth->IsSignedIn()) return {};
    return CloudUrl(std::string("/api/cloud/") + kRoot + "/" + auth->UserId());
}

void CloudDataManager::PostCloudUserData(std::function<void(bool stored)> done) {
    plat::IHttpClient* http = GameContext::Get().http;
    const std::string url = CopyUrl();
    auto finish = [life = std::weak_ptr<void>(node()->Life()),
                   done = std::move(done)](const plat::HttpResponse& response) {
        // The warning needs nothing of this object, so it is logged even when the node is gone;
        // only the callback is held back.
        if (!response.ok) eng::LogWarning("Writing the cloud copy failed: " + response.error);
        if (!life.expired() && done) done(response.ok);
    };
    if (!http || url.empty()) {
        plat::HttpResponse none;
        none.error = "not signed in to the cloud";
        // With a client the failure is reported later through it; without one, done runs before
        // this call returns.
        if (http) return http->Defer([finish, none] { finish(none); });
        return finish(none);
    }
    // The record is turned into text here, so changes made while the request is under way are not
    // part of this upload.
    const std::string body = CloudUserData::FromRecord(dm()->GD).ToJson().dump();
    http->Send(WithSession(plat::MakeJsonPutRequest(url, body)), std::move(finish));
}

// The action runs after a failed write too, so being called is no proof that a copy is stored.
void CloudDataManager::PostCloudUserDataWithAction(std::function<void()> action) {
    PostCloudUserData([action = std::move(action)](bool) {
        if (action) action();
    });
}

void CloudDataManager::GetCloudUserData(std::function<void(const CloudRead&)> action) {
    eng::Log("GetCloudUserData");
    StartRoutine(IReadAfterDelay(std::move(action)));
}

eng::Routine CloudDataManager::IReadAfterDelay(std::function<void(const CloudRead&)> action) {
    // The session is looked up after this wait: a sign-out during it makes the read fail, and a
    // sign-in during it lets the read go ahead.
    co_await eng::WaitReal(kReadDelaySeconds);
    Read(std::move(action));
}

void CloudDataManager::Read(std::function<void(const CloudRead&)> action) {
    plat::IHttpClient* http = GameContext::Get().http;
    const std::string url = CopyUrl();
    if (!http || url.empty()) {
        if (action) action(Failed("not signed in to the cloud"));
        return;
    }
    http->Send(WithSession(plat::MakeGetRequest(url)),
               [life = std::weak_ptr<void>(node()->Life()),
                action = std::move(action)](const plat::HttpResponse& response) {
                   if (life.expired()) return;
                   // The server no longer knows the session: this device forgets it too.
                   if (response.status == 401) AuthenController::Instance()->Forget();
                   if (action) action(ReadOf(response));
               });
}

void CloudDataManager::CheckProgressData(ProgressDecision decision) {
    eng::Log("CheckProgressData");
    GetCloudUserData([this, decision = std::move(decision)](const CloudRead& read) {
        switch (read.outcome) {
            case CloudReadOutcome::Found:
                eng::Log("CheckProgressData data != null " + read.data->ToJson().dump());
                if (decision.copyFound) decision.copyFound(*read.data);
                return;
            case CloudReadOutcome::Empty:
                eng::Log("CheckProgressData data = null");
                // noCopy hears only once the upload has ended, and learns whether the record was
                // stored. It is copied into this callback because decision belongs to the outer
                // one, which may be gone by then.
                PostCloudUserData([noCopy = decision.noCopy](bool stored) {
                    if (noCopy) noCopy(stored);
                });
                return;
            case CloudReadOutcome::Failed:
                if (decision.readFailed) decision.readFailed(read.problem);
                return;
        }
    });
}

void CloudDataManager::ReloadActiveScene() {
    StartRoutine(IReloadActiveScene());
}

eng::Routine CloudDataManager::IReloadActiveScene() {
    eng::SceneManager& scenes = eng::Engine::Current().Scenes();
    // A plain call, not awaited, so the load is requested only after it has returned.
    DataManager::WaitForSaves();
    std::shared_ptr<eng::SceneLoad> load = scenes.LoadAsync(scenes.Active()->Name());
    while (!load->isDone) co_await eng::NextFrame();
    // Comes after the load, so the reloaded scene runs at normal speed even if the clock had been
    // stopped or slowed before.
    eng::Engine::Current().SetTimeScale(1.0);
}

}  // namespace sproutwar
