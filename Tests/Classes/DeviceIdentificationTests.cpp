// Device identification: the generation and density tables, the target
// resolution, and the per-installation identifier kept in the sandbox.
#include "Platform/iOS/DeviceIdentification.h"
#include "PlatformKit/App/Device.h"
#include "Tests/PlatformKit/Support/PlatformTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include <sys/stat.h>

struct GenerationCase
{
    const char* machine;
    int generation;
};
class MachineGeneration : public ::testing::TestWithParam<GenerationCase> {};

TEST_P(MachineGeneration, FollowsTheTableInRowOrder)
{
    EXPECT_EQ(GenerationForMachineIdentifier(GetParam().machine), GetParam().generation) << GetParam().machine;
}
INSTANTIATE_TEST_SUITE_P(
    Device, MachineGeneration,
    ::testing::Values(GenerationCase{"iPhone2,1", 3}, GenerationCase{"iPhone2,2", 10001}, GenerationCase{"iPhone3,3", 8},
                      GenerationCase{"iPhone5,2", 13}, GenerationCase{"iPhone5,3", 17}, GenerationCase{"iPhone7,2", 21},
                      GenerationCase{"iPhone7,1", 22}, GenerationCase{"iPhone8,1", 10001}, GenerationCase{"iPod4,1", 9},
                      GenerationCase{"iPod5,1", 14}, GenerationCase{"iPod7,1", 10003}, GenerationCase{"iPad1,1", 7},
                      GenerationCase{"iPad2,4", 10}, GenerationCase{"iPad2,5", 15}, GenerationCase{"iPad3,3", 12},
                      GenerationCase{"iPad3,4", 16}, GenerationCase{"iPad4,3", 19}, GenerationCase{"iPad4,6", 20},
                      GenerationCase{"iPad4,7", 23}, GenerationCase{"iPad5,1", 10002}, GenerationCase{"iPad5,3", 24},
                      GenerationCase{"iPad5,", 10002}, GenerationCase{"x86_64", 0}, GenerationCase{"", 0}));

TEST(Device, DensityByGenerationAndNoValueForUnknownOnes)
{
    EXPECT_EQ(DensityForGeneration(20), 326.0f);
    EXPECT_EQ(DensityForGeneration(23), 326.0f);
    EXPECT_EQ(DensityForGeneration(19), 264.0f);
    EXPECT_EQ(DensityForGeneration(22), 401.0f);
    EXPECT_EQ(DensityForGeneration(15), 163.0f);
    EXPECT_EQ(DensityForGeneration(0), -1.0f);

    plat::Device& device = plat::Device::current();
    const std::string model = device.model(), identifier = device.modelIdentifier();
    device.setModel("iPhone", "x86_64", plat::UserInterfaceIdiom::Phone);
    ResetDeviceIdentificationCaches();
    EXPECT_EQ(DeviceGeneration(), 0);
    EXPECT_EQ(DeviceDPI(), -1.0f);
    device.setModel("iPad", "iPad4,1", plat::UserInterfaceIdiom::Pad);
    ResetDeviceIdentificationCaches();
    EXPECT_EQ(DeviceGeneration(), 19);
    EXPECT_EQ(DeviceDPI(), 264.0f);
    // Cached once computed.
    device.setModel("iPhone", "iPhone7,1", plat::UserInterfaceIdiom::Phone);
    EXPECT_EQ(DeviceGeneration(), 19);
    device.setModel(model, identifier, plat::UserInterfaceIdiom::Phone);
    ResetDeviceIdentificationCaches();
}

TEST(Device, TargetResolutionBySetting)
{
    struct Row
    {
        int setting, generation, width, height;
    };
    const Row rows[] = {{3, 8, 384, 576}, {3, 7, 320, 480}, {3, 13, 480, 720}, {4, 8, 512, 768},
                        {4, 7, 480, 720}, {4, 13, 640, 960}, {5, 13, 320, 480}, {6, 7, 640, 960},
                        {7, 13, 768, 1024}, {0, 13, 640, 960}, {42, 13, 640, 960}};
    for (const Row& row : rows)
    {
        int w = 0, h = 0;
        TargetResolutionFor(row.setting, row.generation, 640, 960, w, h);
        EXPECT_EQ(w, row.width) << row.setting << "/" << row.generation;
        EXPECT_EQ(h, row.height) << row.setting << "/" << row.generation;
    }
}

TEST(Device, NoAdvertisingIdentifierAndTrackingOff)
{
    EXPECT_EQ(DeviceAdvertisingIdentifier(), nullptr);
    EXPECT_FALSE(IsAdvertisingTrackingEnabled());
}

TEST(InstallationIdentifier, IsRandomKeptOwnerOnlyAndStableAcrossLoads)
{
    PlatformTestSupport::TempFolder library;
    const std::string first = LoadOrCreateInstallationIdentifier(library.path());
    EXPECT_TRUE(std::regex_match(first, std::regex("[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}")))
        << first;
    EXPECT_EQ(LoadOrCreateInstallationIdentifier(library.path()), first);

    struct stat info = {};
    ASSERT_EQ(::stat(InstallationIdentifierPath(library.path()).c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_FALSE(std::filesystem::exists(InstallationIdentifierPath(library.path()) + ".tmp"));

    // Another installation has another identifier.
    PlatformTestSupport::TempFolder other;
    EXPECT_NE(LoadOrCreateInstallationIdentifier(other.path()), first);
}

TEST(InstallationIdentifier, ADamagedFileIsReplacedByANewIdentifier)
{
    PlatformTestSupport::TempFolder library;
    const char* damaged[] = {"", "not an identifier", "../../../../etc/passwd", "0123456789ABCDEF0123456789ABCDEF0123\n"};
    for (const char* text : damaged)
    {
        std::ofstream(InstallationIdentifierPath(library.path())) << text;
        const std::string made = LoadOrCreateInstallationIdentifier(library.path());
        EXPECT_EQ(made.size(), 36u) << text;
        EXPECT_NE(made, text);
        EXPECT_EQ(LoadOrCreateInstallationIdentifier(library.path()), made);
    }
}
