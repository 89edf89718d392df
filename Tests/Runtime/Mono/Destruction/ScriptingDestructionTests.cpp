// Scripts ending objects' lives (at once or after a delay, through the
// delayed-call manager) and making scriptable objects, inside the real
// managed runtime.
#include "Runtime/Core/GameObjects/BehaviourManager.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/GameObjects/GameObjectDestruction.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/MonoRuntimeModule.h"
#include "Runtime/Mono/ScriptingDestruction.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Core/Services/ScriptingServices.h"
#include "Tests/Runtime/Core/Managers/ManagerTestSetup.h"
#include "Tests/Runtime/Core/Support/SceneBuilding.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Mono/Support/MonoTestRuntime.h"
#include "Tests/Runtime/Mono/Support/ScriptComponentTestSetup.h"

#include <gtest/gtest.h>

#include <mono/metadata/appdomain.h>
#include <mono/metadata/class.h>
#include <mono/metadata/object.h>

namespace ScriptingDestructionTestsDetail
{
    MonoClass* TestClass(const char* name) { return GetMonoManager().FindClass(name, "NuvraTests"); }

    bool Exists(int instanceID) { return InstanceIDToObjectLocked(instanceID) != nullptr; }

    class ScriptingDestructionTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            ASSERT_TRUE(MonoTestRuntime::Get().Started());
            PrepareScriptComponentTests();
        }

        // A game object with a Transform and a Recorder script, below parent
        // when one is given; activated.
        MonoBehaviour* NewNode(const char* name, MonoBehaviour* parent = nullptr)
        {
            GameObject* gameObject = SceneBuilding::NewGameObject(name, false);
            Transform* transform = SceneBuilding::Attach<Transform>(*gameObject);
            MonoBehaviour* behaviour = SceneBuilding::Attach<MonoBehaviour>(*gameObject);
            CreateScriptInstance(*behaviour, TestClass("Recorder"));
            if (parent != nullptr)
                SceneBuilding::LinkWithoutNotification(*transform, *parent->GetGameObject().GetTransformComponent());
            gameObject->Activate();
            return behaviour;
        }
    };
}

using ScriptingDestructionTestsDetail::ScriptingDestructionTest;

// Without delay the behaviour is disabled before the call returns and gone at
// the next pass; with a delay it stays enabled until the delay has passed.
TEST_F(ScriptingDestructionTest, DestroyDisablesAtOnceOnlyWithoutDelay)
{
    using namespace ScriptingDestructionTestsDetail;
    struct Case
    {
        float delay;
        bool enabledAfterCall;
        int framesUntilGone;
    };
    for (const Case& c : { Case { 0.0f, false, 0 }, Case { 2.0f, true, 2 } })
    {
        ManagerTestSetup::EngineManagers managers;
        managers.time->SetCaptureFrameRate(1); // one second a frame
        MonoBehaviour* behaviour = NewNode("Target");
        const int id = behaviour->GetInstanceID();
        const int gameObjectID = behaviour->GetGameObject().GetInstanceID();
        DestroyObjectFromScript(behaviour->GetInstance(), c.delay);
        EXPECT_EQ(behaviour->GetEnabled(), c.enabledAfterCall) << "delay " << c.delay;
        for (int frame = 0; frame < c.framesUntilGone; ++frame)
        {
            managers.delayed->Update(kRunAfterUpdate);
            ASSERT_TRUE(Exists(id)) << "delay " << c.delay << " frame " << frame;
            managers.time->Update();
        }
        managers.delayed->Update(kRunAfterUpdate);
        EXPECT_FALSE(Exists(id)) << "delay " << c.delay;
        DestroyObjectChecked(InstanceIDToObjectLocked(gameObjectID));
    }
}

TEST_F(ScriptingDestructionTest, DestroyingGameObjectDisablesDirectChildrenOnly)
{
    using namespace ScriptingDestructionTestsDetail;
    ManagerTestSetup::EngineManagers managers;
    MonoBehaviour* root = NewNode("Root");
    MonoBehaviour* child = NewNode("Child", root);
    MonoBehaviour* grandchild = NewNode("Grandchild", child);
    const int rootID = root->GetGameObject().GetInstanceID();

    DestroyObjectFromScript(&root->GetGameObject(), 0.0f);
    EXPECT_FALSE(root->GetEnabled());
    EXPECT_FALSE(child->GetEnabled());
    EXPECT_TRUE(grandchild->GetEnabled());
    EXPECT_TRUE(Exists(rootID));

    managers.delayed->Update(kRunAfterUpdate);
    EXPECT_FALSE(Exists(rootID));
}

