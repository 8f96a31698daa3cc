/*
 * Checks the device details reported to the rest of the program: a persistent random-looking id,
 * the model, the version and the network state. The id lives in Settings, the model comes from a
 * text file the tests can replace, and reachability is a shared object that a test can switch.
 */
#include <gtest/gtest.h>

#include "platform/AtomicFile.h"
#include "platform/DeviceInfo.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace plat {
namespace {

class DeviceInfoTest : public ::testing::Test {
  protected:
    test_support::TempFolder folder_;
    std::filesystem::path settingsFile_ = folder_ / kSettingsFileName;
    // Absent until a test writes it, which is how the fallback model is reached.
    std::filesystem::path productFile_ = folder_ / "product_name";
    Reachability reachability_;
};

TEST_F(DeviceInfoTest, MakesTheIdOnceAndKeepsItInSettings) {
    std::string first;
    {
        Settings settings(settingsFile_);
        first = DeviceInfo(settings, reachability_, "1.2.3", productFile_).DeviceId();
    }
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos);
    // The first Settings object is gone, so the id can only come from the file.
    Settings reloaded(settingsFile_);
    EXPECT_EQ(reloaded.GetString(kDeviceIdKey), first);
    EXPECT_EQ(DeviceInfo(reloaded, reachability_, "1.2.3", productFile_).DeviceId(), first);

    // Same machine but another settings file: the id belongs to the installation and is not
    // derived from the hardware.
    Settings otherInstall(folder_ / "other.json");
    EXPECT_NE(DeviceInfo(otherInstall, reachability_, "1.2.3", productFile_).DeviceId(), first);
}

TEST_F(DeviceInfoTest, ReplacesAMalformedStoredId) {
    Settings settings(settingsFile_);
    settings.SetString(kDeviceIdKey, "../../etc");
    test_support::LogCapture log;
    const DeviceInfo device(settings, reachability_, "1.0", productFile_);
    EXPECT_EQ(device.DeviceId().size(), 32u);
    EXPECT_EQ(settings.GetString(kDeviceIdKey), device.DeviceId());
    EXPECT_TRUE(log.Contains("malformed"));
}

TEST_F(DeviceInfoTest, DescribesModelNameVersionAndReachability) {
    Settings settings(settingsFile_);
    EXPECT_EQ(DeviceInfo(settings, reachability_, "1.0", productFile_).Model(), "Desktop");
    // The trailing spaces and newline must be trimmed.
    ASSERT_TRUE(WriteFileAtomic(productFile_, "ThinkBox 14  \n"));
    const DeviceInfo device(settings, reachability_, "0.9.1", productFile_);
    EXPECT_EQ(device.Model(), "ThinkBox 14");
    EXPECT_FALSE(device.DeviceName().empty());
    EXPECT_EQ(device.AppVersion(), "0.9.1");
    EXPECT_TRUE(device.NetworkReachable());
    // The existing device object must see this change, so it may not keep a copy of the state
    // taken at construction.
    reachability_.SetNetworkAvailable(false);
    EXPECT_FALSE(device.NetworkReachable());
}

}  // namespace
}  // namespace plat
