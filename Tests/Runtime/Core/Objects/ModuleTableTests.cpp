// The module table's internal-call steps run in table order and reach a
// module entered by an earlier step.
#include "Runtime/Core/Objects/ModuleTable.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
std::string g_Order;
void First() { g_Order += "1"; RegisterModuleCallbacks(ModuleEntry{nullptr, [] { g_Order += "3"; }}); }
void Second() { g_Order += "2"; }
}

TEST(ModuleTable, InternalCallStepsRunInOrderAndReachModulesEnteredMeanwhile)
{
    const int before = g_ModuleTable.count;
    RegisterModuleCallbacks(ModuleEntry{nullptr, &First});
    RegisterModuleCallbacks(ModuleEntry{nullptr, nullptr});
    RegisterModuleCallbacks(ModuleEntry{nullptr, &Second});
    RegisterModuleInternalCalls();
    EXPECT_EQ(g_Order, "123");
    EXPECT_EQ(g_ModuleTable.count, before + 4);
}
