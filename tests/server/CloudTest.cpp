#include "tests/server/ServerFixture.h"

namespace swserver::test {
namespace {

using nlohmann::json;

class CloudTest : public ServerFixture {
  protected:
    void SetUp() override { ann_ = Register("ann"); }
    std::string Place(const std::string& rest = "") const {
        return "/api/cloud/UserData/" + ann_.userId + rest;
    }
    httplib::Result Put(const std::string& path, const std::string& body) {
        return Client().Put(path.c_str(), ann_.Auth(), body, "application/json");
    }
    json Get(const std::string& path) {
        auto reply = Client().Get(path.c_str(), ann_.Auth());
        EXPECT_EQ(reply->status, 200) << reply->body;
        return Json(reply);
    }
    Session ann_;
};

TEST_F(CloudTest, OwnSubtreeIsWrittenAndReadByPath) {
    EXPECT_TRUE(Get(Place()).is_null());
    const json record = {{"Gold", 120.5}, {"Gem", 7}, {"GridPlant", {1, 2, 0}}};
    ASSERT_EQ(Put(Place(), record.dump())->status, 200);
    EXPECT_EQ(Get(Place()), record);

    ASSERT_EQ(Put(Place("/GridPlant/2"), "9")->status, 200);
    ASSERT_EQ(Put(Place("/Achievement/Merges"), "3")->status, 200);
    EXPECT_EQ(Get(Place("/GridPlant")), json({1, 2, 9}));
    EXPECT_EQ(Get(Place("/Achievement")), json({{"Merges", 3}}));
    EXPECT_TRUE(Get(Place("/Nothing/Here")).is_null());

    ASSERT_EQ(Put(Place("/Gem"), "null")->status, 200);
    EXPECT_FALSE(Get(Place()).contains("Gem"));
    EXPECT_EQ(Put(Place("/GridPlant/7"), "1")->status, 400);
    ASSERT_EQ(Put(Place(), "null")->status, 200);
    EXPECT_TRUE(Get(Place()).is_null());
}

TEST_F(CloudTest, ForeignAndMalformedWritesAreRefusedAndStoreNothing) {
    const Session bea = Register("bea");
    ASSERT_EQ(Put(Place(), R"({"Gem": 1})")->status, 200);
    struct Case {
        const char* what;
        std::string path;
        std::string body;
        int status;
    };
    const Case cases[] = {
        {"another user's place", "/api/cloud/UserData/" + bea.userId, "{}", 403},
        {"another user's deeper place", "/api/cloud/UserData/" + bea.userId + "/Gem", "5", 403},
        {"the root itself", "/api/cloud/UserData", "{}", 400},
        {"a climbing path", Place("/../x"), "1", 400},
        {"an empty part", Place("//Gem"), "1", 400},
        {"an injected part", Place("/Gem';DROP TABLE cloud_documents;--"), "1", 400},
        {"malformed JSON", Place("/Gem"), "{\"a\":", 400},
        {"nested too deep", Place("/Gem"), std::string(64, '[') + std::string(64, ']'), 400},
        {"body over the limit", Place("/Gem"), "\"" + std::string(kCloudBodyLimit, 'x') + "\"",
         413},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto reply = Put(c.path, c.body);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, c.status) << reply->body;
    }
    EXPECT_FALSE(store_.CloudDocument("UserData", bea.userId));
    EXPECT_EQ(Get(Place()), json({{"Gem", 1}}));
    EXPECT_EQ(Client().Get(("/api/cloud/UserData/" + bea.userId).c_str(), ann_.Auth())->status,
              403);
}

}  // namespace
}  // namespace swserver::test
