// The engine assembly's trace clean-up, driven from native code as the
// exception reporting drives it: the runtime's frame lines become
// "Class.Method (args) (at file:line)", paths lose the project folder,
// runtime plumbing and runs of internal frames go, and without stripping
// everything but the frame form stays.
#include "Tests/Runtime/Mono/Wrappers/WrapperTestSetup.h"

#include "Runtime/Mono/MonoExceptionReporting.h"

using WrapperTestSetup::WrapperTest;

namespace StackTraceUtilityTests
{
std::string Postprocess(const char* trace, bool stripInternal)
{
    MonoMethod* method = GetCommonScriptingClasses().GetMethod(kCommonPostprocessStacktrace);
    EXPECT_NE(method, nullptr);
    MonoBoolean strip = stripInternal ? 1 : 0;
    void* arguments[2] = { trace != nullptr ? CreateManagedString(trace) : nullptr, &strip };
    MonoObject* exception = nullptr;
    MonoObject* result = mono_runtime_invoke(method, nullptr, arguments, &exception);
    EXPECT_EQ(exception, nullptr);
    return ManagedStringToUTF8(reinterpret_cast<MonoString*>(result));
}

void SetProjectFolder(const char* folder)
{
    void* arguments[1] = { CreateManagedString(folder) };
    MonoObject* exception = nullptr;
    mono_runtime_invoke(GetCommonScriptingClasses().GetMethod(kCommonSetProjectFolder), nullptr, arguments, &exception);
    EXPECT_EQ(exception, nullptr);
}

TEST_F(WrapperTest, PostprocessingRewritesFramesAndDropsPlumbing)
{
    SetProjectFolder("/proj/");
    struct Case
    {
        const char* raw;
        bool strip;
        const char* processed;
    };
    const Case cases[] = {
        { "  at Game.Player.Hit (System.Int32 damage) [0x0001c] in /proj/Assets/Player.cs:12 ", true,
            "Game.Player.Hit (System.Int32 damage) (at Assets/Player.cs:12)\n" },
        // Outside the project folder the path stays whole; backslashes become slashes.
        { "  at A.B () [0x00001] in /other/b.cs:3", true, "A.B () (at /other/b.cs:3)\n" },
        { "  at A.B () [0x00001] in C:\\src\\b.cs:3", true, "A.B () (at C:/src/b.cs:3)\n" },
        // Code without debugging information has no location.
        { "  at A.B () [0x00001] in <0123456789abcdef>:0 ", true, "A.B ()\n" },
        { "  at (wrapper managed-to-native) A.B:C ()\n  at A.D () [0x0] in /proj/d.cs:1", true, "A.D () (at d.cs:1)\n" },
        // Of a run of internal frames only the last stays, cut before its offset.
        { "  at NuvraEngine.Debug.Log (System.Object m) [0x00001] in <aa>:0\n"
          "  at NuvraEngine.Debug.LogError (System.Object m) [0x00002] in <aa>:0\n"
          "  at A.B () [0x00003] in /proj/b.cs:7",
            true, "NuvraEngine.Debug.LogError (System.Object m)\nA.B () (at b.cs:7)\n" },
        // The end of the managed stack stops the trace, unless nothing is stripped.
        { "  at A.B () [0x0] in /proj/b.cs:7\n  at (wrapper runtime-invoke) object.runtime_invoke_void (object,intptr,intptr,intptr)",
            true, "A.B () (at b.cs:7)\n" },
        { "  at NuvraEngine.Debug.Log (System.Object m) [0x00001] in /proj/Debug.cs:4\n"
          "  at NuvraEngine.Debug.LogError (System.Object m) [0x00002] in /proj/Debug.cs:9",
            false, "NuvraEngine.Debug.Log (System.Object m) (at Debug.cs:4)\nNuvraEngine.Debug.LogError (System.Object m) (at Debug.cs:9)\n" },
        { "\n\n   \n", true, "" },
        { nullptr, true, "" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(Postprocess(c.raw, c.strip), c.processed) << (c.raw ? c.raw : "null");

    // With an empty project folder nothing is removed from paths.
    SetProjectFolder("");
    EXPECT_EQ(Postprocess("  at A.B () [0x0] in /proj/b.cs:7", true), "A.B () (at /proj/b.cs:7)\n");
}

TEST_F(WrapperTest, BlankExceptionMessageGivesTheClassNameAlone)
{
    MonoObject* exception = nullptr;
    CallStatic("Thrower", "ThrowBlank", nullptr, &exception);
    ASSERT_NE(exception, nullptr);
    ManagedExceptionInfo info;
    ExtractExceptionInformation(exception, info);
    EXPECT_EQ(info.message, "InvalidOperationException");
}
}
