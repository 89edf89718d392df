// The Camera conversions as scripts use them, inside the real managed
// runtime: what a script gets from WorldToScreenPoint and ScreenToWorldPoint
// is what the engine's camera computes, the two undo each other, and a
// destroyed camera raises instead of answering. The scripts are in
// CameraScripts.cs.
#include "Runtime/Graphics/Camera/Camera.h"
#include "Tests/Runtime/Mono/Bindings/ScriptApiTestSupport.h"
#include "Tests/Runtime/Mono/Support/ScriptFrameTestSetup.h"
#include "Runtime/Mono/MonoRuntime.h"
#include "Runtime/Core/GameObjects/GameObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include <mono/metadata/class.h>
#include <mono/metadata/loader.h>

void RecordClassCallbacks_Camera();
void RecordClassCallbacks_Texture();
void RecordClassCallbacks_RenderTexture();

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
            RecordClassCallbacks_Texture();
            RecordClassCallbacks_RenderTexture();
        }

        void SetUp() override
        {
            PrepareScriptComponentTests(&RecordClasses);
            ASSERT_NO_FATAL_FAILURE(ScriptApiTest::SetUp());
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

namespace CameraTestsDetail
{
    // The well-known components a script reaches by a property of its own:
    // the property, the class, its id and whether only that exact class
    // matches (otherwise classes derived from it do too).
    struct ShortcutRow
    {
        const char* property;
        const char* className;
        int classID;
        bool exact;
    };
    const ShortcutRow kShortcutRows[] = {
        { "rigidbody", "Rigidbody", 54, false }, { "rigidbody2D", "Rigidbody2D", 50, true },
        { "camera", "Camera", 20, true }, { "light", "Light", 108, true }, { "animation", "Animation", 111, true },
        { "constantForce", "ConstantForce", 75, false }, { "renderer", "Renderer", 25, false },
        { "audio", "AudioSource", 82, false }, { "guiText", "GUIText", 132, false },
        { "networkView", "NetworkView", 148, false }, { "guiElement", "GUIElement", 133, false },
        { "guiTexture", "GUITexture", 131, false }, { "collider", "Collider", 56, false },
        { "collider2D", "Collider2D", 53, false }, { "hingeJoint", "HingeJoint", 59, false },
        { "particleEmitter", "ParticleEmitter", 88, false }, { "particleSystem", "ParticleSystem", 198, false },
    };
}

// Every row of the shortcut table has its internal call on Component and on
// GameObject, answering the first component of its class (null while the
// class has no components in this engine); and every class of the table that
// the engine assembly has comes with its property on both, returning it.
using CameraTestsDetail::CameraApiTest;

TEST_F(CameraApiTest, EveryShortcutHasItsCallAndEveryPresentClassItsProperty)
{
    using namespace CameraTestsDetail;
    std::map<std::string, const void*> registered;
    for (const InternalCallEntry& entry : GetRegisteredInternalCalls())
        registered[entry.name] = entry.function;

    Vector3f place(0, 0, 0);
    MonoObject* camera = Call(kCalls, "Create", { &place });
    ASSERT_NE(camera, nullptr);
    Camera* native = Native<Camera>(camera);
    ASSERT_NE(native, nullptr);
    MonoObject* host = GetOrCreateManagedObject(native->GetGameObjectPtr());
    MonoObject* transform = GetOrCreateManagedObject(native->GetGameObjectPtr()->GetTransformComponent());

    for (const ShortcutRow& row : kShortcutRows)
    {
        SCOPED_TRACE(row.property);
        for (const char* owner : { "Component", "GameObject" })
        {
            const std::string name = std::string("NuvraEngine.") + owner + "::get_" + row.property;
            auto found = registered.find(name);
            ASSERT_NE(found, registered.end()) << name << " has no native body";
            auto getter = reinterpret_cast<MonoObject* (*)(MonoObject*)>(const_cast<void*>(found->second));
            MonoObject* answer = getter(std::string(owner) == "Component" ? transform : host);
            EXPECT_EQ(answer, row.classID == 20 ? camera : nullptr) << name;

            MonoClass* klass = GetMonoManager().FindClass(row.className, "NuvraEngine");
            if (klass == nullptr)
                continue;
            MonoProperty* property = mono_class_get_property_from_name(GetMonoManager().FindClass(owner, "NuvraEngine"), row.property);
            ASSERT_NE(property, nullptr) << owner << "." << row.property << " is missing while NuvraEngine." << row.className << " exists";
            MonoMethod* get = mono_property_get_get_method(property);
            ASSERT_NE(get, nullptr) << owner << "." << row.property;
            MonoType* returned = mono_signature_get_return_type(mono_method_signature(get));
            EXPECT_EQ(mono_class_from_mono_type(returned), klass) << owner << "." << row.property << " returns another class";
        }
    }
    EXPECT_EQ(CallText("ShortcutCalls", "Cameras", { camera }), "True|True|True|True|True");

    Object* detached = ProduceObject(ClassID::Transform, 0, kMemBaseObject, kCreateObjectDefault);
    detached->Reset();
    EXPECT_EQ(CallText("ShortcutCalls", "Detached", { GetOrCreateManagedObject(detached) }),
        "NuvraException: The component is not attached to any game object!");
    DestroyObjectLocked(detached);
}

// The rest of the camera's scripting surface, each row one behaviour as a
// script sees it (the scripts are in Rendering/CameraApiCalls.cs): the
// aliases, the aspect and matrices that stay written until reset, the rect
// stored over a target of no width, the conversions' z, the 32 layer
// distances, the camera lists and the main camera, and the stored values.
#include "Tests/Runtime/Core/Utility/LogCapture.h"

namespace CameraTestsDetail
{
    struct ApiRow
    {
        const char* method;
        const char* expected;
    };
    const ApiRow kApiRows[] = {
        { "Aliases", "False,True,False|0.5,250,40" },
        { "AspectThenRect", "3|4=4" },
        { "ExplicitViewMatrix", "True|-10,10" },
        { "PixelRectOnEmptyTarget", "0,0,0,0" },
        { "Conversions", "True|7,-3|-10" },
        { "LayerCullDistances",
            "NuvraException:  Array needs to contain exactly 32 floats for layerCullDistances.|"
            "NuvraException:  Array needs to contain exactly 32 floats for layerCullDistances.|32,0,42" },
        { "AllCameras",
            "3|3:First,Second,Third,|3,True|ArgumentException: Passed in array to fill with cameras is to small to "
            "hold the number of cameras. Use Camera.allCamerasCount to get the needed size.|"
            "NullReferenceException: (null)|3,True" },
        { "MainCamera", "True,True|True|True,True" },
        { "StoredValues", "21,7,Depth,0.3,0.4,Depth,Orthographic,VertexLit,VertexLit,7,0.5,False,True,True,True,False" },
        { "Oblique", "True,True,True,False" },
    };
}

TEST_F(CameraApiTest, ScriptsSeeTheCameraAsTheyDriveIt)
{
    using namespace CameraTestsDetail;
    using namespace ScriptApiTestSupport;
    // The camera lists and the window live in the scene render manager.
    if (GetSceneRenderManagerPtr() == nullptr)
        CreateSceneRenderManager();
    GetSceneRenderManager().SetWindowRect(Rectf{ 0, 0, 200, 100 });
    for (const ApiRow& row : kApiRows)
    {
        EXPECT_EQ(CallText("CameraApiCalls", row.method), row.expected) << row.method;
        DestroyAllGameObjects();
    }
}

TEST_F(CameraApiTest, NullArgumentsAreLoggedAndAConstructedCameraHasNoEngineCamera)
{
    using namespace ScriptApiTestSupport;
    LogCapture log;
    EXPECT_EQ(CallText("CameraApiCalls", "NullArguments"), "False,False,ok");
    for (const char* message : { "Camera to copy from must not be null", "Cubemap must not be null",
             "Invalid color buffer count for SetTargetBuffers" })
        EXPECT_TRUE(log.Contains(message)) << message << "\n" << log.Text();
    const std::string constructed = CallText("CameraApiCalls", "Constructed");
    EXPECT_EQ(constructed.rfind("NullReferenceException", 0), 0u) << constructed;
}
