#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "game/config/GameTables.h"

using namespace sproutwar;

namespace {

// A full table build from the built-in texts: what the splash does when the network is slow.
void BM_BuildTablesFromBuiltIn(benchmark::State& state) {
    const std::map<std::string, std::string> noRemoteDocuments;
    for (auto _ : state) {
        GameTables tables = BuildTables(noRemoteDocuments);
        benchmark::DoNotOptimize(tables);
    }
}
BENCHMARK(BM_BuildTablesFromBuiltIn)->Unit(benchmark::kMillisecond);

// The same build with every document supplied remotely, as after a successful fetch.
void BM_BuildTablesFromRemote(benchmark::State& state) {
    std::map<std::string, std::string> documents;
    for (std::string_view key : TableDocumentKeys())
        documents.emplace(std::string(key), std::string(BuiltInDocument(key)));
    for (auto _ : state) {
        GameTables tables = BuildTables(documents);
        benchmark::DoNotOptimize(tables);
    }
}
BENCHMARK(BM_BuildTablesFromRemote)->Unit(benchmark::kMillisecond);

}  // namespace
