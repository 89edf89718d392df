// Test helper for the GameObject, Component and Behaviour API tests, on top of
// the shared binding-test calls (BindingTestSupport.h): managed System.Type
// objects of script classes, the native object behind a returned reference,
// one player-loop frame of the delayed-call passes, and a fixture that
// destroys every game object a test made.
#pragma once

#include "Runtime/Core/GameObjects/BehaviourManager.h"
#include "Runtime/Core/GameObjects/GameObjectDestruction.h"
#include "Tests/Runtime/Mono/Bindings/BindingTestSupport.h"

namespace ScriptApiTestSupport
{
    using namespace BindingTestSupport;

    // The managed System.Type of a class (by default a test script class).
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

    class ScriptApiTest : public BindingTest
    {
    protected:
        // Nothing a test made reaches the next one in the same process.
        void TearDown() override
        {
            if (MonoTestRuntime::StartFailed())
                return;
            BindingTest::TearDown();
            DestroyAllGameObjects();
        }
    };
}
