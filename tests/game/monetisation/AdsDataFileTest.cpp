/*
 * Checks how the watched-ad quota is stored and applied. A controller reads its file while it
 * wakes, so a test prepares the file or the key setting first, starts a controller, and then looks
 * at the controller's collection or decodes the file again. The file is JSON passed through an XOR
 * with a key, and the tests must use the same key as the game to read it. Plain tests at the
 * collection and entry level cover the rebuild and the time arithmetic without any file.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/core/SaveFileCodec.h"
#include "game/monetisation/AdsController.h"
#include "game/monetisation/AdsDataFile.h"
#include "platform/AtomicFile.h"
#include "tests/game/monetisation/AdsFixture.h"
#include "tests/support/LogCapture.h"

using namespace sproutwar;

namespace ads_test {
namespace {

class AdsQuotaTest : public AdsFixture {
  protected:
    std::filesystem::path QuotaPath() const { return Folder() / AdsDataFile::kFileName; }
    // Looks the key up afresh on each call, so the helpers follow a test that changes the setting.
    // Files written under an earlier key can then no longer be read.
    std::string Key() const {
        return settings.GetString(std::string(AdsDataFile::kKeySetting),
                                  std::string(AdsDataFile::kDefaultKey));
    }
    // A controller waking on the data folder, as at every start of the game.
    AdsController* StartController() {
        return Root().CreateChild("Ads")->AddComponent<AdsController>();
    }
    // Takes plain JSON and encodes it as the game would, so a damaged case is wrong in its content
    // and not in its key. A failed ASSERT leaves this helper only; the calling test goes on.
    void WriteQuotaFile(const std::string& json) {
        ASSERT_TRUE(plat::WriteFileAtomic(QuotaPath(), XorTransform(json, Key())));
    }
    // Returns nothing both for a missing file and for one that does not decode; the decoder's
    // error text is dropped.
    std::optional<AdsDataCollection> ReadQuotaFile() const {
        std::string error;
        std::optional<std::string> bytes = plat::ReadFileBytes(QuotaPath());
        if (!bytes) return std::nullopt;
        return AdsDataFile::Decode(*bytes, Key(), error);
    }
    // Takes the pointer by reference, because the old controller is gone afterwards and the caller
    // must go on with the new one. The old one has to leave first: while it holds the shared
    // instance, a second controller removes itself.
    void RestartOnSameFolder(AdsController*& controller) {
        controller->node()->Destroy();
        Frames(1);
        controller = StartController();
    }
};

TEST_F(AdsQuotaTest, AFirstStartWritesAFreshCollectionWithOneEntryPerSetting) {
    AdsController* controller = StartController();
    // No frame has run yet, so path, key and file are all set up while the component is being
    // added.
    EXPECT_EQ(controller->dataPath, QuotaPath());
    EXPECT_EQ(controller->KEY, AdsDataFile::kDefaultKey);
    EXPECT_EQ(AdsDataFile::kDefaultKey.size(), 12u);

    std::optional<AdsDataCollection> stored = ReadQuotaFile();
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->adsCollection.size(), 1u);
    EXPECT_EQ(stored->adsCollection[0].adsName, "default");
    EXPECT_EQ(stored->adsCollection[0].adsCount, 0);
    EXPECT_EQ(stored->adsCollection[0].adsTimeStamp, 0.0);
}

TEST_F(AdsQuotaTest, AWatchedAdSurvivesARestartUnderAConfiguredKey) {
    settings.SetString(std::string(AdsDataFile::kKeySetting), "ZinniaBorder");
    AdsController* controller = StartController();
    EXPECT_EQ(controller->KEY, "ZinniaBorder");
    controller->OnWatchAdsCompleted("default");
    // The clock has not been stepped since the ad was counted, so this is the very time that was
    // stored.
    double watchedAt = clock.SecondsSince2000();

    std::string bytes = *plat::ReadFileBytes(QuotaPath());
    EXPECT_EQ(bytes.find("adsCollection"), std::string::npos) << "written in the clear";
    std::string error;
    // The same bytes must not decode with the built-in key, which shows that the configured one
    // was really used.
    EXPECT_FALSE(AdsDataFile::Decode(bytes, AdsDataFile::kDefaultKey, error));

    RestartOnSameFolder(controller);
    AdsData* data = controller->adsDataCollection.Find("default");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->adsCount, 1);
    EXPECT_DOUBLE_EQ(data->adsTimeStamp, watchedAt);
    // The quota for this name is 1 and the restart took a single frame, so both the used quota and
    // the running cool-down speak against another ad.
    EXPECT_FALSE(controller->CanShowAds("default"));
}

TEST_F(AdsQuotaTest, ADamagedFileIsKeptAsideAndReplacedByAFreshCollection) {
    const char* damaged[] = {
        "",                                              // empty
        "not json at all",                               // text, never JSON
        "[1, 2, 3]",                                     // JSON, but not a collection
        R"({"adsCollection": {"adsName": "default"}})",  // the list is not a list
        R"({"adsCollection": [{"adsCount": 1}]})",       // an entry without a name
        R"({"adsCollection": [7]})",                     // an entry that is no object
    };
    for (const char* json : damaged) {
        SCOPED_TRACE(json);
        WriteQuotaFile(json);
        test_support::LogCapture log;
        AdsController* controller = StartController();
        EXPECT_TRUE(log.Contains("is damaged"));
        std::filesystem::path aside = QuotaPath();
        aside += ".bad";
        // Every case leaves its file under the same name with .bad added. The bytes must be those
        // of the current case, so a file kept from the case before has to be replaced.
        EXPECT_EQ(plat::ReadFileBytes(aside), XorTransform(json, Key())) << "kept aside";
        ASSERT_EQ(controller->adsDataCollection.adsCollection.size(), 1u);
        EXPECT_EQ(controller->adsDataCollection.adsCollection[0].adsName, "default");
        std::optional<AdsDataCollection> stored = ReadQuotaFile();
        ASSERT_TRUE(stored) << "the fresh collection is saved at once";
        EXPECT_EQ(stored->adsCollection.size(), 1u);
        // The next case needs the shared instance free, or its controller would remove itself.
        controller->node()->Destroy();
        Frames(1);
    }
}

TEST_F(AdsQuotaTest, AStoredCollectionWithoutAnEntryForTheSettingIsRebuilt) {
    // A valid but empty list: it decodes without error, yet its size differs from the single
    // setting.
    WriteQuotaFile(R"({"adsCollection": []})");
    AdsController* controller = StartController();
    EXPECT_EQ(controller->adsDataCollection.adsCollection.size(), 1u);

    // As many entries as settings, but not the one the setting names.
    WriteQuotaFile(R"({"adsCollection": [{"adsName": "other", "adsCount": 1}]})");
    RestartOnSameFolder(controller);
    ASSERT_EQ(controller->adsDataCollection.adsCollection.size(), 1u);
    EXPECT_EQ(controller->adsDataCollection.adsCollection[0].adsName, "default");
    // The stored count of 1 belonged to another name. It is dropped with that entry and does not
    // use up the quota of the new one.
    EXPECT_TRUE(controller->CanShowAds("default"));
}

TEST(AdsDataCollectionTest, RebuildKeepsTheStoredEntryOfTheSameName) {
    AdsDataCollection stored;
    // The fields are name, count and time stamp here; in the settings below they are name, quota
    // and cool-down in seconds.
    stored.adsCollection = {{"bonus", 2, 500.0}, {"old", 9, 9.0}};
    std::vector<AdsSetting> settings = {{"default", 1, 1800}, {"bonus", 3, 60}};
    AdsDataCollection rebuilt = stored.RebuiltFor(settings);
    ASSERT_EQ(rebuilt.adsCollection.size(), 2u);
    // The result follows the order of the settings: "default" is new and starts at 0, "bonus"
    // keeps its count of 2 and its stamp of 500, and "old" disappears because no setting names it.
    EXPECT_EQ(rebuilt.adsCollection[0].adsName, "default");
    EXPECT_EQ(rebuilt.adsCollection[0].adsCount, 0);
    EXPECT_EQ(rebuilt.adsCollection[1].adsName, "bonus");
    EXPECT_EQ(rebuilt.adsCollection[1].adsCount, 2);
    EXPECT_EQ(rebuilt.adsCollection[1].adsTimeStamp, 500.0);
}

TEST(AdsDataTest, QuotaCoolDownAndTheEighteenHourReset) {
    AdsSetting setting{"default", 2, 1800};
    AdsData data{"default", 0, 0.0};
    // Far above the cool-down and the reset time, so an entry with a stamp of 0.0 counts as long
    // past.
    const double start = 1'000'000.0;
    EXPECT_TRUE(data.CanShowAds(setting, start));
    data.OnShowAds(start);
    EXPECT_FALSE(data.CanShowAds(setting, start + 1800.0));  // cool-down must be exceeded
    EXPECT_TRUE(data.CanShowAds(setting, start + 1800.5));
    // The second ad uses up the quota of 2 and moves the stamp to start + 1801, from which the
    // reset time is measured.
    data.OnShowAds(start + 1801.0);
    EXPECT_EQ(data.adsCount, 2);
    // 18 hours are 18 * 3600 = 64800 s, and like the cool-down they have to be exceeded: exactly
    // 64800 is still refused, half a second more is enough.
    EXPECT_FALSE(data.CanShowAds(setting, start + 1801.0 + 64800.0));  // quota used up
    EXPECT_TRUE(data.CanShowAds(setting, start + 1801.0 + 64800.5));
    // No ad was shown since the check, so CanShowAds itself set the count back. Asking is not free
    // of side effects.
    EXPECT_EQ(data.adsCount, 0);
}

TEST_F(AdsQuotaTest, CoolDownLeftInMinutesAndSecondsIsAtLeastOne) {
    AdsController* controller = StartController();
    controller->OnWatchAdsCompleted("default");
    EXPECT_EQ(controller->GetAdsCooldownSecond("default"), 1800);
    EXPECT_EQ(controller->GetAdsCooldown("default"), 30);
    clock.Advance(1790.0);
    // 1800 - 1790 leaves 10 s. In whole minutes that would be 0, so the minutes are raised to 1.
    EXPECT_EQ(controller->GetAdsCooldownSecond("default"), 10);
    EXPECT_EQ(controller->GetAdsCooldown("default"), 1);
    clock.Advance(3600.0);
    // The cool-down ended 3590 s ago, and the answer is still 1 and not zero or a negative number.
    EXPECT_EQ(controller->GetAdsCooldownSecond("default"), 1);

    controller->ResetAdsCount("default");
    // Read back from the file, so the reset has to be saved at once and not just held in memory.
    EXPECT_EQ(ReadQuotaFile()->adsCollection[0].adsCount, 0);
}

TEST_F(AdsQuotaTest, ANameWithoutASettingIsRefusedAndLogged) {
    AdsController* controller = StartController();
    test_support::LogCapture log;
    EXPECT_FALSE(controller->CanShowAds("nosuch"));
    controller->OnWatchAdsCompleted("nosuch");
    EXPECT_TRUE(log.Contains("No ad quota setting named \"nosuch\""));
    // The unknown name must not add an entry either, since the collection holds one entry per
    // setting.
    EXPECT_EQ(controller->adsDataCollection.adsCollection.size(), 1u);
    EXPECT_EQ(controller->GetAdsSettingByName("nosuch"), nullptr);
    EXPECT_EQ(controller->GetAdsSettingByName("default")->adsQuota, 1);
}

TEST_F(AdsQuotaTest, AnUnusableConfiguredKeyFallsBackToTheDefault) {
    settings.SetString(std::string(AdsDataFile::kKeySetting), "");
    test_support::LogCapture log;
    EXPECT_EQ(StartController()->KEY, AdsDataFile::kDefaultKey);
    EXPECT_TRUE(log.Contains(AdsDataFile::kKeySetting.data()));
}

}  // namespace
}  // namespace ads_test
