// The scripting glue's answers inside the real managed runtime beyond what
// the binding conventions cover: boxed booleans, multi-dimensional arrays,
// the core library's generic list, default constructors and pinned handles.
#include "Runtime/Mono/ScriptingGlue.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/ScriptingMethodRegistry.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Runtime/Mono/Bindings/BindingTestSupport.h"

#include <mono/metadata/appdomain.h>
#include <mono/metadata/mono-gc.h>

#include <gtest/gtest.h>

#include <cstring>

namespace ScriptingGlueTestsDetail
{
    using BindingTestSupport::BindingTest;

    class ScriptingGlueTest : public BindingTest
    {
    };

TEST_F(ScriptingGlueTest, OnlyABoxedTrueIsTrue)
{
    MonoDomain* domain = mono_domain_get();
    MonoBoolean yes = 1;
    MonoBoolean no = 0;
    int32_t one = 1;
    EXPECT_TRUE(IsScriptingBooleanTrue(mono_value_box(domain, mono_get_boolean_class(), &yes)));
    EXPECT_FALSE(IsScriptingBooleanTrue(mono_value_box(domain, mono_get_boolean_class(), &no)));
    EXPECT_FALSE(IsScriptingBooleanTrue(mono_value_box(domain, mono_get_int32_class(), &one)));
    EXPECT_FALSE(IsScriptingBooleanTrue(nullptr));
}

TEST_F(ScriptingGlueTest, MultiDimensionalArraysHaveTheirRankAndSize)
{
    MonoArray* plane = CreateScriptingArray2D(3, 4, mono_get_single_class());
    ASSERT_NE(plane, nullptr);
    EXPECT_EQ(mono_class_get_rank(mono_object_get_class(reinterpret_cast<MonoObject*>(plane))), 2);
    EXPECT_EQ(GetScriptingArrayLength(plane), 12u);
    MonoArray* cube = CreateScriptingArray3D(2, 3, 4, mono_get_int32_class());
    ASSERT_NE(cube, nullptr);
    EXPECT_EQ(mono_class_get_rank(mono_object_get_class(reinterpret_cast<MonoObject*>(cube))), 3);
    EXPECT_EQ(GetScriptingArrayLength(cube), 24u);
    EXPECT_EQ(CreateScriptingArray2D(1, 1, nullptr), nullptr);
}

TEST_F(ScriptingGlueTest, TheGenericListIsKnownByItsName)
{
    MonoClass* list = mono_class_from_name(mono_get_corlib(), "System.Collections.Generic", "List`1");
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(IsGenericListClass(list));
    EXPECT_NE(GetGenericListSecondField(list), nullptr);
    MonoClass* arrayList = mono_class_from_name(mono_get_corlib(), "System.Collections", "ArrayList");
    EXPECT_FALSE(IsGenericListClass(arrayList));
    EXPECT_EQ(GetGenericListSecondField(arrayList), nullptr);
    EXPECT_EQ(GetScriptingClassName(list), "List`1");
    EXPECT_EQ(GetScriptingClassNamespace(list), "System.Collections.Generic");
    EXPECT_EQ(GetScriptingClassImageName(list), "mscorlib");
}

TEST_F(ScriptingGlueTest, TheDefaultConstructorRunsOnAnObjectMadeWithoutIt)
{
    MonoClass* builder = mono_class_from_name(mono_get_corlib(), "System.Text", "StringBuilder");
    MonoObject* object = InstantiateScriptingObject(builder);
    ASSERT_NE(object, nullptr);
    MonoObject* exception = reinterpret_cast<MonoObject*>(1);
    InvokeDefaultConstructor(object, &exception);
    EXPECT_EQ(exception, nullptr);
    // The constructor gave the builder its default capacity.
    MonoMethod* capacity = mono_class_get_method_from_name(builder, "get_Capacity", 0);
    MonoObject* thrown = nullptr;
    MonoObject* value = mono_runtime_invoke(capacity, object, nullptr, &thrown);
    ASSERT_EQ(thrown, nullptr);
    EXPECT_EQ(*static_cast<int32_t*>(mono_object_unbox(value)), 16);
}

TEST_F(ScriptingGlueTest, APinnedHandleKeepsItsTarget)
{
    MonoObject* object = reinterpret_cast<MonoObject*>(StdStringToScriptingString("held"));
    const uint32_t handle = ScriptingGCHandleNew(object);
    ASSERT_NE(handle, 0u);
    mono_gc_collect(mono_gc_max_generation());
    EXPECT_EQ(ScriptingGCHandleGetTarget(handle), object);
    ScriptingGCHandleFree(handle);
    EXPECT_EQ(ScriptingGCHandleGetTarget(0), nullptr);
}
}

namespace ScriptingGlueTestsDetail
{
TEST_F(ScriptingGlueTest, AVirtualMethodIsCalledThroughTheObjectsOverride)
{
    ScriptingMethodRegistry& registry = GetMonoManager().GetScriptingMethodRegistry();
    MonoMethod* baseToString = mono_class_get_method_from_name(mono_get_object_class(), "ToString", 0);
    ScriptingMethod* base = registry.GetMethod(baseToString);
    ASSERT_NE(base, nullptr);
    MonoObject* text = reinterpret_cast<MonoObject*>(StdStringToScriptingString("itself"));
    ScriptingMethod* overriding = GetVirtualScriptingMethod(text, base, registry);
    ASSERT_NE(overriding, nullptr);
    EXPECT_EQ(mono_method_get_class(overriding->monoMethod), mono_get_string_class());
    MonoObject* exception = nullptr;
    MonoObject* result = InvokeScriptingMethod(overriding, text, nullptr, &exception);
    EXPECT_EQ(exception, nullptr);
    EXPECT_EQ(ScriptingStringToStdString(reinterpret_cast<MonoString*>(result)), "itself");
    EXPECT_EQ(GetVirtualScriptingMethod(nullptr, base, registry), nullptr);
}
}
