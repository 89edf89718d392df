// Script components inside the real managed runtime: the order of the
// life-cycle calls through the behaviour managers, an exception inside
// Update, a throwing Awake, a script destroying its own object or another,
// messages and argument conversion.
#include "Runtime/Core/GameObjects/BehaviourManager.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/GameObjects/GameObjectDestruction.h"
#include "Runtime/Core/Objects/MessageHandler.h"
#include "Runtime/Core/Objects/Messages.h"
#include "Runtime/Core/Transfer/TransferAll.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/MonoRuntimeModule.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Core/Services/ScriptingServices.h"
#include "Tests/Runtime/Core/Managers/ManagerTestSetup.h"
#include "Tests/Runtime/Core/Support/SceneBuilding.h"
#include "Tests/Runtime/Core/Transfer/TransferTestSupport.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Mono/Support/MonoTestRuntime.h"
#include "Tests/Runtime/Mono/Support/ScriptComponentTestSetup.h"
#include "Tests/Runtime/Mono/Support/ScriptTestLog.h"

#include <gtest/gtest.h>

#include <mono/metadata/appdomain.h>
#include <mono/metadata/class.h>
#include <mono/metadata/loader.h>
#include <mono/metadata/object.h>

#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace MonoBehaviourTestsDetail
{
    void DestroyOwnGameObject(MonoObject* behaviour)
    {
        Object* native = ScriptingWrapperGetCachedPtr(behaviour);
        if (Component* component = dynamic_cast<Component*>(native))
            DestroyObjectChecked(component->GetGameObjectPtr());
    }

    MonoClass* TestClass(const char* name) { return GetMonoManager().FindClass(name, "NuvraTests"); }

    GameObject* s_Victim = nullptr;
    void DestroyVictim()
    {
        DestroyObjectChecked(s_Victim);
        s_Victim = nullptr;
    }

    ScriptTestLog s_Log("Recorder");

    // What each pass actor does (once) from inside its Update, by label.
    std::map<std::string, std::function<void()>> s_Actions;

    MonoClassField* ActorField(MonoObject* actor, const char* name)
    {
        return mono_class_get_field_from_name(mono_object_get_class(actor), name);
    }

    void Act(MonoObject* actor)
    {
        MonoString* label = nullptr;
        mono_field_get_value(actor, ActorField(actor, "label"), &label);
        char* text = mono_string_to_utf8(label);
        auto found = s_Actions.find(text);
        mono_free(text);
        if (found == s_Actions.end())
            return;
        std::function<void()> action = std::move(found->second);
        s_Actions.erase(found);
        action();
    }

    void RunUpdatePass() { GetBehaviourManager().UpdateList(); }

    class MonoBehaviourTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            ASSERT_TRUE(MonoTestRuntime::Get().Started());
            static bool s_Prepared = false;
            if (!s_Prepared)
            {
                s_Prepared = true;
                PrepareScriptComponentTests();
                for (const char* name : { "NuvraTests.SelfDestroyer::DestroyOwnGameObject", "NuvraTests.DestroyAgain::DestroyOwnGameObject" })
                    RegisterInternalCall(name, reinterpret_cast<const void*>(&DestroyOwnGameObject));
                RegisterInternalCall("NuvraTests.VictimDestroyer::DestroyVictim", reinterpret_cast<const void*>(&DestroyVictim));
                RegisterInternalCall("NuvraTests.PassActor::Act", reinterpret_cast<const void*>(&Act));
                RegisterInternalCall("NuvraTests.PassInDisable::RunUpdatePass", reinterpret_cast<const void*>(&RunUpdatePass));
            }
            s_Log.Clear();
            s_Actions.clear();
        }

        // A script that records its label in each Update and may throw.
        MonoBehaviour* NewActor(const char* label, bool throws = false)
        {
            MonoBehaviour* actor = NewScript("PassActor");
            MonoObject* instance = actor->GetInstance();
            mono_field_set_value(instance, ActorField(instance, "label"), mono_string_new(mono_domain_get(), label));
            MonoBoolean flag = throws;
            mono_field_set_value(instance, ActorField(instance, "throws"), &flag);
            return actor;
        }

        // An active GameObject carrying a script component of the class.
        MonoBehaviour* NewScript(const char* className, bool enabled = true)
        {
            GameObject* gameObject = SceneBuilding::NewGameObject(className, false);
            MonoBehaviour* behaviour = SceneBuilding::Attach<MonoBehaviour>(*gameObject);
            CreateScriptInstance(*behaviour, TestClass(className));
            if (!enabled)
                behaviour->SetEnabled(false);
            gameObject->Activate();
            return behaviour;
        }

        static void RunFrame()
        {
            GetFixedBehaviourManager().UpdateList();
            GetBehaviourManager().UpdateList();
            GetLateBehaviourManager().UpdateList();
        }
    };
}

