#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "game/config/GameTables.h"
#include "game/tools/SingletonCore.h"
#include "platform/LocalDateTime.h"
#include "platform/RemoteConfigService.h"

namespace sproutwar {

// The configuration owner: lives from the start scene to the end of the application, asks
// the remote-configuration service for the balance documents, and holds one complete set of
// tables built from them (or from the built-in texts when they do not come in time). A new
// build replaces the whole set at once, also while the game is running.
class GamePlayResource : public SingletonCore<GamePlayResource> {
  public:
    static constexpr const char* kTag = "GPR";

    bool CheckDependenciesDone = false;
    bool DataLoaded = false;
    // A push message brought a gift of these quantities, not yet shown.
    bool RemoteNoti = false;
    int RemoteNotiABQty = 0;
    int RemoteNotiFGQty = 0;
    int RemoteNotiDRQty = 0;
    int RemoteNotiAMQty = 0;
    int RemoteNotiGemQty = 0;
    // Set by a push message that asks for the starter sale.
    bool RemoteNotiStarterSale = false;
    plat::LocalDateTime XmasDateStart;
    plat::LocalDateTime XmasDateEnd;

    // The tables in force.
    const GameTables& Tables() const;
    const std::vector<PlantData>& PlantDatas() const { return Tables().PlantDatas; }
    bool LogEvent() const { return Tables().LogEvent; }
    int StageShowStarterBoost() const { return Tables().StageShowStarterBoost; }
    const std::vector<std::string>& TestDevice() const { return Tables().TestDevice; }
    // How many complete table sets have been published (tests and logs).
    int TableBuildCount() const { return buildCount_; }

    void LoadRemoteDefault();
    void CheckDependencies();
    void FetchDataAsync();
    void FetchComplete(const plat::RemoteFetchStatus& status);
    void SyncRemoteData(bool offline);

    // The game's effect spawner: an instance of `templateName` from the pool at `position`,
    // under `parent` when given (at its origin with scale 1 when `resetpos`), returned to the
    // pool after `time` seconds of real time unless it is a golden plant's clock
    // (`isGoldPlant`), which its pot returns itself.
    eng::Node* SpawnSomething(const std::string& templateName, eng::Vec2 position, float rotation,
                              float time, eng::Node* parent, bool resetpos, bool isGoldPlant);

  protected:
    void AwakeService() override;
    void Start() override;

  private:
    eng::Routine IWaitDependencies();
    void DespawnAfterRealTime(eng::Node& instance, float seconds);
    eng::Routine IApplySavedLanguage();
    std::map<std::string, std::string> RemoteDocuments() const;

    std::shared_ptr<const GameTables> tables_;
    int buildCount_ = 0;
};

inline GamePlayResource* BehaviourCore::gpr() {
    return GamePlayResource::Instance();
}

}  // namespace sproutwar
