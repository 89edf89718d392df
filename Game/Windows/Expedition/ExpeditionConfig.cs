// The expedition's costs, entry level and reward boxes, read from the
// expedition's timed-switch row: the columns after its fourth "|", each
// overwriting a built-in default.
using System;

public class ExpeditionConfig
{
    public const int SwitchRow = 2;
    public const int ColumnCount = 9;

    public static readonly string[] DefaultBoxKeys = "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15".Split(',');
    public static readonly int[] DefaultBoxIcons = { 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5 };

    public int reviveCost = 10;
    public int healCost = 5;
    public int boostCost = 100;
    public int healAllCost = 30;
    public int requiredLevel = 50;
    public int column5 = 1;
    public string[] boxKeys = (string[])DefaultBoxKeys.Clone();
    public int[] boxIcons = (int[])DefaultBoxIcons.Clone();
    public int[][] stagePairs = new int[0][];

    public ExpeditionConfig() : this(ReadRow()) { }

    // A missing table or row keeps the defaults.
    private static string ReadRow()
    {
        try { return TimedSwitchManager.GetInstance().GetRowTail(SwitchRow); }
        catch (ConfigException e)
        {
            Log.Warn("expedition settings not read: " + e.Message);
            return "";
        }
    }

    // A row with fewer than nine columns keeps the defaults of the columns
    // it lacks.
    public ExpeditionConfig(string tail)
    {
        string[] c = string.IsNullOrEmpty(tail) ? new string[0] : tail.Split('|');
        if (c.Length < ColumnCount) Log.Warn("expedition settings row has " + c.Length + " columns, needs " + ColumnCount);
        if (c.Length > 0) reviveCost = GameUtil.ParseInt(c[0]);
        if (c.Length > 1) healCost = GameUtil.ParseInt(c[1]);
        if (c.Length > 2) boostCost = GameUtil.ParseInt(c[2]);
        if (c.Length > 3) healAllCost = GameUtil.ParseInt(c[3]);
        if (c.Length > 4) requiredLevel = GameUtil.ParseInt(c[4]);
        if (c.Length > 5) column5 = GameUtil.ParseInt(c[5]);
        if (c.Length > 6) boxKeys = c[6].Split(',');
        if (c.Length > 7) boxIcons = GameUtil.SplitToInts(c[7], ',');
        if (c.Length > 8)
        {
            string[] pairs = c[8].Split(',');
            stagePairs = Array.ConvertAll(pairs, p => GameUtil.SplitToInts(p, '#'));
        }
    }

    // The picture number of a box; 0 for a box past the picture list.
    public int BoxIcon(int index)
    {
        return boxIcons != null && index >= 0 && index < boxIcons.Length ? boxIcons[index] : 0;
    }
}
