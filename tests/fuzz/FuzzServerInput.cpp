// Feeds arbitrary bytes to what the companion server does with a client's words: the first
// line as a cloud path, the rest as a JSON body, read as fields and written into a user's
// document and read back. Nothing may throw or trip a sanitizer.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "server/CloudDocument.h"
#include "server/CloudPath.h"
#include "server/JsonBody.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t lineEnd = std::min(input.find('\n'), input.size());
    std::string problem;
    const auto path = swserver::ParseCloudPath(input.substr(0, lineEnd), problem);
    const auto body =
        swserver::ParseJsonBody(input.substr(std::min(lineEnd + 1, input.size())), problem);
    if (!body) return 0;
    swserver::JsonFields fields(*body);
    fields.Text("deviceId", 128);
    fields.Integer("lastId", true);
    if (!path) return 0;
    nlohmann::json document = {
        {"Gold", 1.5}, {"GridPlant", {1, 2, 3}}, {"Achievement", {{"A", 1}}}};
    if (swserver::ApplyCloudWrite(document, path->inside, *body)) {
        swserver::CloudValueAt(document, path->inside);
        document.dump();
    }
    return 0;
}
