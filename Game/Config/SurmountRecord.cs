// The surmount steps of one main-card group: "group|max count|icon ids|
// required breakthrough steps|qualities|cumulative costs|items|level-cap
// bonuses|effects|texts". Items and effects are "#"-separated steps of
// "*"-separated parts (an effect step of the none marker has none); texts
// are "#"-separated steps of "~"-separated texts. The surmount table indexes
// the per-step lists with the card's surmount count.
public class SurmountRecord : ConfigSample
{
    public const int MinFields = 10;

    public int[] iconIds;
    public int[] requiredSteps;
    public int[] qualities;
    public int[] cumulativeCosts;
    public CardRuleMaterial[][] itemRequirements;
    public int[] levelCapBonuses;
    public LevelEffect[][] effects;
    public string[][] texts;
    public int groupId;
    public int maxCount;

    public SurmountRecord(string row)
    {
        string[] f = ConfigManagerBase.SplitFields(row);
        if (f.Length < MinFields) throw new ConfigException("surmount row needs " + MinFields + " fields: " + row);
        groupId = GameUtil.ParseInt(f[0]);
        maxCount = GameUtil.ParseInt(f[1]);
        iconIds = ConfigManagerBase.ParseInts(f[2], ',');
        requiredSteps = ConfigManagerBase.ParseInts(f[3], ',');
        qualities = ConfigManagerBase.ParseInts(f[4], ',');
        cumulativeCosts = ConfigManagerBase.ParseInts(f[5], ',');
        string[] steps = f[6].Split('#');
        itemRequirements = new CardRuleMaterial[steps.Length][];
        for (int i = 0; i < steps.Length; i++)
        {
            string[] parts = steps[i].Split('*');
            itemRequirements[i] = new CardRuleMaterial[parts.Length];
            for (int j = 0; j < parts.Length; j++) itemRequirements[i][j] = new CardRuleMaterial(parts[j]);
        }
        levelCapBonuses = ConfigManagerBase.ParseInts(f[7], ',');
        steps = f[8].Split('#');
        effects = new LevelEffect[steps.Length][];
        for (int i = 0; i < steps.Length; i++)
            effects[i] = steps[i] == ConfigMarkers.None ? null : ParseEffectParts(steps[i].Split('*'));
        steps = f[9].Split('#');
        texts = new string[steps.Length][];
        for (int i = 0; i < steps.Length; i++) texts[i] = steps[i].Split('~');
    }

    // Null when the record changes no icon.
    public int[] GetIconIds() { return iconIds == null || iconIds.Length == 0 || iconIds[0] == 0 ? null : iconIds; }

    // Null unless there are items for more than one step.
    public CardRuleMaterial[][] GetItemRequirements() { return itemRequirements != null && itemRequirements.Length > 1 ? itemRequirements : null; }

    public LevelEffect[][] GetEffects() { return effects != null && effects.Length > 1 ? effects : null; }

    public int GetGroupId() { return groupId; }
    public int GetMaxCount() { return maxCount; }
    public int[] GetRequiredSteps() { return requiredSteps; }
    public int[] GetQualities() { return qualities; }
    public int[] GetCumulativeCosts() { return cumulativeCosts; }
    public int[] GetLevelCapBonuses() { return levelCapBonuses; }
    public string[][] GetTexts() { return texts; }

    // The currency the step after n steps costs.
    public int GetStepCost(int n) { return n == 0 ? cumulativeCosts[0] : cumulativeCosts[n] - cumulativeCosts[n - 1]; }

    public override void CopyTo(object target)
    {
        SurmountRecord t = (SurmountRecord)target;
        t.iconIds = CopyArray(iconIds);
        t.requiredSteps = CopyArray(requiredSteps);
        t.qualities = CopyArray(qualities);
        t.cumulativeCosts = CopyArray(cumulativeCosts);
        t.levelCapBonuses = CopyArray(levelCapBonuses);
        if (itemRequirements != null)
        {
            t.itemRequirements = new CardRuleMaterial[itemRequirements.Length][];
            for (int i = 0; i < itemRequirements.Length; i++) t.itemRequirements[i] = CloneEach(itemRequirements[i]);
        }
        if (effects != null)
        {
            t.effects = new LevelEffect[effects.Length][];
            for (int i = 0; i < effects.Length; i++) t.effects[i] = CloneEach(effects[i]);
        }
        if (texts != null)
        {
            t.texts = new string[texts.Length][];
            for (int i = 0; i < texts.Length; i++) t.texts[i] = CopyArray(texts[i]);
        }
    }
}
