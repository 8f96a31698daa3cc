#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>

#include "apps/sproutwar/Application.h"
#include "apps/sproutwar/CommandLine.h"
#include "game/core/SaveFile.h"
#include "tests/support/TempFolder.h"
#include "tests/support/VeteranRecord.h"

extern char** environ;

namespace {

constexpr double kTenMinutes = 600.0;

enum class Record { Fresh, Veteran };

void PrepareFolder(const test_support::TempFolder& folder, Record record) {
    if (record == Record::Veteran)
        SaveFile(folder.Path(), kDefaultSaveKey).Save(test_support::VeteranRecord());
}

CommandLine HeadlessCommandLine(const test_support::TempFolder& folder,
                                const std::filesystem::path& script) {
    CommandLine commandLine;
    commandLine.headless = true;
    commandLine.dataDir = folder.Path();
    commandLine.now = "2026-06-01T12:00:00";
    commandLine.seed = 1;
    commandLine.script = script.string();
    return commandLine;
}

struct RunTimes {
    double wall = 0.0;
    double cpu = 0.0;  // the process's processor time, less disturbed by a busy machine
};

double ProcessCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// One whole headless run of `wait seconds` on a new data folder: start-up, the frames, and
// the save at the end.
RunTimes TimedRun(Record record, double seconds) {
    test_support::TempFolder folder;
    PrepareFolder(folder, record);
    const std::filesystem::path script = folder / "script.txt";
    std::ofstream(script) << "wait " << seconds << "\n";
    // The game's log lines go to standard error; they are not part of the figure.
    std::fflush(stderr);
    const int stderrWas = dup(2);
    const int devNull = open("/dev/null", O_WRONLY);
    dup2(devNull, 2);
    close(devNull);
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ProcessCpuSeconds();
    {
        Application application(HeadlessCommandLine(folder, script));
        application.Run();
    }
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    const double cpu = ProcessCpuSeconds() - cpuStart;
    std::fflush(stderr);
    dup2(stderrWas, 2);
    close(stderrWas);
    return {wall.count(), cpu};
}

// Ten minutes of game time through the program's own headless wiring, as a multiple of real
// time. A run of no time at all is subtracted, so start-up and the final save do not count.
void BM_HeadlessTenMinutes(benchmark::State& state, Record record) {
    for (auto _ : state) {
        const RunTimes full = TimedRun(record, kTenMinutes);
        const RunTimes empty = TimedRun(record, 0.0);
        state.SetIterationTime(full.wall - empty.wall);
        state.counters["times_real_time"] = kTenMinutes / (full.wall - empty.wall);
        state.counters["times_real_time_cpu"] = kTenMinutes / (full.cpu - empty.cpu);
    }
}
BENCHMARK_CAPTURE(BM_HeadlessTenMinutes, fresh_record, Record::Fresh)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_HeadlessTenMinutes, stage80_veteran, Record::Veteran)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Peak resident memory of the real program running ten headless minutes of a veteran's game.
void BM_HeadlessPeakMemory(benchmark::State& state) {
    for (auto _ : state) {
        test_support::TempFolder folder;
        PrepareFolder(folder, Record::Veteran);
        const std::string script = (folder / "script.txt").string();
        std::ofstream(script) << "wait " << kTenMinutes << "\n";
        const std::string dataDir = folder.Path().string();
        std::string args[] = {SPROUTWAR_PROGRAM, "--headless", "--data-dir", dataDir,
                              "--seed",          "1",          "--script",   script};
        char* argv[] = {args[0].data(), args[1].data(), args[2].data(),
                        args[3].data(), args[4].data(), args[5].data(),
                        args[6].data(), args[7].data(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        pid_t child = 0;
        const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) {
            state.SkipWithError("cannot start the program");
            return;
        }
        int status = 0;
        rusage usage{};
        wait4(child, &status, 0, &usage);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the headless run failed");
            return;
        }
        state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    }
}
BENCHMARK(BM_HeadlessPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
