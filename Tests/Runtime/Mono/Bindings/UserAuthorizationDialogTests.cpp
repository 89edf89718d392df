// The user-authorization dialog's script as the engine brings it up for an
// open request: it centres its window on the screen manager's screen, and a
// screen too small for the window denies the request at once with an error.
// Run by the GUI manager, it lays out its window and answers the request
// from its buttons.
#include "Runtime/Core/Utility/UserAuthorizationManager.h"
#include "Runtime/Graphics/Textures/ScreenManager.h"
#include "Runtime/IMGUI/ImmediateGUIManager.h"
#include "Runtime/IMGUI/ImmediateGUIState.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Mono/Bindings/BindingTestSupport.h"

#include <string>
#include <utility>
#include <vector>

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
            ASSERT_NO_FATAL_FAILURE(BindingTest::SetUp());
            if (GetScreenManagerPtr() == nullptr)
                InitScreenManager();
        }
        void TearDown() override
        {
            if (MonoTestRuntime::StartFailed())
                return;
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

namespace UserAuthorizationDialogTestsDetail
{
    // The dialog drawn by the GUI manager: what a repaint would draw, and
    // clicks made of queued mouse events.
    class AuthorizationDialogGUITest : public AuthorizationDialogTest
    {
    protected:
        void SetUp() override
        {
            ASSERT_NO_FATAL_FAILURE(AuthorizationDialogTest::SetUp());
            m_PreviousServices = GetGUIServices();
            SetGUIServices(nullptr);
            RegisterGUIModule();
            GetGUIServices()->CreateGUIManager();
            GetUserAuthorizationManager().SetGrantedModes(0);
        }
        void TearDown() override
        {
            if (MonoTestRuntime::StartFailed())
                return;
            AuthorizationDialogTest::TearDown();
            GetUserAuthorizationManager().SetGrantedModes(kUserAuthorizationWebCam | kUserAuthorizationMicrophone);
            GetGUIServices()->DestroyGUIManager();
            SetGUIServices(m_PreviousServices);
        }

        // Requests the mode on a 1024 x 768 screen and repaints the dialog.
        MonoBehaviour* OpenAndRepaint(int mode)
        {
            GetScreenManagerPtr()->SetScreenSize(1024, 768);
            EXPECT_EQ(CallText(kCalls, "Request", { &mode }), "False|1024x768");
            auto* dialog = static_cast<MonoBehaviour*>(GetUserAuthorizationManager().UpdateDialog());
            GetGUIServices()->Repaint();
            return dialog;
        }

        static const std::vector<GUIDrawRecord>& Drawn() { return GetGUIManagerPtr()->GetDrawRecords(); }

        static const GUIDrawRecord* Find(const std::string& style, const std::string& text)
        {
            for (const GUIDrawRecord& record : Drawn())
            {
                if (record.styleName == style && record.text == text)
                    return &record;
            }
            return nullptr;
        }

        static void Queue(int type, float x, float y)
        {
            InputEvent event;
            event.type = type;
            event.mousePosition = Vector2f(x, y);
            event.pressure = 1.0f;
            event.clickCount = 1;
            GetGUIEventQueue().Push(event);
        }

        GUIServices* m_PreviousServices = nullptr;
    };

    bool Inside(const GUIDrawRecord& record, float x, float y, float width, float height)
    {
        return record.x >= x && record.y >= y && record.x + record.width <= x + width && record.y + record.height <= y + height
            && record.width > 0.0f && record.height > 0.0f;
    }

    const char* const kButtons[] = { "Deny", "Always allow", "Allow" };
}

using UserAuthorizationDialogTestsDetail::AuthorizationDialogGUITest;

TEST_F(AuthorizationDialogGUITest, LaysOutHeadingRequestAndThreeButtonsInsideTheWindow)
{
    using namespace UserAuthorizationDialogTestsDetail;
    const std::pair<int, const char*> modes[] = { { 1, "This application asks to use your camera." },
        { 2, "This application asks to use your microphone." },
        { 3, "This application asks to use your camera and microphone." } };
    for (auto [mode, request] : modes)
    {
        OpenAndRepaint(mode);
        ASSERT_FALSE(Drawn().empty()) << mode;
        const GUIDrawRecord& window = Drawn().front();
        EXPECT_EQ(window.styleName, "window");
        EXPECT_EQ(std::vector<float>({ window.x, window.y, window.width, window.height }),
            std::vector<float>({ 320, 307, 385, 155 }));
        std::vector<const GUIDrawRecord*> laidOut = { Find("label", "Permission request"), Find("label", request) };
        for (const char* caption : kButtons)
            laidOut.push_back(Find("button", caption));
        for (const GUIDrawRecord* record : laidOut)
        {
            ASSERT_NE(record, nullptr) << mode;
            EXPECT_TRUE(Inside(*record, 320, 307, 385, 155))
                << mode << " '" << record->text << "' at " << record->x << "," << record->y << " " << record->width << "x"
                << record->height;
        }
        // Heading and request text are tinted; the buttons are drawn in white.
        EXPECT_FLOAT_EQ(laidOut[0]->color.a, 0.7f);
        EXPECT_FLOAT_EQ(laidOut[2]->color.a, 1.0f);
        // Top to bottom: heading, request, buttons; the buttons side by side.
        EXPECT_LT(laidOut[0]->y + laidOut[0]->height, laidOut[1]->y + 0.5f);
        EXPECT_LT(laidOut[1]->y + laidOut[1]->height, laidOut[2]->y + 0.5f);
        EXPECT_LT(laidOut[2]->x + laidOut[2]->width, laidOut[3]->x);
        EXPECT_LT(laidOut[3]->x + laidOut[3]->width + 5.0f, laidOut[4]->x + 0.5f);
        GetUserAuthorizationManager().ReplyToUserAuthorizationRequest(false, false);
        GetUserAuthorizationManager().UpdateDialog();
    }
}

TEST_F(AuthorizationDialogGUITest, EachButtonGivesItsAnswer)
{
    using namespace UserAuthorizationDialogTestsDetail;
    const bool granted[] = { false, true, true };
    for (int button = 0; button < 3; ++button)
    {
        OpenAndRepaint(kUserAuthorizationWebCam);
        const GUIDrawRecord* record = Find("button", kButtons[button]);
        ASSERT_NE(record, nullptr) << kButtons[button];
        const float x = record->x + record->width / 2;
        const float y = record->y + record->height / 2;
        // A press outside the buttons, released on one, clicks nothing. (After
        // the first click the pointer rests on a button, whose hover at the
        // repaint counts as the GUI using the pointer.)
        Queue(InputEvent::kMouseDown, 10, 10);
        Queue(InputEvent::kMouseUp, x, y);
        GetGUIServices()->ProcessInputEvents();
        EXPECT_EQ(GetUserAuthorizationManager().GetRequestedMode(), kUserAuthorizationWebCam) << kButtons[button];
        if (button == 0)
            EXPECT_FALSE(GetGUIServices()->GetMouseUsed());

        Queue(InputEvent::kMouseDown, x, y);
        Queue(InputEvent::kMouseUp, x, y);
        GetGUIServices()->ProcessInputEvents();
        EXPECT_TRUE(GetGUIServices()->GetMouseUsed());
        EXPECT_EQ(GetUserAuthorizationManager().GetRequestedMode(), 0) << kButtons[button];
        EXPECT_EQ(GetUserAuthorizationManager().HasUserAuthorization(kUserAuthorizationWebCam), granted[button])
            << kButtons[button];
        EXPECT_EQ(GetGUIState().hotControl, 0);
        GetGUIServices()->GUIEndOfFrame();
        EXPECT_EQ(GetUserAuthorizationManager().UpdateDialog(), nullptr);
        GetUserAuthorizationManager().SetGrantedModes(0);
    }
}

TEST_F(AuthorizationDialogGUITest, PressedButtonReleasedElsewhereAnswersNothing)
{
    using namespace UserAuthorizationDialogTestsDetail;
    OpenAndRepaint(kUserAuthorizationMicrophone);
    const GUIDrawRecord* deny = Find("button", "Deny");
    ASSERT_NE(deny, nullptr);
    Queue(InputEvent::kMouseDown, deny->x + 2, deny->y + 2);
    Queue(InputEvent::kMouseUp, 5, 5);
    GetGUIServices()->ProcessInputEvents();
    EXPECT_EQ(GetUserAuthorizationManager().GetRequestedMode(), kUserAuthorizationMicrophone);
    EXPECT_EQ(GetGUIState().hotControl, 0);
}

TEST_F(AuthorizationDialogGUITest, OtherModesLayOutNoRequestTextOrButtons)
{
    using namespace UserAuthorizationDialogTestsDetail;
    OpenAndRepaint(kOtherMode);
    EXPECT_NE(Find("label", "Permission request"), nullptr);
    for (const GUIDrawRecord& record : Drawn())
    {
        EXPECT_NE(record.styleName, "button") << record.text;
        EXPECT_EQ(record.text.find("asks to use"), std::string::npos) << record.text;
    }
}

TEST_F(AuthorizationDialogGUITest, CallersSkinIsRestoredAfterTheDialogsGUI)
{
    using namespace UserAuthorizationDialogTestsDetail;
    MonoBehaviour* dialog = OpenAndRepaint(kUserAuthorizationWebCam);
    ASSERT_NE(dialog, nullptr);
    // The dialog's OnGUI is called as inside a GUI pass.
    GetGUIState().onGUIDepth = 1;
    EXPECT_TRUE(Unbox<MonoBoolean>(Call(kCalls, "KeepsTheCallersSkin", { dialog->GetCachedScriptingObject() })));
    GetGUIState().onGUIDepth = 0;
}

TEST_F(AuthorizationDialogGUITest, RepaintsLeaveNoSkinsBehind)
{
    using namespace UserAuthorizationDialogTestsDetail;
    OpenAndRepaint(kUserAuthorizationWebCam);
    const int skins = Unbox<int>(Call(kCalls, "SkinCount"));
    for (int frame = 0; frame < 3; ++frame)
        GetGUIServices()->Repaint();
    EXPECT_EQ(Unbox<int>(Call(kCalls, "SkinCount")), skins);
    EXPECT_NE(Find("button", "Allow"), nullptr);
}
