#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/online/CloudUserData.h"
#include "game/tools/SingletonCore.h"

namespace sproutwar {

enum class CloudReadOutcome { Found, Empty, Failed };

// What a read of the player's cloud copy came to. Only Empty means the cloud holds nothing:
// a read that failed (no answer, a refusal, an answer that is not a sound copy) says nothing
// about what is there.
struct CloudRead {
    CloudReadOutcome outcome = CloudReadOutcome::Failed;
    std::optional<CloudUserData> data;
    std::string problem;
};

// What the caller of CheckProgressData does with each outcome.
struct ProgressDecision {
    std::function<void(const CloudUserData&)> copyFound;
    // No copy was there and the current progress went up (`uploaded` false: the write failed).
    std::function<void(bool uploaded)> noCopy;
    std::function<void(const std::string& problem)> readFailed;
};

// The player's copy in the cloud tree, at "UserData/<user id>" of the signed-in user: writes
// the essential progress there and reads it back, asynchronously, with completions on the
// main loop. Lives beside the configuration owner, so a reload of the game scene keeps it.
class CloudDataManager : public SingletonCore<CloudDataManager> {
  public:
    static constexpr const char* kRoot = "UserData";
    static constexpr double kReadDelaySeconds = 1.0;  // real time
    // A copy is a few kilobytes; anything past this is not one.
    static constexpr size_t kMaxReplyBytes = 256 * 1024;
    static constexpr double kTimeoutSeconds = 20.0;

    // Replaces the cloud copy with the local record's progress; `done` gets whether it was
    // stored.
    void PostCloudUserData(std::function<void(bool stored)> done = {});
    // The same, running `action` when the write completes, in any outcome.
    void PostCloudUserDataWithAction(std::function<void()> action);
    // Reads the cloud copy after a second of real time.
    void GetCloudUserData(std::function<void(const CloudRead&)> action);
    // Reads, then: a copy → `copyFound`; nothing there → upload, then `noCopy`; a failed
    // read → `readFailed`, and nothing is uploaded.
    void CheckProgressData(ProgressDecision decision);
    // Loads the active scene again once the record's saves are written; this service outlives
    // the scene it replaces.
    void ReloadActiveScene();

  private:
    eng::Routine IReloadActiveScene();
    eng::Routine IReadAfterDelay(std::function<void(const CloudRead&)> action);
    void Read(std::function<void(const CloudRead&)> action);
    std::string CopyUrl() const;
};

}  // namespace sproutwar
