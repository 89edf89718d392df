// Combat power of cards, beasts and teams, from the per-card-type attribute
// coefficients of its table, and the rolling number that windows show when
// a rating changes. Arithmetic is in double precision; results truncate
// toward zero.
using System;

public class CombatPowerSample : ConfigSample
{
    public const int Fields = 7;
    public const int BeastRow = 7;

    public int[] values;
    public int id;
    public int hp;
    public int attack;
    public int defense;
    public int magic;
    public int agile;

    public override void CopyTo(object target)
    {
        CombatPowerSample t = (CombatPowerSample)target;
        if (values != null) t.values = (int[])values.Clone();
    }

    // Fields beyond the seventh are not read.
    public override void Parse(int id, string row)
    {
        sid = id;
        string[] f = ConfigManagerBase.SplitFields(row);
        if (f.Length < Fields) throw new ConfigException("combat power row " + id + " has " + f.Length + " fields, needs " + Fields);
        this.id = GameUtil.ParseInt(f[0]);
        hp = GameUtil.ParseInt(f[1]);
        attack = GameUtil.ParseInt(f[2]);
        defense = GameUtil.ParseInt(f[3]);
        magic = GameUtil.ParseInt(f[4]);
        agile = GameUtil.ParseInt(f[5]);
        string[] pieces = f[6].Split(',');
        values = pieces.Length == 1 ? null : ConfigManagerBase.ParseInts(f[6], ',');
    }

    // HP, attack, defence, magic, agility.
    public int[] Coefficients() { return new[] { hp, attack, defense, magic, agile }; }
}

public class CombatPowerManager : SampleManagerBase
{
    public const string TableName = "combat_power";
    public const double SkillExponent = 0.43;
    public const int SkillLevelWeight = 31;
    public const int RollSteps = 20;

    public int rollCurrent;
    public int rollTarget;
    public int rollStep;
    public bool rolling;

