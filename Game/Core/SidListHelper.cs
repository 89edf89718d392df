// Membership of the configured chapter-kind list: the kinds whose chapters
// keep their own challenge counters.
using System;

public static class SidListHelper
{
    // Taken from the sid list table on first use unless set.
    public static int[] kinds;

    public static bool Contains(int id)
    {
        if (kinds == null) kinds = SidListTable.GetInstance().sids ?? new int[0];
        return Array.IndexOf(kinds, id) >= 0;
    }
}
