// The mouse-event sender inside the real managed runtime: the messages of
// one slot over a timeline of presses, drags and releases, with the button
// state read from the engine's input manager, and the per-frame step while
// the GUI holds the mouse, the 3D slot through the cameras' masks and
// planes, and the 2D slot. The scripts are in SendMouseEventScripts.cs.
#include "PlatformKit/Physics/PhysicsKit.h"
#include "Runtime/Core/Math/Vector3f.h"
#include "Runtime/Core/Settings/InputManager.h"
#include "Runtime/Graphics/Renderers/SceneRenderManager.h"
#include "Runtime/Physics/PhysicsManager.h"
#include "Runtime/Physics2D/Physics2DManager.h"
#include "Runtime/Physics2D/Physics2DSettings.h"
#include "Tests/Runtime/Mono/Bindings/ScriptApiTestSupport.h"
#include "Tests/Runtime/Mono/Support/ScriptFrameTestSetup.h"

#include <gtest/gtest.h>

#include <string>

void RecordClassCallbacks_Camera();
void RecordClassCallbacks_PhysicsManager();
void RecordClassCallbacks_Collider();
void RecordClassCallbacks_BoxCollider();
void RecordClassCallbacks_Rigidbody();
void RecordClassCallbacks_RenderTexture();
void RecordClassCallbacks_Physics2DSettings();
void RecordClassCallbacks_Rigidbody2D();
void RecordClassCallbacks_Collider2D();
void RecordClassCallbacks_BoxCollider2D();

namespace SendMouseEventsTestsDetail
{
    using namespace ScriptApiTestSupport;

    constexpr const char* kCalls = "SendMouseEventCalls";
    constexpr int kLeftButton = 323;

    class SendMouseEventsTest : public ScriptApiTest
    {
    protected:
        static void RecordClasses()
        {
            RecordManagerTestEngineClasses();
            RecordClassCallbacks_Camera();
            RecordClassCallbacks_PhysicsManager();
            RecordClassCallbacks_Collider();
            RecordClassCallbacks_BoxCollider();
            RecordClassCallbacks_Rigidbody();
            RecordClassCallbacks_RenderTexture();
            RecordClassCallbacks_Physics2DSettings();
            RecordClassCallbacks_Rigidbody2D();
            RecordClassCallbacks_Collider2D();
            RecordClassCallbacks_BoxCollider2D();
        }

        void SetUp() override
        {
            PrepareScriptComponentTests(&RecordClasses);
            ASSERT_NO_FATAL_FAILURE(ScriptApiTest::SetUp());
            static InputManager* s_Input = nullptr;
            if (s_Input == nullptr)
            {
                s_Input = new InputManager(kMemBaseObject, kCreateObjectDefault);
                SetGameManagerByIndex(kInputManagerSlot, s_Input);
            }
            m_Input = s_Input;
            m_Input->ResetInputState();
            m_Input->ClearFrameInput();
        }

        // The physics scene the 3D slot casts into, made once per process.
        static void StartPhysics()
        {
            if (GetPhysicsManagerPtr() != nullptr)
                return;
            InitializePhysics();
            CreatePhysicsScenes();
            Object* manager = ProduceObject(ClassID::PhysicsManager, 0, kMemBaseObject, kCreateObjectDefault);
            SetGameManagerByIndex(kPhysicsManagerSlot, static_cast<GameManager*>(manager));
            manager->AwakeFromLoad(kAwakeDefault);
        }

        // The 2D world the 2D slot queries, made once per process.
        static void Start2DPhysics()
        {
            if (GetPhysics2DManagerPtr() != nullptr)
                return;
            CreatePhysics2DWorld();
            Object* settings = ProduceObject(ClassID::Physics2DSettings, 0, kMemBaseObject, kCreateObjectDefault);
            SetGameManagerByIndex(kPhysics2DSettingsSlot, static_cast<GameManager*>(settings));
            settings->AwakeFromLoad(kAwakeDefault);
        }

        // The button as it is in this frame: "press", "hold", "release" or "idle".
        void Button(const std::string& state)
        {
            m_Input->ClearFrameInput();
            if (state == "press")
                m_Input->SetKeyState(kLeftButton, true);
            else if (state == "release")
                m_Input->SetKeyState(kLeftButton, false);
        }