    public static CombatPowerManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("CombatPowerManager") as CombatPowerManager;
    }

    public CombatPowerManager()
    {
        Load(TableName);
    }

    // A rating shown rolling from start to target in about RollSteps
    // frames, one step a call of NextRollingText.
    public void StartRolling(int target, int start)
    {
        rollCurrent = start;
        rollTarget = target;
        rolling = true;
        rollStep = Math.Max(1, (int)(Math.Abs((long)target - start) / (double)RollSteps));
    }

    public string NextRollingText()
    {
        if (rollCurrent == rollTarget)
        {
            rolling = false;
            return rollTarget.ToString();
        }
        long next = rollCurrent < rollTarget ? Math.Min((long)rollCurrent + rollStep, rollTarget) : Math.Max((long)rollCurrent - rollStep, rollTarget);
        rollCurrent = (int)next;
        return rollCurrent.ToString();
    }

    public override void CreateSample(int id)
    {
        AddParsed(id, new CombatPowerSample());
    }

    public CombatPowerSample GetSample(int id)
    {
        return GetSampleOf<CombatPowerSample>(id);
    }

    public int[] GetBeastLevelValues() { return GetSample(CombatPowerSample.BeastRow).values; }

    public int GetBeastLevelValue(int level)
    {
        int[] v = GetBeastLevelValues();
        if (v == null || level < 0 || level >= v.Length)
            throw new ConfigException("combat power has no beast value for level " + level);
        return v[level];
    }

    private static double SkillTerm(Skill s) { return 0.036 * s.GetQuality() + 0.0017 * s.level + 0.5; }

    // Kind-2 and kind-1 skills count; kind 3 does not.
    public static double SkillSum(Card card)
    {
        double sum = 0;
        foreach (Skill[] a in new[] { card.skills2, card.skills1 })
            if (a != null) foreach (Skill s in a) if (s != null) sum += SkillTerm(s);
        return sum;
    }

    private static int SkillLevelTerm(Card card)
    {
        int levels = 0;
        foreach (Skill[] a in new[] { card.skills2, card.skills1 })
            if (a != null) foreach (Skill s in a) if (s != null) levels += s.level;
        return SkillLevelWeight * levels;
    }

    private static int StarSoulTerm(Card card)
    {
        int sum = 0;
        System.Collections.Generic.List<StarSoul> souls = StorageManager.GetInstance().GetStarSoulsOf(card);
        if (souls != null) foreach (StarSoul s in souls) sum += s.GetPowerAtLevel(s.level);
        return sum;
    }

    private int[] Coefficients(Card card)
    {
        CombatPowerSample s = GetSample(card.GetCardType());
        if (s == null) throw new ConfigException("combat power has no row for card type " + card.GetCardType());
        return s.Coefficients();
    }

    private static int[] Totals(CardAttr a) { return a.GetFive(); }

    private static int[] Values(CardAttr a) { return new[] { a.hp, a.attack, a.defense, a.magic, a.agile }; }

    private static float[] Percents(CardAttr a) { return new[] { a.hpPercent, a.attackPercent, a.defensePercent, a.magicPercent, a.agilePercent }; }

    private int[] AttributeValues(Card card)
    {
        int[] totals = Totals(CardManager.GetInstance().GetTotalAttr(card));
        int[] c = Coefficients(card);
        int[] v = new int[5];
        for (int k = 0; k < 5; k++) v[k] = (int)(totals[k] * (double)c[k]);
        return v;
    }

    public int GetCardCombatPower(Card card)
    {
        double skills = Math.Pow(SkillSum(card), SkillExponent);
        int sum = 0;
        foreach (int v in AttributeValues(card)) sum += (int)(skills * v / 100);
        return sum + SkillLevelTerm(card) + StarSoulTerm(card);
    }

    // 0 without kind-2 skills; else the beast level's value weighted by the
    // quality of the first kind-2 skill.
    public double GetBeastSkillTerm(Card beast)
    {
        if (beast == null || beast.skills2 == null || beast.skills2.Length == 0 || beast.skills2[0] == null) return 0;
        int level = BeastEvolveManager.GetInstance().GetBeastLevel();
        return GetBeastLevelValue(level) * (0.2 * beast.skills2[0].GetQuality() + 0.2);
    }

    public int GetBeastCombatPower(Card card)
    {
        double sum = 0;
        foreach (int v in AttributeValues(card)) sum += v;
        return (int)(sum / 100 * 5 + GetBeastSkillTerm(card));
    }

    // A member's power in a team: its values plus the beast's values, its
    // percent bonuses, and the astrolabe's bonuses of its row.
    public int GetCardPowerInArmy(Card card, Card beast, int row)
    {
        CardManager cards = CardManager.GetInstance();
        CardAttr a = cards.GetBaseAttrTotal(card);
        CardAttr p = cards.GetPercentAttrTotal(card);
        GoddessAstrolabeManager astrolabe = GoddessAstrolabeManager.GetInstance();
        a.Add(row == 1 ? astrolabe.GetFlatBonus2() : row == 2 ? astrolabe.GetFlatBonus3() : astrolabe.GetFlatBonus4());
        p.Add(row == 1 ? astrolabe.GetPercentBonus2() : row == 2 ? astrolabe.GetPercentBonus3() : astrolabe.GetPercentBonus4());
        int[] own = Values(a);
        int[] other = beast == null ? new int[5] : Values(cards.GetBaseAttrTotal(beast));
        float[] pct = Percents(p);
        int[] c = Coefficients(card);
        double skills = Math.Pow(SkillSum(card), SkillExponent);
        int sum = 0;
        for (int k = 0; k < 5; k++)
        {
            int combined = (int)((own[k] + other[k]) * (100 + (double)pct[k]) / 100);
            sum += (int)(combined * (double)c[k] * skills / 100);
        }
        return sum + SkillLevelTerm(card) + StarSoulTerm(card);
    }

    private int Sum(Army army, string[] uids)
    {
        if (uids == null) return 0;
        Card beast = army.GetBeast();
        int sum = 0;
        for (int i = 0; i < uids.Length; i++)
        {
            Card card = StorageManager.GetInstance().GetCard(uids[i]);
            if (card != null) sum += GetCardPowerInArmy(card, beast, army.GetRowAt(i));
        }
        return sum;
    }

    private int BeastTerm(Army army)
    {
        Card beast = army.GetBeast();
        return beast == null ? 0 : (int)GetBeastSkillTerm(beast);
    }

    public int GetArmyMainPower(Army army) { return Sum(army, army.mainUids); }

    public int GetArmySubstitutePower(Army army) { return Sum(army, army.substituteUids); }

    public int GetArmyCombatPower(Army army) { return GetArmyMainPower(army) + BeastTerm(army); }

    // The substitutes count by the percent, 0 to 100; the conversions to
    // float are single precision, the product double.
    public int GetArmyPowerWithSubstitutes(Army army, int percent)
    {
        percent = Math.Max(0, Math.Min(100, percent));
        float substitutes = GetArmySubstitutePower(army);
        float p = percent;
        return GetArmyMainPower(army) + (int)((double)substitutes / 100 * p) + BeastTerm(army);
    }

    public void StartRoll(int target, int start)
    {
        rollTarget = target;
        rollCurrent = start;
        rolling = true;
        rollStep = Math.Max(1, Math.Abs(target - start) / RollSteps);
    }

    public bool IsRolling() { return rolling; }

    public string NextRollText()
    {
        if (rollCurrent == rollTarget)
        {
            string done = rollTarget.ToString();
            rollCurrent = rollTarget = rollStep = 0;
            rolling = false;
            return done;
        }
        rollCurrent = rollCurrent < rollTarget ? Math.Min(rollCurrent + rollStep, rollTarget) : Math.Max(rollCurrent - rollStep, rollTarget);
        return rollCurrent.ToString();
    }
}
