// Tables that turn each row into a record as it is read and keep the
// records in a list: the requirement groups of a card action, the
// invitation-code awards, the honour levels with their attribute bonuses
// and the awards of the PvP player window.
using System.Collections.Generic;

public class RequirementCondition
{
    public string key;
    public int value;
}

// One row "group|group|...", each group "#"-separated ",lead,key,value"
// conditions; the last row read wins.
public class RequirementGroupManager : ConfigManagerBase
{
    public const string TableName = "requirement_group";
    public const string PlayerLevelName = "player_level";
    public const string BreakthroughName = "breakthrough";
    public const string VipLevelName = "vip_level";
    public const string CardLevelName = "card_level";
    public const string PlayerLevelTextKey = "requirement_player_level";
    public const string BreakthroughTextKey = "requirement_breakthrough";
    public const string VipLevelTextKey = "requirement_vip_level";
    public const string CardLevelTextKey = "requirement_card_level";
    public const string ClosingTextKey = "requirement_closing";

    private static readonly string[] Names = { PlayerLevelName, BreakthroughName, VipLevelName, CardLevelName };
    private static readonly string[] TextKeys = { PlayerLevelTextKey, BreakthroughTextKey, VipLevelTextKey, CardLevelTextKey };

    private static RequirementGroupManager instance;

    public RequirementCondition[][] groups;

    public static RequirementGroupManager GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new RequirementGroupManager());
    }

    public RequirementGroupManager() { Load(TableName); }

    public override void ParseRow(string row)
    {
        string[] f = SplitFields(row);
        RequirementCondition[][] parsed = new RequirementCondition[f.Length][];
        for (int g = 0; g < f.Length; g++)
        {
            string[] parts = f[g].Split('#');
            parsed[g] = new RequirementCondition[parts.Length];
            for (int i = 0; i < parts.Length; i++)
            {
                string[] p = parts[i].Split(',');
                if (p.Length < 2) throw new ConfigException("requirement needs a key and a value: " + parts[i]);
                parsed[g][i] = new RequirementCondition { key = p[0], value = GameUtil.ParseInt(p[1]) };
            }
        }
        groups = parsed;
    }

    private RequirementCondition[] Group(int g)
    {
        return groups == null || g < 0 || g >= groups.Length ? null : groups[g];
    }

    public bool CheckGroup(Card card, int g)
    {
        RequirementCondition[] group = Group(g);
        if (group == null) return false;
        Player player = PlayerManager.GetInstance().player;
        foreach (RequirementCondition c in group)
        {
            if (c.key == null) continue;
            int have;
            switch (System.Array.IndexOf(Names, c.key))
            {
                case 0: have = player.level; break;
                case 1: have = card.breakthrough; break;
                case 2: have = player.vipLevel; break;
                case 3: have = card.level; break;
                default: continue;
            }
            if (have < c.value) return false;
        }
        return true;
    }

    // Every named condition's text, whether met or not; each text starts
    // with a separator, which the first loses.
    public string GetGroupText(int g)
    {
        RequirementCondition[] group = Group(g);
        if (group == null) return "";
        TextTableManager texts = TextTableManager.GetInstance();
        System.Text.StringBuilder b = new System.Text.StringBuilder();
        foreach (RequirementCondition c in group)
        {
            int n = System.Array.IndexOf(Names, c.key);
            if (n >= 0) b.Append(texts.GetTextWithOneArg(TextKeys[n], c.value));
        }
        if (b.Length == 0) return "";
        return b.ToString(1, b.Length - 1) + texts.GetText(ClosingTextKey);
    }
}

public class InviteAward
{
    public string text0;
    public string text1;
    public string text2;
    public string text3;
    public List<PrizeSample> prizes;
}

// "t0|t1|t2|t3|prize#prize...".
public class InviteAwardManager : SampleManagerBase
{
    public const string TableName = "invite_award";

    private static InviteAwardManager instance;
    private readonly List<InviteAward> awards = new List<InviteAward>();

    public static InviteAwardManager GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new InviteAwardManager());
    }

    public InviteAwardManager() { Load(TableName); }

    public override void ParseRow(string row)
    {
        string[] f = SplitFields(row);
        if (f.Length < 5) throw new ConfigException("invite award row needs five fields: " + row);
        awards.Add(new InviteAward { text0 = f[0], text1 = f[1], text2 = f[2], text3 = f[3], prizes = new List<PrizeSample>(PrizeSample.ParseList(f[4])) });
    }

    public List<InviteAward> GetAwards() { return awards; }
}

public class HonorAttribute
{
    public string name;
    public int value;
    public int third;
}

public class HonorLevelSample
{
    public int level;
    public string name;
    // The level's place in its tier of levels: 1 is a new tier's first.
    public int starCount;
    public int iconNumber;
    public string text;
    // The points the rise to the next level costs.
    public int nextCost;
    public List<HonorAttribute> attributes;

    // Bonus k, 0 past the row's list.
    public int Bonus(int k) { return attributes != null && k >= 0 && k < attributes.Count ? attributes[k].value : 0; }
}

// "level|name|stars|icon|text|cost of the next rise|name,value,n#...", in
// rising level order.
public class HonorLevelManager : SampleManagerBase
{
    public const string TableName = "honor_level";

    private static HonorLevelManager instance;
    private readonly List<HonorLevelSample> levels = new List<HonorLevelSample>();

