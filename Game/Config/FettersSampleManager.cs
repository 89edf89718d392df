// The bond table: each bond lists the card samples it needs together and
// the attribute entries it grants when one army holds all of them.
using System;

public class FettersSample : ConfigSample
{
    public const int DataFields = 3;

    public string name = "";
    public int[] cardSids;
    public LevelEffect[] effects;

    public override void CopyTo(object target)
    {
        FettersSample t = (FettersSample)target;
        t.cardSids = CopyArray(cardSids);
        t.effects = CloneEach(effects);
    }

    public override void Parse(int id, string row)
    {
        string[] f = SplitChecked(id, row, DataFields);
        LevelEffect[] parsed = ParseEffects(f[3]);
        name = f[1];
        cardSids = ConfigManagerBase.ParseInts(f[2], ',');
        effects = parsed;
    }

    // Whether the sample ids held include every card the bond needs.
    public bool IsSatisfiedBy(Predicate<int> holds)
    {
        foreach (int sid in cardSids)
            if (!holds(sid)) return false;
        return true;
    }

    // The first entry with the key at level 1; 0 when none.
    public int GetValue(string key)
    {
        if (effects != null)
            foreach (LevelEffect e in effects)
                if (e.key == key) return e.ValueAtLevel(1);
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
