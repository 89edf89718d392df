// The breakthrough rule of one card group: per step (step 1 at index 0) the
// icon, the card and player levels needed, the cumulative cost, the
// materials, the level-cap bonus, the attribute effects and the rule texts.
using System.Collections.Generic;

public class CardRuleMaterial : CloneableObject
{
    public int kind;
    public int sid;
    public int count;

    // "kind,sid,count"; fewer parts throw.
    public CardRuleMaterial(string text)
    {
        string[] p = text.Split(',');
        if (p.Length < 3) throw new ConfigException("card rule material needs a kind, a sid and a count: " + text);
        kind = GameUtil.ParseInt(p[0]);
        sid = GameUtil.ParseInt(p[1]);
        count = GameUtil.ParseInt(p[2]);
    }
}

public class CardRuleSample : ConfigSample
{
    public const int RowFields = 12;

    public List<int> stepIconIds;
    public List<int> requiredCardLevels;
    public List<int> requiredPlayerLevels;
    public List<int> stepCosts;
    // A step without materials or effects is null.
    public List<List<CardRuleMaterial>> materials;
    public List<int> maxLevelBonuses;
    public List<LevelEffect[]> stepEffects;
    public List<string> stepTexts;
    public List<int> textSteps;
    public int groupId;
    public int stepCount;
    public int number11;

    // Rows hold at least twelve fields; further ones are ignored.
    public CardRuleSample(string row)
    {
        string[] f = ConfigManagerBase.SplitFields(row);
        if (f.Length < RowFields) throw new ConfigException("card rule row has " + f.Length + " fields, expected at least " + RowFields + ": " + row);
        groupId = GameUtil.ParseInt(f[0]);
        sid = groupId;
        stepCount = GameUtil.ParseInt(f[1]);
        stepIconIds = Ints(f[2]);
        requiredCardLevels = Ints(f[3]);
        requiredPlayerLevels = Ints(f[4]);
        stepCosts = Ints(f[5]);
        materials = new List<List<CardRuleMaterial>>();
        foreach (string step in f[6].Split('#'))
        {
            if (step == ConfigMarkers.None)
            {
                materials.Add(null);
                continue;
            }
            List<CardRuleMaterial> list = new List<CardRuleMaterial>();
            foreach (string m in step.Split('*')) list.Add(new CardRuleMaterial(m));
            materials.Add(list);
        }
        maxLevelBonuses = Ints(f[7]);
        stepEffects = new List<LevelEffect[]>();
        foreach (string step in f[8].Split('#'))
            stepEffects.Add(step == ConfigMarkers.None ? null : ParseEffectParts(step.Split('*')));
        stepTexts = f[9] == ConfigMarkers.None ? null : new List<string>(f[9].Split('#'));
        textSteps = Ints(f[10]);
        number11 = GameUtil.ParseInt(f[11]);
    }

    private static List<int> Ints(string text)
    {
        return new List<int>(ConfigManagerBase.ParseInts(text, ','));
    }

    // Null when the list is missing or its first icon is 0.
    public List<int> GetStepIconIds()
    {
        return stepIconIds != null && stepIconIds.Count > 0 && stepIconIds[0] != 0 ? stepIconIds : null;
    }

    // Null unless there are at least two steps.
    public List<List<CardRuleMaterial>> GetMaterials()
    {
        return materials != null && materials.Count >= 2 ? materials : null;
    }

    // The rule text of a card at the step: the last text whose threshold the
    // step has reached; empty before the first.
    public string GetStepText(int step)
    {
        int n = 0;
        foreach (int t in textSteps)
            if (t <= step) n++;
        if (n == 0 || stepTexts == null || n > stepTexts.Count) return "";
        return stepTexts[n - 1];
    }

    public override void CopyTo(object target)
    {
        CardRuleSample t = (CardRuleSample)target;
        t.stepIconIds = Copy(stepIconIds);
        t.requiredCardLevels = Copy(requiredCardLevels);
        t.requiredPlayerLevels = Copy(requiredPlayerLevels);
        t.stepCosts = Copy(stepCosts);
        t.maxLevelBonuses = Copy(maxLevelBonuses);
        t.textSteps = Copy(textSteps);
        t.stepTexts = stepTexts == null ? null : new List<string>(stepTexts);
        if (materials != null)
        {
            t.materials = new List<List<CardRuleMaterial>>();
            foreach (List<CardRuleMaterial> step in materials)
                t.materials.Add(step == null ? null : step.ConvertAll(m => (CardRuleMaterial)m.Clone()));
        }
        if (stepEffects != null)
        {
            t.stepEffects = new List<LevelEffect[]>();
            foreach (LevelEffect[] step in stepEffects) t.stepEffects.Add(CloneEach(step));
        }
    }

    private static List<int> Copy(List<int> list)
    {
        return list == null ? null : new List<int>(list);
    }
}
