// Small list helpers.
using System.Collections.Generic;

public static class ListUtil
{
    // Appends every element of the collection, in order.
    public static void AddAll<T>(List<T> list, IEnumerable<T> items)
    {
        if (list == null || items == null) return;
        list.AddRange(items);
    }
}
