/*
 * Turns the argument list into a CommandLine in one pass from left to right, and holds the usage
 * text. Options that need a value fetch it through TakeValue, which moves the loop's index along.
 * The first mistake ends parsing with nullopt, and a repeated option keeps its last value. Rules
 * that tie two options together are checked after the loop, so the order of the options does not
 * matter.
 */
#include "apps/sproutwar/CommandLine.h"

#include <charconv>

namespace {

// Advances the caller's index onto the value, so the loop's own ++i then steps past it: for
// {"--seed", "7"} i goes from 0 to 1 here and to 2 in the loop. The value is taken as it stands
// even with a leading dash, which is what lets "--script -" through.
bool TakeValue(const std::vector<std::string>& args, size_t& i, std::string& value,
               std::string* error) {
    if (i + 1 >= args.size()) {
        if (error) *error = "option " + args[i] + " needs a value";
        return false;
    }
    value = args[++i];
    // An empty folder or file name would quietly mean "the default" further on.
    if (value.empty()) {
        // The index already points at the value here, so the option's name is one back.
        if (error) *error = "option " + args[i - 1] + " needs a value, got an empty one";
        return false;
    }
    return true;
}

bool ParseSeed(const std::string& text, uint64_t& seed) {
    // For an unsigned type from_chars accepts no sign or leading space, and reports a number over
    // 64 bits as an error. It stops quietly at the first other character, so "12x" is caught only
    // by comparing `end`.
    auto [end, result] = std::from_chars(text.data(), text.data() + text.size(), seed);
    return result == std::errc{} && end == text.data() + text.size();
}

}  // namespace

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                            std::string* error) {
    CommandLine line;
    bool scriptGiven = false;
    for (size_t i = 0; i < args.size(); ++i) {
        // Bound to the option itself, so the comparisons after TakeValue still see the option
        // although i has moved on.
        const std::string& arg = args[i];
        std::string value;
        if (arg == "--help" || arg == "-h") {
            line.help = true;
        } else if (arg == "--version") {
            line.version = true;
        } else if (arg == "--headless") {
            line.headless = true;
        } else if (arg == "--data-dir" || arg == "--assets-dir" || arg == "--now" ||
                   arg == "--seed" || arg == "--script") {
            if (!TakeValue(args, i, value, error)) return std::nullopt;
            if (arg == "--data-dir")
                line.dataDir = value;
            else if (arg == "--assets-dir")
                line.assetsDir = value;
            else if (arg == "--now")
                line.now = value;
            else if (arg == "--script") {
                line.script = value;
                scriptGiven = true;
            } else {
                uint64_t seed = 0;
                if (!ParseSeed(value, seed)) {
                    if (error) *error = "--seed needs a whole number, got \"" + value + "\"";
                    return std::nullopt;
                }
                line.seed = seed;
            }
        } else {
            if (error) *error = "unknown option \"" + arg + "\" (try --help)";
            return std::nullopt;
        }
    }
    if (scriptGiven && !line.headless) {
        if (error) *error = "--script needs --headless";
        return std::nullopt;
    }
    // A windowed run leaves the script empty.
    if (line.headless && !scriptGiven) line.script = "-";
    return line;
}

std::string UsageText() {
    return "Usage: sproutwar [options]\n"
           "\n"
           "Merge plants in your garden and hold the lane against the zombie waves.\n"
           "\n"
           "Options:\n"
           "  --help                 show this text and exit\n"
           "  --version              show the version and exit\n"
           "  --data-dir DIR         keep the save file, settings and logs in DIR\n"
           "                         (default: $XDG_DATA_HOME/sproutwar or "
           "~/.local/share/sproutwar)\n"
           "  --assets-dir DIR       read the game's data files from DIR\n"
           "  --headless             run without a window or sound, on simulated time\n"
           "  --script FILE|-        headless: the scenario to run (default: standard input)\n"
           "  --now YYYY-MM-DDTHH:MM:SS  headless: start the wall clock at this local time\n"
           "  --seed N               seed the game's random numbers\n";
}
