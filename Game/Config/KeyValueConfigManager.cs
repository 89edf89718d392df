// Keyed settings lists: rows are "key|values..." for four keys; rows of other
// keys are ignored. The factor is read with the invariant culture.
using System;
using System.Globalization;

public class KeyValueConfigManager : ConfigManagerBase
{
    public const string TableName = "key_value";
    public const string ListsKey = "sdk_lists";
    public const string ListDKey = "send_one";
    public const string ListEKey = "send_value";
    public const string FactorKey = "divide_factor";

    private static KeyValueConfigManager instance;

    public string[] listA;
    public string[] listB;
    public string[] listC;
    public string[] listD;
    public string[] listE;
    public float factor;

    public static KeyValueConfigManager GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new KeyValueConfigManager());
    }

    public KeyValueConfigManager()
    {
        Load(TableName);
    }

    public override void ParseRow(string row)
    {
        string[] f = SplitFields(row);
        switch (f[0])
        {
            case ListsKey:
                listA = f.Length > 1 ? f[1].Split(',') : null;
                listB = f.Length > 2 ? f[2].Split(',') : null;
                listC = f.Length > 3 ? f[3].Split(',') : null;
                break;
            case ListDKey:
                listD = Field1(f).Split(',');
                break;
            case ListEKey:
                listE = Field1(f).Split(',');
                break;
            case FactorKey:
                float v;
                if (!float.TryParse(Field1(f), NumberStyles.Float, CultureInfo.InvariantCulture, out v))
                    throw new ConfigException("settings factor is not a number: " + row);
                // Counts are amounts divided by it.
                if (v == 0 || float.IsNaN(v) || float.IsInfinity(v))
                    throw new ConfigException("settings factor must be a non-zero number: " + row);
                factor = v;
                break;
        }
    }

    private static string Field1(string[] f)
    {
        if (f.Length < 2) throw new ConfigException("settings row " + f[0] + " has no value");
        return f[1];
    }

    private static bool HasElement(string[] list, string text)
    {
        return list != null && list.Length > 0 && Array.IndexOf(list, text) >= 0;
    }

    public bool ContainsInListA(string text) { return HasElement(listA, text); }
    public bool ContainsInListB(string text) { return HasElement(listB, text); }
    public bool ContainsInListC(string text) { return HasElement(listC, text); }

    public bool ContainsInListD(string text) { return InRequiredList(listD, ListDKey, text); }
    public bool ContainsInListE(string text) { return InRequiredList(listE, ListEKey, text); }

    private static bool InRequiredList(string[] list, string key, string text)
    {
        if (list == null) throw new ArgumentException("no settings row " + key);
        return Array.IndexOf(list, text) >= 0;
    }

    public float GetFactor()
    {
        return factor;
    }

    public int CeilDivide(long amount)
    {
        float quotient = (float)((double)(float)amount / factor);
        return (int)Math.Ceiling(quotient);
    }
}
