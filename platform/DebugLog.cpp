#include "platform/DebugLog.h"

#include <cerrno>
#include <cstring>
#include <string>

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
    std::error_code failure;
    const uintmax_t size = std::filesystem::file_size(file, failure);
    if (failure || size <= rotateAtBytes) {
        return;
    }
    std::filesystem::path previous = file;
    previous += ".1";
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
    output_->file = std::fopen(file.c_str(), "ae");
    const int openError = errno;
    eng::SetLogSink([output = output_](eng::LogLevel level, std::string_view line) {
        output->Write(level, line);
    });
    if (output_->file == nullptr) {
        eng::LogWarning("Cannot open the log file " + file.string() + ": " +
                        std::strerror(openError) + "; logging to standard error only");
    }
}

DebugLog::~DebugLog() {
    eng::SetLogSink(nullptr);
    std::lock_guard lock(output_->mutex);
    if (output_->file != nullptr) {
        std::fclose(output_->file);
        output_->file = nullptr;
    }
}

}  // namespace plat
