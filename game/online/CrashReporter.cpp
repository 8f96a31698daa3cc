/*
 * Turns behaviour faults and uncaught errors into small JSON files, then hands those files to the
 * tracking log when the web API can be reached. A fault goes through a once-per-run check, is
 * written to disk and triggers a send of all waiting files, so the file exists before any network
 * work starts. An error that ends the process stops after the writing step, and the next start
 * picks the file up. File names sort by age, which both the cap on stored reports and the sending
 * order depend on. The engine's fault handler and the process's terminate handler are installed on
 * waking and given back on destruction.
 */
#include "game/online/CrashReporter.h"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <regex>
#include <system_error>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "game/online/TrackingController.h"
#include "game/online/WebApi.h"
#include "game/tools/GameContext.h"
#include "platform/AtomicFile.h"
#include "platform/Clock.h"
#include "platform/DataFile.h"
#include "platform/DeviceInfo.h"
#include "platform/LocalDateTime.h"
#include "platform/Reachability.h"

namespace sproutwar {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

constexpr const char* kPrefix = "crash-";
constexpr const char* kSuffix = ".json";
constexpr size_t kMaxReportBytes = 64 * 1024;
constexpr const char* kLogPath = "/api/user/log";

// The reporter the process-ending handler writes through; one game runs at a time.
CrashReporter* gTerminateReporter = nullptr;

bool IsReportName(const std::string& name) {
    return name.starts_with(kPrefix) && name.ends_with(kSuffix);
}

std::vector<fs::path> ReportFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    // The error-code forms keep a missing or unreadable folder from throwing: the loop ends and
    // the files found so far are returned.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (IsReportName(it->path().filename().string())) files.push_back(it->path());
    // Names start with the time of writing: sorted, the oldest come first.
    std::sort(files.begin(), files.end());
    return files;
}

plat::LocalDateTime Now() {
    const plat::IClock* clock = GameContext::Get().clock;
    return clock ? clock->Now() : plat::LocalDateTime{};
}

// The time of writing and the report's number in this run, so that names sort by age.
std::string FileStamp(const plat::LocalDateTime& time, int number) {
    char stamp[48];
    // Zero padding makes text order agree with number order: 7 becomes "000007" and sorts before
    // "000012", where plain "7" would sort after "12".
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d-%06d", time.year, time.month,
                  time.day, time.hour, time.minute, time.second, number);
    return stamp;
}

// A report read back from its file: an object with at least the message as text.
bool IsSoundReport(const Json& report) {
    return report.is_object() && report.contains("message") && report["message"].is_string();
}

// Uses the form that does not throw, so a file that cannot be deleted stays and the caller carries
// on.
void Remove(const fs::path& file) {
    std::error_code error;
    fs::remove(file, error);
}

}  // namespace

void CrashReporter::Awake() {
    // Faults of every scene are watched, so the reporter lives as long as the game.
    eng::Engine::Current().Scenes().KeepAcrossScenes(node());
    // The handler captures `this`, so OnDestroy has to take it out before the reporter is gone.
    eng::Engine::Current().SetFaultHandler(
        [this](const eng::BehaviourFault& fault) { Report(fault); });
    gTerminateReporter = this;
    // The handler that was installed before is kept, both to run after the fatal report is written
    // and to be put back in OnDestroy.
    previousTerminate_ = std::set_terminate(&CrashReporter::OnTerminate);
}

void CrashReporter::Start() {
    SendPending();
}

void CrashReporter::OnDestroy() {
    // Another reporter has taken over, or the process is already ending, so the handlers are no
    // longer this object's to remove.
    if (gTerminateReporter != this) return;
    gTerminateReporter = nullptr;
    std::set_terminate(previousTerminate_);
    // At shutdown the engine may be gone before its behaviours, so its presence is checked first.
    if (eng::Engine::HasCurrent()) eng::Engine::Current().SetFaultHandler(nullptr);
}

fs::path CrashReporter::Folder() const {
    return GameContext::Get().dataFolder / kFolderName;
}

// The label stays readable and just the value is replaced: "token=abc123&x=1" becomes
// "token=<hidden>&x=1". The patterns go by words, so harmless text such as "basic setup" also
// turns into "basic <hidden>".
std::string CrashReporter::RedactSecrets(std::string text) {
    static const std::regex kBearer(R"(((?:bearer|basic)\s+)[^\s"',;]+)", std::regex::icase);
    static const std::regex kNamed(
        R"(((?:token|password|passwd|pwd|secret|api[_-]?key)["']?\s*[=:]\s*["']?)[^\s"',;&}]+)",
        std::regex::icase);
    text = std::regex_replace(text, kBearer, "$1<hidden>");
    return std::regex_replace(text, kNamed, "$1<hidden>");
}

