// The equipment sets: per set its name, pieces and the bonus steps a card
// unlocks by wearing enough of them.

// One bonus step of a set: "*count*effect$effect*text", the effects unlocked
// when a card wears count pieces.
public class EquipSetStep : CloneableObject
{
    public LevelEffect[] effects;
    public string text = "";
    public int setId;
    public int requiredCount;

    public EquipSetStep(int setId)
    {
        this.setId = setId;
    }

    public override void CopyTo(object target)
    {
        ((EquipSetStep)target).effects = CloneEach(effects);
    }

    public void Parse(string part)
    {
        string[] e = part.Split('*');
        if (e.Length < 3) throw new ConfigException("set " + setId + " step needs a count, effects and a text: " + part);
        requiredCount = GameUtil.ParseInt(e[0]);
        effects = ConfigSample.ParseEffectParts(e[1].Split('$'));
        text = e[2];
    }
}

public class EquipSetSample : ConfigSample
{
    public string name = "";
    public int[] pieces;
    public EquipSetStep[] steps;
    public int number2;
    public int number5;
    // The set the pieces pass into when they evolve; the set's own id (or
    // none, 0, in the row) ends the chain.
    public int nextSetId;

    public override void CopyTo(object target)
    {
        EquipSetSample t = (EquipSetSample)target;
        t.pieces = CopyArray(pieces);
        t.steps = CloneEach(steps);
    }

    // Extra fields are ignored; a missing one is an error.
    public override void Parse(int id, string row)
    {
        sid = id;
        string[] f = ConfigManagerBase.SplitFields(row);
        if (f.Length < 7) throw new ConfigException(GetType().Name + ": row " + id + " needs at least 7 fields");
        string[] parts = f[4].Split('#');
        EquipSetStep[] parsed = new EquipSetStep[parts.Length];
        for (int i = 0; i < parts.Length; i++)
        {
            parsed[i] = new EquipSetStep(id);
            parsed[i].Parse(parts[i]);
        }
        name = f[1];
        number2 = GameUtil.ParseInt(f[2]);
        pieces = ConfigManagerBase.ParseInts(f[3], ',');
        steps = parsed;
        number5 = GameUtil.ParseInt(f[5]);
        int next = GameUtil.ParseInt(f[6]);
        nextSetId = next > 0 ? next : id;
    }

    // Whether the set names a following one.
    public bool HasNextSet() { return nextSetId != sid; }

    // The text of the first step for that many worn pieces; "" when none.
    public EquipSetStep FindStep(int wornCount)
    {
        if (steps == null) return null;
        foreach (EquipSetStep s in steps)
            if (s.requiredCount == wornCount) return s;
        return null;
    }
}

// A direct construction yields an empty table instead of failing.
public class EquipSetSampleManager : SampleManagerBase
{
    public const string TableName = "equip_set";

    private static EquipSetSampleManager instance;
    private static bool constructLocked = true;

    public static EquipSetSampleManager GetInstance()
    {
        return TableGetter.Guarded(ref instance, ref constructLocked, () => new EquipSetSampleManager());
    }

    public EquipSetSampleManager()
    {
        if (!constructLocked) Load(TableName);
    }

    public override void CreateSample(int id)
    {
        AddParsed(id, new EquipSetSample());
    }

    public EquipSetSample GetSample(int sid)
    {
        return GetSampleOf<EquipSetSample>(sid);
    }

    // The set record, or null when the table has none.
    public EquipSetSample GetSet(int sid)
    {
        return IsRowMissing(sid) ? null : GetSample(sid);
    }
}
