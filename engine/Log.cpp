/*
 * Sends all three log levels through one writer, which holds a mutex while it chooses the
 * installed sink or, without one, standard error.
 */
#include "engine/Log.h"

#include <cstdio>
#include <mutex>

namespace eng {

namespace {
std::mutex& SinkMutex() {
    static std::mutex mutex;
    return mutex;
}
LogSink& Sink() {
    static LogSink sink;
    return sink;
}
void Write(LogLevel level, std::string_view line) {
    // The lock stays held while the sink runs, so a sink must not log or replace itself.
    std::lock_guard lock(SinkMutex());
    if (Sink()) {
        Sink()(level, line);
        return;
    }
    // A string_view need not end in a zero byte, hence the explicit length.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}
}  // namespace

void SetLogSink(LogSink sink) {
    std::lock_guard lock(SinkMutex());
    Sink() = std::move(sink);
}
void Log(std::string_view line) {
    Write(LogLevel::Info, line);
}
void LogWarning(std::string_view line) {
    Write(LogLevel::Warning, line);
}
void LogError(std::string_view line) {
    Write(LogLevel::Error, line);
}

}  // namespace eng