void CrashReporter::Report(const eng::BehaviourFault& fault) {
    // The node is not part of the key, so the same fault on two nodes gives one report. The key is
    // stored before writing, so a failed write is not repeated each frame.
    const std::string key = fault.behaviour + '\n' + fault.hook + '\n' + fault.message;
    if (!reported_.insert(key).second) return;  // a hook failing every frame is one report
    const std::string file = Write(fault, false);
    if (!file.empty()) SendPending();
}

std::string CrashReporter::Write(const eng::BehaviourFault& fault, bool fatal) {
    std::error_code error;
    fs::create_directories(Folder(), error);
    fs::permissions(Folder(), fs::perms::owner_all, error);
    // Room is made before the new file exists, so the cap holds once it is added.
    TrimToCap();
    const plat::LocalDateTime now = Now();
    Json report;
    report["time"] = plat::FormatIsoLocal(now);
    if (const plat::DeviceInfo* device = GameContext::Get().device)
        report["version"] = device->AppVersion();
    report["fatal"] = fatal;
    report["behaviour"] = fault.behaviour;
    report["node"] = fault.node;
    report["hook"] = fault.hook;
    report["message"] = RedactSecrets(fault.message.substr(0, kMaxMessageLength));
    fs::path file;
    // The counter starts from zero in each run and the stamp has a resolution of one second, so a
    // quick restart can meet a name already taken; counting on finds a free one.
    do {
        file = Folder() / (kPrefix + FileStamp(now, ++written_) + kSuffix);
    } while (plat::NameExists(file));
    std::string why;
    // Cutting the message by bytes can split a multi-byte character, and dump() throws on invalid
    // UTF-8 by default; `replace` writes a substitute character instead.
    if (!plat::WriteFileAtomic(
            file, report.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), &why)) {
        eng::LogWarning("Crash report not written: " + why);
        return {};
    }
    return file.string();
}

void CrashReporter::TrimToCap() {
    std::vector<fs::path> files = ReportFiles(Folder());
    // Leaves at most kMaxReports - 1 files. With a cap of 10, ten files lose one (0 + 10 <= 10)
    // and twelve lose three, so nine remain.
    for (size_t i = 0; i + kMaxReports <= files.size(); ++i) {
        eng::Log("Crash reports: the oldest, " + files[i].filename().string() + ", makes room");
        Remove(files[i]);
    }
}

// A missing reachability service counts as reachable; the HTTP client, the device information and
// an API address are all required.
bool CrashReporter::CanSend() const {
    const GameContext& context = GameContext::Get();
    const bool reachable = !context.reachability || context.reachability->NetworkAvailable();
    return reachable && context.http && context.device && !WebApiUrl(kLogPath).empty();
}

void CrashReporter::SendPending() {
    std::error_code error;
    if (!fs::is_directory(Folder(), error)) return;  // nothing was ever reported
    plat::RemoveStaleTemporaries(Folder());
    // The list is complete before the loop begins, so removing files inside it does not disturb
    // the walk.
    for (const fs::path& file : ReportFiles(Folder())) {
        const plat::DataFileRead read = plat::ReadDataFile(file, kMaxReportBytes);
        // Parsing without exceptions yields a discarded value for bad text, the same value an
        // unreadable file gets, so one check below covers both.
        const Json report = read.status == plat::DataFileStatus::Read
                                ? Json::parse(read.bytes, nullptr, false)
                                : Json(Json::value_t::discarded);
        if (!IsSoundReport(report)) {
            eng::LogWarning("Crash report " + file.filename().string() +
                            " cannot be read; dropped");
            Remove(file);
            continue;
        }
        // Asked after the soundness check, so damaged files are dropped even offline. Returning
        // leaves this report and the newer ones for a later call.
        if (!CanSend()) return;
        trc()->TrackLog(kLogName, report.dump());
        Remove(file);
    }
}

// The process is ending on an error nothing caught: the report is written now and sent at
// the next start.
void CrashReporter::OnTerminate() {
    if (CrashReporter* reporter = gTerminateReporter) {
        gTerminateReporter = nullptr;  // an error while writing must not come back here
        eng::BehaviourFault fault;
        fault.hook = "terminate";
        fault.message = "the game ended on an error nothing handled";
        // There is no current exception when terminate was called directly; the general message
        // then stands, as it does for a thrown value that is not a std::exception.
        if (std::exception_ptr error = std::current_exception()) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                fault.message = e.what();
            } catch (...) {
            }
        }
        reporter->Write(fault, true);
        if (reporter->previousTerminate_) reporter->previousTerminate_();
    }
    // A terminate handler must not return, so the process is ended here if the earlier handler
    // comes back or no reporter is set.
    std::abort();
}

}  // namespace sproutwar
