// Handheld and iPhone as scripts use them: the calls reach the shell's
// services, movie backgrounds become clamped bytes, and there is no
// advertising identifier.
#include "Tests/Runtime/Mono/Bindings/ShellBindingTest.h"

#include <limits>
#include <string>

namespace HandheldTestsDetail
{
    using namespace BindingTestSupport;

    constexpr const char* kCalls = "HandheldCalls";

    // Each override appends one entry ending in a semicolon to a single string, so comparing that
    // string checks the calls, their arguments and their order at once.
    class RecordingShell : public QuietShellServices
    {
    public:
        int GetDeviceGeneration() override { return 23; }
        std::string GetVendorIdentifier() override { return "0F8FAD5B-D9CB-469F-A165-70867728950E"; }
        void Vibrate() override { log += "vibrate;"; }
        void StartActivityIndicator() override { log += "start;"; }
        void StopActivityIndicator() override { log += "stop;"; }
        void SetNoBackupFlag(const std::string& path) override { log += "set " + path + ";"; }
        void ResetNoBackupFlag(const std::string& path) override { log += "reset " + path + ";"; }
        void PlayMovie(const std::string& path, const unsigned char* background, int controlMode, int scalingMode) override
        {
            log += "movie " + path;
            // The background bytes are widened to int so that to_string prints numbers, and the
            // two modes follow them in the same list. The pointer must lead to at least four
            // bytes.
            for (int value : {int(background[0]), int(background[1]), int(background[2]), int(background[3]), controlMode, scalingMode})
            {
                log += ' ';
                log += std::to_string(value);
            }
            log += ';';
        }
        std::string log;
    };

    using HandheldApiTest = ShellBindingTest<RecordingShell>;
}

using HandheldTestsDetail::HandheldApiTest;

TEST_F(HandheldApiTest, CallsReachTheShellServices)
{
    using namespace HandheldTestsDetail;
    // The 23 returned by the recording shell reaches the script as the enum name iPad4Late, while
    // the vendor identifier passes through unchanged.
    EXPECT_EQ(CallText(kCalls, "Services"), "iPad4Late|0F8FAD5B-D9CB-469F-A165-70867728950E|True|False");
    EXPECT_EQ(m_Shell.log, "vibrate;start;stop;set /tmp/a;reset /tmp/b;");
}

TEST_F(HandheldApiTest, MovieBackgroundsAreClampedToBytes)
{
    using namespace HandheldTestsDetail;
    float background[4] = { 1.2f, -0.5f, 0.5f, std::numeric_limits<float>::quiet_NaN() };
    EXPECT_EQ(Unbox<MonoBoolean>(Call(kCalls, "PlayMovie", { Managed("intro.mp4"), background })), 1);
    // Bytes come from scaling by 255 and rounding: 1.2 clamps to 255, -0.5 to 0, 0.5 becomes 127.5
    // and then 128, and NaN ends as 0. The trailing 3 3 are the two modes.
    EXPECT_EQ(m_Shell.log, "movie intro.mp4 255 0 128 0 3 3;");
    // The log only grows, so it is emptied before the second call is compared. That call passes no
    // background, and the shell still receives opaque black.
    m_Shell.log.clear();
    EXPECT_EQ(Unbox<MonoBoolean>(Call(kCalls, "PlayMoviePlain", { Managed("intro.mp4") })), 1);
    EXPECT_EQ(m_Shell.log, "movie intro.mp4 0 0 0 255 0 1;");
}
