// Membership of the configured chapter-kind list: the kinds whose chapters
// keep their own challenge counters.
using System;

public static class SidListHelper
{
    // The sid list table's kinds unless set.
    public static int[] kinds;

    public static bool Contains(int id)
    {
        int[] k = kinds ?? SidListTable.GetInstance().sids;
        return k != null && Array.IndexOf(k, id) >= 0;
    }
}
