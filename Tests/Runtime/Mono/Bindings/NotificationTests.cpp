// Notifications as scripts use them, over the player layer's notification
// services: local notifications made, filled, scheduled and cancelled by
// script; the received lists filled as the application delegate fills them
// (remote payloads through the shell's checked payload parser); remote
// registration; and user info crossing both ways with its value types kept.
#include "Platform/iOS/NotificationServices.h"
#include "Platform/iOS/PlayerInterface.h"
#include "Runtime/Core/Platform/ScriptNotificationServices.h"
#include "PlatformKit/App/Device.h"
#include "PlatformKit/Notifications/RemotePayload.h"
#include "Tests/Runtime/Mono/Bindings/BindingTestSupport.h"

#include <string>

namespace NotificationTestsDetail
{
    using namespace BindingTestSupport;

    constexpr const char* kCalls = "NotificationCalls";

    class NotificationApiTest : public BindingTest
    {
    protected:
        void SetUp() override
        {
            ASSERT_NO_FATAL_FAILURE(BindingTest::SetUp());
            ResetNotificationServices();
            RegisterScriptNotificationServicesIOS();
        }
        void TearDown() override
        {
            if (MonoTestRuntime::StartFailed())
                return;
            SetScriptNotificationServices(nullptr);
            plat::Device::current().setSystemVersion("8.2");
            ResetNotificationServices();
            BindingTest::TearDown();
        }

        static void ReceiveRemote(const std::string& json)
        {
            std::string error;
            std::optional<plat::Value> payload = plat::ParseRemotePayload(json, error);
            ASSERT_TRUE(payload.has_value()) << error;
            AddRemoteNotification(*payload);
        }
    };

    // The sample user info of the scripts, as it reads back: every value
    // keeps its type, the 64-bit integers all their bits, bytes come back as
    // a list of bytes and the null entries are left out.
    constexpr const char* kSampleUserInfo =
        "Hashtable{bytes=ArrayList[Byte:1,Byte:2,Byte:255,];count=Int32:7;exact=Double:0.25;five=Int64:5;flag=Boolean:True;"
        "huge=Int64:3000000000;list=ArrayList[Int32:1,String:a,];name=String:Ann;nested=Hashtable{k=String:v;};ratio=Single:0.5;"
        "when=DateTime:640290528000000000Utc;}";
}

using NotificationTestsDetail::NotificationApiTest;

TEST_F(NotificationApiTest, NewNotificationStartsAtTheReferenceDateWithDefaults)
{
    using namespace NotificationTestsDetail;
    // 2001-01-01 00:00:00 UTC; the calendar is the current (Gregorian) one.
    EXPECT_EQ(CallText(kCalls, "Fresh"), "631139040000000000|Utc|True|True|True|Gregorian|0|Hashtable{}|True");
    EXPECT_EQ(CallText(kCalls, "FireDates"), "UtcTrue;UtcTrue;");
}

TEST_F(NotificationApiTest, TextsAndSettingsReadBackAndNullClears)
{
    using namespace NotificationTestsDetail;
    // A zone name that is no zone of the system's database is not kept.
    EXPECT_EQ(CallText(kCalls, "Texts"), "Your cards are ready|Open|launch.png|chime.caf|False|4|Day|Europe/Paris|True|True|True");
}

TEST_F(NotificationApiTest, RepeatCalendarsOutsideTheTableOrSystemAreIgnored)
{
    using namespace NotificationTestsDetail;
    struct Case
    {
        const char* systemVersion;
        int value;
        const char* expected;
    };
    // Each case starts from Persian where the system has it.
    const Case cases[] = {
        { "8.2", 2, "Chinese" },
        { "8.2", 10, "ISO8601" },
        { "8.2", 11, "Persian" },
        { "8.2", -1, "Persian" },
        { "3.2", 7, "Gregorian" },
        { "3.2", 6, "Japanese" },
    };
    for (const Case& c : cases)
    {
        plat::Device::current().setSystemVersion(c.systemVersion);
        ResetNotificationServices();
        int value = c.value;
        EXPECT_EQ(CallText(kCalls, "Calendars", { &value }), c.expected) << c.systemVersion << " " << c.value;
    }
}

TEST_F(NotificationApiTest, UserInfoKeepsValueTypesAndSixtyFourBitIntegers)
{
    using namespace NotificationTestsDetail;
    EXPECT_EQ(CallText(kCalls, "UserInfoRoundTrip"), std::string(kSampleUserInfo) + "|Hashtable{}");
}

