#pragma once

#include <string>

namespace sproutwar {

// A mail to support with the version, the device identifier and the device model in its
// subject, opened with the desktop's mail link. The address and the body are settings, so
// a build for another publisher changes them without code.
class SupportMail {
  public:
    static constexpr const char* kProductName = "Sproutwar";
    static constexpr const char* kEmailSetting = "support_email";
    static constexpr const char* kBodySetting = "support_mail_body";
    static constexpr const char* kDefaultEmail = "support@orvonix.com";
    static constexpr const char* kDefaultBody = "";

    std::string EMAIL_ADDRESS;
    std::string SUBJECT;
    std::string BODY;

    // Reads the address and body, writes the subject and opens the link; false when the
    // opener refused or could not start.
    bool Send();

    // "mailto:" + address + "?subject=" + subject + "&body=" + body, each part encoded so no
    // character of it can end its part early.
    std::string MailLink() const;

  private:
    void Compose();
};

}  // namespace sproutwar
