#include <gtest/gtest.h>

#include "platform/UrlPolicy.h"

namespace plat {
namespace {

TEST(UrlPolicy, AllowsHttpsEverywhereAndHttpOnlyToLoopback) {
    struct Case {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"https://api.example.test/config?key=1", true},
        {"http://127.0.0.1:8080/x", true},
        {"http://127.200.3.4/x", true},
        {"http://localhost:9/x", true},
        {"http://[::1]:9/x", true},
        {"http://HTTPS.example.test/x", false},
        {"http://128.0.0.1/x", false},
        {"http://10.0.0.1/x", false},
        {"http://0.0.0.0/x", false},
        {"http://localhost.example.test/x", false},
        {"http://127.0.0.1.nip.io/x", false},
        {"http://[::ffff:8.8.8.8]/x", false},
        {"ftp://127.0.0.1/x", false},
        {"file:///etc/passwd", false},
        {"not a url", false},
        {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CheckUrl(c.url).allowed, c.allowed) << c.url;
    }
}

TEST(UrlPolicy, LogFormDropsCredentialsAndQuery) {
    const UrlCheck check = CheckUrl("https://user:secret@api.example.test/v1/event?token=abc");
    EXPECT_TRUE(check.allowed);
    EXPECT_EQ(check.scheme, "https");
    EXPECT_EQ(check.forLog, "https://api.example.test/v1/event");
}

TEST(UrlPolicy, RefusalsSayWhy) {
    EXPECT_NE(CheckUrl("http://example.test/").reason.find("not loopback"), std::string::npos);
    EXPECT_NE(CheckUrl("gopher://example.test/").reason.find("only https"), std::string::npos);
}

}  // namespace
}  // namespace plat