using MonoBehaviourTestsDetail::MonoBehaviourTest;

TEST_F(MonoBehaviourTest, LifeCycleRunsInOrderThroughTheManagers)
{
    using namespace MonoBehaviourTestsDetail;
    MonoBehaviour* behaviour = NewScript("Recorder");
    ASSERT_NE(behaviour->GetInstance(), nullptr);
    EXPECT_EQ(s_Log.Text(), "Recorder.Awake Recorder.OnEnable ");

    RunFrame();
    RunFrame();
    // Start comes before the first update call, whichever pass that is.
    EXPECT_EQ(s_Log.Text(), "Recorder.Awake Recorder.OnEnable Recorder.Start Recorder.FixedUpdate Recorder.Update "
                            "Recorder.LateUpdate Recorder.FixedUpdate Recorder.Update Recorder.LateUpdate ");

    s_Log.Clear();
    behaviour->SetEnabled(false);
    RunFrame();
    behaviour->SetEnabled(true);
    EXPECT_EQ(s_Log.Text(), "Recorder.OnDisable Recorder.OnEnable ") << "no second Awake or Start";

    s_Log.Clear();
    DestroyObjectChecked(&behaviour->GetGameObject());
    EXPECT_EQ(s_Log.Text(), "Recorder.OnDisable Recorder.OnDestroy ");
    RunFrame();
    EXPECT_EQ(s_Log.Text(), "Recorder.OnDisable Recorder.OnDestroy ");
}

TEST_F(MonoBehaviourTest, DisabledBehaviourIsAwokenButStartsOnlyWhenEnabled)
{
    using namespace MonoBehaviourTestsDetail;
    MonoBehaviour* behaviour = NewScript("Recorder", false);
    RunFrame();
    EXPECT_EQ(s_Log.Text(), "Recorder.Awake ");
    behaviour->SetEnabled(true);
    RunFrame();
    EXPECT_EQ(s_Log.Text(), "Recorder.Awake Recorder.OnEnable Recorder.Start Recorder.FixedUpdate Recorder.Update Recorder.LateUpdate ");
    DestroyObjectChecked(&behaviour->GetGameObject());
}

TEST_F(MonoBehaviourTest, ExceptionInUpdateIsLoggedAndTheFrameGoesOn)
{
    using namespace MonoBehaviourTestsDetail;
    MonoBehaviour* thrower = NewScript("ThrowingUpdate");
    MonoBehaviour* after = NewScript("Recorder");
    s_Log.Clear();
    LogCapture log;
    RunFrame();
    RunFrame();
    EXPECT_TRUE(log.Contains("update failed on purpose")) << log.Text();
    // Without a delayed-call pass each Start runs at its behaviour's first update call.
    EXPECT_EQ(s_Log.Text(), "ThrowingUpdate.Start ThrowingUpdate.FixedUpdate Recorder.Start Recorder.FixedUpdate "
                            "ThrowingUpdate.Update Recorder.Update ThrowingUpdate.LateUpdate Recorder.LateUpdate "
                            "ThrowingUpdate.FixedUpdate Recorder.FixedUpdate ThrowingUpdate.Update Recorder.Update "
                            "ThrowingUpdate.LateUpdate Recorder.LateUpdate ");
    EXPECT_TRUE(thrower->GetEnabled()) << "an Update exception changes no state";
    DestroyObjectChecked(&thrower->GetGameObject());
    DestroyObjectChecked(&after->GetGameObject());
}

// Update runs through the method's thunk, which the first call stores in
// the class's cache for the later ones; what it throws is still reported
// with the stack trace that leads into the script, on both paths.
TEST_F(MonoBehaviourTest, ExceptionInUpdateThroughTheThunkIsReportedWithItsStackTrace)
{
    using namespace MonoBehaviourTestsDetail;
    MonoBehaviour* thrower = NewScript("ThrowingUpdate");
    for (int pass = 0; pass < 2; ++pass)
    {
        LogCapture log;
        GetBehaviourManager().UpdateList();
        ScriptingMethod* update = thrower->GetMethod(kMonoScriptUpdate);
        ASSERT_NE(update, nullptr);
        EXPECT_EQ(update->thunkKind.load(), kScriptingThunkVoid);
        MonoScriptCache* cache = MonoScriptCache::Build(thrower->GetClass(), nullptr);
        EXPECT_EQ(cache->GetCallbackThunk(kMonoScriptUpdate), update->thunk.load());
        cache->Release();
        EXPECT_TRUE(log.Contains("InvalidOperationException: update failed on purpose")) << "pass " << pass << log.Text();
        EXPECT_TRUE(log.Contains("NuvraTests.ThrowingUpdate.Update ()")) << "pass " << pass << log.Text();
        EXPECT_TRUE(thrower->IsAlive());
    }
    DestroyObjectChecked(&thrower->GetGameObject());
}