TEST_F(ScriptingDestructionTest, NullAndNonBehaviourReferences)
{
    using namespace ScriptingDestructionTestsDetail;
    ManagerTestSetup::EngineManagers managers;
    DestroyObjectFromScript(static_cast<MonoObject*>(nullptr), 0.0f);
    DestroyObjectFromScript(static_cast<Object*>(nullptr), 0.0f);
    EXPECT_EQ(managers.delayed->GetCallCount(), 0);

    MonoBehaviour* behaviour = NewNode("Node");
    EXPECT_EQ(AsBehaviour(behaviour), behaviour);
    EXPECT_EQ(AsBehaviour(&behaviour->GetGameObject()), nullptr);
    EXPECT_EQ(AsBehaviour(nullptr), nullptr);
    const int id = behaviour->GetGameObject().GetInstanceID();
    DestroyObjectImmediateFromScript(&behaviour->GetGameObject());
    EXPECT_FALSE(Exists(id));
}

TEST_F(ScriptingDestructionTest, CreateByUnknownNameLogsAndReturnsNull)
{
    LogCapture log;
    EXPECT_EQ(CreateScriptableObjectFromName("NoSuchScript"), nullptr);
    EXPECT_TRUE(log.Contains("Instance of NoSuchScript couldn't be created because there is no script with that name."))
        << log.Text();
}

TEST_F(ScriptingDestructionTest, CreateFromTypeGivesBoundScriptableObject)
{
    using namespace ScriptingDestructionTestsDetail;
    MonoClass* klass = TestClass("ScriptableRecorder");
    ASSERT_NE(klass, nullptr);
    MonoReflectionType* type = mono_type_get_object(mono_domain_get(), mono_class_get_type(klass));
    MonoObject* instance = CreateScriptableObjectFromType(type);
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(mono_object_get_class(instance), klass);
    Object* native = ScriptingObjectToObject(instance);
    ASSERT_NE(native, nullptr);
    EXPECT_TRUE(native->IsDerivedFrom(ClassID::MonoBehaviour));
    EXPECT_EQ(CreateScriptableObjectFromType(nullptr), nullptr);

    // A script component class or a class outside the engine is refused.
    for (MonoClass* refused : { TestClass("Recorder"), mono_get_string_class() })
    {
        LogCapture log;
        EXPECT_EQ(CreateScriptableObjectFromType(mono_type_get_object(mono_domain_get(), mono_class_get_type(refused))), nullptr);
        EXPECT_TRUE(log.Contains("The the script class needs to derive from ScriptableObject.")) << log.Text();
    }
    DestroyObjectImmediateFromScript(native);
}

// A scriptable object made with `new` warns once and is bound afterwards; a
// second call for the same instance does nothing.
TEST_F(ScriptingDestructionTest, ScriptableObjectMadeWithNewWarnsOnceAndIsBound)
{
    using namespace ScriptingDestructionTestsDetail;
    MonoClass* klass = TestClass("ScriptableRecorder");
    ASSERT_NE(klass, nullptr);
    MonoObject* instance = mono_object_new(mono_domain_get(), klass);
    LogCapture log;
    CreateScriptableObjectForManagedInstance(instance);
    CreateScriptableObjectForManagedInstance(instance);
    const std::string warning = "NuvraTests.ScriptableRecorder must be instantiated using the ScriptableObject.CreateInstance "
                                "method instead of new ScriptableRecorder.";
    EXPECT_TRUE(log.Contains(warning)) << log.Text();
    EXPECT_EQ(log.Text().find(warning), log.Text().rfind(warning)) << "warned once";
    EXPECT_NE(ScriptingWrapperGetInstanceID(instance), 0);
    Object* native = ScriptingObjectToObject(instance);
    ASSERT_NE(native, nullptr);
    DestroyObjectImmediateFromScript(native);
}

