/*
 * Writes one line per request and lines of the server's own to a shared stream. Client text passes
 * through OneLine first, and a mutex keeps lines from different threads apart.
 */
#include "server/RequestLog.h"

#include <ctime>
#include <sstream>

#include "server/HttpReplies.h"

namespace swserver {

namespace {

// A reason or path never breaks the one-line form, whatever a client put into it.
std::string OneLine(std::string text) {
    for (char& c : text) {
        // Where char is signed, UTF-8 bytes would be negative and count as control characters
        // without the cast.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    }
    return text;
}

}  // namespace

std::string RequestLog::Timestamp() const {
    const std::time_t seconds = static_cast<std::time_t>(clock_());
    std::tm utc{};
    // gmtime_r fills the caller's own buffer; Write calls this before it takes the lock.
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

void RequestLog::Write(const httplib::Request& req, const httplib::Response& res) {
    std::ostringstream line;
    line << Timestamp() << ' ' << req.remote_addr << ' ' << req.method << ' ' << OneLine(req.path)
         << ' ' << res.status << " in=" << req.body.size() << " out=" << res.body.size();
    if (res.has_header(kRefusalHeader)) {
        line << " refused: " << OneLine(res.get_header_value(kRefusalHeader));
    }
    line << '\n';
    // The line is already built, so the lock covers just the output.
    std::lock_guard lock(mutex_);
    out_ << line.str() << std::flush;
}

void RequestLog::Note(const std::string& text) {
    std::lock_guard lock(mutex_);
    out_ << Timestamp() << ' ' << OneLine(text) << '\n' << std::flush;
}

}  // namespace swserver
