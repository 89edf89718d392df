// One list of values a card kind, element q - 1 for a card of quality q:
// rows "kind|v1,v2,...". Kinds 1, 2 and 4 are looked up, and 6, the
// learning costs of a skill's giving card.
public class CardQualityValueTable : SampleManagerBase
{
    public const string TableName = "card_quality_value";

    private static CardQualityValueTable instance;

    public static CardQualityValueTable GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new CardQualityValueTable());
    }

    public CardQualityValueTable() { Load(TableName); }

    public override void CreateSample(int id)
    {
        string[] f = SplitFields(GetRow(id));
        if (f.Length < 2) throw new ConfigException(TableName + ": row " + id + " has no list");
        AddSample(id, ParseInts(f[1], ','));
    }

    public int[] GetValues(int kind) { return GetSampleOf<int[]>(kind); }

    // The kind's value for a quality; 0 for a kind without a row or a
    // quality past the row's list.
    public int GetValue(int kind, int quality)
    {
        if (IsRowMissing(kind)) return 0;
        int[] values = GetValues(kind);
        int i = quality - 1;
        return values != null && i >= 0 && i < values.Length ? values[i] : 0;
    }
}