// The second Update runs through the thunk the cache keeps: the behaviour it
// frees at once is not read after the call, and what it throws then is still
// reported with the stack trace into the script.
TEST_F(MonoBehaviourTest, UpdateThatFreesItsBehaviourAndThrowsIsReportedThroughTheKeptThunk)
{
    using namespace MonoBehaviourTestsDetail;
    MonoBehaviour* behaviour = NewScript("DestroyingThrower");
    const int id = behaviour->GetInstanceID();
    s_Log.Clear();
    LogCapture log;
    GetBehaviourManager().UpdateList();
    GetBehaviourManager().UpdateList();
    EXPECT_EQ(InstanceIDToObjectNoLock(id), nullptr);
    EXPECT_EQ(s_Log.Text(), "DestroyingThrower.Start DestroyingThrower.Update DestroyingThrower.Update "
                            "DestroyingThrower.OnDisable DestroyingThrower.OnDestroy ");
    EXPECT_TRUE(log.Contains("InvalidOperationException: thrown after destroying itself")) << log.Text();
    EXPECT_TRUE(log.Contains("NuvraTests.DestroyingThrower.Update ()")) << log.Text();
}

// The alive test before each Update call stays on the fast path: a behaviour
// destroyed earlier in the pass is not called, nor is one whose managed
// instance no longer points back at it.
TEST_F(MonoBehaviourTest, DestroyedBehavioursAreSkippedByTheUpdatePass)
{
    using namespace MonoBehaviourTestsDetail;
    MonoBehaviour* destroyer = NewScript("VictimDestroyer");
    MonoBehaviour* victim = NewScript("Recorder");
    const int victimID = victim->GetInstanceID();
    s_Victim = &victim->GetGameObject();
    s_Log.Clear();
    GetBehaviourManager().UpdateList();
    EXPECT_EQ(InstanceIDToObjectNoLock(victimID), nullptr);
    EXPECT_EQ(s_Log.Text(), "VictimDestroyer.Start VictimDestroyer.Update Recorder.OnDisable Recorder.OnDestroy ");

    s_Log.Clear();
    MonoBehaviour* unbound = NewScript("Recorder");
    RunFrame();
    s_Log.Clear();
    MonoObject* instance = unbound->GetInstance();
    ScriptingWrapperSetFields(instance, unbound->GetInstanceID(), nullptr);
    unbound->Update();
    unbound->LateUpdate();
    unbound->FixedUpdate();
    EXPECT_EQ(s_Log.Text(), "");
    ScriptingWrapperSetFields(instance, unbound->GetInstanceID(), unbound);
    unbound->Update();
    EXPECT_EQ(s_Log.Text(), "Recorder.Update ");
    DestroyObjectChecked(&unbound->GetGameObject());
    DestroyObjectChecked(&destroyer->GetGameObject());
}

// The pass fetches a few behaviours ahead of the one it calls into the cache
// (their heads, GameObjects and managed instances); a behaviour destroyed
// after it was fetched is still skipped, and the rest of the pass runs in order.
TEST_F(MonoBehaviourTest, BehaviourDestroyedAfterThePassReadAheadIsSkipped)
{
    using namespace MonoBehaviourTestsDetail;
    std::vector<MonoBehaviour*> scripts = { NewScript("VictimDestroyer") };
    for (int i = 1; i < 20; ++i)
        scripts.push_back(NewScript("Recorder"));
    MonoBehaviour* victim = scripts[8];
    const int victimID = victim->GetInstanceID();
    s_Victim = &victim->GetGameObject();
    s_Log.Clear();
    GetBehaviourManager().UpdateList();
    EXPECT_EQ(InstanceIDToObjectNoLock(victimID), nullptr);
    std::string expected = "VictimDestroyer.Start VictimDestroyer.Update Recorder.OnDisable Recorder.OnDestroy ";
    for (int i = 0; i < 18; ++i)
        expected += "Recorder.Start Recorder.Update ";
    EXPECT_EQ(s_Log.Text(), expected);
    for (MonoBehaviour* script : scripts)
    {
        if (script != victim)
            DestroyObjectChecked(&script->GetGameObject());
    }
}

