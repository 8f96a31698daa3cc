/*
 * Runs the HTTP client against a local server whose routes each show one behaviour: echoing,
 * failing, stalling, oversized replies and a redirect. Requests are started with Send, and their
 * callbacks run only when the test calls Pump, directly or through PumpUntil. That lets the tests
 * use plain local variables for results, and InFlight tells how much is still waiting. Refusals
 * made before connecting take the same route as real replies.
 */
#include <gtest/gtest.h>

#include <optional>

#include "TestSupport.h"
#include "platform/HttpClient.h"
#include "tests/support/LogCapture.h"

namespace plat {
namespace {

using namespace std::chrono_literals;

void AddRoutes(httplib::Server& server) {
    server.Get("/echo", [](const httplib::Request& request, httplib::Response& response) {
        response.set_header("X-Echo", request.get_header_value("X-Token"));
        response.set_content("hello", "text/plain");
    });
    server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
        // Joining type and body with a bar lets one string comparison check both.
        response.set_content(request.get_header_value("Content-Type") + "|" + request.body,
                             "text/plain");
    });
    server.Put("/echo", [](const httplib::Request& request, httplib::Response& response) {
        response.set_content("PUT|" + request.get_header_value("Content-Type") + "|" + request.body,
                             "text/plain");
    });
    server.Get("/fail", [](const httplib::Request&, httplib::Response& response) {
        response.status = 500;
        response.set_content("boom", "text/plain");
    });
    server.Get("/slow", [](const httplib::Request&, httplib::Response& response) {
        // Longer than both the 0.15 second timeout and the 0.1 second shutdown wait used below, so
        // this reply cannot arrive in time for either.
        std::this_thread::sleep_for(600ms);
        response.set_content("late", "text/plain");
    });
    server.Get("/big", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(std::string(64 * 1024, 'b'), "text/plain");
    });
    server.Get("/big-chunked", [](const httplib::Request&, httplib::Response& response) {
        // Sixteen chunks of 4096 bytes make 65536, as in /big, but a chunked reply announces no
        // length. The size limit therefore has to be applied while data arrives.
        response.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
            const std::string chunk(4096, 'c');
            for (int i = 0; i < 16; ++i) {
                // The write fails once the client has dropped the connection, and returning false
                // ends the reply.
                if (!sink.write(chunk.data(), chunk.size())) {
                    return false;
                }
            }
            sink.done();
            return true;
        });
    });
    server.Get("/to-http", [](const httplib::Request&, httplib::Response& response) {
        response.set_redirect("http://127.0.0.1:1/elsewhere");
    });
}

class HttpClientTest : public ::testing::Test {
  protected:
    // The callback writes to a local variable, which works because PumpUntil runs it before this
    // method returns. The checks do not stop the test, so a request that did not finish gives a
    // default response.
    HttpResponse SendAndWait(HttpRequest request) {
        std::optional<HttpResponse> result;
        client_.Send(std::move(request), [&](const HttpResponse& response) { result = response; });
        EXPECT_TRUE(test::PumpUntil(client_, [&] { return result.has_value(); }));
        EXPECT_EQ(client_.InFlight(), 0);
        return result.value_or(HttpResponse{});
    }

    // Members are destroyed in reverse order: the client goes first, while the reachability object
    // it refers to and the server it talks to still exist.
    test::LocalServer server_{AddRoutes};
    Reachability reachability_;
    HttpClient client_{reachability_};
};

TEST_F(HttpClientTest, GetsPostsAndPutsWithHeadersJsonAndForms) {
    HttpRequest get = MakeGetRequest(server_.Url("/echo"));
    get.headers.emplace_back("X-Token", "abc123");
    const HttpResponse got = SendAndWait(get);
    EXPECT_TRUE(got.ok) << got.error;
    EXPECT_EQ(got.status, 200);
    EXPECT_EQ(got.body, "hello");
    // The server sent "X-Echo"; lookup must ignore case, and gives null for a header that is not
    // there.
    ASSERT_NE(got.Header("x-echo"), nullptr);
    EXPECT_EQ(*got.Header("X-ECHO"), "abc123");

    const HttpResponse json = SendAndWait(MakeJsonPostRequest(server_.Url("/echo"), R"({"a":1})"));
    EXPECT_EQ(json.body, R"(application/json|{"a":1})");

    const HttpResponse put = SendAndWait(MakeJsonPutRequest(server_.Url("/echo"), R"({"b":2})"));
    EXPECT_EQ(put.body, R"(PUT|application/json|{"b":2})");

    // The separators inside values must be escaped, & as %26 and = as %3D. The ë becomes its two
    // UTF-8 bytes, %C3%AB, and a space becomes %20 rather than a plus sign.
    const HttpResponse form = SendAndWait(
        MakeFormPostRequest(server_.Url("/echo"), {{"code", "A&B=C"}, {"name", "zoë tree"}}));
    EXPECT_EQ(form.body, "application/x-www-form-urlencoded|code=A%26B%3DC&name=zo%C3%AB%20tree");
}

TEST_F(HttpClientTest, ServerErrorIsNotOkButKeepsStatusAndBody) {
    const HttpResponse response = SendAndWait(MakeGetRequest(server_.Url("/fail")));
    // The exchange itself worked, so the status and body survive, but a 500 still counts as not ok
    // and gets an error text.
    EXPECT_FALSE(response.ok);
    EXPECT_EQ(response.status, 500);
    EXPECT_EQ(response.body, "boom");
    EXPECT_NE(response.error.find("500"), std::string::npos);
}

