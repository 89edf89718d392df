// Test helper for the GameObject, Component and Behaviour API tests: the
// once-per-process engine set-up for script components over frames, calls of
// the static methods of the test scripts' classes (namespace NuvraTests) with
// their outcome, and one player-loop frame of the delayed-call passes.
#pragma once

#include "Runtime/Core/GameObjects/BehaviourManager.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/GameObjects/GameObjectDestruction.h"
#include "Runtime/Core/Player/DelayedCallManager.h"
#include "Runtime/Core/Player/TimeManager.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/MonoRuntime.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Runtime/Mono/Support/ScriptFrameTestSetup.h"

#include <gtest/gtest.h>

#include <mono/metadata/class.h>
#include <mono/metadata/object.h>

#include <string>
#include <utility>
#include <vector>

namespace ScriptApiTestSupport
{
    struct Outcome
    {
        MonoObject* value = nullptr;
        std::string exception; // "ExceptionClass: message", empty when none
    };

    inline std::string DescribeException(MonoObject* exception)
    {
        MonoClass* klass = mono_object_get_class(exception);
        MonoProperty* property = mono_class_get_property_from_name(mono_get_exception_class(), "Message");
        MonoObject* inner = nullptr;
        MonoObject* message = mono_property_get_value(property, exception, nullptr, &inner);
        const std::string text =
            message != nullptr && inner == nullptr ? ManagedStringToUTF8(reinterpret_cast<MonoString*>(message)) : "";
        return std::string(mono_class_get_name(klass)) + ": " + text;
    }

    // The static method of NuvraTests.<className> with that many arguments
    // (references as objects, value types by address).
    inline Outcome Invoke(const char* className, const char* method, std::vector<void*> arguments = {})
    {
        Outcome outcome;
        MonoClass* klass = GetMonoManager().FindClass(className, "NuvraTests");
        MonoMethod* target =
            klass != nullptr ? mono_class_get_method_from_name(klass, method, static_cast<int>(arguments.size())) : nullptr;
        if (target == nullptr)
        {
            ADD_FAILURE() << "no NuvraTests." << className << "." << method;
            return outcome;
        }
        MonoObject* exception = nullptr;
        outcome.value = mono_runtime_invoke(target, nullptr, arguments.data(), &exception);
        if (exception != nullptr)
            outcome.exception = DescribeException(exception);
        return outcome;
    }

    // The same, failing the test on an exception.
    inline MonoObject* Call(const char* className, const char* method, std::vector<void*> arguments = {})
    {
        Outcome outcome = Invoke(className, method, std::move(arguments));
        EXPECT_EQ(outcome.exception, "") << className << "." << method;
        return outcome.value;
    }

    // A call whose result is a string.
    inline std::string CallText(const char* className, const char* method, std::vector<void*> arguments = {})
    {
        return ManagedStringToUTF8(reinterpret_cast<MonoString*>(Call(className, method, std::move(arguments))));
    }

    template<class T>
    T Unbox(MonoObject* boxed)
    {
        return boxed != nullptr ? *static_cast<T*>(mono_object_unbox(boxed)) : T();
    }

    inline MonoString* Text(const char* text) { return CreateManagedString(text); }

    // The managed System.Type of a test script class.
    inline MonoReflectionType* TypeOf(const char* className, const char* nameSpace = "NuvraTests")
    {
        MonoClass* klass = GetMonoManager().FindClass(className, nameSpace);
        return mono_type_get_object(mono_domain_get(), mono_class_get_type(klass));
    }

    // The native object behind a managed reference the scripts returned.
    template<class T>
    T* Native(MonoObject* wrapper)
    {
        return dynamic_cast<T*>(ScriptingObjectToObject(wrapper));
    }

    // One frame: the time step and the delayed-call passes in player-loop
    // order (after the fixed step, after Update, after LateUpdate).
    inline void Frame()
    {
        TimeManager& time = PrepareScriptFrameTests();
        time.Update();
        DelayedCallManager& delayed = GetDelayedCallManager();
        delayed.Update(kRunAtFrameStart);
        GetFixedBehaviourManager().UpdateList();
        delayed.Update(kRunInFixedStep);
        GetBehaviourManager().UpdateList();
        delayed.Update(kRunAfterUpdate);
        GetLateBehaviourManager().UpdateList();
        delayed.Update(kRunAfterUpdate);
        delayed.Update(kRunAfterRender);
    }

    class ScriptApiTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            ASSERT_TRUE(MonoTestRuntime::Get().Started());
            PrepareScriptFrameTests();
        }
        // Nothing a test made reaches the next one in the same process.
        void TearDown() override
        {
            GetDelayedCallManager().ClearAll();
            DestroyAllGameObjects();
        }
    };
}
