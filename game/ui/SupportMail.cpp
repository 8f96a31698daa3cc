/*
 * Builds a "mailto:" link from settings and device details and hands it to LinkOpener. Compose
 * must run before MailLink, which only joins the three fields. The subject is stored already
 * encoded, while address and body are stored plain and encoded on joining.
 */
#include "game/ui/SupportMail.h"

#include <cctype>

#include "game/tools/GameContext.h"
#include "game/ui/LinkOpener.h"
#include "platform/DeviceInfo.h"
#include "platform/Settings.h"

namespace sproutwar {

namespace {

constexpr const char* kRightQuote = "\xE2\x80\x99";  // ’

void RemoveAll(std::string& text, const std::string& part) {
    // The search resumes at the same place, since erasing moved the next characters there. `part`
    // must not be empty: it would be found again at the same spot forever.
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
}

// Percent-encodes all but the unreserved characters (and those in `keep`), so spaces come
// out as "%20" and "?", "&" or "#" inside a part cannot start the next one.
std::string Encoded(const std::string& text, const std::string& keep = "") {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // Unsigned, because bytes above 127 could otherwise be negative, which std::isalnum does not
    // accept and which would spoil the table index below.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' ||
            keep.find(static_cast<char>(c)) != std::string::npos) {
            out += static_cast<char>(c);
            continue;
        }
        out += '%';
        // High half first, then low: a space is 0x20 and gives "%20". A character of several UTF-8
        // bytes becomes one such group per byte.
        out += kHex[c >> 4];
        out += kHex[c & 0x0F];
    }
    return out;
}

}  // namespace

bool SupportMail::Send() {
    Compose();
    return LinkOpener::Open(MailLink());
}

void SupportMail::Compose() {
    const plat::Settings* settings = GameContext::Get().settings;
    EMAIL_ADDRESS = settings ? settings->GetString(kEmailSetting, kDefaultEmail) : kDefaultEmail;
    BODY = settings ? settings->GetString(kBodySetting, kDefaultBody) : kDefaultBody;
    const plat::DeviceInfo* device = GameContext::Get().device;
    // With no device the labels remain and their values are empty, so the subject keeps its form.
    std::string subject = std::string(kProductName) +
                          "_Ver:" + (device ? device->AppVersion() : "") +
                          "_User:" + (device ? device->DeviceId() : "") +
                          "_Device:" + (device ? device->Model() : "");
    // Done before encoding; afterwards the mark would read "%E2%80%99" and not be found.
    RemoveAll(subject, kRightQuote);
    SUBJECT = Encoded(subject, ":");
}

std::string SupportMail::MailLink() const {
    // SUBJECT goes in as it is: encoded twice, its "%20" would turn into "%2520".
    return "mailto:" + Encoded(EMAIL_ADDRESS, "@") + "?subject=" + SUBJECT +
           "&body=" + Encoded(BODY);
}

}  // namespace sproutwar
