// The VIP table: one row per VIP level in row order, the first row being
// level 1. A row is id|name|level|gift|texts|privileges: the one-time gift
// as a "#"-separated prize list, the "#"-separated privilege texts and the
// privilege values at that level. Fields after these are ignored.
using System.Collections.Generic;

public class VipSample : ConfigSample
{
    public const int DataFields = 5;
    // Items 13 and 14 may be left out of a row.
    public const int RequiredItems = 13;

    public string name = "";
    public int level;
    public int[] privileges;
    public PrizeSample[] gift;
    public string[] texts;

    public override void CopyTo(object target)
    {
        VipSample t = (VipSample)target;
        t.privileges = CopyArray(privileges);
        t.gift = CloneEach(gift);
        t.texts = CopyArray(texts);
    }

    public override void Parse(int id, string row)
    {
        sid = id;
        string[] f = ConfigManagerBase.SplitFields(row);
        CheckMinFieldCount(f.Length, DataFields);
        int[] items = ConfigManagerBase.ParseInts(f[5], ',');
        if (items.Length < RequiredItems)
            throw new ConfigException("vip row " + id + " has " + items.Length + " privileges, needs " + RequiredItems);
        name = f[1];
        level = GameUtil.ParseInt(f[2]);
        // Each part is one prize; "0" is one prize of nothing.
        gift = PrizeSample.ParseList(f[3]);
        texts = f[4].Split('#');
        privileges = WithDefaults(items);
    }

    // Item 13 defaults to 2 and item 14 to 0.
    private static int[] WithDefaults(int[] items)
    {
        if (items.Length >= 15) return items;
        int[] full = new int[15];
        items.CopyTo(full, 0);
        if (items.Length < 14) full[13] = 2;
        return full;
    }

    // The privilege that adds to what the player gains, in ten-thousandths.
    public const int GainBonusPrivilege = 0;

    public int GetGainBonus() { return GetPrivilege(GainBonusPrivilege); }

    // The ladder fights a day the level may buy (the thirteenth privilege,
    // the ladder window's).
    public const int LadderPurchasePrivilege = 12;
    public int ladderFightPurchases { get { return GetPrivilege(LadderPurchasePrivilege); } }

    // The bonus on the EXP that strengthening materials give, in
    // ten-thousandths (the ninth privilege, read by the card rings).
    public const int CardExpBonusPrivilege = 8;

    public int GetPrivilege(int item)
    {
        return privileges == null || item < 0 || item >= privileges.Length ? 0 : privileges[item];
    }
}

public class VipSampleManager : ConfigManagerBase
{
    public const string TableName = "vip";

    private static VipSampleManager instance;

    public readonly List<VipSample> samples = new List<VipSample>();

    public static VipSampleManager GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new VipSampleManager());
    }

    public VipSampleManager()
    {
        Load(TableName);
    }

    public override void ParseRow(string row)
    {
        string[] f = SplitFields(row);
        VipSample s = new VipSample();
        s.Parse(GameUtil.ParseInt(f[0]), row);
        samples.Add(s);
    }

    // The levels in file order; level n is element n - 1.
    public VipSample[] GetLevels() { return samples.ToArray(); }
}

// Orders VIP levels so that those whose gift is not yet claimed come first.
public class VipSampleComparer : IComparer<VipSample>
{
    public int Compare(VipSample a, VipSample b)
    {
        if (a == null || b == null) return 0;
        VipManager vip = VipManager.GetInstance();
        bool ca = vip.IsGiftClaimed(a.level), cb = vip.IsGiftClaimed(b.level);
        return ca == cb ? 0 : ca ? 1 : -1;
    }
}
