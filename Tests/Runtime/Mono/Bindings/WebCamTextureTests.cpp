// Camera textures as scripts use them, over GStreamer's synthetic cameras:
// the camera list, the settings a texture is made with, frames taken through
// the audio module's video update (sized to powers of two on a device without
// non-power-of-two textures, with the spare column repeating the edge), the
// pixel readers' refusals and destroyed wrappers. Scripts: WebCamScripts.cs.
#include "Runtime/Audio/AudioModule.h"
#include "Runtime/Core/Scripting/ModuleInterfaces.h"
#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Runtime/Video/WebCamTexture.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Mono/Bindings/ScriptApiTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

void RecordClassCallbacks_Texture();
void RecordClassCallbacks_WebCamTexture();
void RecordClassCallbacks_AudioManager();
void RecordClassCallbacks_AudioListener();
void RecordClassCallbacks_AudioSource();
void RecordClassCallbacks_AudioClip();
void RecordClassCallbacks_AudioBehaviour();
void RecordClassCallbacks_AudioFilter();
void RecordClassCallbacks_AudioLowPassFilter();
void RecordClassCallbacks_AudioEchoFilter();
void RecordClassCallbacks_AudioChorusFilter();
void RecordClassCallbacks_AudioReverbFilter();
void RecordClassCallbacks_AudioReverbZone();

namespace WebCamTextureTestsDetail
{
    using namespace ScriptApiTestSupport;

    constexpr const char* kWebCamCalls = "WebCamCalls";

    class WebCamApiTest : public ScriptApiTest
    {
    protected:
        static void RecordClasses()
        {
            RecordManagerTestEngineClasses();
            RecordClassCallbacks_Texture();
            RecordClassCallbacks_WebCamTexture();
            // The first suite of the process records the classes for every
            // later one: the audio suite needs its classes too.
            RecordClassCallbacks_AudioManager();
            RecordClassCallbacks_AudioListener();
            RecordClassCallbacks_AudioSource();
            RecordClassCallbacks_AudioClip();
            RecordClassCallbacks_AudioBehaviour();
            RecordClassCallbacks_AudioFilter();
            RecordClassCallbacks_AudioLowPassFilter();
            RecordClassCallbacks_AudioEchoFilter();
            RecordClassCallbacks_AudioChorusFilter();
            RecordClassCallbacks_AudioReverbFilter();
            RecordClassCallbacks_AudioReverbZone();
        }

        void SetUp() override
        {
            setenv("NUVRA_SYNTHETIC_CAMERAS", "Back|0|0,1,2,3|2-30,2-60;Back|0;Front|1|2|15-30", 1);
            PrepareScriptComponentTests(&RecordClasses);
            ASSERT_NO_FATAL_FAILURE(ScriptApiTest::SetUp());
            RegisterAudioModule();
            GetGraphicsCaps().npotSupport = 0;
        }
        void TearDown() override
        {
            if (MonoTestRuntime::StartFailed())
                return;
            ScriptApiTest::TearDown();
            unsetenv("NUVRA_SYNTHETIC_CAMERAS");
        }

