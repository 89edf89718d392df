// The card training table and the text-list table. A training row is four
// or five lists of texts separated by ",", the first also giving the id;
// the training screens read the elements of the next three as numbers and
// show those of the fifth.
public class CardTrainingRecord
{
    public string[] texts0;
    public string[] texts1;
    public string[] texts2;
    public string[] texts3;
    // The training row's fifth list, when it has one: the texts shown for
    // its time choices.
    public string[] texts4;
    public int sid;

    // A row with fewer than four fields fails when the record is made.
    public CardTrainingRecord(string row)
    {
        string[] f = ConfigManagerBase.SplitFields(row);
        if (f.Length < 4) throw new ConfigException("card training row needs four fields: " + row);
        texts0 = f[0].Split(',');
        texts1 = f[1].Split(',');
        texts2 = f[2].Split(',');
        texts3 = f[3].Split(',');
        texts4 = f.Length > 4 && f[4].Length > 0 ? f[4].Split(',') : new string[0];
        sid = GameUtil.ParseInt(f[0]);
    }

    // The training row's lists as the training screens read them: the
    // slots' unlock levels (player, player, VIP), the base EXP of a unit by
    // player level (element level - 1), the multiplier and the text of each
    // time choice.
    public string[] UnlockRequirements() { return texts1; }
    public string[] BaseExpByLevel() { return texts2; }
    public string[] Multipliers() { return texts3; }
    public string[] TimeTexts() { return texts4; }
}

public class CardTrainingTable : SampleManagerBase
{
    public const string TableName = "card_training";

    public static CardTrainingTable GetInstance() { return TableGetter.Registry<CardTrainingTable>(); }

    public CardTrainingTable() { Load(TableName); }

    public override void CreateSample(int id) { AddSample(id, new CardTrainingRecord(GetRow(id))); }

    public CardTrainingRecord GetSample(int id) { return GetSampleOf<CardTrainingRecord>(id); }
}

public class TextListSample : ConfigSample
{
    public const int DataFields = 6;

    public string name = "";
    public int value2;
    public string text3;
    public string text4;
    public string text5;
    public string[] textList6;

    public override void CopyTo(object target)
    {
        ((TextListSample)target).textList6 = CopyArray(textList6);
    }

    public override void Parse(int id, string row)
    {
        string[] f = SplitChecked(id, row, DataFields);
        name = f[1];
        value2 = GameUtil.ParseInt(f[2]);
        text3 = f[3];
        text4 = f[4];
        text5 = f[5];
        textList6 = f[6].Split('#');
    }
}

public class TextListSampleManager : SampleManagerBase
{
    public const string TableName = "text_list";

    private static TextListSampleManager instance;
    private static bool constructLocked = true;

    public static TextListSampleManager GetInstance()
    {
        return TableGetter.Guarded(ref instance, ref constructLocked, () => new TextListSampleManager());
    }

    public TextListSampleManager()
    {
        CheckGuard(constructLocked);
        Load(TableName);
    }

    public override void CreateSample(int id) { AddParsed(id, new TextListSample()); }

    public TextListSample GetSample(int sid) { return GetSampleOf<TextListSample>(sid); }
}