TEST_F(MonoBehaviourTest, ThrowingAwakeDisablesTheBehaviour)
{
    using namespace MonoBehaviourTestsDetail;
    LogCapture log;
    MonoBehaviour* behaviour = NewScript("ThrowingAwake");
    RunFrame();
    EXPECT_TRUE(log.Contains("awake failed on purpose"));
    EXPECT_FALSE(behaviour->GetEnabled());
    // Disabling an awoken behaviour sends OnDisable; nothing else follows.
    EXPECT_EQ(s_Log.Text(), "ThrowingAwake.Awake ThrowingAwake.OnDisable ") << "no OnEnable, Start or Update";
    DestroyObjectChecked(&behaviour->GetGameObject());
}

TEST_F(MonoBehaviourTest, ScriptDestroyingItsOwnObjectEndsItsCalls)
{
    using namespace MonoBehaviourTestsDetail;
    NewScript("SelfDestroyer");
    RunFrame();
    RunFrame();
    EXPECT_EQ(s_Log.Text(), "SelfDestroyer.Awake SelfDestroyer.OnEnable SelfDestroyer.Start SelfDestroyer.FixedUpdate "
                            "SelfDestroyer.Update SelfDestroyer.OnDisable SelfDestroyer.OnDestroy SelfDestroyer.AfterDestroy ");
}

// DestroyImmediate frees the behaviour inside the script call; the call
// sequence that made the call stops without reading the freed behaviour
// (seen under valgrind and AddressSanitizer).
TEST_F(MonoBehaviourTest, ScriptDestroyingItsGameObjectAtOnceEndsTheCallSequence)
{
    using namespace MonoBehaviourTestsDetail;
    struct Case
    {
        const char* step;
        const char* log;
    };
    const Case cases[] = {
        { "Awake", "Awake OnDisable OnDestroy " },
        { "OnEnable", "Awake OnEnable OnDisable OnDestroy " },
        { "Start", "Awake OnEnable Start OnDisable OnDestroy " },
        { "Update", "Awake OnEnable Start Update OnDisable OnDestroy " },
        { "OnDisable", "Awake OnEnable Start Update Update OnDisable OnDestroy " },
    };
    MonoClass* klass = TestClass("ImmediateDestroyer");
    MonoMethod* destroyIn = mono_class_get_method_from_name(klass, "DestroyIn", 1);
    ASSERT_NE(destroyIn, nullptr);
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.step);
        void* step[1] = { mono_string_new_wrapper(row.step) };
        mono_runtime_invoke(destroyIn, nullptr, step, nullptr);
        s_Log.Clear();
        GameObject* gameObject = SceneBuilding::NewGameObject("ImmediateDestroyer", false);
        MonoBehaviour* behaviour = SceneBuilding::Attach<MonoBehaviour>(*gameObject);
        CreateScriptInstance(*behaviour, klass);
        const int id = behaviour->GetInstanceID();
        gameObject->Activate();
        for (int frame = 0; frame < 2 && InstanceIDToObjectNoLock(id) != nullptr; ++frame)
            GetBehaviourManager().UpdateList();
        if (InstanceIDToObjectNoLock(id) != nullptr)
            behaviour->SetEnabled(false);
        EXPECT_EQ(InstanceIDToObjectNoLock(id), nullptr);
        std::string expected;
        for (const char* at = row.log; *at != '\0';)
        {
            const char* end = std::strchr(at, ' ');
            expected += "ImmediateDestroyer." + std::string(at, end + 1);
            at = end + 1;
        }
        EXPECT_EQ(s_Log.Text(), expected);
    }
}

