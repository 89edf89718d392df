// Native-to-managed calls: argument lists and their checks, caught
// exceptions, bool results, calls by name, and calls without arguments
// through the runtime's thunks next to those left to its generic invoke.
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/ScriptingInvocation.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Mono/Support/MonoTestRuntime.h"

#include <gtest/gtest.h>

#include <mono/metadata/appdomain.h>
#include <mono/metadata/class.h>
#include <mono/metadata/loader.h>

#include <cstdio>
#include <string>

namespace ScriptingInvocationTestsDetail
{
    MonoClass* TestClass(const char* name) { return GetMonoManager().FindClass(name, "NuvraTests"); }

    ScriptingMethod* Method(const char* className, const char* name)
    {
        return GetMonoManager().GetScriptingMethodRegistry().GetMethod(TestClass(className), name, 0);
    }

    MonoObject* NewObject(const char* className)
    {
        MonoObject* object = mono_object_new(mono_domain_get(), TestClass(className));
        mono_runtime_object_init(object);
        return object;
    }

    template<class T>
    T Unbox(MonoObject* boxed) { return *static_cast<T*>(mono_object_unbox(boxed)); }

    // A boxed ValueShapes for a value-type row, else a constructed object.
    MonoObject* NewTarget(const char* className)
    {
        MonoClass* klass = TestClass(className);
        if (mono_class_is_valuetype(klass))
        {
            int zero[4] = {};
            return mono_value_box(mono_domain_get(), klass, zero);
        }
        return NewObject(className);
    }

    std::string Render(MonoObject* result)
    {
        if (result == nullptr)
            return "null";
        MonoClass* klass = mono_object_get_class(result);
        if (klass == mono_get_boolean_class())
            return Unbox<MonoBoolean>(result) ? "true" : "false";
        if (klass == mono_get_int32_class())
            return std::to_string(Unbox<int>(result));
        if (klass == mono_get_double_class())
        {
            char text[32];
            std::snprintf(text, sizeof(text), "%g", Unbox<double>(result));
            return text;
        }
        if (klass == mono_get_string_class())
            return ManagedStringToUTF8(reinterpret_cast<MonoString*>(result));
        return "?";
    }

    int CallCount()
    {
        MonoClass* klass = TestClass("CallShapes");
        int calls = 0;
        mono_field_static_get_value(mono_class_vtable(mono_domain_get(), klass), mono_class_get_field_from_name(klass, "s_Calls"), &calls);
        return calls;
    }

    std::string StackTraceOf(MonoObject* exception)
    {
        MonoMethod* getter = mono_class_get_method_from_name(mono_get_exception_class(), "get_StackTrace", 0);
        MonoObject* thrown = nullptr;
        return ManagedStringToUTF8(reinterpret_cast<MonoString*>(mono_runtime_invoke(getter, exception, nullptr, &thrown)));
    }
}

TEST(ScriptingInvocation, ArgumentsOfEveryKindReachTheMethod)
{
    using namespace ScriptingInvocationTestsDetail;
    MonoTestRuntime::Get().LoadManager();

    ScriptingInvocation add(TestClass("Calls"), "Add");
    add.arguments.PushInt(2);
    add.arguments.PushInt(40);
    MonoObject* sum = add.CheckAndInvoke();
    ASSERT_NE(sum, nullptr);
    EXPECT_EQ(Unbox<int>(sum), 42);

    ScriptingInvocation half(Method("Calls", "Half"));
    half.arguments.PushFloat(3.0f);
    EXPECT_FLOAT_EQ(Unbox<float>(half.CheckAndInvoke()), 1.5f);

    ScriptingInvocation negate(Method("Calls", "Not"));
    negate.arguments.PushBool(true);
    EXPECT_FALSE(negate.InvokeReturningBool(nullptr));

    ScriptingInvocation concat(Method("Calls", "Concat"));
    concat.arguments.PushString("ab");
    concat.arguments.PushString(nullptr);
    EXPECT_EQ(ManagedStringToUTF8(reinterpret_cast<MonoString*>(concat.CheckAndInvoke())), "ab");

    MonoArray* values = mono_array_new(mono_domain_get(), mono_get_int32_class(), 3);
    ScriptingInvocation length(Method("Calls", "Length"));
    length.arguments.PushArray(values);
    EXPECT_EQ(Unbox<int>(length.CheckAndInvoke()), 3);

    ScriptingInvocationNoArgs increment(Method("Calls", "Increment"));
    ASSERT_TRUE(increment.Check());
    EXPECT_EQ(increment.InvokeLogged(), nullptr);
    EXPECT_EQ(increment.exception, nullptr);

    ScriptingInvocationNoArgs instance(Method("Calls", "InstanceValue"));
    instance.object = NewObject("Calls");
    ASSERT_TRUE(instance.Check());
    EXPECT_EQ(Unbox<int>(instance.InvokeLogged()), 7);
}

