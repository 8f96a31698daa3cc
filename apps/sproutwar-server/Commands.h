#pragma once

#include <string>
#include <vector>

namespace swserver {

// The subcommands of sproutwar-server; each returns the program's exit status and throws
// UsageError for a command line it cannot use.
int ServeCommand(const std::vector<std::string>& words);
int SetConfigCommand(const std::vector<std::string>& words);
int AddGiftCodeCommand(const std::vector<std::string>& words);
int QueuePushCommand(const std::vector<std::string>& words);
int AddCampaignCommand(const std::vector<std::string>& words);
int ListTelemetryCommand(const std::vector<std::string>& words);
int PointGameCommand(const std::vector<std::string>& words);

}  // namespace swserver
