// SystemInfo as scripts read it: the device from the shell's services, the
// graphics values from the capability record, the render-texture answers
// that all turn false with render textures switched off, and the refused
// render-texture formats.
#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Runtime/Graphics/Textures/RenderTexture.h"
#include "Tests/Runtime/Mono/Bindings/ShellBindingTest.h"

#include <string>

namespace SystemInfoTestsDetail
{
    using namespace BindingTestSupport;

    constexpr const char* kCalls = "SystemInfoCalls";

    // The texts all differ, so a value returned for the wrong property shows up in the joined
    // answer.
    class FakeShell : public QuietShellServices
    {
    public:
        std::string GetOperatingSystem() override { return "Linux 6.1.0"; }
        std::string GetProcessorType() override { return "x86_64"; }
        std::string GetDeviceUniqueIdentifier() override { return "0F8FAD5B-D9CB-469F-A165-70867728950E"; }
        std::string GetDeviceName() override { return "desk"; }
        std::string GetDeviceModel() override { return "iPhone5,2"; }
        bool IsGyroscopeAvailable() override { return true; }
        bool SupportsVibration() override { return true; }
        int GetSystemMemorySize() override { return 2048; }
    };

    class SystemInfoApiTest : public ShellBindingTest<FakeShell>
    {
    protected:
        void SetUp() override
        {
            ASSERT_NO_FATAL_FAILURE(ShellBindingTest::SetUp());
            // A copy, not a reference: the tests write straight into the shared record, and
            // TearDown puts this copy back.
            m_Caps = GetGraphicsCaps();
            RenderTexture::SetEnabled(true);
        }
        void TearDown() override
        {
            // After a failed start SetUp stopped before the copy was taken; writing it back would
            // replace the real record with an empty one.
            if (MonoTestRuntime::StartFailed())
                return;
            GetGraphicsCaps() = m_Caps;
            RenderTexture::SetEnabled(true);
            ShellBindingTest::TearDown();
        }

        GfxCaps m_Caps;
    };
}

using SystemInfoTestsDetail::SystemInfoApiTest;

TEST_F(SystemInfoApiTest, DeviceValuesComeFromTheShell)
{
    using namespace SystemInfoTestsDetail;
    EXPECT_EQ(CallText(kCalls, "Device"),
        "Linux 6.1.0|x86_64|0F8FAD5B-D9CB-469F-A165-70867728950E|desk|iPhone5,2|True|True|PortableDevice|True|True|True|True");
}

TEST_F(SystemInfoApiTest, GraphicsValuesComeFromTheCapabilities)
{
    using namespace SystemInfoTestsDetail;
    GfxCaps& caps = GetGraphicsCaps();
    caps.rendererString = "llvmpipe";
    caps.vendorString = "Mesa";
    caps.fullVersionString = "OpenGL ES 3.2 Mesa";
    // The fraction is dropped, not rounded: 256.75 is read as 256, not 257.
    caps.videoMemoryMB = 256.75f;
    caps.shaderLevel = 30;
    caps.hasPackedDepthStencil = true;
    caps.npotSupport = 2;
    caps.maxTextureSize = 4096;
    EXPECT_EQ(CallText(kCalls, "Graphics"), "llvmpipe|Mesa|OpenGL ES 3.2 Mesa|256|30|-1|True|1|Unrestricted|4096|False|False");
    // Changing the record between two readings shows that the scripts get its current values: the
    // stencil answer goes from 1 to 0, and the texture-size support from Unrestricted (2) to
    // Restricted (1).
    caps.hasPackedDepthStencil = false;
    caps.npotSupport = 1;
    EXPECT_EQ(CallText(kCalls, "Graphics"), "llvmpipe|Mesa|OpenGL ES 3.2 Mesa|256|30|-1|True|0|Restricted|4096|False|False");
}

TEST_F(SystemInfoApiTest, RenderTextureAnswersFollowTheSwitchAndTheCapabilities)
{
    using namespace SystemInfoTestsDetail;
    GfxCaps& caps = GetGraphicsCaps();
    caps.shaderLevel = 30;
    caps.supportsRenderToCubemap = true;
    caps.npotRenderTextureSupport = 2;
    caps.maxRenderTargets = 4;
    // Format 1 decides two of the answers, the fourth and the sixth, as the second reading shows
    // when it is cleared. Format 20 is the last answer and stays False throughout.
    caps.supportsRenderTextureFormat[1] = true;
    caps.supportsRenderTextureFormat[20] = false;
    EXPECT_EQ(CallText(kCalls, "RenderTextures"), "True|True|True|True|4|True|False");
    caps.supportsRenderTextureFormat[1] = false;
    EXPECT_EQ(CallText(kCalls, "RenderTextures"), "True|True|True|False|4|False|False");
    // Set again before the switch goes off, so that the False answers below come from the switch
    // and not from the record. The number of targets drops from 4 to 0 as well.
    caps.supportsRenderTextureFormat[1] = true;
    RenderTexture::SetEnabled(false);
    EXPECT_EQ(CallText(kCalls, "RenderTextures"), "False|False|False|False|0|False|False");
}

TEST_F(SystemInfoApiTest, FormatsOutsideTheEnumerationAreRefused)
{
    using namespace SystemInfoTestsDetail;
    // The two values just outside the valid range of 0 to 20. Both must throw before the format is
    // used as an index into the record.
    for (int format : { 21, -1 })
    {
        int value = format;
        EXPECT_EQ(CallText(kCalls, "InvalidFormat", { &value }),
            "ArgumentException:Failed SupportsRenderTextureFormat; format is not a valid RenderTextureFormat") << format;
    }
    // The last valid format gets a plain answer from the record, with no exception.
    int last = 20;
    EXPECT_EQ(CallText(kCalls, "InvalidFormat", { &last }), "False");
}
