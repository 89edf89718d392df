// Two small records over the preset table: an entry holding the preset's
// last value, and the registry-held reader of a preset's texts. The preset
// names its two text keys by its first two values. An id without a row
// fails like every table look-up.
public class PresetEntry
{
    public readonly int id;
    private int value;

    public PresetEntry(int id)
    {
        this.id = id;
        value = Sample(id).value7;
    }

    public static PresetEntry Create(int id) { return new PresetEntry(id); }

    public int GetValue() { return value; }
    public void SetValue(int v) { value = v; }

    public static PresetSample Sample(int id) { return PresetSampleManager.GetInstance().GetSample(id); }

    // The preset's plain values.
    public static int GetValue4(int id) { return Sample(id).value4; }
    public static int GetValue5(int id) { return Sample(id).value5; }
    public static int GetValue6(int id) { return Sample(id).value6; }
    public static int GetValue7(int id) { return Sample(id).value7; }
}

public class PresetText
{
    // The second key's alternative text lies this far above it.
    public const int AlternativeOffset = 20000;

    public static PresetText GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("PresetText") as PresetText;
    }

    private static string Text(int key) { return PrefixedTextTable.GetInstance().GetPrefixedText(key); }

    public string GetFirstText(int id) { return Text(PresetEntry.Sample(id).value3); }

    public string GetSecondText(int id) { return Text(PresetEntry.Sample(id).value4); }

    // The alternative of the second text, else the second text itself.
    public string GetAlternativeText(int id)
    {
        int key = PresetEntry.Sample(id).value4;
        string alt = Text(key + AlternativeOffset);
        return alt.Length == 0 ? Text(key) : alt;
    }
}
