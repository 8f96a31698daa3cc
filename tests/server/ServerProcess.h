#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

extern char** environ;

namespace swserver::test {

// The real sproutwar-server program as a child process, its standard error read through a
// pipe so a test can wait for the line that names the port.
class ServerProcess {
  public:
    explicit ServerProcess(std::vector<std::string> args) {
        args.insert(args.begin(), SPROUTWAR_SERVER_BINARY);
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 2);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(pipeEnds[1]);
        output_ = fdopen(pipeEnds[0], "r");
    }
    ~ServerProcess() {
        Signal(SIGKILL);
        Wait();
        if (output_) fclose(output_);
    }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    // The next line the program writes; empty once it has closed its output.
    std::string ReadLine() {
        std::string line;
        for (int c = output_ ? fgetc(output_) : EOF; c != EOF && c != '\n'; c = fgetc(output_)) {
            line += static_cast<char>(c);
        }
        return line;
    }
    // Everything it writes until it closes its output.
    std::string ReadRest() {
        std::string text;
        for (int c = output_ ? fgetc(output_) : EOF; c != EOF; c = fgetc(output_)) {
            text += static_cast<char>(c);
        }
        return text;
    }
    void Signal(int signal) {
        if (pid_ > 0) kill(pid_, signal);
    }
    // The exit status, or -signal when a signal ended it.
    int Wait() {
        if (pid_ <= 0) return status_;
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
        return status_;
    }

  private:
    pid_t pid_ = -1;
    FILE* output_ = nullptr;
    int status_ = -1;
};

// Runs an operator command to its end: exit status and everything it printed.
struct CommandRun {
    int status;
    std::string output;
};
inline CommandRun RunServerCommand(const std::vector<std::string>& args) {
    ServerProcess process(args);
    std::string output = process.ReadRest();
    return {process.Wait(), std::move(output)};
}

}  // namespace swserver::test
