// The property lists the build writes into the application bundle: they
// parse, and carry the keys the shell and the maker SDK read.
#include "PlatformKit/Bundle/Bundle.h"
#include "PlatformKit/Bundle/PropertyList.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace
{
std::string BuiltBundle()
{
    const char* build = std::getenv("NUVRA_BUILD_DIR");
    return build ? std::string(build) + "/bundle" : std::string();
}
} // namespace

TEST(BuiltBundle, InfoListCarriesVersionOrientationAndIndicatorKeys)
{
    if (BuiltBundle().empty())
        GTEST_SKIP() << "NUVRA_BUILD_DIR is not set";
    plat::Bundle bundle;
    ASSERT_TRUE(bundle.open(BuiltBundle()));
    const plat::Value& info = bundle.infoDictionary();
    EXPECT_FALSE(info["CFBundleVersion"].asString().empty());
    EXPECT_FALSE(info["CFBundleIdentifier"].asString().empty());
    EXPECT_EQ(info["UIStatusBarHidden"].kind(), plat::Value::Kind::Bool);
    EXPECT_EQ(info["UIStatusBarStyle"].kind(), plat::Value::Kind::String);
    ASSERT_EQ(info["UISupportedInterfaceOrientations"].kind(), plat::Value::Kind::Array);
    EXPECT_FALSE(info["UISupportedInterfaceOrientations"].asArray().empty());
    EXPECT_EQ(info["Nuvra_LoadingActivityIndicatorStyle"].kind(), plat::Value::Kind::Integer);
    // The statistics report stays off unless the build turns it on.
    EXPECT_EQ(info["NuvraHardwareStatisticsEnabled"].kind(), plat::Value::Kind::Bool);
}

TEST(BuiltBundle, SdkConfigurationHasItsFourKeys)
{
    if (BuiltBundle().empty())
        GTEST_SKIP() << "NUVRA_BUILD_DIR is not set";
    plat::Value config;
    ASSERT_TRUE(plat::ReadPropertyListFile(BuiltBundle() + "/sdk-config.plist", config));
    for (const char* key : {"apple_id", "apple_key", "server_list_url", "platform"})
        EXPECT_EQ(config[key].kind(), plat::Value::Kind::String) << key;
}
