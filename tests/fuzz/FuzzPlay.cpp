// Plays a few seconds of a stage on balance tables from a hostile remote configuration: the
// input is one remote key on its first line and that key's document after it. The document
// reaches the game the way a server's would (a fetched configuration), the game starts on a
// record of a player past the tutorial and runs headless frames. Values that parse but cannot
// be played must be refused by the loader; if one gets through, the game hangs (the fuzzer's
// timeout), trips a sanitizer, or breaks one of the play invariants checked here.
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "game/battle/EnemyController.h"
#include "game/config/GameTables.h"
#include "game/core/DataManager.h"
#include "game/core/GameData.h"
#include "game/core/SaveFile.h"
#include "game/core/SaveFileCodec.h"
#include "game/garden/GameplayController.h"
#include "game/garden/GridPlantController.h"
#include "game/garden/PlantController.h"
#include "tests/game/core/GameStartFixture.h"

using namespace sproutwar;

namespace {

namespace fs = std::filesystem;

constexpr double kPlaySeconds = 6.0;
constexpr double kStartSeconds = 8.0;
constexpr int kZombieCheckFrames = 30;
constexpr const char* kNow = "2024-05-01T10:00:00";

[[noreturn]] void Broken(const char* invariant) {
    std::fprintf(stderr, "play invariant broken: %s\n", invariant);
    __builtin_trap();
}

bool Finite(eng::Vec2 point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

// What must hold in every frame of a stage, whatever the tables say.
void CheckPlay(const GameplayController& gameplay) {
    const BattleController& battle = gameplay.Battle();
    const std::vector<int>& waves = battle.CurrentWaveData;
    const int wave = battle.CurrentWave();
    if (wave >= 0 && wave < static_cast<int>(waves.size()) && waves[static_cast<size_t>(wave)] < 1)
        Broken("the running wave has no zombie to kill, so it never ends");
    for (const EnemyController* enemy : battle.CurrentEnemySpawned)
        if (!Finite(enemy->node()->WorldPosition())) Broken("a zombie is off the lane");
    for (GridPlantController* slot : gameplay.GridPlants) {
        const PlantController* plant = slot->CurrentPlant();
        if (plant && !(std::isfinite(plant->PlantData.Firerate) && plant->PlantData.Firerate > 0.0))
            Broken("a plant waits no time between shots");
    }
}

// What must hold for every zombie set up in this run, also one that reached the tree in the
// frame it came (it waits in the pool with its stage's values).
void CheckZombies(eng::Node& root) {
    root.Visit([](eng::Node& node) {
        const auto* enemy = node.GetComponent<EnemyController>();
        if (!enemy || enemy->Path.empty()) return;  // never set up
        if (!(std::isfinite(enemy->Speed) && enemy->Speed > 0.0f))
            Broken("a zombie walks the lane in no time");
        if (!(std::isfinite(enemy->Data.HP) && enemy->Data.HP > 0.0))
            Broken("a zombie has hit points that cannot be taken");
        if (!std::isfinite(enemy->SpeedRate())) Broken("a zombie walks at no finite pace");
    });
}

// The data folder of the runs, removed when the fuzzer exits.
class RunFolder {
  public:
    RunFolder()
        : path_(fs::temp_directory_path() / ("sproutwar-fuzz-play-" + std::to_string(getpid()))) {
        fs::create_directories(path_);
    }
    ~RunFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const fs::path& Path() const { return path_; }

  private:
    fs::path path_;
};

const fs::path& Folder() {
    static const RunFolder folder;
    return folder.Path();
}

// A player at stage 3 with plants on the first slots, saved just now.
void WriteRecord() {
    for (const auto& entry : fs::directory_iterator(Folder())) fs::remove_all(entry.path());
    GameData record;
    record.DoneHardTut = true;
    record.CurrentStage = 3;
    record.SlotUnlockedCount = 6;
    record.GridPlant = {0, 1, 2, 3, 4, 5, -1, -1, -1, -1, -1, -1};
    record.TimeOffGame = plat::ParseIsoLocal(kNow)->SecondsSince2000();
    SaveFile(Folder(), std::string(kDefaultSaveKey)).Save(record);
}

}  // namespace

// With SPROUTWAR_FUZZ_SEEDS naming a folder, the real built-in documents are written there
// first, one input per key, so the fuzzer starts from tables the game really plays.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* seeds = std::getenv("SPROUTWAR_FUZZ_SEEDS");
    if (seeds == nullptr || *seeds == '\0') return 0;
    fs::create_directories(seeds);
    for (std::string_view key : TableDocumentKeys()) {
        const std::string_view builtIn = BuiltInDocument(key);
        if (builtIn.empty()) continue;
        std::ofstream(fs::path(seeds) / ("builtin-" + std::string(key))) << key << '\n' << builtIn;
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t lineEnd = input.find('\n');
    if (lineEnd == std::string_view::npos || lineEnd == 0) return -1;
    const std::string key(input.substr(0, lineEnd));
    const std::string document(input.substr(lineEnd + 1));

    // The game's log lines would drown the fuzzer's own.
    static const bool quiet = [] {
        eng::SetLogSink([](eng::LogLevel, std::string_view) {});
        return true;
    }();
    (void)quiet;
    WriteRecord();
    {
        game_test::GameRun run(Folder(), kNow);
        run.UseRemoteConfig();
        plat::HttpResponse reply;
        reply.ok = true;
        reply.status = 200;
        reply.body = nlohmann::json{{key, document}}.dump(-1, ' ', false,
                                                          nlohmann::json::error_handler_t::replace);
        run.http.autoReply = reply;
        run.Start();
        const bool playing = run.FramesUntil(
            [] {
                return GameplayController::HasInstance() &&
                       GameplayController::Instance()->Started();
            },
            kStartSeconds);
        if (!playing) Broken("the stage never started");
        for (int frame = 0; frame < static_cast<int>(kPlaySeconds * 60.0); ++frame) {
            run.Frame();
            CheckPlay(*GameplayController::Instance());
            if (frame % kZombieCheckFrames == 0)
                CheckZombies(run.engine->Scenes().Active()->Root());
        }
    }
    return 0;
}
