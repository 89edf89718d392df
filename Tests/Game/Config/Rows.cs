// Builds table rows for tests: an id and n data fields, all "0" unless set.
using System.Collections.Generic;

public static class Rows
{
    public static string Make(int id, int fields, Dictionary<int, string> set)
    {
        string[] f = new string[fields + 1];
        f[0] = id.ToString();
        for (int i = 1; i <= fields; i++) f[i] = "0";
        if (set != null)
            foreach (KeyValuePair<int, string> kv in set) f[kv.Key] = kv.Value;
        return string.Join("|", f);
    }

    // A chapter row as the chapter table writes it: the id and nine fields,
    // ten for a chapter of an activity kind (its activity list last).
    public static string Chapter(int id, bool activity, Dictionary<int, string> set)
    {
        return Make(id, activity ? 10 : 9, set);
    }

    // A goods row as the shop table writes it: the id and sixteen fields.
    public static string Goods(int id, Dictionary<int, string> set)
    {
        return Make(id, 16, set);
    }
}