TEST_F(MonoBehaviourTest, MessagesAndArgumentsReachTheScript)
{
    using namespace MonoBehaviourTestsDetail;
    MonoBehaviour* behaviour = NewScript("Converting");
    s_Log.Clear();
    GameObject& gameObject = behaviour->GetGameObject();

    MessageData paused;
    paused.SetBool(true);
    gameObject.SendMessageAny(kOnApplicationPause, paused);
    MessageData force;
    force.SetFloat(2.5f);
    gameObject.SendMessageAny(kOnJointBreak, force);
    EXPECT_EQ(s_Log.Text(), "Converting.Pause(True) Converting.JointBreak(2.5) ");

    s_Log.Clear();
    int three = 3;
    MonoObject* boxed = mono_value_box(mono_domain_get(), mono_get_int32_class(), &three);
    MonoObject* exception = nullptr;
    behaviour->InvokeWithArgument(behaviour->FindMethod("TakesFloat"), boxed, &exception);
    EXPECT_EQ(exception, nullptr);
    EXPECT_EQ(s_Log.Text(), "Converting.TakesFloat(3) ");

    LogCapture log;
    EXPECT_EQ(behaviour->InvokeWithArgument(behaviour->FindMethod("TakesTwo"), boxed, &exception), nullptr);
    EXPECT_TRUE(log.Contains("Failed to call function TakesTwo of class Converting\n"
                             "Calling function TakesTwo with 1 parameter but the function requires 2."))
        << log.Text();
    DestroyObjectChecked(&gameObject);
}

// The same for a scriptable object made from a script: its creation hands
// back nothing once Awake or OnEnable destroyed it.
TEST_F(MonoBehaviourTest, ScriptableObjectDestroyingItselfAtOnceIsNotHandedBack)
{
    using namespace MonoBehaviourTestsDetail;
    MonoMethod* create = mono_class_get_method_from_name(TestClass("ImmediateScriptable"), "CreateDestroyingIn", 1);
    ASSERT_NE(create, nullptr);
    for (const char* step : { "Awake", "OnEnable" })
    {
        SCOPED_TRACE(step);
        s_Log.Clear();
        void* arguments[1] = { mono_string_new_wrapper(step) };
        MonoObject* exception = nullptr;
        MonoObject* gone = mono_runtime_invoke(create, nullptr, arguments, &exception);
        ASSERT_EQ(exception, nullptr);
        EXPECT_TRUE(*static_cast<MonoBoolean*>(mono_object_unbox(gone)));
        EXPECT_EQ(s_Log.Text().rfind("ImmediateScriptable.", 0), 0u) << s_Log.Text();
        EXPECT_NE(s_Log.Text().find(std::string("ImmediateScriptable.") + step + " "), std::string::npos) << s_Log.Text();
    }
}

// A double sent to an int parameter is truncated, and saturates where it has
// no int value (NaN gives 0).
TEST_F(MonoBehaviourTest, SentDoublesReachAnIntParameterSaturated)
{
    using namespace MonoBehaviourTestsDetail;
    MonoBehaviour* behaviour = NewScript("Converting");
    s_Log.Clear();
    MonoObject* exception = nullptr;
    mono_runtime_invoke(mono_class_get_method_from_name(behaviour->GetClass(), "SendDoublesToTakesInt", 0),
        behaviour->GetInstance(), nullptr, &exception);
    EXPECT_EQ(exception, nullptr);
    EXPECT_EQ(s_Log.Text(), "Converting.TakesInt(2) Converting.TakesInt(-2) Converting.TakesInt(0) "
                            "Converting.TakesInt(2147483647) Converting.TakesInt(-2147483648) "
                            "Converting.TakesInt(2147483647) Converting.TakesInt(-2147483648) ");
    DestroyObjectChecked(&behaviour->GetGameObject());
}

TEST_F(MonoBehaviourTest, DestroyingAgainFromOnDestroyIsRefused)
{
    using namespace MonoBehaviourTestsDetail;
    MonoBehaviour* behaviour = NewScript("DestroyAgain");
    s_Log.Clear();
    LogCapture log;
    DestroyObjectChecked(&behaviour->GetGameObject());
    EXPECT_EQ(s_Log.Text(), "DestroyAgain.OnDisable DestroyAgain.OnDestroy ") << "no callback runs twice";
    EXPECT_TRUE(log.Contains("Destroying object multiple times. Don't use DestroyImmediate on the same object in OnDisable or OnDestroy."))
        << log.Text();
}