        // Rendered frames until the texture took its second picture: the
        // first sizes the buffer, the second is copied into it. Only a
        // camera that stopped sending reaches the limit.
        bool FrameWithPicture(MonoObject* texture)
        {
            WebCamTexture* native = Native<WebCamTexture>(texture);
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
            int pictures = 0;
            while (std::chrono::steady_clock::now() < deadline)
            {
                Frame();
                GetIAudio()->UpdateVideoTextures();
                if (native->DidUpdateThisFrame() && native->GetFrameBuffer() != nullptr && native->GetDataWidth() > 16 &&
                    ++pictures == 2)
                    return true;
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            return false;
        }

        LogCapture log;
    };
}

using namespace WebCamTextureTestsDetail;

TEST_F(WebCamApiTest, DevicesAndTheSettingsATextureIsMadeWith)
{
    EXPECT_EQ(CallText(kWebCamCalls, "Devices"), "Back;Back 1;Front(front);");
    int noWidth = 0;
    MonoObject* first = Call(kWebCamCalls, "Make", {nullptr, &noWidth});
    EXPECT_EQ(CallText(kWebCamCalls, "Settings", {first}), "Back 0 0 0 False True");
    int width = 600;
    MonoObject* front = Call(kWebCamCalls, "Make", {Managed("Front"), &width});
    EXPECT_EQ(CallText(kWebCamCalls, "Settings", {front}), "Front 600 0 30 False True");

    // An unknown camera is named and the texture plays without frames.
    MonoObject* missing = Call(kWebCamCalls, "Make", {Managed("Side"), &width});
    Call(kWebCamCalls, "Play", {missing});
    EXPECT_NE(log.Text().find("Cannot find webcam device Side."), std::string::npos) << log.Text();
    EXPECT_EQ(CallText(kWebCamCalls, "Settings", {missing}), "Side 600 0 30 True True");

    // Without cameras the name says so.
    setenv("NUVRA_SYNTHETIC_CAMERAS", "", 1);
    MonoObject* none = Call(kWebCamCalls, "Make", {nullptr, &noWidth});
    EXPECT_EQ(CallText(kWebCamCalls, "Settings", {none}), "no camera available. 0 0 0 False True");
}

// A 640 x 480 camera frame on a device without non-power-of-two textures:
// a 1024 x 512 texture, a 641 x 481 buffer, UV scale (0.625, 0.9375).
TEST_F(WebCamApiTest, FramesReachTheTextureThroughTheVideoUpdate)
{
    int width = 600;
    MonoObject* texture = Call(kWebCamCalls, "Make", {Managed("Back"), &width});
    Call(kWebCamCalls, "Play", {texture});
    ASSERT_TRUE(FrameWithPicture(texture)) << log.Text();
    WebCamTexture* native = Native<WebCamTexture>(texture);
    EXPECT_EQ(native->GetTextureWidth(), 1024);
    EXPECT_EQ(native->GetTextureHeight(), 512);
    EXPECT_EQ(native->GetBufferWidth(), 641);
    EXPECT_EQ(native->GetBufferHeight(), 481);
    EXPECT_FLOAT_EQ(native->GetUVScaleX(), 0.625f);
    EXPECT_FLOAT_EQ(native->GetUVScaleY(), 0.9375f);
    const std::string frame = CallText(kWebCamCalls, "Frame", {texture});
    EXPECT_EQ(frame.substr(0, frame.find(" top ")), "640x480 True 307200") << frame;
    // The bars: light grey at the top left, the dark blue strip at the
    // bottom left, the spare column repeating the last one.
    EXPECT_NE(frame.find(" top True bottom True spare True"), std::string::npos) << frame;

    // Marking a playing texture non-readable is refused.
    log.Clear();
    EXPECT_EQ(CallText(kWebCamCalls, "Refusals", {texture}), "0;True;OverflowException:Arithmetic operation resulted in an overflow.;True");
    const std::string text = log.Text();
    EXPECT_NE(text.find("Input color array length needs to match width * height, but 3 != 640 * 480"), std::string::npos);
    EXPECT_NE(text.find("Can't change readable state while already playing."), std::string::npos);

    // A stopped texture has let its capture go, and may become non-readable.
    Call(kWebCamCalls, "Stop", {texture});
    EXPECT_EQ(native->GetCapture(), nullptr);
    log.Clear();
    const std::string stopped = CallText(kWebCamCalls, "Refusals", {texture});
    EXPECT_EQ(stopped.substr(stopped.rfind(';') + 1), "False") << stopped;
    EXPECT_EQ(log.Text().find("Can't change readable state"), std::string::npos) << log.Text();
    EXPECT_EQ(CallText(kWebCamCalls, "Destroyed", {texture}), "NullReferenceException:;NullReferenceException:");
}
