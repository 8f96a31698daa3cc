// The operator's subcommands: they change or list the database directly, so they also work
// while no server runs (and beside a running one: the database takes both).
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <ctime>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "Arguments.h"
#include "Commands.h"
#include "server/JsonBody.h"
#include "server/RemoteConfigKeys.h"
#include "server/ServerContext.h"
#include "server/sqlite/SqliteStore.h"

namespace swserver {

namespace {

constexpr size_t kMaxInputFileBytes = 4 * 1024 * 1024;
constexpr size_t kMaxCodeLength = 128;
// Upper bound for each whole-number reward of a gift code and for its number of uses.
constexpr int64_t kMaxAmount = 1'000'000'000;

// Returns the file's bytes unchanged, line breaks included. The size is checked after reading, and
// a file of exactly 4 MiB is still accepted.
std::string ReadTextFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw UsageError("cannot read " + path);
    std::ostringstream text;
    text << in.rdbuf();
    if (text.str().size() > kMaxInputFileBytes) throw UsageError(path + " is larger than 4 MiB");
    return text.str();
}

// A parse failure is turned into a usage error that starts with the path, so the operator sees
// which file to mend.
nlohmann::json ReadJsonFile(const std::string& path) {
    std::string problem;
    auto document = ParseJsonBody(ReadTextFile(path), problem);
    if (!document) throw UsageError(path + ": " + problem);
    return *document;
}

// Seconds since 1970 from a whole number or a UTC time "YYYY-MM-DDTHH:MM:SSZ".
int64_t ParseTime(const std::string& text) {
    std::tm utc{};
    const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%SZ", &utc);
    // The text counts as a date only if the format used all of it; anything left over falls
    // through to the number below. timegm reads the fields as UTC whatever the machine's time
    // zone, so "1970-01-02T00:00:00Z" gives 86400.
    if (end != nullptr && *end == '\0') return static_cast<int64_t>(timegm(&utc));
    // A plain number is dressed up as an option so that Arguments does the parsing and words the
    // error. Text that is neither form, such as "tomorrow", therefore ends in a UsageError about
    // --expires.
    const std::vector<std::string> words = {"--expires", text};
    return Arguments(words, {"expires"}).Integer("expires", 0, 0, INT64_MAX);
}

// The length is counted in bytes, so an accented letter in UTF-8 uses up more than one.
void RequirePlainText(const std::string& text, const std::string& what, size_t maxLength) {
    const bool plain = std::none_of(text.begin(), text.end(), [](char c) {
        // The cast matters: where char is signed, the bytes of non-ASCII UTF-8 text are negative
        // and would be mistaken for control characters.
        return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
    });
    if (text.empty() || text.size() > maxLength || !plain) {
        throw UsageError(what + " must be 1 to " + std::to_string(maxLength) +
                         " characters of plain text");
    }
}

// The names are the same ones that --kind accepts in ListTelemetryCommand, so printed rows can be
// used to form a query. Event shares the final return with any value outside the enumeration.
const char* KindName(TelemetryKind kind) {
    switch (kind) {
        case TelemetryKind::Log:
            return "log";
        case TelemetryKind::PushToken:
            return "token";
        case TelemetryKind::Event:
            break;
    }
    return "event";
}

}  // namespace

int SetConfigCommand(const std::vector<std::string>& words) {
    const Arguments args(words, {"db", "file"});
    args.ExpectPositional(1, "the key");
    const std::string& key = args.Positional()[0];
    // The key is checked before the file is read or the database opened, so a mistyped key changes
    // nothing.
    if (!IsRemoteConfigKey(key)) {
        throw UsageError("\"" + key + "\" is not a remote-configuration key; the keys are " +
                         RemoteConfigKeyList());
    }
    // Files written by editors end in a line break, which would spoil a number value.
    std::string value = ReadTextFile(args.Required("file"));
    // All trailing white space goes, not just one line break, so "12 \n\n" is stored as "12" and a
    // blank file as an empty value. The cast is needed because isspace is undefined for negative
    // values.
    while (!value.empty() && std::isspace(static_cast<unsigned char>(value.back()))) {
        value.pop_back();
    }
    SqliteStore(args.Required("db"), 1).SetConfigValue(key, value);
    std::cout << "set " << key << " (" << value.size() << " bytes)\n";
    return 0;
}

// Each option is read and checked before the database is opened, except --db itself, so a mistake
// adds no code. A code that exists already is not a usage error: it is reported here with status
// 1.
int AddGiftCodeCommand(const std::vector<std::string>& words) {
    const Arguments args(words, {"db", "gem", "angry", "fast-gen", "auto-merge", "double-rich",
                                 "slow-down", "gold", "gift-type", "message", "uses", "expires"});
    args.ExpectPositional(1, "the code");
    GiftCode code;
    code.code = args.Positional()[0];
    RequirePlainText(code.code, "the code", kMaxCodeLength);
    // The values are matched to the gift's fields by position, so this order must follow the order
    // in which the fields are declared. A reward that is not mentioned counts as 0.
    code.gift = {args.Integer("gem", 0, 0, kMaxAmount),
                 args.Integer("angry", 0, 0, kMaxAmount),
                 args.Integer("fast-gen", 0, 0, kMaxAmount),
                 args.Integer("auto-merge", 0, 0, kMaxAmount),
                 args.Integer("double-rich", 0, 0, kMaxAmount),
                 args.Integer("slow-down", 0, 0, kMaxAmount),
                 args.Real("gold", 0.0)};
    code.giftType = args.Integer("gift-type", 1, 0, 1000);
    code.message = args.Option("message").value_or("");
    code.maxUses = args.Integer("uses", 1, 1, kMaxAmount);
    // Without --expires the field keeps the default that GiftCode gives it.
    if (auto expires = args.Option("expires")) code.expiresAt = ParseTime(*expires);
    if (!SqliteStore(args.Required("db"), 1).AddGiftCode(code)) {
        std::cerr << "sproutwar-server: the gift code \"" << code.code << "\" exists already\n";
        return 1;
    }
    std::cout << "added gift code " << code.code << " (" << code.maxUses << " uses)\n";
    return 0;
}

