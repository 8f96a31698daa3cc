#include "tests/server/ServerFixture.h"

namespace swserver::test {
namespace {

using nlohmann::json;

class CampaignConfigPushTest : public ServerFixture {
  protected:
    void AddCampaign(const std::string& id, int os) {
        const json document = {{"id", id},
                               {"pknId", "com.example." + id},
                               {"targetUrl", "https://example.org/" + id},
                               {"time", 3},
                               {"arrImages", json::array({{{"type", "5"},
                                                           {"url", "https://example.org/a.png"},
                                                           {"name", id + "_5.png"}}})}};
        store_.AddCampaign({id, "app", os, 3, document.dump()});
    }
    json Status(const std::string& campId, int act) const {
        return {{"appId", "app"}, {"deviceId", "d"}, {"campId", campId},
                {"os", 2},        {"act", act},      {"type", 5}};
    }
};

TEST_F(CampaignConfigPushTest, CampaignsAreListedPerAppAndPlatformAndReportsStored) {
    AddCampaign("every", 0);
    AddCampaign("android", 1);
    auto reply = Client().Get("/api/camp/get?appId=app&os=2");
    ASSERT_EQ(reply->status, 200);
    const json body = Json(reply);
    EXPECT_EQ(body["code"], 0);
    ASSERT_EQ(body["result"].size(), 1u);
    EXPECT_EQ(body["result"][0]["id"], "every");
    EXPECT_EQ(body["result"][0]["arrImages"][0]["name"], "every_5.png");
    EXPECT_TRUE(Json(Client().Get("/api/camp/get?appId=other&os=2"))["result"].empty());
    EXPECT_EQ(Client().Get("/api/camp/get?os=2")->status, 400);
    EXPECT_EQ(Client().Get("/api/camp/get?appId=app&os=7")->status, 400);

    EXPECT_EQ(PostJson("/api/camp/update", Status("every", 1))->status, 200);
    EXPECT_EQ(PostJson("/api/camp/update", Status("every", 2))->status, 200);
    EXPECT_EQ(PostJson("/api/camp/update", Status("gone", 1))->status, 404);
    EXPECT_EQ(PostJson("/api/camp/update", Status("every", 3))->status, 400);
    json textOs = Status("every", 1);
    textOs["os"] = "2";
    EXPECT_EQ(PostJson("/api/camp/update", textOs)->status, 400);
}

TEST_F(CampaignConfigPushTest, ConfigDocumentHoldsTextValues) {
    EXPECT_EQ(Json(Client().Get("/api/config")), json::object());
    store_.SetConfigValue("StageShowStarterBoost", "6");
    store_.SetConfigValue("TestDevice", R"(["device-1"])");
    EXPECT_EQ(Json(Client().Get("/api/config")),
              json({{"StageShowStarterBoost", "6"}, {"TestDevice", R"(["device-1"])"}}));
}

TEST_F(CampaignConfigPushTest, PushMessagesStayUntilAcknowledged) {
    const int64_t first = store_.QueuePush("device-1", R"({"GemQty":"50"})", Now());
    store_.QueuePush("device-1", R"({"StarterSale":"1"})", Now());
    store_.QueuePush("device-2", R"({"FastGenQty":"2"})", Now());
    const auto fetch = [&](const char* device) {
        return Json(Client().Get((std::string("/api/push/fetch?deviceId=") + device).c_str()));
    };
    json inbox = fetch("device-1");
    ASSERT_EQ(inbox["messages"].size(), 2u);
    EXPECT_EQ(inbox["messages"][0]["data"], json({{"GemQty", "50"}}));
    EXPECT_EQ(fetch("device-1")["messages"].size(), 2u);

    auto ack = PostJson("/api/push/ack", {{"deviceId", "device-1"}, {"lastId", first}});
    EXPECT_EQ(Json(ack)["removed"], 1);
    inbox = fetch("device-1");
    ASSERT_EQ(inbox["messages"].size(), 1u);
    EXPECT_EQ(inbox["messages"][0]["data"], json({{"StarterSale", "1"}}));
    EXPECT_EQ(fetch("device-2")["messages"].size(), 1u);
    EXPECT_EQ(Client().Get("/api/push/fetch")->status, 400);
    EXPECT_EQ(PostJson("/api/push/ack", {{"deviceId", "device-1"}})->status, 400);
}

}  // namespace
}  // namespace swserver::test