// A scriptable object has no GameObject: it is awoken and enabled when
// loaded, and gets OnDisable before OnDestroy.
TEST_F(MonoBehaviourTest, ScriptableObjectIsAwokenWithoutGameObject)
{
    using namespace MonoBehaviourTestsDetail;
    MonoBehaviour* asset = static_cast<MonoBehaviour*>(ProduceObject(ClassID::MonoBehaviour, 0, kMemBaseObject, kCreateObjectDefault));
    CreateScriptInstance(*asset, TestClass("ScriptableRecorder"));
    ASSERT_EQ(asset->GetScriptType(), kScriptTypeScriptableObjectDerived);
    asset->SetName("data");
    EXPECT_STREQ(asset->GetName(), "data");
    asset->AwakeFromLoad(kAwakeLoadedFromFile);
    EXPECT_EQ(s_Log.Text(), "ScriptableRecorder.Awake ScriptableRecorder.OnEnable ");
    s_Log.Clear();
    asset->WillDestroyComponent();
    EXPECT_EQ(s_Log.Text(), "ScriptableRecorder.OnDisable ScriptableRecorder.OnDestroy ");
    LogCapture log;
    asset->WillDestroyComponent();
    EXPECT_TRUE(log.Contains("DestroyImmediate should not be called on the same game object when destroying a MonoBehaviour"));
    EXPECT_EQ(s_Log.Text(), "ScriptableRecorder.OnDisable ScriptableRecorder.OnDestroy ") << "the second request calls nothing";
    DestroyObjectLocked(asset);
}

// Update lists are ordered by the script asset's execution order, and the
// stored form binds the script it reads.
TEST_F(MonoBehaviourTest, ScriptAssetOrdersUpdatesAndIsBoundOnRead)
{
    using namespace MonoBehaviourTestsDetail;
    using namespace TransferTestSupport;
    MonoScript* early = CreateMonoScriptFromClass(TestClass("EarlyRecorder"));
    early->SetExecutionOrder(-100);
    MonoBehaviour* late = NewScript("Recorder");
    MonoBehaviour* first = NewScript("EarlyRecorder");
    EXPECT_EQ(first->GetScript().GetInstanceID(), early->GetInstanceID()) << "bound through its script asset";
    s_Log.Clear();
    GetBehaviourManager().UpdateList();
    EXPECT_EQ(s_Log.Text(), "EarlyRecorder.Start EarlyRecorder.Update Recorder.Start Recorder.Update ");

    const Bytes bytes = WriteBytes(kNoTransferFlags, [&](BinaryWriteTransfer& t) { first->VirtualTransferWrite(t); });
    MonoBehaviour* copy = static_cast<MonoBehaviour*>(ProduceObject(ClassID::MonoBehaviour, 0, kMemBaseObject, kCreateObjectDefault));
    const ReadResult result = ReadBytes(bytes, kNoTransferFlags, [&](BinaryReadTransfer& t) { copy->VirtualTransferRead(t); });
    EXPECT_FALSE(result.error);
    EXPECT_EQ(copy->GetScript().GetInstanceID(), early->GetInstanceID());
    ASSERT_NE(copy->GetInstance(), nullptr);
    EXPECT_EQ(mono_object_get_class(copy->GetInstance()), TestClass("EarlyRecorder"));
    EXPECT_EQ(copy->GetScriptFullClassName(), "NuvraTests.EarlyRecorder");
    DestroyObjectLocked(copy);
    DestroyObjectChecked(&late->GetGameObject());
    DestroyObjectChecked(&first->GetGameObject());
}

TEST_F(MonoBehaviourTest, ManagedObjectMessageOfTheWrongClassIsNotDelivered)
{
    using namespace MonoBehaviourTestsDetail;
    MonoBehaviour* receiver = NewScript("HitReceiver");
    MonoBehaviour* other = NewScript("Recorder");
    s_Log.Clear();
    MessageData hit;
    hit.type = kMessageParameterManagedObject;
    hit.scriptParameter = other->GetInstance();
    receiver->GetGameObject().SendMessageAny(kOnControllerColliderHit, hit);
    EXPECT_EQ(s_Log.Text(), "HitReceiver.Hit(Recorder) ");

    LogCapture log;
    s_Log.Clear();
    MonoObject* stranger = mono_object_new(mono_domain_get(), TestClass("NotARecorder"));
    hit.scriptParameter = stranger;
    receiver->GetGameObject().SendMessageAny(kOnControllerColliderHit, hit);
    EXPECT_EQ(s_Log.Text(), "");
    EXPECT_TRUE(log.Contains("OnControllerColliderHit couldn't be called because the expected parameter Recorder doesn't match NotARecorder."))
        << log.Text();
    DestroyObjectChecked(&receiver->GetGameObject());
    DestroyObjectChecked(&other->GetGameObject());
}

