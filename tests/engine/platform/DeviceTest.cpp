/*
 * Checks which addresses the device agrees to open and where it puts user data. Opened addresses
 * are read back from a record, and the folder is steered through environment variables.
 */
#include "engine/platform/Device.h"

#include <cstdlib>

#include "support/EngineTest.h"

using namespace Engine;

using DeviceTest = EngineTest;

TEST_F(DeviceTest, OpensOnlyWebAndMailAddresses) {
    for (const char* url : {"http://a.example", "https://a.example/?q=1&r=2", "mailto:us@a.example"}) {
        Device::OpenUrl(url);
        ASSERT_FALSE(Device::RecordedUrls().empty());
        EXPECT_EQ(Device::RecordedUrls().back(), url);
    }
    for (const char* url : {"", "file:///etc/passwd", "/bin/sh", "--help", "https://a.example --flag"}) {
        Device::OpenUrl(url);
        ExpectError("Refusing to open");
    }
    // Still the three accepted above, so a refused address leaves no record.
    EXPECT_EQ(Device::RecordedUrls().size(), 3u);
}

TEST_F(DeviceTest, TheDataFolderFollowsTheXdgConvention) {
    setenv("HOME", "/home/mei", true);
    // An absolute path wins over HOME; an empty or relative one is ignored.
    const std::pair<const char*, const char*> cases[] = {
        {"/data", "/data/game"}, {"", "/home/mei/.local/share/game"}, {"relative", "/home/mei/.local/share/game"}};
    for (const auto& [variable, expected] : cases) {
        setenv("XDG_DATA_HOME", variable, true);
        EXPECT_EQ(Device::UserDataFolder("game"), expected);
    }
    // XDG_DATA_HOME still holds the relative path from the last case, so with HOME gone nothing is
    // left to build on.
    unsetenv("HOME");
    EXPECT_THROW(Device::UserDataFolder("game"), std::runtime_error);
}
