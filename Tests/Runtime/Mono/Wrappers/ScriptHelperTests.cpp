// The engine assembly's helpers that native code calls by name: the
// attribute queries over a script's base-class chain and the late-bound
// invocation of a method by name.
#include "Tests/Runtime/Mono/Wrappers/WrapperTestSetup.h"

#include <mono/metadata/appdomain.h>
#include <mono/metadata/reflection.h>

#include <vector>

using WrapperTestSetup::WrapperTest;

namespace ScriptHelperTests
{
// Slot numbers for Call, which looks each helper up by index. The argument arrays built in the
// tests must match the parameters of the helper in that slot.
constexpr int kInvokeMember = 69;
constexpr int kInvokeStatic = 70;
constexpr int kCheckIsEditorScript = 71;
constexpr int kGetRequiredComponents = 79;
constexpr int kGetParentTypeDisallowing = 80;

// Null stays null, so a test can pass a null type to a helper. Results are compared by pointer,
// which relies on Mono giving one reflection object per type in a domain.
MonoObject* TypeOf(MonoClass* klass)
{
    return klass == nullptr ? nullptr
                            : reinterpret_cast<MonoObject*>(mono_type_get_object(mono_domain_get(), mono_class_get_type(klass)));
}

// Invokes with a null instance, so the slot has to hold a static method. A missing method or a
// managed exception is recorded as a failure with the slot number, but the test goes on; a missing
// method yields null.
MonoObject* Call(int slot, void** arguments)
{
    MonoMethod* method = GetCommonScriptingClasses().GetMethod(slot);
    EXPECT_NE(method, nullptr) << slot;
    MonoObject* exception = nullptr;
    MonoObject* result = method != nullptr ? mono_runtime_invoke(method, nullptr, arguments, &exception) : nullptr;
    EXPECT_EQ(exception, nullptr) << slot;
    return result;
}

class ScriptHelperTest : public WrapperTest
{
protected:
    static MonoClass* Script(const char* name) { return ScriptClass("WrapperTests.Attributes", name); }

    // The result of GetRequiredComponents as classes (null entries kept), or
    // nullopt-like false when the result is null.
    static bool RequiredComponents(MonoClass* klass, std::vector<MonoObject*>& out)
    {
        void* arguments[1] = { TypeOf(klass) };
        MonoArray* result = reinterpret_cast<MonoArray*>(Call(kGetRequiredComponents, arguments));
        // Cleared before the null check, so a reused vector keeps nothing from an earlier call
        // even when the result is false.
        out.clear();
        if (result == nullptr)
            return false;
        for (uintptr_t i = 0; i < mono_array_length(result); ++i)
            out.push_back(mono_array_get(result, MonoObject*, i));
        return true;
    }
};

TEST_F(ScriptHelperTest, RequiredComponentsKeepTheFixedSlotsOnlyDirectlyBelowMonoBehaviour)
{
    std::vector<MonoObject*> types;
    ASSERT_TRUE(RequiredComponents(Script("RequiresOne"), types));
    // One requirement still yields three entries, Component, null, null; the comparison covers
    // length and order too.
    EXPECT_EQ(types, (std::vector<MonoObject*> { TypeOf(EngineClass("Component")), nullptr, nullptr }));

    // A derived class: its own attribute first, then its base's, no nulls.
    ASSERT_TRUE(RequiredComponents(Script("RequiringDerived"), types));
    EXPECT_EQ(types, (std::vector<MonoObject*> { TypeOf(EngineClass("Behaviour")), TypeOf(EngineClass("Component")) }));

    // No requirement, MonoBehaviour itself and a null type must each give a null array; an empty
    // one would return true and fail here.
    EXPECT_FALSE(RequiredComponents(Script("RequiresNothing"), types));
    EXPECT_FALSE(RequiredComponents(EngineClass("MonoBehaviour"), types));
    EXPECT_FALSE(RequiredComponents(nullptr, types));
}

TEST_F(ScriptHelperTest, MostBasicDisallowingClassWinsAndEditorMarksAreInherited)
{
    struct Case
    {
        const char* script;
        const char* disallowing; // null: none
        bool editor;
    };
    // SingleBase reports itself, so the search includes the class it starts from, while
    // SingleDerived reports its base.
    const Case cases[] = {
        { "SingleDerived", "SingleBase", false },
        { "SingleBase", "SingleBase", false },
        { "RequiresNothing", nullptr, false },
        { "EditorDerived", nullptr, true },
        { "EditorBase", nullptr, true },
    };
    for (const Case& c : cases)
    {
        void* arguments[1] = { TypeOf(Script(c.script)) };
        MonoObject* disallowing = Call(kGetParentTypeDisallowing, arguments);
        EXPECT_EQ(disallowing, c.disallowing ? TypeOf(Script(c.disallowing)) : nullptr) << c.script;
        MonoObject* editor = Call(kCheckIsEditorScript, arguments);
        // Fatal, because the next line unboxes the result and would dereference null.
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(*static_cast<MonoBoolean*>(mono_object_unbox(editor)) != 0, c.editor) << c.script;
    }
    void* monoBehaviour[1] = { TypeOf(EngineClass("MonoBehaviour")) };
    EXPECT_EQ(Call(kGetParentTypeDisallowing, monoBehaviour), nullptr);
}

TEST_F(ScriptHelperTest, InvokeByNamePassesNoArgumentsForANullVariable)
{
    MonoObject* target = InstantiateScriptingObject(Script("Target"));
    MonoString* name = CreateManagedString("Echo");
    MonoString* value = CreateManagedString("x");
    // The target travels as the first argument because the helper itself is static. Echo answers
    // "none" for the null value here and "one:x" when given "x".
    void* withoutValue[3] = { target, name, nullptr };
    EXPECT_EQ(ManagedStringToUTF8(reinterpret_cast<MonoString*>(Call(kInvokeMember, withoutValue))), "none");
    void* withValue[3] = { target, name, value };
    EXPECT_EQ(ManagedStringToUTF8(reinterpret_cast<MonoString*>(Call(kInvokeMember, withValue))), "one:x");
    // The static variant takes the type where the member variant takes an instance.
    void* staticCall[3] = { TypeOf(Script("Target")), CreateManagedString("StaticEcho"), value };
    EXPECT_EQ(ManagedStringToUTF8(reinterpret_cast<MonoString*>(Call(kInvokeStatic, staticCall))), "static:x");
}
}
