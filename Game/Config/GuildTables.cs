// The guild's display records, its effects, its donation options and the
// fight points of its secret realm.
using System.Collections.Generic;

public class GuildDisplaySample : ConfigSample
{
    public string name;
    public int number2;
    public string text3;
    public string text4;
    // The three ":"-separated icon parts; all null unless there are three.
    public string part1;
    public string part2;
    public string part3;

    public override void CopyTo(object target) { }

    public override void Parse(int id, string row)
    {
        string[] f = SplitChecked(id, row, 5);
        name = f[1];
        number2 = GameUtil.ParseInt(f[2]);
        text3 = f[3];
        text4 = f[4];
        string[] icon = f[5].Split(':');
        if (icon.Length != 3) return;
        part1 = icon[0];
        part2 = icon[1];
        part3 = icon[2];
    }
}

public class GuildDisplaySampleManager : SampleManagerBase
{
    public const string TableName = "guild_display";

    private static GuildDisplaySampleManager instance;
    private static bool constructLocked = true;

    public static GuildDisplaySampleManager GetInstance()
    {
        return TableGetter.Guarded(ref instance, ref constructLocked, () => new GuildDisplaySampleManager());
    }

    public GuildDisplaySampleManager()
    {
        CheckGuard(constructLocked);
        Load(TableName);
    }

    public override void CreateSample(int id) { AddParsed(id, new GuildDisplaySample()); }

    public GuildDisplaySample GetSample(int sid) { return GetSampleOf<GuildDisplaySample>(sid); }

    public List<string> GetIdTexts()
    {
        List<string> ids = new List<string>();
        foreach (int id in rows.Keys) ids.Add(id.ToString(System.Globalization.CultureInfo.InvariantCulture));
        return ids;
    }
}

public class GuildEffectSample : ConfigSample
{
    public string name;
    public string effectText;
    public string text3;
    public int order;
    public List<int> numberList5 = new List<int>();
    // null when the row has no effects.
    public LevelEffect[] effects;

    public override void CopyTo(object target)
    {
        GuildEffectSample t = (GuildEffectSample)target;
        t.numberList5 = new List<int>(numberList5);
        t.effects = CloneEach(effects);
    }

    public override void Parse(int id, string row)
    {
        string[] f = SplitChecked(id, row, 6);
        name = f[1];
        effectText = f[2];
        text3 = f[3];
        order = GameUtil.ParseInt(f[4]);
        numberList5.AddRange(ConfigManagerBase.ParseInts(f[5], ','));
        effects = ParseEffects(f[6]);
    }

    public string GetEffectDescription() { return DescriptionFormatter.Format(effectText, 1, effects); }
}

public class GuildEffectSampleManager : SampleManagerBase
{
    public const string TableName = "guild_effect";

    private static GuildEffectSampleManager instance;
    private static bool constructLocked = true;

    public static GuildEffectSampleManager GetInstance()
    {
        return TableGetter.Guarded(ref instance, ref constructLocked, () => new GuildEffectSampleManager());
    }

    public GuildEffectSampleManager()
    {
        CheckGuard(constructLocked);
        Load(TableName);
    }

    public override void CreateSample(int id) { AddParsed(id, new GuildEffectSample()); }

    public GuildEffectSample GetSample(int sid) { return GetSampleOf<GuildEffectSample>(sid); }

    // The ids ascending by their effects' order.
    public List<string> GetIdTextsByOrder()
    {
        List<int> ids = new List<int>(rows.Keys);
        List<int> sorted = new List<int>();
        foreach (int id in ids)
        {
            int at = sorted.FindIndex(x => GetSample(x).order > GetSample(id).order);
            if (at < 0) sorted.Add(id);
            else sorted.Insert(at, id);
        }
        return sorted.ConvertAll(id => id.ToString(System.Globalization.CultureInfo.InvariantCulture));
    }
}

public class GuildDonationSample : ConfigSample
{
    public string name;
    public int number2;
    public int[] values3;
    public int[] values4;
    public int[] values5;

    public override void CopyTo(object target)
    {
        GuildDonationSample t = (GuildDonationSample)target;
        t.values3 = CopyArray(values3);
        t.values4 = CopyArray(values4);
        t.values5 = CopyArray(values5);
    }

    public override void Parse(int id, string row)
    {
        string[] f = SplitChecked(id, row, 5);
        name = f[1];
        number2 = GameUtil.ParseInt(f[2]);
        values3 = ConfigManagerBase.ParseInts(f[3], ',');
        values4 = ConfigManagerBase.ParseInts(f[4], ',');
        values5 = ConfigManagerBase.ParseInts(f[5], ',');
    }
}

public class GuildMijingPointInfo
{
    public const int Parts = 8;

    public string text1;
    public string text2;
    public int number3;
    public int number4;
    public int number5;
    public List<Card> cards = new List<Card>();
    public List<PrizeSample> prizes = new List<PrizeSample>();
    public string text8;
}

// The secret realm's fight points by realm id: "id|points", the points
// "$"-separated, each "text,text,n3,n4,n5,cards,prizes,text" with "#" lists
// of card sids and of "*"-separated prizes.
public class GuildMijingPointTable : SampleManagerBase
{
    public const string TableName = "guild_mijing_point";

    private static GuildMijingPointTable instance;

    public static GuildMijingPointTable GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new GuildMijingPointTable());
    }

    public GuildMijingPointTable() { Load(TableName); }

    // Null for a realm without a row.
    public GuildMijingInfo2 CreateInfo(string idText)
    {
        int id = GameUtil.ParseInt(idText);
        if (IsRowMissing(id)) return null;
        GuildMijingInfo2 info = new GuildMijingInfo2 { id = idText };
        string[] f = SplitFields(rows[id]);
        if (f.Length < 2) throw new ConfigException("guild realm " + id + " has no fight points");
        foreach (string text in f[1].Split('$'))
        {
            string[] p = text.Split(',');
            if (p.Length < GuildMijingPointInfo.Parts)
                throw new ConfigException("guild realm " + id + ": a fight point needs " + GuildMijingPointInfo.Parts + " parts: " + text);
            GuildMijingPointInfo point = new GuildMijingPointInfo
            {
                text1 = p[0], text2 = p[1],
                number3 = GameUtil.ParseInt(p[2]), number4 = GameUtil.ParseInt(p[3]), number5 = GameUtil.ParseInt(p[4]),
                text8 = p[7],
            };
            // The enemies stand at the point's enemy level, the one the
            // server fights them at; a card of an unknown sample stays null.
            foreach (string sid in p[5].Split('#'))
            {
                Card enemy = CardManager.GetInstance().CreateCardBySid(GameUtil.ParseInt(sid));
                if (enemy != null && point.number3 > 0) enemy.level = point.number3;
                point.cards.Add(enemy);
            }
            foreach (string prize in p[6].Split('#')) point.prizes.Add(PrizeSample.ConstructFromText(prize, '*'));
            info.points.Add(point);
        }
        return info;
    }
}
