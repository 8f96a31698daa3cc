/*
 * Decides whether an address may be requested, using curl's own URL parser to split it. CheckUrl
 * judges the parsed scheme and host, and builds the log text from scheme, host and path alone.
 */
#include "platform/UrlPolicy.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <memory>

namespace plat {

namespace {

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

std::string Part(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    // A part the address does not have comes back as empty text. Curl allocates the text it
    // returns, so it is copied and then released with curl_free.
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK || text == nullptr) {
        return {};
    }
    std::string result = text;
    curl_free(text);
    return result;
}

// The host as curl parsed it: IPv6 literals keep their brackets.
bool IsLoopbackHost(const std::string& host) {
    if (host == "localhost" || host == "[::1]") {
        return true;
    }
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) != 1) {
        return false;
    }
    return (ntohl(address.s_addr) >> 24) == 127;
}

UrlCheck Refuse(std::string reason, std::string forLog) {
    UrlCheck check;
    check.reason = std::move(reason);
    check.forLog = std::move(forLog);
    return check;
}

}  // namespace

UrlCheck CheckUrl(std::string_view text) {
    std::unique_ptr<CURLU, UrlDeleter> url(curl_url());
    // Curl needs a terminated string, which a string_view does not promise.
    const std::string owned(text);
    if (!url || curl_url_set(url.get(), CURLUPART_URL, owned.c_str(), 0) != CURLUE_OK) {
        return Refuse("not a valid web address", "(invalid address)");
    }
    const std::string scheme = Part(url.get(), CURLUPART_SCHEME);
    const std::string host = Part(url.get(), CURLUPART_HOST);
    const std::string forLog = scheme + "://" + host + Part(url.get(), CURLUPART_PATH);
    if (scheme == "https") {
        return UrlCheck{true, scheme, {}, forLog};
    }
    if (scheme == "http" && IsLoopbackHost(host)) {
        return UrlCheck{true, scheme, {}, forLog};
    }
    if (scheme == "http") {
        return Refuse("refused plain http to a host that is not loopback; use https", forLog);
    }
    return Refuse("refused the scheme \"" + scheme + "\"; only https is allowed", forLog);
}

}  // namespace plat