        InputManager* m_Input = nullptr;
    };
}

using SendMouseEventsTestsDetail::SendMouseEventsTest;

TEST_F(SendMouseEventsTest, ASlotSendsItsMessagesOverATimelineOfPressesAndReleases)
{
    using namespace SendMouseEventsTestsDetail;
    EXPECT_EQ(CallText(kCalls, "Statics"), "3,3,3,1,null");
    MonoObject* box = Call(kCalls, "CreateTarget");
    Vector3f place(0, 0, -10);
    MonoObject* camera = Call("CameraCalls", "Create", { &place });
    ASSERT_NE(box, nullptr);
    ASSERT_NE(camera, nullptr);

    struct Step
    {
        const char* button;
        bool overBox;
        const char* messages;
    };
    const Step timeline[] = {
        // Pressed over the box, dragged off and released elsewhere.
        { "idle", true, "enter;over;" },
        { "press", true, "down;over;" },
        { "hold", false, "drag;exit;" },
        { "hold", false, "drag;" },
        { "release", false, "up;" },
        // Pressed and released over it: a click.
        { "idle", true, "enter;over;" },
        { "press", true, "down;over;" },
        { "hold", true, "drag;over;" },
        { "release", true, "upAsButton;up;over;" },
        // Pressed over nothing and released over it: only hovering.
        { "idle", false, "exit;" },
        { "press", false, "" },
        { "hold", true, "enter;over;" },
        { "release", true, "over;" },
    };
    int frame = 0;
    for (const Step& step : timeline)
    {
        SCOPED_TRACE("frame " + std::to_string(frame++));
        Button(step.button);
        EXPECT_EQ(CallText(kCalls, "Frame", { step.overBox ? box : nullptr, camera }), step.messages);
    }

    // While the GUI holds the mouse nothing is hit: the hovered box is left.
    Button("idle");
    int used = 1;
    EXPECT_EQ(CallText(kCalls, "Step", { &used }), "exit;");
    EXPECT_EQ(CallText(kCalls, "Statics"), "3,3,3,1,null");
    Button("idle");
    int unused = 0;
    EXPECT_EQ(CallText(kCalls, "Step", { &unused }), "");
    EXPECT_EQ(CallText(kCalls, "Statics"), "3,3,3,1,made");
}

