// The formation table: the battle position of each team slot, the level
// window in which a formation is offered and the formation that replaces it.
public class FormationSample : ConfigSample
{
    public const int DataFields = 8;

    public string name = "";
    public int number2;
    public int number3;
    // One element per team slot: its battle position, 0 for an unused slot.
    public int[] positions;
    public int minLevel;
    // From this player level on nextSid replaces the formation; 0 = never.
    public int upgradeLevel;
    public int nextSid;
    public string description = "";
    public int capacity;

    public override void CopyTo(object target)
    {
        ((FormationSample)target).positions = CopyArray(positions);
    }

    public override void Parse(int id, string row)
    {
        string[] f = SplitChecked(id, row, DataFields);
        name = f[1];
        number2 = GameUtil.ParseInt(f[2]);
        number3 = GameUtil.ParseInt(f[3]);
        positions = ConfigManagerBase.ParseInts(f[4], ',');
        capacity = 0;
        foreach (int p in positions)
            if (p != 0) capacity++;
        minLevel = GameUtil.ParseInt(f[5]);
        upgradeLevel = GameUtil.ParseInt(f[6]);
        nextSid = GameUtil.ParseInt(f[7]);
        description = f[8];
    }

    public int GetCapacity() { return capacity; }

    // The second column: the formation's type, which names the team slots a
    // lineup leaves empty (0 for a formation of no such type).
    public int GetFormationType() { return number2; }

    public bool IsAvailableAt(int level)
    {
        return level >= minLevel && (upgradeLevel == 0 || level < upgradeLevel);
    }

    // The battle position of a team slot; -1 past the end of the list.
    public int GetPosition(int slot)
    {
        return positions == null || slot < 0 || slot >= positions.Length ? -1 : positions[slot];
    }
}

public class FormationSampleManager : SampleManagerBase
{
    public const string TableName = "formation";

    private static FormationSampleManager instance;
    private static bool constructLocked = true;

    public static FormationSampleManager GetInstance()
    {
        return TableGetter.Guarded(ref instance, ref constructLocked, () => new FormationSampleManager());
    }

    // Built outside the getter the table stays empty.
    public FormationSampleManager()
    {
        if (!constructLocked) Load(TableName);
    }

    public override void CreateSample(int id)
    {
        AddParsed(id, new FormationSample());
    }

    public FormationSample GetSample(int sid)
    {
        return GetSampleOf<FormationSample>(sid);
    }
}