// With a delayed-call manager, Start runs in the next delayed-call pass; a
// behaviour disabled before that pass gets Start only once enabled again.
TEST_F(MonoBehaviourTest, StartIsScheduledAndCancelledWithTheBehaviour)
{
    using namespace MonoBehaviourTestsDetail;
    ManagerTestSetup::EngineManagers managers;
    MonoBehaviour* scheduled = NewScript("Recorder");
    MonoBehaviour* disabled = NewScript("EarlyRecorder");
    disabled->SetEnabled(false);
    s_Log.Clear();
    managers.delayed->Update(kRunAfterUpdate);
    EXPECT_EQ(s_Log.Text(), "Recorder.Start ");
    EXPECT_TRUE(scheduled->GetDidStart());
    EXPECT_FALSE(disabled->GetDidStart());

    disabled->SetEnabled(true);
    s_Log.Clear();
    managers.delayed->Update(kRunAfterUpdate);
    EXPECT_EQ(s_Log.Text(), "EarlyRecorder.Start ");
    managers.delayed->Update(kRunAfterUpdate);
    EXPECT_EQ(s_Log.Text(), "EarlyRecorder.Start ") << "Start runs once";
    DestroyObjectChecked(&scheduled->GetGameObject());
    DestroyObjectChecked(&disabled->GetGameObject());
}

TEST_F(MonoBehaviourTest, RenderObjectCallRunsStartFirstAndNeedsAnActiveGameObject)
{
    using namespace MonoBehaviourTestsDetail;
    MonoBehaviour* behaviour = NewScript("RenderRecorder");
    behaviour->CallOnRenderObject();
    behaviour->CallOnRenderObject();
    EXPECT_EQ(s_Log.Text(), "Start OnRenderObject OnRenderObject ");
    behaviour->GetGameObject().Deactivate();
    behaviour->CallOnRenderObject();
    EXPECT_EQ(s_Log.Text(), "Start OnRenderObject OnRenderObject ");
    DestroyObjectChecked(&behaviour->GetGameObject());
}

TEST_F(MonoBehaviourTest, RequiredComponentsComeFromTheClassAttributes)
{
    using namespace MonoBehaviourTestsDetail;
    auto names = [](MonoArray* array) {
        std::string text;
        for (uintptr_t i = 0; array != nullptr && i < mono_array_length(array); ++i)
        {
            MonoReflectionType* type = mono_array_get(array, MonoReflectionType*, i);
            text += type != nullptr ? mono_class_get_name(mono_class_from_mono_type(mono_reflection_type_get_type(type))) : "null";
            text += " ";
        }
        return text;
    };
    // One attribute directly below MonoBehaviour gives its three slots.
    EXPECT_EQ(names(GetRequiredComponents(TestClass("NeedsRecorder"))), "Recorder null null ");
    // Otherwise the set types of every attribute of the chain, nearest first.
    const std::string more = names(GetRequiredComponents(TestClass("NeedsMore")));
    EXPECT_NE(more.find("RenderRecorder NeedsRecorder"), std::string::npos) << more;
    EXPECT_EQ(more.find("null"), std::string::npos) << more;
    EXPECT_EQ(GetRequiredComponents(TestClass("Recorder")), nullptr);
    EXPECT_EQ(GetRequiredComponents(static_cast<MonoClass*>(nullptr)), nullptr);
}

TEST_F(MonoBehaviourTest, CopiedScriptBindsToTheSameClass)
{
    using namespace MonoBehaviourTestsDetail;
    MonoBehaviour* original = NewScript("Recorder");
    GameObject* target = SceneBuilding::NewGameObject("Copy", false);
    MonoBehaviour* copy = SceneBuilding::Attach<MonoBehaviour>(*target);
    copy->CopyScriptFrom(*original);
    EXPECT_EQ(copy->GetClass(), original->GetClass());
    ASSERT_NE(copy->GetInstance(), nullptr);
    EXPECT_NE(copy->GetInstance(), original->GetInstance());
    EXPECT_TRUE(copy->IsAlive());
    DestroyObjectChecked(target);
    DestroyObjectChecked(&original->GetGameObject());
}