TEST(ScriptingInvocation, TheEleventhArgumentIsRefused)
{
    MonoTestRuntime::Get();
    ScriptingArgumentList list;
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(list.PushInt(i));
    LogCapture log;
    EXPECT_FALSE(list.PushInt(10));
    EXPECT_FALSE(list.PushObject(nullptr));
    EXPECT_FALSE(list.PushString("x"));
    EXPECT_EQ(list.count, 10);
    EXPECT_TRUE(log.Contains("A scripting call takes at most 10 arguments"));
    EXPECT_EQ(*static_cast<int*>(list.arguments[9]), 9);
}

TEST(ScriptingInvocation, ChecksOfMethodObjectAndArguments)
{
    using namespace ScriptingInvocationTestsDetail;
    MonoTestRuntime::Get().LoadManager();
    MonoObject* calls = NewObject("Calls");

    struct Case
    {
        ScriptingMethod* method;
        MonoObject* object;
        const char* message; // null: fails silently or passes
        bool passes;
    } cases[] = {
        { nullptr, nullptr, "Failed to call function because it was null", false },
        { Method("Calls", "InstanceValue"), nullptr, "Failed to call instance function InstanceValue because the no object was provided", false },
        { Method("Calls", "Increment"), calls, "Failed to call static function Increment because an object was provided", false },
        { Method("Calls", "Increment"), nullptr, nullptr, true },
    };
    for (const Case& c : cases)
    {
        LogCapture log;
        ScriptingInvocation invocation(c.method);
        invocation.object = c.object;
        EXPECT_EQ(invocation.Check(), c.passes);
        if (c.message != nullptr)
            EXPECT_TRUE(log.Contains(c.message)) << log.Text();
        else
            EXPECT_EQ(log.Text(), "");
    }

    // A method taking fewer parameters gets only the first arguments after
    // the count is adjusted; one taking more fails without a message.
    LogCapture log;
    ScriptingInvocation first(Method("Calls", "First"));
    first.arguments.PushInt(5);
    first.arguments.PushInt(6);
    first.arguments.PushInt(7);
    EXPECT_FALSE(first.Check());
    first.AdjustArgumentCount();
    EXPECT_EQ(first.arguments.count, 1);
    EXPECT_EQ(Unbox<int>(first.CheckAndInvoke()), 5);
    ScriptingInvocation add(Method("Calls", "Add"));
    add.arguments.PushInt(1);
    add.AdjustArgumentCount();
    EXPECT_EQ(add.arguments.count, 1);
    EXPECT_FALSE(add.Check());
    EXPECT_EQ(add.CheckAndInvoke(), nullptr);

    // Object arguments must be of the parameter's class or derive from it.
    ScriptingInvocation derived(Method("Calls", "TakesBase"));
    derived.arguments.PushObject(NewObject("Derived"));
    EXPECT_TRUE(derived.Check());
    EXPECT_EQ(Unbox<int>(derived.CheckAndInvoke()), 2);
    ScriptingInvocation unrelated(Method("Calls", "TakesBase"));
    unrelated.arguments.PushObject(NewObject("Unrelated"));
    EXPECT_FALSE(unrelated.Check());
    EXPECT_EQ(log.Text(), "");
}