    public static HonorLevelManager GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new HonorLevelManager());
    }

    public HonorLevelManager() { Load(TableName); }

    public override void ParseRow(string row)
    {
        string[] f = SplitFields(row);
        if (f.Length < 7) throw new ConfigException("honour level row needs seven fields: " + row);
        HonorLevelSample h = new HonorLevelSample
        {
            level = GameUtil.ParseInt(f[0]), name = f[1], starCount = GameUtil.ParseInt(f[2]), iconNumber = GameUtil.ParseInt(f[3]),
            text = f[4], nextCost = GameUtil.ParseInt(f[5]), attributes = new List<HonorAttribute>(),
        };
        if (h.nextCost < 0) throw new ConfigException("honour level " + h.level + ": a negative cost: " + row);
        foreach (string part in f[6].Split('#'))
        {
            string[] p = part.Split(',');
            if (p.Length < 3) throw new ConfigException("honour level " + h.level + ": a bonus needs a name and two values: " + part);
            h.attributes.Add(new HonorAttribute { name = p[0], value = GameUtil.ParseInt(p[1]), third = GameUtil.ParseInt(p[2]) });
        }
        levels.Add(h);
    }

    public HonorLevelSample GetByLevel(int level) { return levels.Find(l => l.level == level); }

    public HonorLevelSample GetNextLevel(int level) { return GetByLevel(level + 1); }

    public bool IsMaxLevel(int level)
    {
        HonorLevelSample h = GetByLevel(level);
        return h != null && levels.Count > 0 && h.level == levels[levels.Count - 1].level;
    }
}

public class KindPrizeSample : ConfigSample
{
    public string text;
    public List<PrizeSample> prizes;
    public int kind;

    public override void CopyTo(object target)
    {
        KindPrizeSample t = (KindPrizeSample)target;
        t.prizes = new List<PrizeSample>();
        if (prizes != null)
            foreach (PrizeSample p in prizes) t.prizes.Add((PrizeSample)p.Clone());
    }
}

// "id|kind|prize#prize|text"; kinds 1 and 2 are kept, others dropped.
public class PvpAwardListManager : SampleManagerBase
{
    public const string TableName = "pvp_award";
    public const int Fields = 4;

    private static PvpAwardListManager instance;
    private List<KindPrizeSample> kind1;
    private List<KindPrizeSample> kind2;

    public static PvpAwardListManager GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new PvpAwardListManager());
    }

    public PvpAwardListManager() { Load(TableName); }

    public override void ParseRow(string row)
    {
        KindPrizeSample s = new KindPrizeSample();
        string[] f = SplitFields(row);
        s.CheckFieldCount(f.Length, Fields - 1);
        s.kind = GameUtil.ParseInt(f[1]);
        s.prizes = new List<PrizeSample>(PrizeSample.ParseList(f[2]));
        s.text = f[3];
        if (s.kind == 1) (kind1 ?? (kind1 = new List<KindPrizeSample>())).Add(s);
        else if (s.kind == 2) (kind2 ?? (kind2 = new List<KindPrizeSample>())).Add(s);
    }

    public KindPrizeSample[] GetKind1() { return kind1 == null ? new KindPrizeSample[0] : kind1.ToArray(); }

    public KindPrizeSample[] GetKind2() { return kind2 == null ? new KindPrizeSample[0] : kind2.ToArray(); }
}

// One entry of the expedition shop.
public class ExpeditionShopEntry
{
    public int id;
    public string text1;
    public string text2;
    public int number3;
    public int[] values4;
}

// "id|text|text|number|n,n,...": rows stay raw, entries are made per request.
public class ExpeditionShopConfigManager : SampleManagerBase
{
    public const string TableName = "expedition_shop";

    private static ExpeditionShopConfigManager instance;

    public static ExpeditionShopConfigManager GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new ExpeditionShopConfigManager());
    }

    public ExpeditionShopConfigManager() { Load(TableName); }

    // A new entry on every call; null for an id without a row.
    public ExpeditionShopEntry GetEntry(int id)
    {
        if (IsRowMissing(id)) return null;
        string[] f = SplitFields(GetRow(id));
        if (f.Length < 5) throw new ConfigException("expedition shop row " + id + " needs five fields");
        return new ExpeditionShopEntry { id = id, text1 = f[1], text2 = f[2], number3 = GameUtil.ParseInt(f[3]), values4 = ParseInts(f[4], ',') };
    }

    public string[] GetRowFields100() { return SplitFields(GetRow(100)); }
    public string[] GetRowFields101() { return SplitFields(GetRow(101)); }
    public string[] GetRowFields102() { return SplitFields(GetRow(102)); }
    public string[] GetRowFields103() { return SplitFields(GetRow(103)); }
    public string[] GetRowFields104() { return SplitFields(GetRow(104)); }
    public string[] GetRowFields105() { return SplitFields(GetRow(105)); }
}

// One tip of a rule window: "text|text|number|number".
public class RuleTipRecord
{
    public string text0;
    public string text1;
    public int number2;
    public int number3;

    public RuleTipRecord(string row)
    {
        string[] f = ConfigManagerBase.SplitFields(row);
        if (f.Length < 4) throw new ConfigException("rule tip row needs four fields: " + row);
        text0 = f[0];
        text1 = f[1];
        number2 = GameUtil.ParseInt(f[2]);
        number3 = GameUtil.ParseInt(f[3]);
    }
}

// The tips of two rule windows, in file order.
public class TipEntryListManager : SampleManagerBase
{
    public const string TableName = "rule_tip";

    private static TipEntryListManager instance;
    private readonly List<RuleTipRecord> entries = new List<RuleTipRecord>();

    public static TipEntryListManager GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new TipEntryListManager());
    }

    public TipEntryListManager() { Load(TableName); }

    public override void ParseRow(string row) { entries.Add(new RuleTipRecord(row)); }

    public RuleTipRecord[] GetEntries() { return entries.ToArray(); }
}
