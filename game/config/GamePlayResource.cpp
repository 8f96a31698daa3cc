#include "game/config/GamePlayResource.h"

#include "engine/Log.h"
#include "game/config/Constants.h"
#include "game/config/Language.h"
#include "game/tools/GameContext.h"
#include "platform/Clock.h"
#include "platform/Settings.h"

namespace sproutwar {

namespace {

// The remote defaults, in the order they are handed to the service.
std::map<std::string, std::string> RemoteDefaults() {
    std::map<std::string, std::string> defaults;
    auto add = [&](const char* key, std::string_view value) {
        defaults.emplace(key, std::string(value));
    };
    add("BoosterConfig", Constants::STR_BOOSTER_CONFIG);
    add("AdsConfig", Constants::STR_ADS_CONFIG);
    add("SkillChance", Constants::STR_SKILL_CHANCE);
    add("UnlockSlot", Constants::STR_UNLOCK_SLOT);
    add("StageData", Constants::STR_STAGE_DATA);
    add("LevelRewardDatabase", Constants::STR_LEVEL_REWARD_DATABASE);
    add("EnemyDatabase", Constants::STR_ENEMY_DATABASE);
    add("PlantDatabase", Constants::STR_PLANT_DATABASE);
    add("PlantRange", Constants::STR_PLANT_RANGE);
    add("DailyLoginData", Constants::STR_DAILY_LOGIN_DATA);
    add("LogEvent", "0");
    add("DailyMissionData", Constants::STR_DAILY_MISSION_DATA);
    add("AchievementData", Constants::STR_ACHIE_DATA);
    add("UnlockButtonConfig", Constants::STR_UNLOCK_BUTTON_CONFIG);
    add("UnlockBoostConfig", Constants::STR_UNLOCK_BOOST_CONFIG);
    add("EventConfig", Constants::STR_EVENT_MULTIPLIER);
    add("PushNotificationOnOff", Constants::STR_PUSH_NOTI_ONOFF);
    add("StageShowStarterBoost", "4");
    add("AdFrequencyBonus", "10");
    return defaults;
}

plat::LocalDateTime Midnight(int year, int month, int day) {
    plat::LocalDateTime time;
    time.year = year;
    time.month = month;
    time.day = day;
    return time;
}

}  // namespace

const GameTables& GamePlayResource::Tables() const {
    static const GameTables kEmpty;
    return tables_ ? *tables_ : kEmpty;
}

void GamePlayResource::AwakeService() {
    node()->tag = kTag;
    if (eng::Engine::Current().CountNodesWithTag(kTag) > 1) {
        node()->Destroy();
        return;
    }
    eng::Engine::Current().Scenes().KeepAcrossScenes(node());
    int year = GameContext::Get().clock ? GameContext::Get().clock->Now().year : 2000;
    XmasDateStart = Midnight(year, 12, 10);
    XmasDateEnd = Midnight(year + 1, 1, 1);
}

void GamePlayResource::Start() {
    eng::Engine::Current().SetTargetFrameRate(60);
    Language::ChangeLanguage(Languages::en);
    StartRoutine(IApplySavedLanguage());
    LoadRemoteDefault();
    CheckDependencies();
    StartRoutine(IWaitDependencies());
}

// The game starts in English; the player's own choice follows once the splash is up.
eng::Routine GamePlayResource::IApplySavedLanguage() {
    co_await eng::NextFrame();
    if (std::optional<Languages> saved = Language::SavedChoice()) Language::ChangeLanguage(*saved);
}

eng::Routine GamePlayResource::IWaitDependencies() {
    while (!CheckDependenciesDone) co_await eng::NextFrame();
}

void GamePlayResource::LoadRemoteDefault() {
    plat::Settings* settings = GameContext::Get().settings;
    plat::RemoteConfigService* service = GameContext::Get().remoteConfig;
    if (!settings || !service) return;
    // The defaults go in only on the first start of an installation.
    if (settings->Has("DefaultFirebase")) return;
    settings->SetInt("DefaultFirebase", 1);
    service->SetDefaults(RemoteDefaults());
}

void GamePlayResource::CheckDependencies() {
    plat::IHttpClient* http = GameContext::Get().http;
    auto complete = [this, life = std::weak_ptr<void>(node()->Life())] {
        if (life.expired()) return;
        CheckDependenciesDone = true;
        FetchDataAsync();
    };
    // Our services need nothing installed on the device, so the check always passes; it
    // still completes asynchronously, as the chain expects.
    if (http)
        http->Defer(complete);
    else
        complete();
}

void GamePlayResource::FetchDataAsync() {
    plat::RemoteConfigService* service = GameContext::Get().remoteConfig;
    if (!service) return;
    eng::Log("Fetching data...");
    service->FetchAsync(0.0, [this, life = std::weak_ptr<void>(node()->Life())](
                                 const plat::RemoteFetchStatus& status) {
        if (!life.expired()) FetchComplete(status);
    });
}

void GamePlayResource::FetchComplete(const plat::RemoteFetchStatus& status) {
    eng::Log("Fetching data...FetchComplete");
    eng::Log(status.state == plat::RemoteFetchState::Success ? "Fetch completed successfully!"
                                                             : "Fetch encountered an error.");
    switch (status.state) {
        case plat::RemoteFetchState::Success:
            GameContext::Get().remoteConfig->Activate();
            eng::Log("Remote data loaded and ready (last fetch time " +
                     plat::FormatIsoLocal(status.lastFetchTime) + ").");
            SyncRemoteData(false);
            return;
        case plat::RemoteFetchState::Throttled:
            eng::Log("Fetch throttled until " + plat::FormatIsoLocal(status.throttledUntil));
            break;
        case plat::RemoteFetchState::Pending:
        case plat::RemoteFetchState::NoFetchYet:
            eng::Log("Latest Fetch call still pending.");
            break;
        case plat::RemoteFetchState::Failure:
            eng::Log("Fetch failed for unknown reason");
            break;
    }
    SyncRemoteData(true);
}

std::map<std::string, std::string> GamePlayResource::RemoteDocuments() const {
    std::map<std::string, std::string> documents;
    plat::RemoteConfigService* service = GameContext::Get().remoteConfig;
    if (!service) return documents;
    for (std::string_view key : TableDocumentKeys()) {
        std::string value = service->GetString(std::string(key));
        if (!value.empty()) documents.emplace(key, std::move(value));
    }
    // The one numeric key is read as a number, as the service reports it. The defaults reach
    // the service on the first start only, so a later start may have no value at all: then
    // the built-in number applies, not the service's 0 for "nothing there".
    if (documents.contains("StageShowStarterBoost"))
        documents["StageShowStarterBoost"] =
            std::to_string(service->GetInt64("StageShowStarterBoost"));
    return documents;
}

void GamePlayResource::SyncRemoteData(bool offline) {
    // Built off to the side and published whole: readers see the old set or the new one.
    auto built = std::make_shared<const GameTables>(
        BuildTables(offline ? std::map<std::string, std::string>{} : RemoteDocuments()));
    tables_ = std::move(built);
    ++buildCount_;
    eng::Log("SyncRemoteData");
    DataLoaded = true;
}

}  // namespace sproutwar
