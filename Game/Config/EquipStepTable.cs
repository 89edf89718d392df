// The steps of an equipment kind, keyed by the equipment's sample id: per
// step the player level and VIP level it needs, two values, and two material
// lists. Row "id|levels|vip levels|values|values|material ids|material
// counts|material ids|material counts", every field a "#"-separated list of
// ints; an empty field is no list.
using System.Collections.Generic;

public class EquipStepSample : ConfigSample
{
    public int[] levelNeed;
    public int[] vipNeed;
    public int[] valueC;
    public int[] valueD;
    public int[] materialIdsA;
    public int[] materialCountsA;
    public int[] materialIdsB;
    public int[] materialCountsB;

    public override void CopyTo(object target)
    {
        EquipStepSample t = (EquipStepSample)target;
        t.levelNeed = CopyArray(levelNeed);
        t.vipNeed = CopyArray(vipNeed);
        t.valueC = CopyArray(valueC);
        t.valueD = CopyArray(valueD);
        t.materialIdsA = CopyArray(materialIdsA);
        t.materialCountsA = CopyArray(materialCountsA);
        t.materialIdsB = CopyArray(materialIdsB);
        t.materialCountsB = CopyArray(materialCountsB);
    }

    public override void Parse(int id, string row)
    {
        string[] f = SplitChecked(id, row, 8);
        levelNeed = Steps(f[1]);
        vipNeed = Steps(f[2]);
        valueC = Steps(f[3]);
        valueD = Steps(f[4]);
        materialIdsA = Steps(f[5]);
        materialCountsA = Steps(f[6]);
        materialIdsB = Steps(f[7]);
        materialCountsB = Steps(f[8]);
    }

    private static int[] Steps(string field)
    {
        return field.Length == 0 ? null : ConfigManagerBase.ParseInts(field, '#');
    }

    private static Player CurrentPlayer { get { return PlayerManager.GetInstance().player; } }

    public bool IsLevelReached(int step) { return CurrentPlayer.level >= levelNeed[step]; }

    public bool IsVipReached(int step) { return CurrentPlayer.vipLevel >= vipNeed[step]; }

    public int GetValueA(int step) { return levelNeed[step]; }
    public int GetValueB(int step) { return vipNeed[step]; }
    public int GetValueC(int step) { return valueC[step]; }
    public int GetValueD(int step) { return valueD[step]; }

    // The number of steps of the kind: the length of the first material list.
    public int GetStepCount() { return materialIdsA == null ? 0 : materialIdsA.Length; }

    // {id, count}; a step equal to the list's length answers its last entry.
    public int[] GetMaterialA(int step) { return Material(materialIdsA, materialCountsA, step); }

    public int[] GetMaterialB(int step) { return Material(materialIdsB, materialCountsB, step); }

    private static int[] Material(int[] ids, int[] counts, int step)
    {
        if (ids != null && step == ids.Length) step = ids.Length - 1;
        return new int[] { ids[step], counts[step] };
    }

    // Prop prizes of the first n pairs of a material list.
    public List<PrizeSample> GetMaterialPrizesA(int n) { return MaterialPrizes(materialIdsA, materialCountsA, n); }

    public List<PrizeSample> GetMaterialPrizesB(int n) { return MaterialPrizes(materialIdsB, materialCountsB, n); }

    private static List<PrizeSample> MaterialPrizes(int[] ids, int[] counts, int n)
    {
        List<PrizeSample> prizes = new List<PrizeSample>();
        for (int i = 0; i < n; i++) prizes.Add(PrizeSample.ConstructFromValues(PrizeSample.TypeItem, ids[i], counts[i]));
        return prizes;
    }
}

public class EquipStepTable : SampleManagerBase
{
    public const string TableName = "equip_step";

    private static EquipStepTable instance;

    public static EquipStepTable GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new EquipStepTable());
    }

    public EquipStepTable()
    {
        Load(TableName);
    }

    public override void CreateSample(int id)
    {
        AddParsed(id, new EquipStepSample());
    }

    // An entry already made is answered when it is a step sample, else null.
    public EquipStepSample GetSample(int sid)
    {
        return GetSampleOf<EquipStepSample>(sid);
    }
}
