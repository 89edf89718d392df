// Native-to-managed calls: argument lists and their checks, caught
// exceptions, bool results and calls by name.
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/ScriptingInvocation.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Mono/Support/MonoTestRuntime.h"

#include <gtest/gtest.h>

#include <mono/metadata/appdomain.h>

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
