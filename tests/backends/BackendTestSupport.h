#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Log.h"

namespace backends::test {

// A fresh folder under the system temp folder, removed with everything in it.
class TempFolder {
  public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "sproutwar-be-XXXXXX");
        path_ = mkdtemp(pattern.data());
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

// Collects engine log lines while it lives, so tests can check that bad input is reported.
class LogCapture {
  public:
    LogCapture() {
        eng::SetLogSink(
            [this](eng::LogLevel, std::string_view line) { lines_.emplace_back(line); });
    }
    ~LogCapture() { eng::SetLogSink(nullptr); }

    const std::vector<std::string>& Lines() const { return lines_; }
    bool Contains(const std::string& part) const {
        for (const std::string& line : lines_) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }

  private:
    std::vector<std::string> lines_;
};

}  // namespace backends::test
