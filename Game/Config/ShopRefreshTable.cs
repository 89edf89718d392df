// The rotating shop's table: per tab a number, the prices of the day's
// renewals by hand (the first, the second, ...; the last price for every
// one after) and the daily renewal times ("H:MM", ascending), and the level
// and server second from which the shop is open. Row "id|tab values|prices
// of tab 0#prices of tab 1...|times of tab 0#...|level#second", lists
// within a tab ","-separated; the last row holds.
using System;
using System.Collections.Generic;

public class ShopRefreshTable : ConfigManagerBase
{
    public const string TableName = "shop_refresh";
    public const int RowFields = 5;
    // A tab the table gives no prices or no times.
    public const int NoCost = -1;

    public static int openLevel = 50;
    public static int openTime;

    private static ShopRefreshTable instance;

    public int[] tabValues = new int[0];
    public List<int[]> refreshCostLists = new List<int[]>();
    public List<string[]> refreshTimeLists = new List<string[]>();

    public static ShopRefreshTable get_Instance()
    {
        return TableGetter.Plain(ref instance, () => new ShopRefreshTable());
    }

    public ShopRefreshTable()
    {
        Load(TableName);
    }

    public override void ParseRow(string row)
    {
        string[] f = row.Split(FieldSeparator);
        CheckFieldCount(f.Length, RowFields);
        tabValues = GameUtil.SplitToInts(f[1], '#');
        refreshCostLists = new List<int[]>();
        foreach (string group in f[2].Split('#')) refreshCostLists.Add(GameUtil.SplitToInts(group, ','));
        refreshTimeLists = new List<string[]>();
        foreach (string group in f[3].Split('#')) refreshTimeLists.Add(group.Split(new[] { ',' }, StringSplitOptions.RemoveEmptyEntries));
        string[] open = f[4].Split('#');
        openLevel = GameUtil.ParseInt(open[0]);
        openTime = open.Length > 1 ? GameUtil.ParseInt(open[1]) : 0;
    }

    public bool IsOpen()
    {
        return PlayerManager.GetInstance().player.level >= openLevel && GameUtil.GetServerTimeSeconds() >= openTime;
    }

    public int GetTabValue(int tab)
    {
        return tab >= 0 && tab < tabValues.Length ? tabValues[tab] : 0;
    }

    // The price of the tab's next renewal by hand, after the player's
    // renewals of the day; NoCost for a tab without prices.
    public int GetRefreshCost(int tab)
    {
        int[] counts = PlayerManager.GetInstance().player.shopRefreshCounts;
        int n = tab >= 0 && tab < counts.Length ? counts[tab] : 0;
        Log.Debug("shop renewals " + n + " on tab " + tab);
        int[] prices = tab >= 0 && tab < refreshCostLists.Count ? refreshCostLists[tab] : null;
        if (prices == null || prices.Length == 0) return NoCost;
        foreach (int p in prices) Log.Debug("shop renewal price " + p);
        return n < prices.Length ? prices[n] : prices[prices.Length - 1];
    }

    // The first renewal time of the tab after now (a time equal to now is
    // not next), or the day's first after the last; null for a tab without
    // times.
    public string GetNextRefreshTime(DateTime now, int tab)
    {
        string[] times = tab >= 0 && tab < refreshTimeLists.Count ? refreshTimeLists[tab] : null;
        if (times == null || times.Length == 0) return null;
        int current = now.Hour * 60 + now.Minute;
        foreach (string text in times)
        {
            string[] p = text.Split(':');
            int t = GameUtil.ParseInt(p[0]) * 60 + (p.Length > 1 ? GameUtil.ParseInt(p[1]) : 0);
            if (current < t) return text;
        }
        return times[0];
    }
}
