// Graphics start-up picks the device by the view's API level and installs
// whatever it made, null included.
#include "Runtime/Graphics/Device/GfxDeviceSetup.h"
#include "Runtime/Graphics/GfxDevice.h"

#include "Tests/Runtime/Core/Utility/LogCapture.h"

#include <gtest/gtest.h>

namespace GfxDeviceSetupTestsDetail
{
class LevelDevice : public GfxDevice
{
public:
    explicit LevelDevice(int level) : level(level) { ++alive; }
    ~LevelDevice() override { --alive; }
    bool IsValidState() override { return true; }
    bool HandleInvalidState() override { return true; }
    bool PresentsAtLoopEnd() override { return true; }
    void BeginFrame() override {}
    void EndFrame() override {}
    void PresentFrame() override {}
    void FinishRendering() override {}
    void InvalidateState() override {}

    int level;
    static inline int alive = 0;
};

GfxDevice* MakeLevel2() { return new LevelDevice(2); }
GfxDevice* MakeLevel3() { return new LevelDevice(3); }
GfxDevice* MakeNone() { return nullptr; }

TEST(GfxDeviceSetup, CreatesTheDeviceOfTheViewsLevel)
{
    SetGfxDeviceCreator(2, MakeLevel2);
    SetGfxDeviceCreator(3, MakeLevel3);
    for (int level : {2, 3})
    {
        ASSERT_TRUE(InitializeGfxDevice(level));
        ASSERT_TRUE(IsGfxDevicePresent());
        EXPECT_EQ(static_cast<LevelDevice&>(GetGfxDevice()).level, level);
        EXPECT_EQ(LevelDevice::alive, 1) << "a second start-up replaces the first device";
    }
    CleanupGfxDevice();
    EXPECT_FALSE(IsGfxDevicePresent());
    EXPECT_EQ(LevelDevice::alive, 0);
}

TEST(GfxDeviceSetup, NoDeviceForOtherLevelsOrFailedCreation)
{
    SetGfxDeviceCreator(2, MakeNone);
    SetGfxDeviceCreator(3, MakeLevel3);
    LogCapture log;
    for (int level : {1, 4, 0, 2})
    {
        EXPECT_FALSE(InitializeGfxDevice(level)) << level;
        EXPECT_FALSE(IsGfxDevicePresent());
    }
    EXPECT_TRUE(log.Contains("Failed to create a graphics device"));
    SetGfxDeviceCreator(3, nullptr);
    EXPECT_FALSE(InitializeGfxDevice(3));
}
}