namespace ScriptingDestructionTestsDetail
{
    // Calls the static method of NuvraTests.DestructionCalls; null on an
    // exception (which fails the test).
    MonoObject* CallManaged(const char* method, int argumentCount, void** arguments)
    {
        MonoMethod* target = mono_class_get_method_from_name(TestClass("DestructionCalls"), method, argumentCount);
        EXPECT_NE(target, nullptr) << method;
        if (target == nullptr)
            return nullptr;
        MonoObject* exception = nullptr;
        MonoObject* result = mono_runtime_invoke(target, nullptr, arguments, &exception);
        EXPECT_EQ(exception, nullptr) << method;
        return exception == nullptr ? result : nullptr;
    }
}

// The managed calls reach the native bodies: `new` warns and binds, creation
// by type binds silently, Destroy disables at once and DestroyImmediate ends
// the object before returning.
TEST_F(ScriptingDestructionTest, ManagedCallsReachTheEngine)
{
    using namespace ScriptingDestructionTestsDetail;
    ManagerTestSetup::EngineManagers managers;
    LogCapture log;
    MonoObject* made = CallManaged("MakeWithNew", 0, nullptr);
    ASSERT_NE(made, nullptr);
    EXPECT_NE(ScriptingWrapperGetInstanceID(made), 0);
    EXPECT_TRUE(log.Contains("NuvraTests.PlainScriptable must be instantiated using the ScriptableObject.CreateInstance method "
                             "instead of new PlainScriptable."))
        << log.Text();

    MonoObject* byType = CallManaged("MakeByType", 0, nullptr);
    ASSERT_NE(byType, nullptr);
    EXPECT_NE(ScriptingWrapperGetInstanceID(byType), 0);
    EXPECT_EQ(log.Text().find("PlainScriptable must be"), log.Text().rfind("PlainScriptable must be")) << "no warning by type";

    void* unknown[] = { mono_string_new(mono_domain_get(), "NoSuchScript") };
    EXPECT_EQ(CallManaged("MakeByName", 1, unknown), nullptr);
    EXPECT_TRUE(log.Contains("Instance of NoSuchScript couldn't be created because there is no script with that name."));

    MonoBehaviour* behaviour = NewNode("Target");
    const int id = behaviour->GetInstanceID();
    void* target[] = { behaviour->GetInstance() };
    CallManaged("DestroyNow", 1, target);
    EXPECT_FALSE(behaviour->GetEnabled());
    EXPECT_TRUE(Exists(id));
    managers.delayed->Update(kRunAfterUpdate);
    EXPECT_FALSE(Exists(id));

    const int madeID = ScriptingWrapperGetInstanceID(made);
    void* immediate[] = { made };
    CallManaged("DestroyAtOnce", 1, immediate);
    EXPECT_FALSE(Exists(madeID));

    const int byTypeID = ScriptingWrapperGetInstanceID(byType);
    void* unload[] = { byType };
    CallManaged("Unload", 1, unload);
    EXPECT_FALSE(Exists(byTypeID));
    void* none[] = { nullptr };
    CallManaged("Unload", 1, none);
    CallManaged("DestroyNow", 1, none);
}

// By name only a compiled script deriving from ScriptableObject is made.
TEST_F(ScriptingDestructionTest, CreateByNameNeedsAScriptableObjectScript)
{
    using namespace ScriptingDestructionTestsDetail;
    ASSERT_NE(CreateMonoScriptFromClass(TestClass("Recorder")), nullptr);
    ASSERT_NE(CreateMonoScriptFromClass(TestClass("PlainScriptable")), nullptr);
    LogCapture log;
    EXPECT_EQ(CreateScriptableObjectFromName("Recorder"), nullptr);
    EXPECT_TRUE(log.Contains("Instance of Recorder couldn't be created. The the script class needs to derive from ScriptableObject."))
        << log.Text();

    MonoObject* made = CreateScriptableObjectFromName("PlainScriptable");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(mono_object_get_class(made), TestClass("PlainScriptable"));
    EXPECT_EQ(log.Text().find("Instance of PlainScriptable"), std::string::npos) << log.Text();
    Object* native = ScriptingObjectToObject(made);
    ASSERT_NE(native, nullptr);
    DestroyObjectImmediateFromScript(native);
}
