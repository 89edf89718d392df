// Four small look-up tables: the effects items play on a mission map, the
// level infos, the levels at which team slots open, and the targets of
// function jumps.

public class ItemEffectRecord
{
    public string text = "";
    public int itemSid;
    public int iconNumber;
}

// "id|item sid,effect name".
public class ItemEffectManager : SampleManagerBase
{
    public const string TableName = "item_effect";

    private static ItemEffectManager instance;

    public static ItemEffectManager GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new ItemEffectManager());
    }

    public ItemEffectManager() { Load(TableName); }

    // A new record on every call; null for an id without a row.
    public ItemEffectRecord GetRecord(int id)
    {
        if (IsRowMissing(id)) return null;
        string[] f = SplitFields(rows[id]);
        string[] p = f.Length > 1 ? f[1].Split(',') : new string[0];
        if (p.Length < 2) throw new ConfigException("item effect " + id + " needs an item and an effect name");
        ItemEffectRecord r = new ItemEffectRecord { itemSid = GameUtil.ParseInt(p[0]), text = p[1] };
        r.iconNumber = PropSampleManager.GetInstance().GetSample(r.itemSid).iconId;
        return r;
    }
}

public class LevelInfoSample : ConfigSample
{
    public string text;
    public string textKey;
    public int number;

    public override void CopyTo(object target) { }

    // "id|number|text|text key"; further fields are ignored.
    public override void Parse(int id, string row)
    {
        sid = id;
        string[] f = ConfigManagerBase.SplitFields(row);
        if (f.Length < 4) throw new ConfigException("level info " + id + " needs a number, a text and a text key");
        number = GameUtil.ParseInt(f[1]);
        text = f[2];
        textKey = f[3];
    }
}

public class LevelInfoSampleManager : SampleManagerBase
{
    public const string TableName = "level_info";

    private static LevelInfoSampleManager instance;
    private static bool constructLocked = true;

    public static LevelInfoSampleManager GetInstance()
    {
        return TableGetter.Guarded(ref instance, ref constructLocked, () => new LevelInfoSampleManager());
    }

    // Built outside the getter the table stays empty.
    public LevelInfoSampleManager()
    {
        if (constructLocked) return;
        Load(TableName);
    }

    public override void CreateSample(int id) { AddParsed(id, new LevelInfoSample()); }

    public LevelInfoSample GetSample(int id) { return GetSampleOf<LevelInfoSample>(id); }
    public int GetNumber(int id) { return GetSample(id).number; }
    public string GetText(int id) { return GetSample(id).text; }
    public string GetTextKey(int id) { return GetSample(id).textKey; }
}

public class UnlockLevelSample : ConfigSample
{
    public int[] values;

    public override void CopyTo(object target) { ((UnlockLevelSample)target).values = CopyArray(values); }

    public override void Parse(int id, string row)
    {
        string[] f = SplitChecked(id, row, 1);
        values = ConfigManagerBase.ParseInts(f[1], ',');
    }

    // Slot k opens at the player level of element k.
    public bool IsSlotOpen(int slot, int playerLevel) { return slot < 0 || slot >= values.Length || playerLevel >= values[slot]; }
}

public class UnlockLevelSampleManager : SampleManagerBase
{
    public const string TableName = "unlock_level";
    // The row of the team slots.
    public const int TeamSlotsId = 1;

    private static UnlockLevelSampleManager instance;
    private static bool constructLocked = true;

    public static UnlockLevelSampleManager GetInstance()
    {
        return TableGetter.Guarded(ref instance, ref constructLocked, () => new UnlockLevelSampleManager());
    }

    public UnlockLevelSampleManager()
    {
        if (constructLocked) return;
        Load(TableName);
    }

    public override void CreateSample(int id) { AddParsed(id, new UnlockLevelSample()); }

    public UnlockLevelSample GetSample(int id) { return GetSampleOf<UnlockLevelSample>(id); }
}

// A function jump: "id|target,args|flag", the arguments "#"-separated.
public class JumpLinkRecord
{
    public string target = "";
    public string[] arguments;
    public int sid;
    public bool flag;

    public void Parse(int id, string row)
    {
        sid = id;
        string[] f = ConfigManagerBase.SplitFields(row);
        if (f.Length < 3) throw new ConfigException("jump link " + id + " needs a target and a flag");
        string[] t = f[1].Split(',');
        target = t[0];
        arguments = t.Length >= 2 ? t[1].Split('#') : new string[0];
        flag = f[2] == ConfigMarkers.Flag;
    }
}

public class JumpLinkSampleManager : SampleManagerBase
{
    public const string TableName = "jump_link";

    public static JumpLinkSampleManager GetInstance() { return TableGetter.Registry<JumpLinkSampleManager>(); }

    public JumpLinkSampleManager() { Load(TableName); }

    public override void CreateSample(int id)
    {
        JumpLinkRecord r = new JumpLinkRecord();
        r.Parse(id, GetRow(id));
        AddSample(id, r);
    }

    public JumpLinkRecord GetSample(int id) { return GetSampleOf<JumpLinkRecord>(id); }
}
