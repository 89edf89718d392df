// The growth fund's awards, "level|percentage" a row: the player level that
// frees the award (also its id towards the server) and its share of the fund
// in percent. Every award pays in the second currency; the fund manager sets
// the amount from the fund.
using System.Collections.Generic;

public class GrowupAwardSample : ConfigSample
{
    public const int DataFields = 1;

    public string key = "";
    public int number1;
    public PrizeSample prize;

    public override void CopyTo(object target)
    {
        GrowupAwardSample t = (GrowupAwardSample)target;
        if (prize != null) t.prize = (PrizeSample)prize.Clone();
    }

    public override void Parse(int id, string row)
    {
        string[] f = SplitChecked(id, row, DataFields);
        key = f[0];
        number1 = GameUtil.ParseInt(f[1]);
        prize = PrizeSample.ConstructFromValues(2, 0, 20);
    }

    // The award's level; the key is its text.
    public int Level { get { return GameUtil.ParseInt(key); } }

    public const string LineTextKey = "growup_award_line";
    public const string ClaimTextKey = "growup_award_claim";

    // "Level 10: 50 gems": the level and what the award pays from the fund.
    public string DisplayText()
    {
        return TextTableManager.GetInstance().GetTextWithTwoArgs(LineTextKey, key, prize == null ? 0 : prize.num);
    }

    // The claim link once the player has reached the award's level; none
    // before.
    public string LinkText()
    {
        Player me = PlayerManager.GetInstance().player;
        return me != null && me.level >= Level ? TextTableManager.GetInstance().GetText(ClaimTextKey) : "";
    }
}

public class GrowupAwardTable : ConfigManagerBase
{
    public const string TableName = "growup_award";

    private static GrowupAwardTable instance;

    public readonly List<GrowupAwardSample> samples = new List<GrowupAwardSample>();

    public static GrowupAwardTable GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new GrowupAwardTable());
    }

    public GrowupAwardTable()
    {
        Load(TableName);
    }

    public override void ParseRow(string row)
    {
        GrowupAwardSample s = new GrowupAwardSample();
        s.Parse(0, row);
        samples.Add(s);
    }

    public List<GrowupAwardSample> GetList() { return samples; }
}
