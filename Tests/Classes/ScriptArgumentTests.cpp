// Script message arguments as managed values, inside a running managed
// runtime (its core library only).
#include "Platform/iOS/ScriptMessageQueue.h"

#include "Runtime/Player/Player.h"
#include "Runtime/Mono/MonoRuntime.h"

#include <gtest/gtest.h>
#include <mono/metadata/object.h>

#include <unistd.h>

// Starts the managed runtime once, then converts native script arguments of several kinds and
// looks at the managed objects that come back. Numbers are checked through their boxed value, text
// through its UTF-8 form, and arrays by walking down their first elements. The runtime must be up
// before the first conversion, because the results are objects of its core library.
TEST(ScriptArguments, EachKindBecomesItsManagedValueAndDeepNestingBecomesNull)
{
    InitializeRuntimeStatics();
    const std::string folder = testing::TempDir() + "shell-managed-" + std::to_string(getpid());
    ASSERT_TRUE(InitializeManagedRuntime({folder}, folder));

    ScriptMessageArgument number;
    number.kind = 2;
    number.intValue = -7;
    MonoObject* boxed = ConvertMessageArgument(number);
    ASSERT_NE(boxed, nullptr);
    EXPECT_EQ(mono_object_get_class(boxed), mono_get_int32_class());
    EXPECT_EQ(*static_cast<int32_t*>(mono_object_unbox(boxed)), -7);

    ScriptMessageArgument real;
    real.kind = 3;
    real.floatValue = 2.5f;
    EXPECT_EQ(*static_cast<float*>(mono_object_unbox(ConvertMessageArgument(real))), 2.5f);

    ScriptMessageArgument empty;
    empty.kind = 4;
    MonoObject* text = ConvertMessageArgument(empty);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(ManagedStringToUTF8(reinterpret_cast<MonoString*>(text)), "");

    ScriptMessageArgument unknown;
    unknown.kind = 9;
    EXPECT_EQ(ConvertMessageArgument(unknown), nullptr);

    // Eleven levels of arrays: the innermost array's element is beyond the limit.
    ScriptMessageArgument nested = number;
    // Ten wraps give ten arrays with the number as an eleventh level, so the innermost array is
    // still built and only its element comes back null.
    for (int depth = 0; depth < 10; ++depth)
    {
        ScriptMessageArgument array;
        array.kind = 5;
        array.elements.push_back(nested);
        nested = array;
    }
    MonoObject* outer = ConvertMessageArgument(nested);
    ASSERT_NE(outer, nullptr);
    MonoObject* level = outer;
    // Nine steps lead from the outermost array, level 1, to the innermost, level 10.
    for (int depth = 0; depth < 9; ++depth)
        level = mono_array_get(reinterpret_cast<MonoArray*>(level), MonoObject*, 0);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(mono_array_get(reinterpret_cast<MonoArray*>(level), MonoObject*, 0), nullptr);
}