TEST_F(NotificationApiTest, BadUserInfoRaisesAndKeepsTheStoredInfo)
{
    using namespace NotificationTestsDetail;
    // A dictionary holding itself stops at the nesting cap; 32 levels pass.
    EXPECT_EQ(CallText(kCalls, "UserInfoErrors"),
        "NuvraException: Invalid key/value type.|NuvraException: Invalid key/value type.|"
        "NuvraException: Invalid key/value type.|NuvraException: User info is nested more than 32 levels deep.|11|ok");
}

// The native side reads the encoded form with every length checked, so a
// bad encoding raises and never reads past its bytes.
TEST_F(NotificationApiTest, MalformedEncodedUserInfoIsRefused)
{
    using namespace NotificationTestsDetail;
    const std::string refused = "NuvraException: Invalid key/value type.|";
    std::string expected;
    for (int i = 0; i < 6; ++i)
        expected += refused;
    EXPECT_EQ(CallText(kCalls, "MalformedUserInfo"), expected + "11");
}

TEST_F(NotificationApiTest, ScheduledNotificationsAreCopiesAndNullIsRefused)
{
    using namespace NotificationTestsDetail;
    EXPECT_EQ(CallText(kCalls, "Schedule"),
        "first,second,|1|0|NullReferenceException: (null)|NullReferenceException: (null)|NullReferenceException: (null)");
    EXPECT_TRUE(plat::LocalNotifications::scheduled().empty());
    EXPECT_EQ(CallText(kCalls, "Destroyed"), "True|True|0");
}

TEST_F(NotificationApiTest, ReceivedLocalNotificationsAreHandedOutAsCopies)
{
    using namespace NotificationTestsDetail;
    plat::LocalNotification fired;
    fired.alertBody = "Stamina is full";
    fired.userInfo = plat::Value(plat::Value::Dictionary { { "id", plat::Value(12) } });
    AddLocalNotification(fired.toValue());
    fired.alertBody = "Arena opens";
    fired.userInfo = plat::Value();
    AddLocalNotification(fired.toValue());
    EXPECT_EQ(CallText(kCalls, "ReceivedLocal"),
        "2|Stamina is full:Hashtable{id=Int32:12;},Arena opens:Hashtable{},|Stamina is full|"
        "NuvraException: Index out of bounds.|NuvraException: Index out of bounds.|0");
}

TEST_F(NotificationApiTest, RemotePayloadsGiveAlertBadgeSoundAndOtherKeys)
{
    using namespace NotificationTestsDetail;
    ReceiveRemote(R"({"aps":{"alert":"Guild war starts","badge":3,"sound":"horn.caf"},"guild":41,"tags":["war",2.5]})");
    ReceiveRemote(R"({"aps":{"alert":{"body":"Mail","show-view":false}},"big":9007199254740993})");
    ReceiveRemote(R"({"aps":{"alert":7,"badge":"x"}})");
    EXPECT_EQ(CallText(kCalls, "ReceivedRemote"),
        "3|Guild war starts;True;3;horn.caf;Hashtable{guild=Int64:41;tags=ArrayList[String:war,Double:2.5,];},"
        "Mail;False;0;;Hashtable{big=Int64:9007199254740993;},"
        ";True;0;;Hashtable{},|NuvraException: Index out of bounds.|0");
}

TEST_F(NotificationApiTest, RegistrationClearsTheAnswerUntilThePlatformGivesOne)
{
    using namespace NotificationTestsDetail;
    StoreRegistrationError("earlier failure");
    int types = 5;
    EXPECT_EQ(CallText(kCalls, "Register", { &types }), "null|null|None");
    // The application delegate stores the platform's answer.
    StoreDeviceToken({ 0x0a, 0xff, 0x01 });
    EXPECT_EQ(CallText(kCalls, "Registration"), "0A-FF-01|null|None");
    StoreRegistrationError("");
    EXPECT_EQ(CallText(kCalls, "Registration"), "0A-FF-01|unknown error|None");
    EXPECT_EQ(CallText(kCalls, "Unregister"), "null|null|None");
}

// Without the player layer's services the platform has no local
// notifications: the objects answer their defaults and nothing is scheduled.
TEST_F(NotificationApiTest, WithoutPlatformNotificationsEverythingAnswersDefaults)
{
    using namespace NotificationTestsDetail;
    SetScriptNotificationServices(nullptr);
    EXPECT_EQ(CallText(kCalls, "Fresh"), "631139040000000000|Utc|True|True|False|Gregorian|0|null|True");
    EXPECT_EQ(CallText(kCalls, "Destroyed"), "True|True|0");
}
