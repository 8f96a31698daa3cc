/*
 * Builds GET, JSON and form requests as plain values and looks up headers in a response. Query
 * pairs and form fields pass through the same percent-encoder, so both escape names and values
 * alike. The builders lean on each other: the query GET ends in the plain GET, and the JSON PUT
 * starts from the JSON POST.
 */
#include "platform/HttpTypes.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>

namespace plat {

namespace {

bool SameNameIgnoringCase(std::string_view left, std::string_view right) {
    // The four-iterator form also compares lengths, so a name never matches a mere prefix of
    // another.
    return std::equal(left.begin(), left.end(), right.begin(), right.end(), [](char a, char b) {
        // tolower is undefined for negative values, hence the casts for bytes above 127.
        return std::tolower(static_cast<unsigned char>(a)) ==
               std::tolower(static_cast<unsigned char>(b));
    });
}

// A space becomes %20, not '+'. If curl returns null, the result is an empty string, and curl_free
// accepts that null.
std::string UrlEncode(const std::string& text) {
    char* escaped = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
    std::string result = escaped != nullptr ? escaped : "";
    curl_free(escaped);
    return result;
}

}  // namespace

const std::string* HttpResponse::Header(std::string_view name) const {
    for (const auto& [headerName, value] : headers) {
        if (SameNameIgnoringCase(headerName, name)) {
            return &value;
        }
    }
    return nullptr;
}

const char* HttpMethodName(HttpMethod method) {
    switch (method) {
        case HttpMethod::Post:
            return "POST";
        case HttpMethod::Put:
            return "PUT";
        case HttpMethod::Get:
            break;
    }
    return "GET";
}

HttpRequest MakeGetRequest(std::string url) {
    HttpRequest request;
    request.url = std::move(url);
    return request;
}

HttpRequest MakeGetRequest(std::string url, const HttpFields& query) {
    // With the pair y=2, "page" becomes "page?y=2" and "page?x=1" becomes "page?x=1&y=2".
    char separator = url.find('?') == std::string::npos ? '?' : '&';
    for (const auto& [name, value] : query) {
        url += separator + UrlEncode(name) + '=' + UrlEncode(value);
        separator = '&';
    }
    return MakeGetRequest(std::move(url));
}

HttpRequest MakeJsonPostRequest(std::string url, std::string json) {
    HttpRequest request;
    request.method = HttpMethod::Post;
    request.url = std::move(url);
    request.headers.emplace_back("Content-Type", "application/json");
    request.body = std::move(json);
    return request;
}

HttpRequest MakeJsonPutRequest(std::string url, std::string json) {
    // Body and content type come from the POST builder; just the method differs.
    HttpRequest request = MakeJsonPostRequest(std::move(url), std::move(json));
    request.method = HttpMethod::Put;
    return request;
}

HttpRequest MakeFormPostRequest(std::string url, const HttpFields& fields) {
    HttpRequest request;
    request.method = HttpMethod::Post;
    request.url = std::move(url);
    request.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
    for (const auto& [name, value] : fields) {
        // Each pair adds at least '=', so an empty body marks the first pair even when its name
        // and value are empty.
        if (!request.body.empty()) {
            request.body += '&';
        }
        request.body += UrlEncode(name) + '=' + UrlEncode(value);
    }
    return request;
}

}  // namespace plat
