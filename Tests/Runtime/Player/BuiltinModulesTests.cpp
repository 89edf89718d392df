// The built-in modules enter the table once, whatever else entered first.
#include "Runtime/Core/Objects/ModuleTable.h"
#include "Runtime/Player/BuiltinModules.h"

#include <gtest/gtest.h>

TEST(BuiltinModules, EnterOnceAfterOtherModules)
{
    // Another module (the script host, say) is already in the table.
    RegisterModuleCallbacks(ModuleEntry{nullptr, nullptr});
    const int before = g_ModuleTable.count;
    EXPECT_FALSE(AreBuiltinModulesRegistered());
    RegisterBuiltinModules();
    EXPECT_TRUE(AreBuiltinModulesRegistered());
    const int entered = g_ModuleTable.count - before;
    EXPECT_GT(entered, 0);
    RegisterBuiltinModules();
    EXPECT_EQ(g_ModuleTable.count - before, entered);
}
