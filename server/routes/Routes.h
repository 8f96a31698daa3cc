/*
 * Declares one registration function for each family of paths. Their handlers keep the
 * ServerContext by reference, so it must outlive the server's use of them, and AddCampaignRoutes
 * throws if its configured file folder cannot be mounted.
 */
#pragma once

#include <httplib.h>

#include "server/ServerContext.h"

namespace swserver {

// Each family of web paths registers its own handlers.
void AddTelemetryRoutes(httplib::Server& server, ServerContext& context);
void AddGiftCodeRoutes(httplib::Server& server, ServerContext& context);
void AddCampaignRoutes(httplib::Server& server, ServerContext& context);
void AddConfigRoutes(httplib::Server& server, ServerContext& context);
void AddAccountRoutes(httplib::Server& server, ServerContext& context);
void AddCloudRoutes(httplib::Server& server, ServerContext& context);
void AddPushRoutes(httplib::Server& server, ServerContext& context);

}  // namespace swserver
