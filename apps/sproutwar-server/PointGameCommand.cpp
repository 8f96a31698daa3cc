// `point-game`: writes the server's addresses into a game's settings file, so a game started
// on that data folder talks to this server.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "Arguments.h"
#include "Commands.h"
#include "server/JsonBody.h"

namespace swserver {

namespace {

nlohmann::json ExistingSettings(const std::filesystem::path& file) {
    if (!std::filesystem::exists(file)) return nlohmann::json::object();
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::string problem;
    auto settings = ParseJsonBody(text.str(), problem);
    if (!settings || !settings->is_object()) {
        throw UsageError(file.string() + " is not a settings object, so it is left alone");
    }
    return *settings;
}

// Writes a temporary file beside the target and renames it over, so the game never reads
// half a file.
void WriteAtomically(const std::filesystem::path& file, const std::string& text) {
    const std::filesystem::path temporary = file.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        out.flush();
        if (!out) throw std::runtime_error("cannot write " + temporary.string());
    }
    std::filesystem::rename(temporary, file);
}

}  // namespace

int PointGameCommand(const std::vector<std::string>& words) {
    const Arguments args(words, {"settings", "url"});
    args.ExpectPositional(0, "no words besides the options");
    std::string base = args.Required("url");
    if (base.rfind("http://", 0) != 0 && base.rfind("https://", 0) != 0) {
        throw UsageError("--url must start with http:// or https://");
    }
    while (base.back() == '/') base.pop_back();
    const std::filesystem::path file = args.Required("settings");
    nlohmann::json settings = ExistingSettings(file);
    settings["web_api_url"] = base;
    settings["campaign_url"] = base;
    settings["cloud_db_url"] = base;
    settings["remote_config_url"] = base + "/api/config";
    WriteAtomically(file, settings.dump(2) + "\n");
    std::cout << "pointed " << file.string() << " at " << base << "\n";
    return 0;
}

}  // namespace swserver
