/*
 * Routes engine log lines to standard error and, when it can be opened, a file. The constructor
 * rotates, opens the file and then installs a sink that shares the Output object; the destructor
 * removes the sink before it closes the file. Output's mutex guards both writing and closing, so
 * the two cannot overlap.
 */
#include "platform/DebugLog.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/DataFile.h"

namespace plat {

namespace {

const char* Prefix(eng::LogLevel level) {
    switch (level) {
        case eng::LogLevel::Warning:
            return "warning: ";
        case eng::LogLevel::Error:
            return "error: ";
        case eng::LogLevel::Info:
            break;
    }
    return "";
}

void RotateIfLarge(const std::filesystem::path& file, uintmax_t rotateAtBytes) {
    // The size of the name itself: a link planted there is not followed, only moved.
    std::error_code failure;
    const auto status = std::filesystem::symlink_status(file, failure);
    // file_size reports an error as the largest value, which would pass for a large file, so
    // `failure` is tested once more after it.
    if (failure || !std::filesystem::is_regular_file(status) ||
        std::filesystem::file_size(file, failure) <= rotateAtBytes || failure) {
        return;
    }
    std::filesystem::path previous = file;
    previous += ".1";
    // Replaces an older ".1", so one earlier log is kept; after a failed rename the file simply
    // grows on.
    std::filesystem::rename(file, previous, failure);
}

}  // namespace

void DebugLog::Output::Write(eng::LogLevel level, std::string_view line) {
    std::lock_guard lock(mutex);
    const char* prefix = Prefix(level);
    const int length = static_cast<int>(line.size());
    std::fprintf(stderr, "%s%.*s\n", prefix, length, line.data());
    if (file != nullptr) {
        std::fprintf(file, "%s%.*s\n", prefix, length, line.data());
        std::fflush(file);
    }
}

DebugLog::DebugLog(const std::filesystem::path& file, uintmax_t rotateAtBytes)
    : output_(std::make_shared<Output>()) {
    RotateIfLarge(file, rotateAtBytes);
    std::string openError;
    const int fd = OpenForAppend(file, openError);
    if (fd >= 0) {
        output_->file = ::fdopen(fd, "a");
        if (output_->file == nullptr) {
            // fdopen did not take the descriptor, so it is closed here; the reason is read before
            // close can change errno.
            openError = std::strerror(errno);
            ::close(fd);
        }
    }
    eng::SetLogSink([output = output_](eng::LogLevel level, std::string_view line) {
        output->Write(level, line);
    });
    if (output_->file == nullptr) {
        eng::LogWarning("Cannot open the log file " + file.string() + ": " + openError +
                        "; logging to standard error only");
    }
}

DebugLog::~DebugLog() {
    eng::SetLogSink(nullptr);
    std::lock_guard lock(output_->mutex);
    if (output_->file != nullptr) {
        std::fclose(output_->file);
        // A line that reaches Output after this finds no file and goes to standard error only.
        output_->file = nullptr;
    }
}

}  // namespace plat
