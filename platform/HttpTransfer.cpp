/*
 * Runs one request on one curl easy handle. Prepare must succeed before the handle is started; it
 * sets the address, headers, body and limits. While curl runs, OnHeader and OnBody collect the
 * answer in response_ and count it against the size cap, and Finish turns curl's result into the
 * response handed out. curl holds raw pointers to this object, its error buffer, header list and
 * body, so the object must stay in place until the transfer ends.
 */
#include "platform/HttpTransfer.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace plat {

namespace {

// A fourth redirect in a row makes the transfer fail.
constexpr long kMaxRedirects = 3;

// curl takes a timeout of 0 as its default or as no limit, so the result is at least 1: 2.5 s
// gives 2500, while 0 or a negative value gives 1. NaN and infinity also give 1, and the top is 24
// hours.
long ToMilliseconds(double seconds) {
    if (!std::isfinite(seconds)) {
        return 1;
    }
    return static_cast<long>(std::clamp(seconds * 1000.0, 1.0, 86400000.0));
}

std::string Trim(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    return std::string(text);
}

std::string LowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A line break or NUL in a header would let a value smuggle in further headers.
bool IsSafeHeaderText(std::string_view text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

}  // namespace

HttpTransfer::HttpTransfer(HttpRequest request, std::string scheme, std::string forLog,
                           HttpCallback done)
    : request_(std::move(request)),
      scheme_(std::move(scheme)),
      forLog_(std::move(forLog)),
      done_(std::move(done)),
      handle_(curl_easy_init()) {}

HttpTransfer::~HttpTransfer() {
    // The easy handle goes before the header list it points to.
    if (handle_ != nullptr) {
        curl_easy_cleanup(handle_);
    }
    curl_slist_free_all(headerList_);
}

const char* HttpTransfer::MethodName() const {
    return HttpMethodName(request_.method);
}

bool HttpTransfer::Prepare(std::string* error) {
    if (handle_ == nullptr) {
        *error = "could not create a transfer";
        return false;
    }
    if (!AddHeaders(error)) {
        return false;
    }
    curl_easy_setopt(handle_, CURLOPT_URL, request_.url.c_str());
    curl_easy_setopt(handle_, CURLOPT_PROTOCOLS_STR, scheme_.c_str());
    // Redirects may only lead to https, whatever the first address was.
    curl_easy_setopt(handle_, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(handle_, CURLOPT_FOLLOWLOCATION, request_.limits.followRedirects ? 1L : 0L);
    curl_easy_setopt(handle_, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(handle_, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle_, CURLOPT_SSL_VERIFYHOST, 2L);
    // Timeouts must not use signals: this runs on a worker thread.
    curl_easy_setopt(handle_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle_, CURLOPT_ERRORBUFFER, errorBuffer_);
    curl_easy_setopt(handle_, CURLOPT_WRITEFUNCTION, &HttpTransfer::OnBody);
    curl_easy_setopt(handle_, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(handle_, CURLOPT_HEADERFUNCTION, &HttpTransfer::OnHeader);
    curl_easy_setopt(handle_, CURLOPT_HEADERDATA, this);
    if (request_.method != HttpMethod::Get) {
        curl_easy_setopt(handle_, CURLOPT_POST, 1L);
        // To curl the request stays a POST, so the body is sent the same way; only the method word
        // changes.
        if (request_.method == HttpMethod::Put)
            curl_easy_setopt(handle_, CURLOPT_CUSTOMREQUEST, "PUT");
        // The explicit size lets the body hold NUL bytes. curl does not copy the body, so request_
        // must keep it unchanged until the end.
        curl_easy_setopt(handle_, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(request_.body.size()));
        curl_easy_setopt(handle_, CURLOPT_POSTFIELDS, request_.body.data());
    }
    SetLimits();
    return true;
}

bool HttpTransfer::AddHeaders(std::string* error) {
    for (const auto& [name, value] : request_.headers) {
        if (name.empty() || !IsSafeHeaderText(name) || !IsSafeHeaderText(value) ||
            name.find(':') != std::string::npos) {
            *error = "refused a malformed request header";
            return false;
        }
        // On failure curl leaves the old list intact, so headerList_ still owns it and the
        // destructor frees it.
        curl_slist* extended = curl_slist_append(headerList_, (name + ": " + value).c_str());
        if (extended == nullptr) {
            *error = "could not add a request header";
            return false;
        }
        headerList_ = extended;
    }
    curl_easy_setopt(handle_, CURLOPT_HTTPHEADER, headerList_);
    return true;
}

void HttpTransfer::SetLimits() {
    const HttpLimits& limits = request_.limits;
    curl_easy_setopt(handle_, CURLOPT_CONNECTTIMEOUT_MS,
                     ToMilliseconds(limits.connectTimeoutSeconds));
    curl_easy_setopt(handle_, CURLOPT_TIMEOUT_MS, ToMilliseconds(limits.totalTimeoutSeconds));
    curl_easy_setopt(handle_, CURLOPT_LOW_SPEED_LIMIT, limits.lowSpeedBytesPerSecond);
    curl_easy_setopt(handle_, CURLOPT_LOW_SPEED_TIME, limits.lowSpeedSeconds);
    // Stops early when the size is announced; OnBody enforces the cap when it is not.
    curl_easy_setopt(handle_, CURLOPT_MAXFILESIZE_LARGE,
                     static_cast<curl_off_t>(limits.maxResponseBytes));
}

// Headers and body share one count, which a redirect does not reset: with a cap of 1000, 300
// header bytes followed by 701 body bytes are refused. overCap_ keeps the reason for FailureText.
bool HttpTransfer::FitsCap(size_t bytes) {
    receivedBytes_ += bytes;
    if (receivedBytes_ > request_.limits.maxResponseBytes) {
        overCap_ = true;
        return false;
    }
    return true;
}

size_t HttpTransfer::OnBody(char* data, size_t size, size_t count, void* self) {
    auto* transfer = static_cast<HttpTransfer*>(self);
    const size_t bytes = size * count;
    // Returning less than was offered makes curl abort the transfer with a write error.
    if (!transfer->FitsCap(bytes)) {
        return 0;
    }
    transfer->response_.body.append(data, bytes);
    return bytes;
}

size_t HttpTransfer::OnHeader(char* data, size_t size, size_t count, void* self) {
    auto* transfer = static_cast<HttpTransfer*>(self);
    const size_t bytes = size * count;
    if (!transfer->FitsCap(bytes)) {
        return 0;
    }
    const std::string_view line(data, bytes);
    if (line.starts_with("HTTP/")) {
        // A redirect's headers are followed by the next answer's; keep only the last.
        transfer->response_.headers.clear();
        return bytes;
    }
    const size_t colon = line.find(':');
    // Only the first colon splits, so "Host: a:80" gives "host" and "a:80". The blank line that
    // ends the headers has no colon and is skipped.
    if (colon != std::string_view::npos) {
        transfer->response_.headers.emplace_back(LowerCase(Trim(line.substr(0, colon))),
                                                 Trim(line.substr(colon + 1)));
    }
    return bytes;
}

std::string HttpTransfer::FailureText(CURLcode result) const {
    // Tested first, since curl itself would only report a failed write when a callback refused the
    // data.
    if (overCap_ || result == CURLE_FILESIZE_EXCEEDED) {
        return "response larger than " + std::to_string(request_.limits.maxResponseBytes) +
               " bytes";
    }
    std::string text = curl_easy_strerror(result);
    if (errorBuffer_[0] != '\0') {
        text += ": " + Trim(errorBuffer_);
    }
    return text;
}

// Moves the collected answer out, so it is meant to be called once. After a curl error the status
// and whatever had arrived are still returned.
HttpResponse HttpTransfer::Finish(CURLcode result) {
    HttpResponse response = std::move(response_);
    curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &response.status);
    if (result != CURLE_OK) {
        response.error = FailureText(result);
        return response;
    }
    // An answer such as 404 is a completed transfer but not ok; its headers and body stay
    // available to the caller.
    response.ok = response.status >= 200 && response.status < 300;
    if (!response.ok) {
        response.error = "HTTP status " + std::to_string(response.status);
    }
    return response;
}

}  // namespace plat