TEST(ScriptingInvocation, ExceptionsAreCaughtStoredAndLoggedUnlessTurnedOff)
{
    using namespace ScriptingInvocationTestsDetail;
    MonoTestRuntime::Get().LoadManager();

    {
        LogCapture log;
        ScriptingInvocation quiet(Method("Calls", "ThrowsInstead"));
        quiet.logException = false;
        MonoObject* exception = nullptr;
        EXPECT_FALSE(quiet.InvokeReturningBool(&exception));
        ASSERT_NE(exception, nullptr);
        EXPECT_EQ(quiet.exception, exception);
        EXPECT_STREQ(mono_class_get_name(mono_object_get_class(exception)), "InvalidOperationException");
        EXPECT_EQ(log.Text(), "");
    }
    {
        LogCapture log;
        ScriptingInvocation logged(Method("Calls", "ThrowsInstead"));
        logged.objectInstanceIDContextForException = 1234;
        EXPECT_EQ(logged.InvokeLogged(), nullptr);
        EXPECT_NE(logged.exception, nullptr);
        EXPECT_TRUE(log.Contains("InvalidOperationException: thrown on purpose")) << log.Text();
    }

    // A later successful call clears the stored exception; a false result
    // and a throw both read as false.
    ScriptingInvocation positive(Method("Calls", "IsPositive"));
    positive.arguments.PushInt(-3);
    MonoObject* exception = nullptr;
    EXPECT_FALSE(positive.InvokeReturningBool(&exception));
    EXPECT_EQ(exception, nullptr);
    positive.arguments.Clear();
    positive.arguments.PushInt(3);
    EXPECT_TRUE(positive.InvokeReturningBool(&exception));
}

// A call without arguments goes through the method's thunk when the thunk's
// plain native signature can express it, else through the generic invoke;
// callers see the same results either way.
TEST(ScriptingInvocation, CallsWithoutArgumentsTakeTheThunkWhereOneServes)
{
    using namespace ScriptingInvocationTestsDetail;
    MonoTestRuntime::Get().LoadManager();
    struct Case
    {
        const char* className;
        const char* method;
        ScriptingThunkKind kind;
        const char* result; // of Invoke; null: the method is only examined
    };
    const Case cases[] = {
        { "CallShapes", "Nothing", kScriptingThunkVoid, "null" },
        { "CallShapes", "Yes", kScriptingThunkBool, "true" },
        { "CallShapes", "No", kScriptingThunkBool, "false" },
        { "CallShapes", "Text", kScriptingThunkObject, "text" },
        // Value results come back boxed, which only the generic invoke does.
        { "CallShapes", "Number", kScriptingThunkNone, "42" },
        { "CallShapes", "Real", kScriptingThunkNone, "2.5" },
        { "CallShapes", "Twice", kScriptingThunkNone, nullptr },
        { "CallShapes", "Static", kScriptingThunkNone, nullptr },
        { "CallShapes", "Generic", kScriptingThunkNone, nullptr },
        // Inherited from GenericShapes<int>: shared generic code.
        { "ClosedShapes", "Nothing", kScriptingThunkNone, "null" },
        { "ClosedShapes", "Yes", kScriptingThunkNone, "true" },
        // A boxed struct's `this` is unboxed by the generic invoke.
        { "ValueShapes", "Nothing", kScriptingThunkNone, "null" },
        { "ValueShapes", "Yes", kScriptingThunkNone, "true" },
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(std::string(row.className) + "." + row.method);
        ScriptingMethod* method = Method(row.className, row.method);
        ASSERT_NE(method, nullptr);
        EXPECT_EQ(GetScriptingThunkKind(*method), row.kind);
        if (row.result == nullptr)
            continue;
        ScriptingInvocation call(method);
        call.object = NewTarget(row.className);
        ASSERT_TRUE(call.Check());
        const int before = CallCount();
        MonoObject* exception = nullptr;
        EXPECT_EQ(Render(call.Invoke(&exception)), row.result);
        EXPECT_EQ(exception, nullptr);
        EXPECT_EQ(CallCount(), before + 1);
        if (std::string(row.result) == "true" || std::string(row.result) == "false")
        {
            EXPECT_EQ(call.InvokeReturningBool(&exception), std::string(row.result) == "true");
            EXPECT_EQ(CallCount(), before + 2);
        }
    }
}

