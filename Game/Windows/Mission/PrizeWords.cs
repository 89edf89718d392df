// Prizes said in words, "Coins x500, Gems x20", for the lines that name
// what a box or a run gives beside its icons.
using System;
using System.Text;

public static class PrizeWords
{
    public const string Join = ", ";
    public const string CountMark = " x";

    // Each prize's name and count in order; a prize whose name the tables
    // lack is left out rather than shown as a bare count.
    public static string List(PrizeSample[] prizes)
    {
        if (prizes == null) return "";
        StringBuilder b = new StringBuilder();
        foreach (PrizeSample p in prizes)
        {
            string name = p == null ? null : NameOf(p);
            if (string.IsNullOrEmpty(name)) continue;
            if (b.Length > 0) b.Append(Join);
            b.Append(name).Append(CountMark).Append(p.num);
        }
        return b.ToString();
    }

    // The tables may lack the prize's row (a null sample) or hold a bad one.
    private static string NameOf(PrizeSample prize)
    {
        try { return prize.GetName(); }
        catch (ConfigException) { return null; }
        catch (NullReferenceException) { return null; }
    }
}
