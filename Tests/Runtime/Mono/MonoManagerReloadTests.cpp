// A second assembly reload with live wrappers: every native object loses its
// twin, the class tables are rebuilt, and new twins can be made afterwards.
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Mono/Wrappers/WrapperTestSetup.h"

#include <gtest/gtest.h>

#include <mono/metadata/object.h>

class MonoManagerReload : public WrapperTestSetup::WrapperTest
{
};

TEST_F(MonoManagerReload, AReloadUnbindsEveryWrapperAndRebuildsTheTables)
{
    Object* transform = Make(ClassID::Transform);
    MonoObject* wrapper = GetOrCreateManagedObject(transform);
    ASSERT_NE(wrapper, nullptr);
    ASSERT_EQ(ScriptingWrapperGetCachedPtr(wrapper), transform);
    // Kept alive and in place by the test while the native side lets go.
    const uint32_t handle = mono_gchandle_new(wrapper, 1);

    MonoManager& manager = GetMonoManager();
    LogCapture log;
    MonoReloadTime time;
    ASSERT_EQ(manager.BeginReloadAssembly(time), 0);
    EXPECT_TRUE(log.Contains("Begin MonoManager ReloadAssembly\n"));
    EXPECT_TRUE(log.Contains("Reload Assembly may not be called multiple times in the player"));
    EXPECT_EQ(transform->GetCachedScriptingObject(), nullptr);
    EXPECT_EQ(ScriptingWrapperGetCachedPtr(wrapper), nullptr);

    EXPECT_EQ(manager.EndReloadAssembly(time, manager.GetAvailableAssemblyMask()), 0);
    EXPECT_TRUE(log.Contains("- Completed reload, in "));
    EXPECT_NE(manager.GetAssemblyImage(2), nullptr);
    MonoObject* twin = GetOrCreateManagedObject(transform);
    ASSERT_NE(twin, nullptr);
    EXPECT_NE(twin, wrapper);
    EXPECT_EQ(mono_object_get_class(twin), manager.GetClassForClassID(ClassID::Transform));

    mono_gchandle_free(handle);
    DestroyObjectNow(transform);
}
