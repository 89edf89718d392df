// Script methods called by name inside the real managed runtime: messages to
// a GameObject, its ancestors or its subtree (inactive GameObjects, receivers
// that destroy GameObjects of the walk, enumerator results), and a
// behaviour's timed calls over frames (repeat-rate checks, cancelling,
// disabled behaviours, methods with parameters, destruction).
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/GameObjects/GameObjectDestruction.h"
#include "Runtime/Core/Managers/DelayedCallManager.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/ScriptMessages.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Runtime/Core/Support/SceneBuilding.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Mono/Support/MonoTestRuntime.h"
#include "Tests/Runtime/Mono/Support/ScriptFrameTestSetup.h"
#include "Tests/Runtime/Mono/Support/ScriptTestLog.h"

#include <gtest/gtest.h>

#include <mono/metadata/appdomain.h>
#include <mono/metadata/class.h>
#include <mono/metadata/object.h>

#include <cmath>
#include <string>
#include <vector>

namespace ScriptMessagesTestsDetail
{
    MonoClass* TestClass(const char* name) { return GetMonoManager().FindClass(name, "NuvraTests"); }

    ScriptTestLog s_Log("MessageLog");
    std::string Logged() { return s_Log.Text(); }
    void Mark(const char* text) { s_Log.Add(text); }

    MonoString* Name(const char* text) { return mono_string_new_wrapper(text); }

    class ScriptMessagesTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            ASSERT_TRUE(MonoTestRuntime::Get().Started());
            m_Time = &PrepareScriptFrameTests();
            s_Log.Clear();
        }

        void TearDown() override
        {
            if (MonoTestRuntime::StartFailed())
                return;
            for (int id : m_Roots)
                if (Object* root = InstanceIDToObjectNoLock(id))
                    DestroyObjectChecked(root);
            GetDelayedCallManager().ClearAll();
        }

        // A GameObject with a Transform and one script per class, below parent
        // when given, activated unless asked not to. Receivers get the marks
        // in order.
        GameObject* Make(std::vector<const char*> scripts, GameObject* parent = nullptr, bool active = true,
            std::vector<const char*> marks = {})
        {
            Transform* transform = SceneBuilding::NewTransform("Messages", false);
            GameObject* gameObject = &transform->GetGameObject();
            size_t mark = 0;
            for (const char* script : scripts)
            {
                MonoBehaviour* behaviour = SceneBuilding::Attach<MonoBehaviour>(*gameObject);
                CreateScriptInstance(*behaviour, TestClass(script));
                if (std::string(script) == "Receiver" && mark < marks.size())
                    mono_field_set_value(behaviour->GetInstance(),
                        mono_class_get_field_from_name(TestClass("Receiver"), "mark"), Name(marks[mark++]));
            }
            if (parent != nullptr)
                SceneBuilding::LinkWithoutNotification(*transform, *parent->GetTransformComponent());
            else
                m_Roots.push_back(gameObject->GetInstanceID());
            if (active)
                gameObject->Activate();
            return gameObject;
        }

        MonoBehaviour* Behaviour(GameObject* gameObject, int index)
        {
            return static_cast<MonoBehaviour*>(gameObject->GetComponentPtrAtIndex(index));
        }

        void SetVictim(Object* victim)
        {
            MonoClass* log = TestClass("MessageLog");
            mono_field_static_set_value(mono_class_vtable(mono_domain_get(), log),
                mono_class_get_field_from_name(log, "s_Victim"), GetOrCreateManagedObject(victim));
        }

        // One frame in player-loop order; the marks show the passes.
        void Frame() { RunScriptFrame(*m_Time, &Mark); }

        TimeManager* m_Time = nullptr;
        std::vector<int> m_Roots;
    };
}

using ScriptMessagesTestsDetail::ScriptMessagesTest;

