// The buff table, by id: rows "id|effect|effect|effect|kind|look|visual|
// style|trigger|alt trigger". The three effects are those a skill's buff
// shows in battle (the battle preloads them by skill id); the rest is what
// a buff of this sample is on the board: its kind (1 gauge, 2 HP change, 3,
// 5, 6, 7 status, 4 attribute change), the look it gives the card, its
// status visual and that visual's style (only style 3 has an object), and
// the effect its trigger plays, with its alternate. A row of only the three
// effects is a buff of no kind. An empty field names nothing.
public class BuffSample : ConfigSample
{
    public const int EffectFields = 3;
    public const int DataFields = 9;

    public string[] effectNames = new string[EffectFields];
    public int kind;
    public string lookName = "";
    public string visualName = "";
    public int visualStyle;
    public string triggerEffect = "";
    public string altTriggerEffect = "";

    public override void CopyTo(object target)
    {
        ((BuffSample)target).effectNames = (string[])effectNames.Clone();
    }

    public override void Parse(int id, string row)
    {
        sid = id;
        string[] f = ConfigManagerBase.SplitFields(row);
        if (f.Length != EffectFields + 1) CheckFieldCount(f.Length, DataFields);
        for (int i = 0; i < EffectFields; i++) effectNames[i] = f[i + 1];
        if (f.Length == EffectFields + 1) return;
        kind = GameUtil.ParseInt(f[4]);
        lookName = f[5];
        visualName = f[6];
        visualStyle = GameUtil.ParseInt(f[7]);
        triggerEffect = f[8];
        altTriggerEffect = f[9];
    }
}

public class BuffSampleManager : SampleManagerBase
{
    public const string TableName = "buff";

    private static BuffSampleManager instance;

    public static BuffSampleManager GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new BuffSampleManager());
    }

    public BuffSampleManager() { Load(TableName); }

    public override void CreateSample(int id) { AddParsed(id, new BuffSample()); }

    public bool HasBuff(int sid) { return IsSampleCreated(sid) || !IsRowMissing(sid); }

    public BuffSample GetSample(int sid) { return GetSampleOf<BuffSample>(sid); }
}
