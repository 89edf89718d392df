// The bond table: each bond lists the card samples that must stand in one
// team together and the attribute bonuses it then grants each of them.
using System;

public class FettersBonus
{
    public string key;
    public int value;
}

public class FettersSample : ConfigSample
{
    public const int DataFields = 4;

    public string name = "";
    public int[] memberSids;
    public FettersBonus[] bonuses;
    public string description = "";

    public override void Parse(int id, string row)
    {
        string[] f = SplitChecked(id, row, DataFields);
        string[] groups = f[3].Split('$');
        FettersBonus[] parsed = new FettersBonus[groups.Length];
        for (int i = 0; i < groups.Length; i++)
        {
            string[] kv = groups[i].Split(',');
            if (kv.Length < 2) throw new ConfigException("fetters: row " + id + " has a bonus without a value: " + groups[i]);
            parsed[i] = new FettersBonus { key = kv[0], value = GameUtil.ParseInt(kv[1]) };
        }
        name = f[1];
        memberSids = ConfigManagerBase.ParseInts(f[2], ',');
        bonuses = parsed;
        description = f[4];
    }

    // Every member's sample stands in the team; a bond without members is
    // satisfied.
    public bool IsSatisfiedBy(Army team)
    {
        foreach (int sid in memberSids)
            if (!ArmyManager.ArmyContainsSample(sid, team)) return false;
        return true;
    }

    public bool HasMember(int cardSid)
    {
        return Array.IndexOf(memberSids, cardSid) >= 0;
    }

    // The first bonus with the key; 0 when none.
    public int GetBonus(string key)
    {
        if (bonuses != null)
            foreach (FettersBonus b in bonuses)
                if (b.key == key) return b.value;
        return 0;
    }
}

public class FettersSampleManager : SampleManagerBase
{
    public const string TableName = "fetters";

    private static FettersSampleManager instance;

    public static FettersSampleManager GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new FettersSampleManager());
    }

    public FettersSampleManager()
    {
        Load(TableName);
    }

    public override void CreateSample(int id)
    {
        AddParsed(id, new FettersSample());
    }

    // Null for an id the table lacks.
    public FettersSample GetSample(int sid)
    {
        return IsRowMissing(sid) ? null : GetSampleOf<FettersSample>(sid);
    }
}