// From its second pass on a script is called from the managed update loop
// (one entry into managed code for the whole list), and the loop keeps the
// pass's rules: list order; a script added during the pass waits for the
// next one and joins at the end; one disabled, destroyed or re-enabled
// during the pass is not called again in it (a re-enabled one joins the end
// of the next); an earlier one destroyed changes nothing for the others;
// an exception is reported and the next script still runs; a member the
// loop cannot call is called by the pass in its turn and the loop goes on.
TEST_F(MonoBehaviourTest, TheManagedLoopKeepsThePassOrderAndItsAddAndRemoveRules)
{
    using namespace MonoBehaviourTestsDetail;
    std::map<std::string, MonoBehaviour*> actors;
    MonoBehaviour* valued = nullptr;
    for (const char* label : { "a", "b", "c", "d", "e", "f", "g" })
    {
        actors[label] = NewActor(label, std::strcmp(label, "f") == 0);
        // A member the loop hands back to the pass in the middle of the list.
        if (std::strcmp(label, "c") == 0)
            valued = NewScript("ValuedUpdate");
    }
    {
        LogCapture quiet;
        GetBehaviourManager().UpdateList();
    }
    EXPECT_EQ(s_Log.Text(), "a.Start a b.Start b c.Start c valued d.Start d e.Start e f.Start f g.Start g ");

    s_Log.Clear();
    MonoBehaviour* added = nullptr;
    s_Actions["a"] = [&] { added = NewActor("n"); };
    s_Actions["b"] = [&] { actors["d"]->SetEnabled(false); };
    s_Actions["c"] = [&] { DestroyObjectChecked(&actors["e"]->GetGameObject()); };
    s_Actions["g"] = [&] { DestroyObjectChecked(&actors["b"]->GetGameObject()); };
    {
        LogCapture log;
        GetBehaviourManager().UpdateList();
        EXPECT_EQ(s_Log.Text(), "a b c valued f g ");
        EXPECT_TRUE(log.Contains("InvalidOperationException: actor f failed on purpose")) << log.Text();
    }

    s_Log.Clear();
    s_Actions["c"] = [&] { actors["d"]->SetEnabled(true); };
    {
        LogCapture quiet;
        GetBehaviourManager().UpdateList();
    }
    EXPECT_EQ(s_Log.Text(), "a c valued f g n.Start n ");

    s_Log.Clear();
    {
        LogCapture quiet;
        GetBehaviourManager().UpdateList();
    }
    EXPECT_EQ(s_Log.Text(), "a c valued f g n d ");

    for (const char* label : { "a", "c", "d", "f", "g" })
        DestroyObjectChecked(&actors[label]->GetGameObject());
    DestroyObjectChecked(&added->GetGameObject());
    DestroyObjectChecked(&valued->GetGameObject());
}

// A script's first Update runs Start on the single call's path; from then on
// the managed loop calls it, and what it throws there is reported word for
// word as the single call reported it (message, stack trace, context).
TEST_F(MonoBehaviourTest, AScriptCalledFromTheManagedLoopIsReportedAsASingleCall)
{
    using namespace MonoBehaviourTestsDetail;
    MonoBehaviour* probe = NewScript("LoopProbe");
    MonoBehaviour* thrower = NewScript("ThrowingUpdate");
    s_Log.Clear();
    std::string reports[2];
    for (std::string& report : reports)
    {
        LogCapture log;
        GetBehaviourManager().UpdateList();
        report = log.Text();
    }
    EXPECT_EQ(s_Log.Text(), "single ThrowingUpdate.Start ThrowingUpdate.Update loop ThrowingUpdate.Update ");
    EXPECT_TRUE(reports[0].find("NuvraTests.ThrowingUpdate.Update ()") != std::string::npos) << reports[0];
    EXPECT_EQ(reports[1], reports[0]);
    DestroyObjectChecked(&probe->GetGameObject());
    DestroyObjectChecked(&thrower->GetGameObject());
}

// A pass run from inside a deactivation (here from one script's OnDisable)
// meets the GameObject's other scripts still listed while their GameObject
// is already inactive: they are not called.
TEST_F(MonoBehaviourTest, APassInsideADeactivationLeavesTheInactiveGameObjectsScriptsAlone)
{
    using namespace MonoBehaviourTestsDetail;
    GameObject* gameObject = SceneBuilding::NewGameObject("Deactivated", false);
    MonoBehaviour* passer = SceneBuilding::Attach<MonoBehaviour>(*gameObject);
    CreateScriptInstance(*passer, TestClass("PassInDisable"));
    MonoBehaviour* recorder = SceneBuilding::Attach<MonoBehaviour>(*gameObject);
    CreateScriptInstance(*recorder, TestClass("Recorder"));
    gameObject->Activate();
    GetBehaviourManager().UpdateList();
    GetBehaviourManager().UpdateList();
    EXPECT_EQ(s_Log.Text(), "Recorder.Awake Recorder.OnEnable Recorder.Start Recorder.Update Recorder.Update ");

    s_Log.Clear();
    gameObject->Deactivate();
    EXPECT_EQ(s_Log.Text(), "PassInDisable.OnDisable Recorder.OnDisable ");
    DestroyObjectChecked(gameObject);
}