int QueuePushCommand(const std::vector<std::string>& words) {
    const Arguments args(words, {"db"});
    // The number of pairs is open, so ExpectPositional, which wants an exact count, does not fit
    // here.
    if (args.Positional().size() < 2) {
        throw UsageError("expected the device id and at least one KEY=VALUE");
    }
    const std::string& deviceId = args.Positional()[0];
    RequirePlainText(deviceId, "the device id", kMaxCodeLength);
    nlohmann::json data = nlohmann::json::object();
    for (size_t i = 1; i < args.Positional().size(); ++i) {
        const std::string& pair = args.Positional()[i];
        const size_t equals = pair.find('=');
        // The split is at the first equals sign, so "a=b=c" gives the key "a" and the value "b=c".
        // A value may be empty, a key may not.
        if (equals == std::string::npos || equals == 0) {
            throw UsageError("\"" + pair + "\" is not KEY=VALUE");
        }
        // Values are stored as JSON text even when they look like numbers, and a repeated key
        // keeps its last value.
        data[pair.substr(0, equals)] = pair.substr(equals + 1);
    }
    const int64_t id =
        SqliteStore(args.Required("db"), 1).QueuePush(deviceId, data.dump(), SystemSeconds());
    std::cout << "queued message " << id << " for " << deviceId << "\n";
    return 0;
}

int AddCampaignCommand(const std::vector<std::string>& words) {
    const Arguments args(words, {"db", "app-id", "os", "file"});
    args.ExpectPositional(0, "no words besides the options");
    const nlohmann::json document = ReadJsonFile(args.Required("file"));
    // The order of the tests matters: membership is checked before each lookup because indexing a
    // const JSON object with an absent key is undefined.
    if (!document.is_object() || !document.contains("id") || !document["id"].is_string() ||
        !document.contains("time") || !document["time"].is_number_integer() ||
        !document.contains("arrImages") || !document["arrImages"].is_array()) {
        throw UsageError(
            "the campaign file needs \"id\" (text), \"time\" (a whole number) and "
            "\"arrImages\" (a list)");
    }
    // The id and time are lifted out as fields of their own, while the whole document goes along
    // as text, so keys this command does not know are kept.
    Campaign campaign{document["id"].get<std::string>(), args.Required("app-id"),
                      static_cast<int>(args.Integer("os", 0, 0, 2)),
                      document["time"].get<int64_t>(), document.dump()};
    // The test above only proves that the id is text; an empty or overlong one is stopped here,
    // before the database is opened.
    RequirePlainText(campaign.id, "the campaign id", kMaxCodeLength);
    SqliteStore(args.Required("db"), 1).AddCampaign(campaign);
    std::cout << "added campaign " << campaign.id << "\n";
    return 0;
}

int ListTelemetryCommand(const std::vector<std::string>& words) {
    const Arguments args(words, {"db", "kind", "device", "name", "limit"});
    args.ExpectPositional(0, "no words besides the options");
    // Filters start from the defaults of TelemetryQuery; without --kind its kind stays as declared
    // there.
    TelemetryQuery query;
    if (auto kind = args.Option("kind")) {
        if (*kind == "event") {
            query.kind = TelemetryKind::Event;
        } else if (*kind == "log") {
            query.kind = TelemetryKind::Log;
        } else if (*kind == "token") {
            query.kind = TelemetryKind::PushToken;
        } else {
            throw UsageError("--kind is event, log or token, not \"" + *kind + "\"");
        }
    }
    // Leaving out a filter and passing it empty text build the same query.
    query.deviceId = args.Option("device").value_or("");
    query.name = args.Option("name").value_or("");
    query.limit = static_cast<int>(args.Integer("limit", 100, 1, 1'000'000));
    // The store is a temporary that may be gone before the first row is printed, so the rows must
    // not refer back to it.
    for (const TelemetryRow& row : SqliteStore(args.Required("db"), 1).ListTelemetry(query)) {
        // dump without an indent writes no line breaks and escapes those inside strings, so a row
        // stays on one line even when its text has several.
        std::cout << nlohmann::json{{"id", row.id},
                                    {"receivedAt", row.receivedAt},
                                    {"kind", KindName(row.kind)},
                                    {"deviceId", row.deviceId},
                                    {"name", row.name},
                                    {"text", row.text}}
                         .dump()
                  << "\n";
    }
    return 0;
}

}  // namespace swserver
