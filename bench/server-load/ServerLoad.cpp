// A bounded loopback load on the companion server: simulated devices post telemetry and read
// their cloud copy for a fixed time, then the tool prints requests per second, latency
// percentiles and how many requests were lost (refused, failed, or confirmed but not stored).
// It starts its own server on a fresh database in a temporary folder and talks only to
// 127.0.0.1.
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "server/CompanionServer.h"
#include "server/sqlite/SqliteStore.h"

namespace {

using Clock = std::chrono::steady_clock;

// Defaults of the run; ParseOptions replaces a field only with a value that passes its range
// check, so the rest of the tool uses them unchecked.
struct Options {
    double durationSeconds = 30.0;
    int devices = 200;
    // Posts sent before each cloud read, so a cycle is one request longer than this: 4 gives five
    // requests, four posts and one read.
    int postsPerRead = 4;
    // Requests each device sends per second: 200 devices at 32 offer 5,120 posts and
    // 1,280 reads a second.
    double rate = 32.0;
};

// What one simulated device saw.
struct DeviceTally {
    // One latency per request tried, failed ones included, so the vector sizes are also the
    // request counts and the failure counters are a subset of them.
    std::vector<double> postMs, readMs;
    int failedSetups = 0, failedPosts = 0, failedReads = 0;
};

// Ends the process with status 2, which keeps a wrong command line apart from the 1 that main
// returns for a run with losses.
[[noreturn]] void Usage(const std::string& problem) {
    std::cerr
        << "server_load: " << problem
        << "\nusage: server_load [--duration SECONDS] [--devices N] [--rate PER_DEVICE_PER_S]\n"
           "                   [--posts-per-read N]\n";
    std::exit(2);
}

// Options come strictly in pairs of name and value, and a repeated option takes its last value.
Options ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        if (i + 1 >= argc) Usage(name + " needs a value");
        // atof gives 0 for text that is not a number, and 0 is outside each range below, so such a
        // value ends in Usage just as an unknown name does. The index moves on to the value here,
        // which is why Usage prints argv[i] after the name.
        const double value = std::atof(argv[++i]);
        if (name == "--duration" && value > 0 && value <= 600) {
            options.durationSeconds = value;
        } else if (name == "--devices" && value >= 1 && value <= 1000) {
            options.devices = static_cast<int>(value);
        } else if (name == "--rate" && value > 0 && value <= 100000) {
            options.rate = value;
        } else if (name == "--posts-per-read" && value >= 1 && value <= 1000) {
            options.postsPerRead = static_cast<int>(value);
        } else {
            Usage("bad option " + name + " " + argv[i]);
        }
    }
    return options;
}

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The stage number cycles through 1 to 160: sequence 0 gives stage1, 159 gives stage160 and 160
// gives stage1 again.
std::string EventBody(int device, int sequence) {
    return R"({"appId":"5e8f1c2a9b7d4e6f0a3c5b1d","deviceId":"bench-)" + std::to_string(device) +
           R"(","version":"0.1.0","os":"2","deviceName":"bench","facebookId":"null",)"
           R"("firebaseId":"null","name":"stage)" +
           std::to_string(sequence % 160 + 1) + R"(","value":"start","iapType":0})";
}

// Signs the device in with an account of its own and uploads a cloud copy to read back.
bool PrepareDevice(httplib::Client& client, int device, std::string& path, httplib::Headers& auth) {
    // The number makes the account unique per device, and the fresh database of each run means
    // that no earlier registration can clash with it.
    const std::string account = "bench-" + std::to_string(device);
    auto reply =
        client.Post("/api/auth/register",
                    R"({"account":")" + account + R"(","password":"bench password","deviceId":")" +
                        account + R"("})",
                    "application/json");
    // The reply is empty when the request itself failed, so it is tested before its status is
    // read. Past this point the reply body supplies the user id for the path and the token for the
    // header that RunDevice sends with each read.
    if (!reply || reply->status != 201) return false;
    const auto session = nlohmann::json::parse(reply->body);
    path = "/api/cloud/UserData/" + session["userId"].get<std::string>();
    auth = {{"Authorization", "Bearer " + session["token"].get<std::string>()}};
    const std::string copy =
        R"({"Gold":1200.5,"Gem":40,"Stage":12,"GridPlant":[1,2,3,4,5,6,7,8,9,10,11,12]})";
    // The reads of the run expect status 200, so the copy has to be in place before the first of
    // them.
    auto written = client.Put(path.c_str(), auth, copy, "application/json");
    return written && written->status == 200;
}

// Body of one device thread. It has its own client and is the sole writer of its tally, so no lock
// is needed; main reads the tally after joining the thread.
void RunDevice(int port, int device, const Options& options, Clock::time_point end,
               DeviceTally& tally) {
    httplib::Client client("127.0.0.1", port);
    client.set_keep_alive(true);
    // Turns off the delay TCP may add to small packets, which would otherwise show up in the
    // latencies.
    client.set_tcp_nodelay(true);
    // Ten seconds without data turn a stalled answer into a failed request, so the thread cannot
    // wait on it forever.
    client.set_read_timeout(10);
    std::string path;
    httplib::Headers auth;
    if (!PrepareDevice(client, device, path, auth)) {
        ++tally.failedSetups;
        return;
    }
    // Each request has its moment on a fixed schedule; its latency counts from that moment,
    // so a slow answer that delays the next request is charged to the server, not hidden.
    const auto interval = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / options.rate));
    // The schedule starts after this device's own sign-in, while the end is common to all devices,
    // so a slow sign-in shortens the device's share of the run.
    auto start = Clock::now();
    // An overloaded server falls behind the schedule; the run still ends on time.
    for (int sequence = 0; start < end && Clock::now() < end; ++sequence, start += interval) {
        // Returns at once when the moment has passed, so late requests follow each other without a
        // pause. At 32 a second they are due 31.25 ms apart: if the first is answered at 50 ms,
        // the second goes out then, and an answer at 55 ms is recorded as 23.75 ms.
        std::this_thread::sleep_until(start);
        // With 4 posts per read, sequences 0 to 3 post and 4 reads, then 5 to 8 post and 9 reads.
        if (sequence % (options.postsPerRead + 1) == options.postsPerRead) {
            auto reply = client.Get(path.c_str(), auth);
            tally.readMs.push_back(MillisecondsSince(start));
            if (!reply || reply->status != 200) ++tally.failedReads;
        } else {
            auto reply =
                client.Post("/api/user/event", EventBody(device, sequence), "application/json");
            tally.postMs.push_back(MillisecondsSince(start));
            if (!reply || reply->status != 200) ++tally.failedPosts;
        }
    }
}

