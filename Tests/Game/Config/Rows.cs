// Builds table rows for tests: an id and n data fields, all "0" unless set.
using System.Collections.Generic;

public static class Rows
{
    // Fields after the id in each table's row, as the tables' row formats
    // give them; the fixtures build rows to these counts so that a table
    // class that reads another count fails its tests.
    public const int CardFields = 34;
    public const int EquipFields = 26;
    public const int SkillFields = 32;
    public const int StarSoulFields = 13;
    public const int PropFields = 12;
    public const int TaskFields = 8;
    public const int MissionFields = 17;
    public const int LuckyDrawFields = 14;
    public const int ArenaFillerFields = 3;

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
