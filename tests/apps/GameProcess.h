#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace test_support {

// What a run of the real program left behind.
struct GameRun {
    int status = -1;    // exit status; -1 when it had to be killed
    bool hung = false;  // still running at the deadline (then killed)
    std::string out;
    std::string err;
};

inline std::string ReadWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Starts the game program with `args`; standard input comes from `stdinPath` (a file, a
// folder, a FIFO). `environment` entries replace or (with an empty value) remove variables.
class GameProcess {
  public:
    GameProcess(const std::vector<std::string>& args, const std::filesystem::path& stdinPath,
                const std::filesystem::path& outputFolder,
                const std::map<std::string, std::string>& environment = {})
        : outFile_(outputFolder / "stdout.txt"), errFile_(outputFolder / "stderr.txt") {
        std::vector<std::string> argv = {SPROUTWAR_BINARY};
        argv.insert(argv.end(), args.begin(), args.end());
        std::vector<char*> argp;
        for (std::string& arg : argv) argp.push_back(arg.data());
        argp.push_back(nullptr);
        std::vector<std::string> env = Environment(environment);
        std::vector<char*> envp;
        for (std::string& entry : env) envp.push_back(entry.data());
        envp.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, stdinPath.c_str(), O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, outFile_.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&actions, 2, errFile_.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (posix_spawn(&pid_, argp[0], &actions, nullptr, argp.data(), envp.data()) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~GameProcess() {
        if (pid_ > 0) Wait(std::chrono::seconds(0));
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    // Waits for the end, up to `limit` of wall time; a program still running is killed.
    GameRun Wait(std::chrono::milliseconds limit) {
        GameRun run;
        if (pid_ <= 0) return run;
        const auto deadline = std::chrono::steady_clock::now() + limit;
        int status = 0;
        while (waitpid(pid_, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                run.hung = true;
                kill(pid_, SIGKILL);
                waitpid(pid_, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        pid_ = -1;
        run.status = !run.hung && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.out = ReadWhole(outFile_);
        run.err = ReadWhole(errFile_);
        return run;
    }

    std::string OutputSoFar() const { return ReadWhole(outFile_); }

    // Ends the program at once, as a crash or a power cut would; false if it had ended.
    bool Kill() {
        if (pid_ <= 0) return false;
        int status = 0;
        const bool running = waitpid(pid_, &status, WNOHANG) == 0;
        if (running) {
            kill(pid_, SIGKILL);
            waitpid(pid_, &status, 0);
        }
        pid_ = -1;
        return running;
    }

  private:
    static std::vector<std::string> Environment(const std::map<std::string, std::string>& changes) {
        std::vector<std::string> env;
        for (char** entry = environ; *entry != nullptr; ++entry) {
            std::string text = *entry;
            std::string name = text.substr(0, text.find('='));
            if (name != "DISPLAY" && changes.count(name) == 0) env.push_back(text);
        }
        for (const auto& [name, value] : changes)
            if (!value.empty()) env.push_back(name + "=" + value);
        return env;
    }

    std::filesystem::path outFile_;
    std::filesystem::path errFile_;
    pid_t pid_ = -1;
};

// Runs the game headless on `dataFolder` with `script` as its standard input.
inline GameRun RunHeadless(const std::filesystem::path& dataFolder, const std::string& script,
                           const std::filesystem::path& workFolder,
                           std::vector<std::string> extraArgs = {}) {
    const std::filesystem::path scriptFile = workFolder / "script.txt";
    std::ofstream(scriptFile, std::ios::binary | std::ios::trunc) << script;
    // A fixed date and seed: which live event and which offers a run meets never changes.
    std::vector<std::string> args = {"--headless", "--data-dir",          dataFolder.string(),
                                     "--now",      "2026-12-20T10:00:00", "--seed",
                                     "1"};
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    GameProcess process(args, scriptFile, workFolder);
    return process.Wait(std::chrono::seconds(30));
}

}  // namespace test_support
