// sproutwar-server: the game's companion server and its operator commands.
#include <functional>
#include <iostream>
#include <map>

#include "Arguments.h"
#include "Commands.h"
#include "server/sqlite/SqliteConnection.h"

namespace {

// This text is kept by hand, so a change to the command table below or to a subcommand's options
// has to be repeated here.
constexpr const char* kUsage = R"(usage: sproutwar-server COMMAND [OPTIONS]

  serve --db FILE [--listen HOST:PORT] [--threads N] [--files DIR]
      serve the game's web API (default 127.0.0.1:8787) until SIGINT or SIGTERM; with
      --files, also the house-ad campaigns' files in DIR under /files/
  set-config KEY --file FILE --db FILE
      set one remote-configuration key to the text of FILE
  add-gift-code CODE --db FILE [--gem N] [--angry N] [--fast-gen N] [--auto-merge N]
      [--double-rich N] [--slow-down N] [--gold X] [--gift-type N] [--message TEXT]
      [--uses N] [--expires YYYY-MM-DDTHH:MM:SSZ|SECONDS]
      add a gift code (one use per device, N uses in all, default 1)
  queue-push DEVICE KEY=VALUE... --db FILE
      queue a data message for one device
  add-campaign --db FILE --app-id ID --file CAMPAIGN.json [--os 0|1|2]
      add or replace a house-ad campaign (os 0: every platform)
  list-telemetry --db FILE [--kind event|log|token] [--device ID] [--name NAME] [--limit N]
      print stored telemetry, one JSON object a line
  point-game --settings FILE --url http://HOST:PORT
      write this server's addresses into a game's settings.json (other keys are kept)
)";

using Command = std::function<int(const std::vector<std::string>&)>;

}  // namespace

// The exit status tells the kinds of failure apart: 2 for a command line that cannot be used, 1
// for any other standard exception, and otherwise whatever the subcommand returned.
int main(int argc, char** argv) {
    const std::map<std::string, Command> commands = {
        {"serve", swserver::ServeCommand},
        {"set-config", swserver::SetConfigCommand},
        {"add-gift-code", swserver::AddGiftCodeCommand},
        {"queue-push", swserver::QueuePushCommand},
        {"add-campaign", swserver::AddCampaignCommand},
        {"list-telemetry", swserver::ListTelemetryCommand},
        {"point-game", swserver::PointGameCommand},
    };
    // The count is tested first so that a missing first word is never read. Both cases print the
    // same text, but only an explicit --help counts as success, and it is recognised here only as
    // the first word.
    if (argc < 2 || std::string(argv[1]) == "--help") {
        std::cout << kUsage;
        return argc < 2 ? 2 : 0;
    }
    const auto command = commands.find(argv[1]);
    if (command == commands.end()) {
        std::cerr << "sproutwar-server: unknown command \"" << argv[1] << "\"\n" << kUsage;
        return 2;
    }
    // UsageError is itself a std::exception, so its handler has to come first; the other way
    // round, operator mistakes would return 1 instead of 2.
    try {
        // The words handed on leave out the program and the command name: "sproutwar-server
        // set-config KEY --file F" passes KEY, --file and F.
        return command->second(std::vector<std::string>(argv + 2, argv + argc));
    } catch (const swserver::UsageError& error) {
        std::cerr << "sproutwar-server " << argv[1] << ": " << error.what() << "\n";
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "sproutwar-server " << argv[1] << ": " << error.what() << "\n";
        return 1;
    }
}
