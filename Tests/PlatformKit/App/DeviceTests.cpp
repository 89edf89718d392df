// Numeric version comparison and the device's version test.
#include "PlatformKit/App/Device.h"

#include <gtest/gtest.h>

#include <tuple>

// Checks version comparison on a table of pairs and then the device's "at least" test, which has
// to follow the version set on the shared device object.
class CompareNumericCase : public testing::TestWithParam<std::tuple<const char*, const char*, int>>
{
};

TEST_P(CompareNumericCase, OrdersLikeANumericStringSearch)
{
    auto [a, b, expected] = GetParam();
    EXPECT_EQ(plat::CompareNumeric(a, b), expected) << a << " vs " << b;
    // Swapping the arguments must flip the sign, so each row tests both directions.
    EXPECT_EQ(plat::CompareNumeric(b, a), -expected) << b << " vs " << a;
}

// Runs of digits compare by value: 8.10 is above 8.2 and 007 equals 7. A 30-digit number must not
// overflow.
INSTANTIATE_TEST_SUITE_P(Versions, CompareNumericCase,
                         testing::Values(std::make_tuple("8.10", "8.2", 1), std::make_tuple("8.2", "8.2", 0),
                                         std::make_tuple("4.1", "4.2", -1), std::make_tuple("10.0", "9.3", 1),
                                         std::make_tuple("7.0", "7", 1), std::make_tuple("007.1", "7.1", 0),
                                         std::make_tuple("123456789012345678901234567890", "9", 1), std::make_tuple("5.0b", "5.0a", 1),
                                         std::make_tuple("", "1", -1)));

TEST(Device, VersionFlagsFollowTheSystemVersion)
{
    plat::Device& device = plat::Device::current();
    std::string saved = device.systemVersion();
    EXPECT_TRUE(device.systemVersionAtLeast("8.2")); // the default device
    device.setSystemVersion("4.1.2");
    EXPECT_FALSE(device.systemVersionAtLeast("4.2"));
    device.setSystemVersion("8.10");
    EXPECT_TRUE(device.systemVersionAtLeast("8.2"));
    // The device is shared, so its version is put back for later tests.
    device.setSystemVersion(saved);
}
