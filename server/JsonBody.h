#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace swserver {

// Request bodies are parsed with limits: a document nested deeper than this is refused
// before it can exhaust the stack, and nothing here lets a parse error escape.
inline constexpr int kMaxJsonDepth = 32;

// The parsed body, or nothing with `problem` saying why.
std::optional<nlohmann::json> ParseJsonBody(const std::string& body, std::string& problem);

// Reads the fields of one JSON object and collects the first problem, so a route checks
// every field and then refuses the request once, with the reason.
class JsonFields {
  public:
    explicit JsonFields(const nlohmann::json& object) : object_(object) {}

    // The text of `key`; a missing key is a problem only when `required`.
    std::string Text(const char* key, size_t maxLength, bool required = true);
    // A whole number; missing gives `fallback` unless `required`.
    int64_t Integer(const char* key, bool required, int64_t fallback = 0);

    bool Ok() const { return problem_.empty(); }
    const std::string& Problem() const { return problem_; }

  private:
    void Note(std::string problem);

    const nlohmann::json& object_;
    std::string problem_;
};

}  // namespace swserver
