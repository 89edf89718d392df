// Callback lists keep their slots: a freed slot is reused in place, a
// function may sit in two slots, and invocation reads each slot as it goes.
#include "Runtime/Core/Managers/CallbackList.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
std::string g_Calls;
CallbackList* g_List = nullptr;
void A() { g_Calls += "A"; }
void B() { g_Calls += "B"; }
void C() { g_Calls += "C"; }
void D() { g_Calls += "D"; }
// Takes C out while the list runs: the walk must not call it.
void DropC() { g_Calls += "x"; g_List->Unregister(&C); }
}

TEST(CallbackList, FreedSlotsAreReusedInPlaceAndEachSlotIsReadWhenReached)
{
    CallbackList list;
    list.Register(&A);
    list.Register(&B);
    list.Register(&C);
    list.Unregister(&B);
    list.Register(&D);
    EXPECT_EQ(list.functions[1], &D);
    g_Calls.clear();
    list.Invoke();
    EXPECT_EQ(g_Calls, "ADC");

    // Twice registered takes two slots; one unregister clears both.
    CallbackList twice;
    twice.Register(&A);
    twice.Register(&A);
    g_Calls.clear();
    twice.Invoke();
    EXPECT_EQ(g_Calls, "AA");
    twice.Unregister(&A);
    g_Calls.clear();
    twice.Invoke();
    EXPECT_EQ(g_Calls, "");

    // A seventh entry is dropped.
    CallbackList full;
    for (int i = 0; i < 6; ++i)
        full.Register(&A);
    full.Register(&B);
    g_Calls.clear();
    full.Invoke();
    EXPECT_EQ(g_Calls, "AAAAAA");

    CallbackList live;
    g_List = &live;
    live.Register(&DropC);
    live.Register(&C);
    g_Calls.clear();
    live.Invoke();
    EXPECT_EQ(g_Calls, "x");
}
