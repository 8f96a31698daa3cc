#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "game/core/DataManager.h"
#include "game/core/SaveFile.h"
#include "game/core/SaveFileCodec.h"
#include "game/session/GameSession.h"
#include "game/tools/GameContext.h"
#include "platform/LocalDateTime.h"
#include "platform/ManualClock.h"
#include "platform/Settings.h"

using namespace sproutwar;

namespace {

namespace fs = std::filesystem;

// A player a few weeks in: a full grid, most of the shop bought, a month of daily lists
// and the event state in use, so the file is the size a long-time player's is.
GameData VeteranRecord() {
    GameData record;
    record.Gold = 8.25e14;
    record.Gem = 1840;
    record.HighestPlantLevel = 96;
    for (int slot = 0; slot < kGridSlotCount; ++slot) record.GridPlant[slot] = 80 + slot;
    for (int level = 0; level < 100; ++level) {
        record.PlantBuyCount[level] = 40 + level * 3;
        record.PlantVideoBuy[level] = level % 3 == 0;
    }
    record.CurrentStage = 87;
    record.SlotUnlockedCount = 12;
    record.TimeOffGame = 7.6e8 + 0.125;
    for (int i = 0; i < 5; ++i) record.DailyMission.push_back({i * 7, i < 3, i < 2, 10 * i});
    for (int day = 0; day < 30; ++day) {
        record.MonetizeUserData.push_back({day % 9, day % 4, {}});
        record.abUseCount.push_back(day % 5);
        record.fgUseCount.push_back(day % 3);
        record.drUseCount.push_back(day % 4);
        record.amUseCount.push_back(day % 2);
        record.slUseCount.push_back(day % 6);
    }
    for (int step = 1; step <= 10; ++step) {
        record.BrainMilestones.push_back(step * 150);
        record.SeedMilestones.push_back(step * 90);
    }
    record.TotalInApp = 54.97f;
    record.BestTotalDamage = 3.75e13;
    record.EventActivatedType = EventActivatedType::GoldenSeed;
    return record;
}

// A data folder of its own for the run, removed afterwards.
class BenchFolder {
  public:
    BenchFolder() {
        std::string pattern = (fs::temp_directory_path() / "sproutwar-bench-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~BenchFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const fs::path& Path() const { return path_; }

  private:
    fs::path path_;
};

// The CPU part of a save: the record's JSON text and the XOR step.
void BM_EncodeSaveFile(benchmark::State& state) {
    const GameData record = VeteranRecord();
    size_t bytes = 0;
    for (auto _ : state) {
        std::string encoded = EncodeSaveFile(record, kDefaultSaveKey);
        bytes = encoded.size();
        benchmark::DoNotOptimize(encoded);
    }
    state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_EncodeSaveFile)->Unit(benchmark::kMicrosecond);

// The CPU part of a load: the XOR step, the JSON parse and the record build.
void BM_DecodeSaveFile(benchmark::State& state) {
    const std::string encoded = EncodeSaveFile(VeteranRecord(), kDefaultSaveKey);
    for (auto _ : state) {
        DecodedSaveFile decoded = DecodeSaveFile(encoded, kDefaultSaveKey);
        benchmark::DoNotOptimize(decoded);
    }
}
BENCHMARK(BM_DecodeSaveFile)->Unit(benchmark::kMicrosecond);

// A whole save as the game makes it: DataManager::Save stamps the record, applies the
// seasonal rule and writes "data.dat" (checking the current file, keeping it as the backup,
// then the atomic, synced write).
void BM_DataManagerSave(benchmark::State& state) {
    BenchFolder folder;
    plat::Settings settings(folder.Path() / plat::kSettingsFileName);
    plat::ManualClock clock(*plat::ParseIsoLocal("2024-05-01T10:00:00"));
    GameContext context;
    context.dataFolder = folder.Path();
    context.settings = &settings;
    context.clock = &clock;
    std::optional<GameSession> session;
    session.emplace(context);
    {
        eng::Engine engine;
        engine.Scenes().Register("Bench", [](eng::Scene&) {});
        eng::Scene* scene = engine.Scenes().Load("Bench");
        auto* dm = scene->Root().CreateChild("DataManager")->AddComponent<DataManager>();
        dm->GD = VeteranRecord();
        dm->DataLoaded = true;
        dm->Save(false);  // the steady state: a good file is already there
        for (auto _ : state) dm->Save(false);
    }
    session.reset();
}
BENCHMARK(BM_DataManagerSave)->Unit(benchmark::kMicrosecond);

// The file part of DataManager::Load: read "data.dat" and rebuild the record.
void BM_SaveFileLoad(benchmark::State& state) {
    BenchFolder folder;
    SaveFile file(folder.Path(), kDefaultSaveKey);
    if (!file.Save(VeteranRecord())) {
        state.SkipWithError("could not write the save file");
        return;
    }
    for (auto _ : state) {
        SaveLoadResult loaded = file.Load();
        if (loaded.source != SaveSource::DataFile) {
            state.SkipWithError("the save file did not load");
            return;
        }
        benchmark::DoNotOptimize(loaded);
    }
}
BENCHMARK(BM_SaveFileLoad)->Unit(benchmark::kMicrosecond);

}  // namespace
