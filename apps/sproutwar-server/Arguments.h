#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace swserver {

// A command line the operator got wrong; the message says how.
class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The words after the subcommand: "--name value" options and plain positional words.
// Every option must be one the subcommand knows, and each may be given once.
class Arguments {
  public:
    Arguments(const std::vector<std::string>& words, const std::vector<std::string>& known);

    std::optional<std::string> Option(const std::string& name) const;
    std::string Required(const std::string& name) const;
    int64_t Integer(const std::string& name, int64_t fallback, int64_t min, int64_t max) const;
    double Real(const std::string& name, double fallback) const;
    const std::vector<std::string>& Positional() const { return positional_; }
    // Exactly `count` positional words, else a usage error naming them.
    void ExpectPositional(size_t count, const std::string& what) const;

  private:
    std::map<std::string, std::string> options_;
    std::vector<std::string> positional_;
};

}  // namespace swserver
