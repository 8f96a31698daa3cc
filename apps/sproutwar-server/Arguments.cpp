/*
 * Sorts a subcommand's words into options and positional words, then hands them out as text or as
 * checked numbers. The constructor does all the sorting and refuses unknown, valueless or repeated
 * options, so the other methods only consult what it stored. Required, Integer and Real look their
 * value up through Option, and a bad command line surfaces as a UsageError.
 */
#include "Arguments.h"

#include <algorithm>
#include <charconv>

namespace swserver {

Arguments::Arguments(const std::vector<std::string>& words, const std::vector<std::string>& known) {
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test.
        if (word.rfind("--", 0) != 0) {
            positional_.push_back(word);
            continue;
        }
        const std::string name = word.substr(2);
        if (std::find(known.begin(), known.end(), name) == known.end()) {
            throw UsageError("unknown option " + word);
        }
        if (i + 1 >= words.size()) throw UsageError(word + " needs a value");
        // The next word is taken as the value whatever it looks like, so "--gem -5" reaches
        // Integer as "-5" and is judged there by its range.
        if (!options_.emplace(name, words[++i]).second) throw UsageError(word + " given twice");
    }
}

std::optional<std::string> Arguments::Option(const std::string& name) const {
    if (auto found = options_.find(name); found != options_.end()) return found->second;
    return std::nullopt;
}

std::string Arguments::Required(const std::string& name) const {
    auto value = Option(name);
    if (!value || value->empty()) throw UsageError("--" + name + " is required");
    return *value;
}

int64_t Arguments::Integer(const std::string& name, int64_t fallback, int64_t min,
                           int64_t max) const {
    auto text = Option(name);
    if (!text) return fallback;
    int64_t value = 0;
    const char* end = text->data() + text->size();
    auto [parsed, error] = std::from_chars(text->data(), end, value);
    // from_chars stops at the first character it cannot use, so comparing with the end refuses
    // "12x", and empty text is an error. The fallback is returned above without a range check.
    if (error != std::errc() || parsed != end || value < min || value > max) {
        throw UsageError("--" + name + " must be a whole number from " + std::to_string(min) +
                         " to " + std::to_string(max) + ", not \"" + *text + "\"");
    }
    return value;
}

double Arguments::Real(const std::string& name, double fallback) const {
    auto text = Option(name);
    if (!text) return fallback;
    double value = 0.0;
    const char* end = text->data() + text->size();
    auto [parsed, error] = std::from_chars(text->data(), end, value);
    // Written as a negated comparison so that NaN, which from_chars can produce and which fails
    // every comparison, is refused along with negative numbers.
    if (error != std::errc() || parsed != end || !(value >= 0.0)) {
        throw UsageError("--" + name + " must be a number of at least 0, not \"" + *text + "\"");
    }
    return value;
}

void Arguments::ExpectPositional(size_t count, const std::string& what) const {
    if (positional_.size() != count) {
        throw UsageError("expected " + what + ", got " + std::to_string(positional_.size()) +
                         " word(s)");
    }
}

}  // namespace swserver
