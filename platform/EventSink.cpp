#include "platform/EventSink.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/Log.h"
#include "platform/DataFile.h"

namespace plat {

namespace {

// One write call per line with O_APPEND keeps lines whole even if another process
// appends to the same file.
bool AppendLine(const std::filesystem::path& file, const std::string& line, std::string& error) {
    const int fd = OpenForAppend(file, error);
    if (fd < 0) {
        return false;
    }
    std::string_view rest(line);
    while (!rest.empty()) {
        const ssize_t written = ::write(fd, rest.data(), rest.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            error = std::strerror(errno);
            ::close(fd);
            return false;
        }
        rest.remove_prefix(static_cast<size_t>(written));
    }
    if (::close(fd) != 0) {
        error = std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace

EventSink::EventSink(std::filesystem::path file) : file_(std::move(file)) {}

bool EventSink::Append(const nlohmann::ordered_json& event) {
    // Invalid UTF-8 in a parameter is replaced rather than losing the event.
    const std::string line =
        event.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
    std::lock_guard lock(mutex_);
    std::string error;
    if (!AppendLine(file_, line, error)) {
        eng::LogWarning("Events: could not append to " + file_.string() + ": " + error);
        return false;
    }
    return true;
}

}  // namespace plat
