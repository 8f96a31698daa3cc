#pragma once

#include <exception>
#include <filesystem>
#include <set>
#include <string>

#include "engine/Faults.h"
#include "game/tools/BehaviourCore.h"

namespace sproutwar {

// The game's crash reporter. It hears of every error the engine caught in a behaviour, and
// of an error that is about to end the process, and writes each as a small report file in
// the data folder's "crash_reports" (atomically, at most kMaxReports kept). A report goes
// to the maker's web API as an error log at once when the API can be reached; otherwise, or
// when the process died, it waits in its file for the next start. Reports never carry the
// player's secrets: text that looks like a token or a password is masked.
class CrashReporter : public BehaviourCore {
  public:
    static constexpr const char* kFolderName = "crash_reports";
    static constexpr const char* kLogName = "CrashReport";
    static constexpr size_t kMaxReports = 10;
    static constexpr size_t kMaxMessageLength = 2000;

    void Awake() override;
    // The reports an earlier run left are sent now.
    void Start() override;
    void OnDestroy() override;

    void Report(const eng::BehaviourFault& fault);
    // Sends every waiting report that can be sent; a damaged one is logged and dropped.
    void SendPending();

    std::filesystem::path Folder() const;

    // Masks what looks like a token, a password or a secret in `text`.
    static std::string RedactSecrets(std::string text);

  private:
    static void OnTerminate();

    std::string Write(const eng::BehaviourFault& fault, bool fatal);
    void TrimToCap();
    bool CanSend() const;

    std::set<std::string> reported_;  // faults already reported in this run, once each
    int written_ = 0;
    std::terminate_handler previousTerminate_ = nullptr;
};

}  // namespace sproutwar