// Moves the wanted value to its sorted place without sorting the rest, so the caller's vector is
// reordered. For 1,000 values, 0.5 picks index 500, and 1.0 would give 1,000, which is held at
// 999, the largest.
double Percentile(std::vector<double>& values, double fraction) {
    if (values.empty()) return 0.0;
    const size_t index = std::min(values.size() - 1, static_cast<size_t>(fraction * values.size()));
    std::nth_element(values.begin(), values.begin() + static_cast<long>(index), values.end());
    return values[index];
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = ParseOptions(argc, argv);
    char folderName[] = "/tmp/sproutwar-load-XXXXXX";
    if (mkdtemp(folderName) == nullptr) return 1;
    const std::filesystem::path folder = folderName;
    // Declared outside the block because the exit status is needed after the server, log and store
    // have been destroyed and their folder removed.
    int lost = 0;
    {
        swserver::SqliteStore store(folder / "server.db", 8);
        std::ofstream log(folder / "requests.log");
        swserver::ServerSettings settings;
        // Grows with the load: 200 devices give 216 threads.
        settings.threads = options.devices + 16;
        // Sign-in is only the set-up here; the load measured is telemetry and cloud reads.
        settings.passwordCost = swserver::PasswordCost::Minimum();
        swserver::CompanionServer server(store, swserver::SystemSeconds, settings, log);
        // Port 0 lets the system pick a free port, and the devices are given the one returned.
        const int port = server.Bind("127.0.0.1", 0);
        std::thread serving([&] { server.Run(); });

        // Sized in full before any thread starts, since the threads hold references to the
        // elements and a growing vector would move them.
        std::vector<DeviceTally> tallies(static_cast<size_t>(options.devices));
        const auto start = Clock::now();
        // Fixed before the threads start, so sign-in and the first upload use up part of the
        // duration.
        const auto end = start + std::chrono::duration_cast<Clock::duration>(
                                     std::chrono::duration<double>(options.durationSeconds));
        std::vector<std::thread> devices;
        for (int d = 0; d < options.devices; ++d) {
            devices.emplace_back(RunDevice, port, d, std::cref(options), end,
                                 std::ref(tallies[static_cast<size_t>(d)]));
        }
        for (std::thread& device : devices) device.join();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        // The devices have finished by now, so no request is cut off. Stop has to come before the
        // join, because the serving thread stays inside Run until then.
        server.Stop();
        serving.join();

        DeviceTally all;
        for (DeviceTally& tally : tallies) {
            all.postMs.insert(all.postMs.end(), tally.postMs.begin(), tally.postMs.end());
            all.readMs.insert(all.readMs.end(), tally.readMs.begin(), tally.readMs.end());
            all.failedSetups += tally.failedSetups;
            all.failedPosts += tally.failedPosts;
            all.failedReads += tally.failedReads;
        }
        const auto stored =
            static_cast<int64_t>(store.ListTelemetry({std::nullopt, "", "", INT32_MAX}).size());
        // Posts that got status 200. With 1,000 tried and 3 failed, 997 are confirmed; if 995 are
        // stored, 2 count as lost.
        const int64_t confirmed = static_cast<int64_t>(all.postMs.size()) - all.failedPosts;
        // An event may have been stored although its reply never arrived, which can make the
        // difference negative, so it stops at 0.
        const int64_t unstored = std::max<int64_t>(0, confirmed - stored);
        lost = all.failedSetups + all.failedPosts + all.failedReads + static_cast<int>(unstored);
        const size_t posts = all.postMs.size();
        const size_t reads = all.readMs.size();
        std::printf("devices %d, %.1f s (sign-in and first upload included)\n", options.devices,
                    seconds);
        std::printf(
            "requests %zu (%.0f/s): telemetry posts %zu (%.0f/s), cloud reads %zu (%.0f/s)\n",
            posts + reads, (posts + reads) / seconds, posts, posts / seconds, reads,
            reads / seconds);
        std::printf("telemetry post latency: p50 %.2f ms, p99 %.2f ms, max %.2f ms\n",
                    Percentile(all.postMs, 0.5), Percentile(all.postMs, 0.99),
                    Percentile(all.postMs, 1.0));
        std::printf("cloud read latency: p50 %.2f ms, p99 %.2f ms, max %.2f ms\n",
                    Percentile(all.readMs, 0.5), Percentile(all.readMs, 0.99),
                    Percentile(all.readMs, 1.0));
        std::printf(
            "events stored %lld; lost: %d sign-ins, %d posts, %d reads, %lld confirmed "
            "but not stored\n",
            static_cast<long long>(stored), all.failedSetups, all.failedPosts, all.failedReads,
            static_cast<long long>(unstored));
    }
    std::filesystem::remove_all(folder);
    // Any single loss makes the tool exit with 1, so a script can use it as a pass or fail check.
    return lost == 0 ? 0 : 1;
}
