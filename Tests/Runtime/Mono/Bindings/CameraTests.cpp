// The Camera conversions as scripts use them, inside the real managed
// runtime: what a script gets from WorldToScreenPoint and ScreenToWorldPoint
// is what the engine's camera computes, the two undo each other, and a
// destroyed camera raises instead of answering. The scripts are in
// CameraScripts.cs.
#include "Runtime/Graphics/Camera/Camera.h"
#include "Tests/Runtime/Mono/Bindings/ScriptApiTestSupport.h"
#include "Tests/Runtime/Mono/Support/ScriptFrameTestSetup.h"

#include <gtest/gtest.h>

#include <cmath>

void RecordClassCallbacks_Camera();

namespace CameraTestsDetail
{
    using namespace ScriptApiTestSupport;

    constexpr const char* kCalls = "CameraCalls";

    bool Near(const Vector3f& a, const Vector3f& b, float tolerance)
    {
        return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance && std::fabs(a.z - b.z) <= tolerance;
    }

    class CameraApiTest : public ScriptApiTest
    {
    protected:
        // The camera class joins the classes of the script set-up, which
        // runs once per process, before anything else prepares it.
        static void RecordClasses()
        {
            RecordManagerTestEngineClasses();
            RecordClassCallbacks_Camera();
        }

        void SetUp() override
        {
            PrepareScriptComponentTests(&RecordClasses);
            ScriptApiTest::SetUp();
        }

        Vector3f Convert(const char* method, MonoObject* camera, Vector3f point)
        {
            return Unbox<Vector3f>(Call(kCalls, method, { camera, &point }));
        }
    };

    TEST_F(CameraApiTest, ScriptsConvertWorldAndScreenPointsAsTheEngineCameraDoes)
    {
        Vector3f place(1, 2, -10);
        MonoObject* camera = Call(kCalls, "Create", { &place });
        ASSERT_NE(camera, nullptr);
        Camera* native = Native<Camera>(camera);
        ASSERT_NE(native, nullptr);

        for (const Vector3f& world : { Vector3f(1, 2, 0), Vector3f(3, -1, 5), Vector3f(-2, 4, 20) })
        {
            const Vector3f screen = Convert("ToScreen", camera, world);
            EXPECT_TRUE(Near(screen, native->WorldToScreenPoint(world), 1e-4f));
            EXPECT_TRUE(Near(Convert("ToWorld", camera, screen), world, 1e-3f))
                << world.x << "," << world.y << "," << world.z;
        }
        // The point straight ahead lies at the middle of the screen, its
        // depth the distance in front of the camera.
        const Vector3f ahead = Convert("ToScreen", camera, Vector3f(1, 2, 0));
        const Rectf rect = native->GetPixelRect(true);
        EXPECT_NEAR(ahead.x, rect.x + rect.width * 0.5f, 0.5f);
        EXPECT_NEAR(ahead.y, rect.y + rect.height * 0.5f, 0.5f);
        EXPECT_NEAR(ahead.z, 10.0f, 1e-4f);
    }

    TEST_F(CameraApiTest, ADestroyedCameraRaisesInsteadOfAnswering)
    {
        Vector3f place(0, 0, 0);
        MonoObject* camera = Call(kCalls, "Create", { &place });
        EXPECT_EQ(CallText(kCalls, "DestroyedOutcome", { camera }).rfind("NullReferenceException", 0), 0u);
    }
}
