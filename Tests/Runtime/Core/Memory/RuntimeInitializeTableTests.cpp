// Order of the runtime initialisation table's initialise and clean-up calls.
#include "Runtime/Core/Memory/RuntimeInitializeTable.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
    std::string s_Calls;
    // Zero-initialised to false, so Record drops calls until the test arms it, and an initialise
    // or clean-up run outside the armed stretch leaves s_Calls untouched.
    bool s_TableTestArmed;

    void Record(const char* what)
    {
        if (s_TableTestArmed)
            s_Calls += what;
    }
    void Init1() { Record("i1 "); }
    void Init2() { Record("i2 "); }
    void Init3() { Record("i3 "); }
    void Clean1() { Record("c1 "); }
    void Clean2() { Record("c2 "); }
    void Clean3() { Record("c3 "); }
    void CleanOnly() { Record("c0 "); }

    // Registered in the order 2, 1, 3 plus a clean-up-only record.
    RegisterRuntimeInitializeAndCleanup s_R2(Init2, Clean2, 2);
    RegisterRuntimeInitializeAndCleanup s_R1(Init1, Clean1, 1);
    RegisterRuntimeInitializeAndCleanup s_R3(Init3, Clean3, 3);
    // The null initialise function must be skipped: order 0 would put it ahead of i1, yet the test
    // expects nothing there, and its c0 comes last in clean-up.
    RegisterRuntimeInitializeAndCleanup s_R0(nullptr, CleanOnly, 0);
}

TEST(RuntimeInitializeTable, InitialisesByOrderAndCleansUpInReverse)
{
    s_TableTestArmed = true;
    ExecuteStaticInitializers();
    EXPECT_EQ(s_Calls, "i1 i2 i3 ");
    // Emptied so that the second expectation sees the clean-up calls alone.
    s_Calls.clear();
    ExecuteStaticCleanup();
    EXPECT_EQ(s_Calls, "c3 c2 c1 c0 ");
    s_TableTestArmed = false;
}