TEST_F(SendMouseEventsTest, CamerasFindTheColliderUnderTheMouseThroughTheirMasksAndPlanes)
{
    using namespace SendMouseEventsTestsDetail;
    StartPhysics();
    // The camera list and the window live in the scene render manager.
    if (GetSceneRenderManagerPtr() == nullptr)
        CreateSceneRenderManager();
    GetSceneRenderManager().SetWindowRect(Rectf{ 0, 0, 200, 100 });
    Vector3f origin(0, 0, 0);
    Vector3f unit(1, 1, 1);
    // The box's near face is 9.5 from the camera, straight ahead.
    MonoObject* box = Call("PhysicsCalls", "MakeBox", { Managed("Box"), &origin, &unit });
    Vector3f place(0, 0, -10);
    MonoObject* camera = Call("CameraCalls", "Create", { &place });
    Vector3f aside(100, 0, -10);
    MonoObject* later = Call("CameraCalls", "Create", { &aside });
    ASSERT_NE(box, nullptr);
    ASSERT_NE(later, nullptr);
    Call(kCalls, "Listen", { box });
    float depth = 10;
    Call(kCalls, "SetDepth", { later, &depth });
    Vector3f centre = Unbox<Vector3f>(Call(kCalls, "Centre", { camera }));
    m_Input->m_MousePosition = Vector2f(centre.x, centre.y);

    struct Step
    {
        const char* what;
        int layer;
        int eventMask;
        float far;
        bool rendersToTexture;
        int laterClearFlags;
        const char* messages;
    };
    const int kAll = -1;
    const int kDepthOnly = 3;
    const int kSolidColor = 2;
    const Step steps[] = {
        { "seen", 0, kAll, 1000, false, kDepthOnly, "enter;over;" },
        { "still seen", 0, kAll, 1000, false, kDepthOnly, "over;" },
        { "on the Ignore Raycast layer", 2, kAll, 1000, false, kDepthOnly, "exit;" },
        { "back on the default layer", 0, kAll, 1000, false, kDepthOnly, "enter;over;" },
        { "outside the event mask", 0, 1 << 3, 1000, false, kDepthOnly, "exit;" },
        { "no events at all", 0, 0, 1000, false, kDepthOnly, "" },
        // Near plane 0.3: far 9 reaches 8.7 + 1, past the face; far 8 does not.
        { "within the reach past the far plane", 0, kAll, 9, false, kDepthOnly, "enter;over;" },
        { "beyond the reach", 0, kAll, 8, false, kDepthOnly, "exit;" },
        { "seen again", 0, kAll, 1000, false, kDepthOnly, "enter;over;" },
        { "through a texture camera", 0, kAll, 1000, true, kDepthOnly, "exit;" },
        { "through the screen again", 0, kAll, 1000, false, kDepthOnly, "enter;over;" },
        // A later camera that misses erases the hit only when it clears.
        { "a later clearing camera misses", 0, kAll, 1000, false, kSolidColor, "exit;" },
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.what);
        Button("idle");
        int layer = step.layer;
        Call(kCalls, "SetLayer", { box, &layer });
        int mask = step.eventMask;
        int clears = kSolidColor;
        float far = step.far;
        Call(kCalls, "SetEvents", { camera, &mask, &clears, &far });
        int laterMask = kAll;
        int laterClears = step.laterClearFlags;
        float laterFar = 1000;
        Call(kCalls, "SetEvents", { later, &laterMask, &laterClears, &laterFar });
        bool texture = step.rendersToTexture;
        Call(kCalls, "SetTexture", { camera, &texture });
        int unused = 0;
        EXPECT_EQ(CallText(kCalls, "Step", { &unused }), step.messages);
    }
}

// The 2D slot: the query reaches the camera's planes without the extra unit
// of the 3D cast, and a collider on a 2D body hands the body's game object
// the messages.
TEST_F(SendMouseEventsTest, TheTwoDimensionalSlotReachesThePlanesAndNamesTheBody)
{
    using namespace SendMouseEventsTestsDetail;
    // The 3D slot casts too, into an empty 3D scene.
    StartPhysics();
    Start2DPhysics();
    if (GetSceneRenderManagerPtr() == nullptr)
        CreateSceneRenderManager();
    GetSceneRenderManager().SetWindowRect(Rectf{ 0, 0, 200, 100 });
    // The tile lies in the plane z = 0, 9.7 from the near plane.
    Vector3f origin(0, 0, 0);
    MonoObject* tile = Call(kCalls, "MakeTile", { Managed("Tile"), &origin });
    Vector3f place(0, 0, -10);
    MonoObject* camera = Call("CameraCalls", "Create", { &place });
    ASSERT_NE(tile, nullptr);
    ASSERT_NE(camera, nullptr);
    Vector3f centre = Unbox<Vector3f>(Call(kCalls, "Centre", { camera }));
    m_Input->m_MousePosition = Vector2f(centre.x, centre.y);

    struct Step
    {
        const char* what;
        float far;
        bool onBody;
        const char* messages;
    };
    const Step steps[] = {
        { "seen", 1000, false, "Tile enter;Tile over;" },
        // Far 9.5 reaches 9.2: short of the tile, though 9.2 + 1 is not.
        { "short of the plane", 9.5f, false, "Tile exit;" },
        { "seen again", 1000, false, "Tile enter;Tile over;" },
        { "on a body", 1000, true, "Tile exit;Body enter;Body over;" },
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.what);
        Button("idle");
        int mask = -1;
        int clears = 2;
        float far = step.far;
        Call(kCalls, "SetEvents", { camera, &mask, &clears, &far });
        bool onBody = step.onBody;
        Call(kCalls, "PutOnBody", { tile, &onBody });
        int unused = 0;
        EXPECT_EQ(CallText(kCalls, "StepNamed", { &unused }), step.messages);
    }
}
