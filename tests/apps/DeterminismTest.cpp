#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

#include "apps/sproutwar/Application.h"
#include "apps/sproutwar/CommandLine.h"
#include "game/core/SaveFile.h"
#include "game/monetisation/SimulatedAdNetwork.h"
#include "platform/Settings.h"
#include "tests/support/TempFolder.h"
#include "tests/support/VeteranRecord.h"

using namespace sproutwar;

namespace {

// The digest of the dumps the scenario printed on the build it was recorded with. Any change
// to what a seeded run does (update order, timing, random draws, floating point) changes it;
// a change that is meant to alter the game's behaviour records the new value here.
constexpr uint64_t kRecordedDigest = 0x495504b091a0332a;

uint64_t Fnv1a(const std::string& text) {
    uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

std::string Hex(uint64_t value) {
    char text[19];
    std::snprintf(text, sizeof text, "0x%016llx", static_cast<unsigned long long>(value));
    return text;
}

// Runs the program's headless mode on a data folder and keeps what it printed.
struct HeadlessRun {
    std::ostringstream out, err;
    int status = -1;

    HeadlessRun(const std::filesystem::path& folder, const std::filesystem::path& script) {
        CommandLine commandLine;
        commandLine.headless = true;
        commandLine.dataDir = folder;
        commandLine.now = "2026-06-01T12:00:00";
        commandLine.seed = 7;
        commandLine.script = script.string();
        std::streambuf* coutWas = std::cout.rdbuf(out.rdbuf());
        std::streambuf* cerrWas = std::cerr.rdbuf(err.rdbuf());
        {
            Application application(commandLine);
            status = application.Run();
        }
        std::cout.rdbuf(coutWas);
        std::cerr.rdbuf(cerrWas);
    }
};

TEST(DeterminismTest, TenSeededMinutesOfAVeteranPrintTheRecordedDumps) {
    test_support::TempFolder folder;
    ASSERT_TRUE(SaveFile(folder.Path(), kDefaultSaveKey).Save(test_support::VeteranRecord()));
    // Nobody in the script closes an ad, so the network has none: the run plays on, and the
    // interstitial attempts between waves still count.
    plat::Settings settings(folder.Path() / plat::kSettingsFileName);
    settings.SetInt(SimulatedAdNetwork::kNoFillSetting, 1);

    HeadlessRun run(folder.Path(), SPROUTWAR_SCENARIO_DIR "/ten_minutes_veteran.txt");

    ASSERT_EQ(run.status, 0) << run.err.str();
    const std::string dumps = run.out.str();
    EXPECT_EQ(std::count(dumps.begin(), dumps.end(), '\n'), 13);
    EXPECT_EQ(Hex(Fnv1a(dumps)), Hex(kRecordedDigest));
}

}  // namespace