TEST_F(ScriptMessagesTest, MessageReachesEveryScriptOfAnActiveGameObject)
{
    using namespace ScriptMessagesTestsDetail;
    GameObject* gameObject = Make({ "Receiver", "QueryC", "Receiver" }, nullptr, true, { "a", "b" });
    EXPECT_TRUE(SendScriptMessage(*gameObject, "Ping", nullptr));
    int seven = 7;
    EXPECT_TRUE(SendScriptMessage(*gameObject, "Take", mono_value_box(mono_domain_get(), mono_get_int32_class(), &seven)));
    EXPECT_FALSE(SendScriptMessage(*gameObject, "Unknown", nullptr));
    EXPECT_EQ(Logged(), "a b a7 b7 ");

    // An inactive GameObject calls nothing although its scripts have the method.
    gameObject->Deactivate();
    EXPECT_FALSE(SendScriptMessage(*gameObject, "Ping", nullptr));
    EXPECT_EQ(Logged(), "a b a7 b7 ");
}

TEST_F(ScriptMessagesTest, EnumeratorResultRunsAsCoroutine)
{
    using namespace ScriptMessagesTestsDetail;
    GameObject* gameObject = Make({ "Receiver" }, nullptr, true, { "a" });
    EXPECT_TRUE(SendScriptMessage(*gameObject, "Steps", nullptr));
    Frame();
    EXPECT_EQ(Logged(), "a1 /fa2 ur");
}

TEST_F(ScriptMessagesTest, BroadcastAndUpwardsWalkTheHierarchyInOrder)
{
    using namespace ScriptMessagesTestsDetail;
    // root -> (child -> grandchild), (off -> belowOff)
    GameObject* root = Make({ "Receiver" }, nullptr, false, { "a" });
    GameObject* child = Make({ "Receiver" }, root, false, { "b" });
    GameObject* grandchild = Make({ "Receiver" }, child, false, { "c" });
    GameObject* off = Make({ "Receiver" }, root, false, { "d" });
    Make({ "Receiver" }, off, true, { "e" });
    root->Activate();
    child->Activate();
    grandchild->Activate();

    EXPECT_TRUE(BroadcastScriptMessage(*root, "Ping", nullptr));
    EXPECT_EQ(Logged(), "a b c ");
    s_Log.Clear();
    EXPECT_TRUE(SendScriptMessageUpwards(*grandchild, "Ping", nullptr));
    EXPECT_EQ(Logged(), "c b a ");
    EXPECT_FALSE(BroadcastScriptMessage(*off, "Ping", nullptr));
    EXPECT_FALSE(SendScriptMessageUpwards(*root, "Unknown", nullptr));
}

TEST_F(ScriptMessagesTest, ReceiverDestroyingAGameObjectEndsTheWalkThere)
{
    using namespace ScriptMessagesTestsDetail;
    // On one GameObject: the script after the destroyer is not called.
    GameObject* alone = Make({ "Destroyer", "Receiver" }, nullptr, true, { "late" });
    SetVictim(alone);
    EXPECT_TRUE(SendScriptMessage(*alone, "Ping", nullptr));
    EXPECT_EQ(Logged(), "x ");

    // A receiver that throws after destroying itself: the exception is
    // logged without touching the destroyed behaviour.
    s_Log.Clear();
    GameObject* thrower = Make({ "ThrowingDestroyer", "Receiver" }, nullptr, true, { "late" });
    SetVictim(thrower);
    {
        LogCapture log;
        EXPECT_TRUE(SendScriptMessage(*thrower, "Ping", nullptr));
        EXPECT_TRUE(log.Contains("receiver failed after destroying")) << log.Text();
    }
    EXPECT_EQ(Logged(), "y ");

    // Broadcast: the destroyed child's subtree is skipped, its sibling is not.
    s_Log.Clear();
    GameObject* root = Make({ "Receiver" }, nullptr, true, { "a" });
    GameObject* doomed = Make({ "Destroyer" }, root, true);
    Make({ "Receiver" }, doomed, true, { "c" });
    Make({ "Receiver" }, root, true, { "d" });
    SetVictim(doomed);
    EXPECT_TRUE(BroadcastScriptMessage(*root, "Ping", nullptr));
    EXPECT_EQ(Logged(), "a x d ");

    // Upwards: the walk cannot go on from a destroyed GameObject.
    s_Log.Clear();
    GameObject* parent = Make({ "Receiver" }, nullptr, true, { "p" });
    GameObject* leaf = Make({ "Destroyer" }, parent, true);
    SetVictim(leaf);
    EXPECT_TRUE(SendScriptMessageUpwards(*leaf, "Ping", nullptr));
    EXPECT_EQ(Logged(), "x ");
}

