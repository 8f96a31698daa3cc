#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace eng {

enum class LogLevel { Info, Warning, Error };

// The debug log every layer writes to. The platform installs a sink that writes plain text
// lines to standard error and to the log file; until then lines go to standard error.
using LogSink = std::function<void(LogLevel, std::string_view)>;
void SetLogSink(LogSink sink);
void Log(std::string_view line);
void LogWarning(std::string_view line);
void LogError(std::string_view line);

}  // namespace eng