TEST_F(HttpClientTest, TransferFailuresComeBackAsErrors) {
    HttpRequest slow = MakeGetRequest(server_.Url("/slow"));
    slow.limits.totalTimeoutSeconds = 0.15;
    HttpRequest big = MakeGetRequest(server_.Url("/big"));
    big.limits.maxResponseBytes = 4096;
    HttpRequest chunked = MakeGetRequest(server_.Url("/big-chunked"));
    chunked.limits.maxResponseBytes = 4096;
    struct Case {
        HttpRequest request;
        const char* expectedError;
    };
    // Both size cases expect the same message, whether the length was announced or found out on
    // the way. The redirect must fail on its protocol, not on a connection attempt.
    const Case cases[] = {
        {slow, "Timeout"},
        {big, "larger than 4096 bytes"},
        {chunked, "larger than 4096 bytes"},
        {MakeGetRequest(server_.Url("/to-http")), "Unsupported protocol"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.request.url);
        const HttpResponse response = SendAndWait(c.request);
        EXPECT_FALSE(response.ok);
        EXPECT_NE(response.error.find(c.expectedError), std::string::npos) << response.error;
    }
}

TEST_F(HttpClientTest, RefusedConnectionIsAnError) {
    std::string closedUrl;
    {
        // Starting and then destroying a server yields an address where nothing listens any more,
        // without having to guess a free port.
        test::LocalServer closed([](httplib::Server&) {});
        closedUrl = closed.Url("/gone");
    }
    const HttpResponse response = SendAndWait(MakeGetRequest(closedUrl));
    EXPECT_FALSE(response.ok);
    // No HTTP reply arrived, so there is no status to report.
    EXPECT_EQ(response.status, 0);
    EXPECT_NE(response.error.find("connect"), std::string::npos) << response.error;
}

TEST_F(HttpClientTest, RefusesBeforeConnectingAndStillCompletesThroughPump) {
    HttpRequest badHeader = MakeGetRequest(server_.Url("/echo"));
    // Sent as it stands, the line break would end X-Token and begin a second header.
    badHeader.headers.emplace_back("X-Token", "a\r\nX-Injected: 1");
    struct Case {
        HttpRequest request;
        bool networkAvailable;
        const char* expectedError;
    };
    const Case cases[] = {
        {MakeGetRequest("http://192.0.2.1/config"), true, "not loopback"},
        {MakeGetRequest("ftp://127.0.0.1/config"), true, "only https"},
        {badHeader, true, "malformed request header"},
        {MakeGetRequest(server_.Url("/echo")), false, "network unreachable"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expectedError);
        reachability_.SetNetworkAvailable(c.networkAvailable);
        bool called = false;
        HttpResponse result;
        client_.Send(c.request, [&](const HttpResponse& response) {
            called = true;
            result = response;
        });
        // Even an immediate refusal must not call back from inside Send. It stays counted as in
        // flight until Pump delivers it, so callers need to handle just one order of events.
        EXPECT_FALSE(called);
        EXPECT_EQ(client_.InFlight(), 1);
        client_.Pump();
        ASSERT_TRUE(called);
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.error.find(c.expectedError), std::string::npos) << result.error;
        EXPECT_EQ(client_.InFlight(), 0);
    }
}

TEST_F(HttpClientTest, DeferredTasksRunInOrderOnPump) {
    std::vector<int> order;
    client_.Defer([&] { order.push_back(1); });
    client_.Defer([&] { order.push_back(2); });
    // Deferred tasks count as in flight too, so waiting for zero also waits for them.
    EXPECT_EQ(client_.InFlight(), 2);
    EXPECT_TRUE(order.empty());
    client_.Pump();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(client_.InFlight(), 0);
}

TEST_F(HttpClientTest, ShutdownAbortsWhatOutlastsTheWaitAndRefusesNewRequests) {
    std::optional<HttpResponse> slow;
    client_.Send(MakeGetRequest(server_.Url("/slow")),
                 [&](const HttpResponse& response) { slow = response; });
    const auto started = std::chrono::steady_clock::now();
    client_.Shutdown(0.1);
    // The route sleeps for 600 ms, so finishing within 500 ms proves that Shutdown did not wait
    // for the reply.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 500ms);
    // The abort reaches the callback here, so Pump must still be called after Shutdown or the
    // request's result is lost.
    client_.Pump();
    ASSERT_TRUE(slow);
    EXPECT_NE(slow->error.find("aborted"), std::string::npos) << slow->error;

    std::optional<HttpResponse> late;
    client_.Send(MakeGetRequest(server_.Url("/echo")),
                 [&](const HttpResponse& response) { late = response; });
    client_.Pump();
    ASSERT_TRUE(late);
    EXPECT_NE(late->error.find("shut down"), std::string::npos);
}

TEST_F(HttpClientTest, NeverLogsHeaderValuesBodiesOrQueries) {
    test_support::LogCapture log;
    HttpRequest request = MakeJsonPostRequest(server_.Url("/fail?key=querysecret"), "bodysecret");
    request.headers.emplace_back("Authorization", "Bearer headersecret");
    SendAndWait(request);
    // The path is followed directly by "failed", so the query was cut off. This check also proves
    // that something was logged, without which the loop below would pass on an empty log.
    EXPECT_TRUE(log.Contains("/fail failed: HTTP status"));
    for (const char* secret : {"querysecret", "bodysecret", "headersecret", "boom"}) {
        EXPECT_FALSE(log.Contains(secret)) << secret;
    }
}

}  // namespace
}  // namespace plat
