// The user-authorization dialog's script as the engine brings it up for an
// open request: it centres its window on the screen manager's screen, and a
// screen too small for the window denies the request at once with an error.
#include "Runtime/Core/Utility/UserAuthorizationManager.h"
#include "Runtime/Graphics/Textures/ScreenManager.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Mono/Bindings/BindingTestSupport.h"

#include <string>

namespace UserAuthorizationDialogTestsDetail
{
    using namespace BindingTestSupport;

    constexpr const char* kCalls = "AuthorizationDialogCalls";
    // Neither camera nor microphone: granted modes never open a request.
    constexpr int kOtherMode = 4;

    class AuthorizationDialogTest : public BindingTest
    {
    protected:
        void SetUp() override
        {
            BindingTest::SetUp();
            if (GetScreenManagerPtr() == nullptr)
                InitScreenManager();
        }
        void TearDown() override
        {
            GetUserAuthorizationManager().ReplyToUserAuthorizationRequest(false, false);
            GetUserAuthorizationManager().UpdateDialog();
            BindingTest::TearDown();
        }

        // Requests on a screen of that size and brings up the dialog.
        MonoBehaviour* OpenOn(float width, float height)
        {
            GetScreenManagerPtr()->SetScreenSize(width, height);
            int mode = kOtherMode;
            EXPECT_EQ(CallText(kCalls, "Request", { &mode }),
                "False|" + std::to_string(int(width)) + "x" + std::to_string(int(height)));
            return static_cast<MonoBehaviour*>(GetUserAuthorizationManager().UpdateDialog());
        }
    };
}

using UserAuthorizationDialogTestsDetail::AuthorizationDialogTest;

TEST_F(AuthorizationDialogTest, WindowIsCentredOnTheScreen)
{
    using namespace UserAuthorizationDialogTestsDetail;
    LogCapture log;
    MonoBehaviour* dialog = OpenOn(1024, 768);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(CallText(kCalls, "WindowRect", { dialog->GetCachedScriptingObject() }), "320,307,385,155");
    EXPECT_EQ(GetUserAuthorizationManager().GetRequestedMode(), kOtherMode);
    EXPECT_FALSE(log.Contains("too small")) << log.Text();
}

TEST_F(AuthorizationDialogTest, ScreensTooSmallDenyTheRequestWithAnError)
{
    using namespace UserAuthorizationDialogTestsDetail;
    for (auto [width, height] : { std::pair { 384.0f, 600.0f }, std::pair { 800.0f, 154.0f } })
    {
        LogCapture log;
        MonoBehaviour* dialog = OpenOn(width, height);
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(log.Contains("The screen is too small to ask for the user's authorization")) << log.Text();
        EXPECT_EQ(GetUserAuthorizationManager().GetRequestedMode(), 0) << width << "x" << height;
        EXPECT_FALSE(GetUserAuthorizationManager().HasUserAuthorization(kOtherMode));
        // The window is still placed; the next GUI pass removes the object.
        EXPECT_EQ(CallText(kCalls, "WindowRect", { dialog->GetCachedScriptingObject() }),
            std::to_string(int(width) / 2 - 192) + "," + std::to_string(int(height) / 2 - 77) + ",385,155");
        EXPECT_EQ(GetUserAuthorizationManager().UpdateDialog(), nullptr);
    }
}