// What a method throws through its thunk is kept and reported as the generic
// invoke keeps and reports it, stack trace included.
TEST(ScriptingInvocation, ExceptionsThroughTheThunkAreKeptAndReported)
{
    using namespace ScriptingInvocationTestsDetail;
    MonoTestRuntime::Get().LoadManager();
    ScriptingMethod* throws = Method("CallShapes", "Throws");
    ScriptingMethod* throwsBool = Method("CallShapes", "ThrowsBool");
    ASSERT_EQ(GetScriptingThunkKind(*throws), kScriptingThunkVoid);
    ASSERT_EQ(GetScriptingThunkKind(*throwsBool), kScriptingThunkBool);
    MonoObject* target = NewObject("CallShapes");
    {
        LogCapture log;
        ScriptingInvocationNoArgs call(throws);
        call.object = target;
        MonoObject* exception = nullptr;
        EXPECT_EQ(call.Invoke(&exception), nullptr);
        ASSERT_NE(exception, nullptr);
        EXPECT_EQ(call.exception, exception);
        EXPECT_STREQ(mono_class_get_name(mono_object_get_class(exception)), "InvalidOperationException");
        EXPECT_NE(StackTraceOf(exception).find("NuvraTests.CallShapes.Throws"), std::string::npos) << StackTraceOf(exception);
        EXPECT_TRUE(log.Contains("InvalidOperationException: shape failed on purpose")) << log.Text();

        // The next call that returns clears the stored exception.
        call.method = Method("CallShapes", "Nothing");
        EXPECT_EQ(call.Invoke(&exception), nullptr);
        EXPECT_EQ(exception, nullptr);
        EXPECT_EQ(call.exception, nullptr);
    }
    {
        LogCapture log;
        ScriptingInvocation quiet(throwsBool);
        quiet.object = target;
        quiet.logException = false;
        MonoObject* exception = nullptr;
        EXPECT_FALSE(quiet.InvokeReturningBool(&exception));
        ASSERT_NE(exception, nullptr);
        EXPECT_EQ(quiet.exception, exception);
        EXPECT_EQ(log.Text(), "");
        quiet.logException = true;
        EXPECT_FALSE(quiet.InvokeReturningBool(nullptr));
        EXPECT_NE(quiet.exception, nullptr);
        EXPECT_TRUE(log.Contains("bool shape failed on purpose")) << log.Text();
    }
}

TEST(ScriptingInvocation, CallsByNameReportMissingClassesAndMethods)
{
    using namespace ScriptingInvocationTestsDetail;
    MonoTestRuntime::Get().LoadManager();
    LogCapture log;
    EXPECT_EQ(CallMethodByName(TestClass("Calls"), "NoSuchMethod", nullptr), nullptr);
    EXPECT_TRUE(log.Contains("Couldn't call method NoSuchMethod in class Calls because it wasn't found."));
    EXPECT_EQ(CallStaticMethodByName("NoSuchClass", "Run", nullptr), nullptr);
    EXPECT_TRUE(log.Contains("Couldn't call method Run because the class NoSuchClass or method couldn't be found."));

    log.Clear();
    int a = 20, b = 22;
    void* arguments[] = { &a, &b };
    MonoObject* result = CallMethodByName(TestClass("Calls"), "Add", arguments);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(Unbox<int>(result), 42);
    MonoObject* exception = nullptr;
    EXPECT_EQ(CallMethodByName(TestClass("Calls"), "ThrowsInstead", nullptr, &exception), nullptr);
    EXPECT_NE(exception, nullptr);
    EXPECT_TRUE(log.Contains("thrown on purpose"));
}
