// The guild building table: per building its name, one value per level (the
// funds an upgrade from that level costs), the guild level each upgrade
// needs, its maximum level, the goods that its levels unlock and the picture
// of each level.
using System.Collections.Generic;

// One goods id that a building level unlocks: value is the goods id, group
// the building level (counting from 1).
public class GuildUnlockRecord : CloneableObject
{
    public int value;
    public int group;

    public GuildUnlockRecord() { }

    public GuildUnlockRecord(int value, int group)
    {
        this.value = value;
        this.group = group;
    }
}

public class GuildSample : ConfigSample
{
    public const int DataFields = 8;

    public string name;
    public int[] levelValues;
    public string text3;
    public int maxLevel;
    public List<int> levelRequirements;
    public List<int> numberList6;
    // null when the row unlocks nothing.
    public List<GuildUnlockRecord> levelUnlocks;
    // The picture number of each level, from level 0.
    public int[] levelImages;

    public override void CopyTo(object target)
    {
        GuildSample t = (GuildSample)target;
        t.levelValues = CopyArray(levelValues);
        t.levelImages = CopyArray(levelImages);
        t.levelRequirements = levelRequirements == null ? null : new List<int>(levelRequirements);
        t.numberList6 = numberList6 == null ? null : new List<int>(numberList6);
        if (levelUnlocks == null) { t.levelUnlocks = null; return; }
        t.levelUnlocks = new List<GuildUnlockRecord>();
        foreach (GuildUnlockRecord r in levelUnlocks) t.levelUnlocks.Add((GuildUnlockRecord)r.Clone());
    }

    // Unlocks: "#"-separated groups, group g the ","-separated goods of
    // level g; a text shorter than two characters ("0") unlocks nothing. An
    // empty group (a level that unlocks nothing) adds no record.
    public override void Parse(int id, string row)
    {
        string[] f = SplitChecked(id, row, DataFields);
        name = f[1];
        levelValues = ConfigManagerBase.ParseInts(f[2], ',');
        text3 = f[3];
        maxLevel = GameUtil.ParseInt(f[4]);
        if (levelRequirements == null) levelRequirements = new List<int>();
        levelRequirements.AddRange(ConfigManagerBase.ParseInts(f[5], ','));
        if (numberList6 == null) numberList6 = new List<int>();
        numberList6.AddRange(ConfigManagerBase.ParseInts(f[6], ','));
        levelImages = f[8].Length == 0 ? new int[0] : ConfigManagerBase.ParseInts(f[8], ',');
        if (f[7].Length < 2) return;
        if (levelUnlocks == null) levelUnlocks = new List<GuildUnlockRecord>();
        string[] groups = f[7].Split('#');
        for (int g = 0; g < groups.Length; g++)
        {
            foreach (string v in groups[g].Split(','))
                if (v.Length > 0) levelUnlocks.Add(new GuildUnlockRecord(GameUtil.ParseInt(v), g + 1));
        }
    }

    // The value of a level, the index clamped to the list; 0 for an empty list.
    public int GetLevelValue(int index)
    {
        if (levelValues == null || levelValues.Length == 0) return 0;
        if (index < 0) index = 0;
        if (index >= levelValues.Length) index = levelValues.Length - 1;
        return levelValues[index];
    }

    // The picture number of a level, the level held within the list; 1 for
    // an empty list.
    public int GetLevelImage(int level)
    {
        if (levelImages == null || levelImages.Length == 0) return 1;
        return levelImages[level < 0 ? 0 : level >= levelImages.Length ? levelImages.Length - 1 : level];
    }

    // 0 past the end of a list.
    public static int At(int[] list, int index)
    {
        return list == null || index < 0 || index >= list.Length ? 0 : list[index];
    }

    public static int At(List<int> list, int index)
    {
        return list == null || index < 0 || index >= list.Count ? 0 : list[index];
    }
}

public class GuildSampleManager : SampleManagerBase
{
    public const string TableName = "guild_building";
    // The building that the id lists leave out: the main hall.
    public const string FixedId = "1";

    private static GuildSampleManager instance;
    private static bool constructLocked = true;

    public static GuildSampleManager GetInstance()
    {
        return TableGetter.Guarded(ref instance, ref constructLocked, () => new GuildSampleManager());
    }

    public GuildSampleManager()
    {
        CheckGuard(constructLocked);
        Load(TableName);
    }

    public override void CreateSample(int id)
    {
        AddParsed(id, new GuildSample());
    }

    public GuildSample GetSample(int sid)
    {
        return GetSampleOf<GuildSample>(sid);
    }

    // Every building id but the main hall's, in the table's key order.
    public List<int> GetIdsExceptFixed()
    {
        List<int> ids = new List<int>();
        foreach (int id in rows.Keys)
            if (id.ToString(System.Globalization.CultureInfo.InvariantCulture) != FixedId) ids.Add(id);
        return ids;
    }
}
