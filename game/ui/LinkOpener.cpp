/*
 * Checks a link against a short list of schemes, then passes it to the launcher held in
 * GameContext or, when none is set, to Spawn. Open calls IsAllowed first, so neither route
 * receives a refused link.
 */
#include "game/ui/LinkOpener.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>

#include "engine/Log.h"

namespace sproutwar {

namespace {

constexpr const char* kOpener = "xdg-open";
constexpr const char* kAllowedPrefixes[] = {"https://", "http://", "mailto:"};

std::string Lowered(std::string text) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which
    // bytes above 0x7f can be as plain char.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool HasControlCharacters(const std::string& url) {
    return std::any_of(url.begin(), url.end(),
                       [](unsigned char c) { return c < 0x20 || c == 0x7f; });
}

}  // namespace

bool LinkOpener::IsAllowed(const std::string& url) {
    if (HasControlCharacters(url)) return false;
    std::string lowered = Lowered(url);
    return std::any_of(std::begin(kAllowedPrefixes), std::end(kAllowedPrefixes),
                       [&](const char* prefix) {
                           std::string start(prefix);
                           return lowered.size() > start.size() && lowered.starts_with(start);
                       });
}

void LinkOpener::SetLauncher(Launcher launcher) {
    GameContext::Get().linkLauncher = std::move(launcher);
}

bool LinkOpener::Open(const std::string& url) {
    if (!IsAllowed(url)) {
        eng::LogWarning("Refused to open a link that is not http(s) or mailto");
        return false;
    }
    std::vector<std::string> arguments = {kOpener, url};
    const Launcher& launcher = GameContext::Get().linkLauncher;
    bool started = launcher ? launcher(arguments) : Spawn(arguments);
    if (!started) eng::LogWarning(std::string("Could not start ") + kOpener);
    return started;
}

// Forks twice so the opener is adopted by the system and never waits as a zombie on us; we
// wait only for the short-lived middle process.
bool LinkOpener::Spawn(const std::vector<std::string>& arguments) {
    // The argument array is built before the fork so that the child need not allocate memory. Its
    // pointers lead into `arguments`, which must stay unchanged until the exec, and the closing
    // null marks the end for execvp.
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t middle = fork();
    if (middle < 0) return false;
    if (middle == 0) {
        pid_t opener = fork();
        if (opener == 0) {
            execvp(argv[0], argv.data());
            // Unlike exit, _exit runs no exit handlers and flushes no stdio buffers, which here
            // are copies of the game's own.
            _exit(127);
        }
        _exit(opener < 0 ? 1 : 0);
    }
    int status = 0;
    // A signal can interrupt the wait with EINTR; trying again ensures the middle process is still
    // collected.
    while (waitpid(middle, &status, 0) < 0) {
        if (errno != EINTR) return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace sproutwar
