// Up to four numeric changes caused by a source record, turned into coloured
// localised lines for a popup, and the registry of the popup chain's
// entries.
using System.Collections.Generic;

public class ValueChangeNotice
{
    public const string GainColour = "[00ff00]";
    public const string LossColour = "[ff0000]";
    public const string GainSuffixTextKey = "change_gain";
    public const string LossSuffixTextKey = "change_loss";
    public static readonly string[] LabelTextKeys = { "change_label_a", "change_label_b", "change_label_c", "change_label_d" };

    public PresetEntry preset;
    public int id;
    public int value;
    public int changeA;
    public int changeB;
    public int changeC;
    public int changeD;
    public int count = 1;
    public object source;

    // The preset of a source sample that has one.
    public void Init(object source, int value)
    {
        ConfigSample sample = source as ConfigSample;
        preset = sample != null && !PresetSampleManager.GetInstance().IsRowMissing(sample.sid) ? PresetEntry.Create(sample.sid) : null;
        this.value = value;
        this.source = source;
    }

    // One line a change that is not 0, in the order A to D.
    public string[] GetLines()
    {
        TextTableManager texts = TextTableManager.GetInstance();
        int[] changes = { changeA, changeB, changeC, changeD };
        List<string> lines = new List<string>();
        for (int i = 0; i < changes.Length; i++)
            if (changes[i] != 0) lines.Add(FormatChange(changes[i], texts.GetText(LabelTextKeys[i])));
        return lines.ToArray();
    }

    public static string FormatChange(int change, string label)
    {
        TextTableManager texts = TextTableManager.GetInstance();
        return change > 0 ? GainColour + label + texts.GetText(GainSuffixTextKey) : LossColour + label + texts.GetText(LossSuffixTextKey);
    }
}

public class NoticeEntry
{
    public int key;
    public int count = 1;
}

public class NoticeRegistry
{
    public List<NoticeEntry> entries;

    public static NoticeRegistry GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("NoticeRegistry") as NoticeRegistry;
    }

    public static ValueChangeNotice CreateNotice(object source, int value, int id)
    {
        ValueChangeNotice n = new ValueChangeNotice();
        n.Init(source, value);
        n.id = id;
        return n;
    }

    public static NoticeEntry CreateEntry() { return new NoticeEntry(); }

    public NoticeEntry FindByKey(int key) { return entries == null ? null : entries.Find(e => e.key == key); }

    public void Add(NoticeEntry entry)
    {
        if (entries == null) entries = new List<NoticeEntry>();
        entries.Add(entry);
    }

    public bool Remove(NoticeEntry entry) { return entries != null && entries.Remove(entry); }

    public int GetCount() { return entries == null ? 0 : entries.Count; }

    public void RemoveRange(int index, int count) { if (entries != null) entries.RemoveRange(index, count); }
}
