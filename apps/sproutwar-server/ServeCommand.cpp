// `serve`: runs the companion server until SIGINT or SIGTERM.
#include <pthread.h>

#include <csignal>
#include <iostream>
#include <thread>

#include "Arguments.h"
#include "Commands.h"
#include "server/CompanionServer.h"
#include "server/sqlite/SqliteStore.h"

namespace swserver {

namespace {

constexpr int kReaderConnections = 8;

struct ListenAddress {
    std::string host;
    int port = 0;
};

ListenAddress ParseListen(const std::string& text) {
    // The last colon is the divider, so a host that contains colons itself stays whole:
    // "[::1]:8787" gives "[::1]" and 8787.
    const size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0) {
        throw UsageError("--listen wants HOST:PORT, e.g. 127.0.0.1:8787, not \"" + text + "\"");
    }
    // The port is passed through Arguments to reuse its whole-number and range checks, so a bad
    // one is reported under the name --port.
    const std::vector<std::string> portWord = {"--port", text.substr(colon + 1)};
    const int port = static_cast<int>(Arguments(portWord, {"port"}).Integer("port", 0, 0, 65535));
    return {text.substr(0, colon), port};
}

// SIGINT and SIGTERM are taken by one waiting thread, which stops the server cleanly.
sigset_t StopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    return signals;
}

}  // namespace

int ServeCommand(const std::vector<std::string>& words) {
    const Arguments args(words, {"db", "listen", "threads", "files"});
    args.ExpectPositional(0, "no words besides the options");
    const std::string db = args.Required("db");
    const ListenAddress listen = ParseListen(args.Option("listen").value_or("127.0.0.1:8787"));
    ServerSettings settings;
    settings.threads = static_cast<int>(args.Integer("threads", settings.threads, 1, 4096));
    settings.campaignFilesFolder = args.Option("files").value_or("");

    const sigset_t signals = StopSignals();
    // A new thread inherits its creator's signal mask, so the signals are blocked before the
    // store, the server or the stopper exist. A thread that left them unblocked could receive one
    // and end the process by the default action instead of waking sigwait.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    SqliteStore store(db, kReaderConnections);
    CompanionServer server(store, SystemSeconds, settings, std::cerr);
    // Binding comes before the thread starts: if it throws, there is no running std::thread to
    // destroy, which would terminate the program.
    server.Bind(listen.host, listen.port);
    std::thread stopper([&] {
        int received = 0;
        sigwait(&signals, &received);
        server.Stop();
    });
    server.Run();
    // Run also ends when the listening socket fails; the waiting thread is then released.
    pthread_kill(stopper.native_handle(), SIGTERM);
    // The thread uses the server and the signal set by reference, so it has to finish before they
    // go out of scope.
    stopper.join();
    std::cerr << "stopped\n";
    return 0;
}

}  // namespace swserver
