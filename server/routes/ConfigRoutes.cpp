// "/api/config": the remote-configuration document, one text value per key, as the game's
// remote-configuration service fetches it.
#include "server/HttpReplies.h"
#include "server/routes/Routes.h"

namespace swserver {

void AddConfigRoutes(httplib::Server& server, ServerContext& context) {
    server.Get("/api/config", [&context](const httplib::Request&, httplib::Response& res) {
        nlohmann::json document = nlohmann::json::object();
        for (const auto& [key, value] : context.store.ConfigDocument()) document[key] = value;
        ReplyJson(res, 200, document);
    });
}

}  // namespace swserver
