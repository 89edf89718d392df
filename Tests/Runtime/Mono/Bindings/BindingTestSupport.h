// Test helper for the Object, Time, Debug and Application binding tests: the
// once-per-process script-frame set-up (script components, a time manager on
// the hand-moved clock, a delayed-call manager), calls of the static methods
// of NuvraTests.<class> with the exception they raised, and text conversion
// of results.
#pragma once

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Objects/ManagerContext.h"
#include "Runtime/Core/Managers/DelayedCallManager.h"
#include "Runtime/Core/Managers/TimeManager.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/MonoRuntime.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Runtime/Mono/Support/ScriptFrameTestSetup.h"

#include <gtest/gtest.h>

#include <mono/metadata/class.h>
#include <mono/metadata/object.h>

#include <string>
#include <vector>

namespace BindingTestSupport
{
    // "Namespace.Class: message" of a managed exception.
    inline std::string Describe(MonoObject* exception)
    {
        MonoClass* klass = mono_object_get_class(exception);
        MonoProperty* property = mono_class_get_property_from_name(mono_get_exception_class(), "Message");
        MonoObject* inner = nullptr;
        MonoObject* message = mono_property_get_value(property, exception, nullptr, &inner);
        const std::string text = message != nullptr ? ManagedStringToUTF8(reinterpret_cast<MonoString*>(message)) : "";
        return std::string(mono_class_get_namespace(klass)) + "." + mono_class_get_name(klass) + ": " + text;
    }

    struct Outcome
    {
        MonoObject* value = nullptr;
        std::string exception; // empty when none was raised
    };

    // NuvraTests.<className>.<method> with that many arguments (references as
    // objects, value types by address).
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
            outcome.exception = Describe(exception);
        return outcome;
    }

    // The same, failing the test on an exception.
    inline MonoObject* Call(const char* className, const char* method, std::vector<void*> arguments = {})
    {
        Outcome outcome = Invoke(className, method, arguments);
        EXPECT_EQ(outcome.exception, "") << className << "." << method;
        return outcome.value;
    }

    inline std::string Text(MonoObject* value) { return ManagedStringToUTF8(reinterpret_cast<MonoString*>(value)); }

    inline std::string CallText(const char* className, const char* method, std::vector<void*> arguments = {})
    {
        return Text(Call(className, method, arguments));
    }

    template<class T>
    T Unbox(MonoObject* boxed)
    {
        return boxed != nullptr ? *static_cast<T*>(mono_object_unbox(boxed)) : T();
    }

    inline MonoString* Managed(const char* text) { return CreateManagedString(text); }

    class BindingTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            ASSERT_TRUE(MonoTestRuntime::Get().Started());
            PrepareScriptFrameTests();
        }
        void TearDown() override
        {
            if (MonoTestRuntime::StartFailed())
                return;
            GetDelayedCallManager().ClearAll();
        }
    };
}