TEST_F(ScriptMessagesTest, RepeatRateMustBeZeroOrAboveTheMinimum)
{
    using namespace ScriptMessagesTestsDetail;
    MonoBehaviour* behaviour = Behaviour(Make({ "InvokeTarget" }), 1);
    const std::string refused = "NuvraException: Invoke repeat rate has to be larger than 0.00001F)";
    struct Case
    {
        float rate;
        bool accepted;
    };
    const Case cases[] = {
        { 0.00001f, false },
        { 0.0000101f, true },
        { 0.0f, true },
        { -1.0f, false },
        { std::nanf(""), false },
    };
    for (const Case& row : cases)
    {
        MonoException* exception = nullptr;
        behaviour->InvokeRepeating(Name("Tick"), 1.0f, row.rate, &exception);
        EXPECT_EQ(ManagedExceptionText(exception), row.accepted ? "none" : refused) << row.rate;
        EXPECT_EQ(behaviour->IsInvoking(Name("Tick")), row.accepted) << row.rate;
        behaviour->CancelAllInvokes();
    }
}

TEST_F(ScriptMessagesTest, TimedCallsRunByNameUntilCancelled)
{
    using namespace ScriptMessagesTestsDetail;
    MonoBehaviour* behaviour = Behaviour(Make({ "InvokeTarget" }), 1);
    behaviour->Invoke(Name("Tick"), 0.0f);
    behaviour->Invoke(Name("StaticTick"), 0.0f);
    // A method with a parameter is never called.
    behaviour->Invoke(Name("Take"), 0.0f);
    Frame();
    Frame();
    // Due at once: the first fixed-step pass runs them, once each.
    EXPECT_EQ(Logged(), "/tsfur/fur");
    EXPECT_FALSE(behaviour->IsInvokingAny());

    // Repeating, also while the behaviour is disabled; an exception is logged
    // and the call stays scheduled, as does one that finds no method.
    s_Log.Clear();
    MonoException* exception = nullptr;
    behaviour->InvokeRepeating(Name("Tick"), 0.0f, 0.02f, &exception);
    behaviour->InvokeRepeating(Name("Fails"), 0.0f, 0.02f, &exception);
    behaviour->InvokeRepeating(Name("Take"), 0.0f, 0.02f, &exception);
    behaviour->SetEnabled(false);
    LogCapture log;
    for (int frame = 0; frame < 4; ++frame)
        Frame();
    EXPECT_TRUE(log.Contains("timed call failed on purpose")) << log.Text();
    // Due at once means due now, not a second ago with one run for every
    // step of the rate behind that: the first frame's time step makes it due
    // twice, then once per frame at this rate.
    const std::string logged = Logged();
    EXPECT_EQ(logged, "/tftffur/tffur/tffur/tffur") << logged;
    EXPECT_EQ(logged.find('p'), std::string::npos) << logged;
    EXPECT_TRUE(behaviour->IsInvoking(Name("Fails")));
    EXPECT_TRUE(behaviour->IsInvoking(Name("Take")));

    // An unknown name removes nothing; the right one removes only its calls.
    behaviour->CancelInvoke(Name("Never"));
    EXPECT_TRUE(behaviour->IsInvoking(Name("Tick")));
    EXPECT_FALSE(behaviour->IsInvoking(Name("Never")));
    behaviour->CancelInvoke(Name("Tick"));
    EXPECT_FALSE(behaviour->IsInvoking(Name("Tick")));
    EXPECT_TRUE(behaviour->IsInvokingAny());
    behaviour->CancelAllInvokes();
    EXPECT_FALSE(behaviour->IsInvokingAny());
    EXPECT_EQ(GetDelayedCallManager().GetCallCount(), 0);
}

TEST_F(ScriptMessagesTest, DestroyedBehaviourDropsItsTimedCalls)
{
    using namespace ScriptMessagesTestsDetail;
    GameObject* gameObject = Make({ "InvokeTarget" });
    MonoException* exception = nullptr;
    Behaviour(gameObject, 1)->InvokeRepeating(Name("Tick"), 0.05f, 0.02f, &exception);
    DestroyObjectChecked(gameObject);
    Frame();
    Frame();
    Frame();
    Frame();
    EXPECT_EQ(Logged(), "/fur/fur/fur/fur");
    EXPECT_EQ(GetDelayedCallManager().GetCallCount(), 0);
}
