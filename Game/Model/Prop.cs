// A stackable item the player holds: a prop sample id and a count. All that
// windows show of it is read from the prop table by the sample id.
public class Prop : StorageItem
{
    public const int ExchangeType = 7;

    public Prop()
    {
    }

    public Prop(int sid, int count)
    {
        this.sid = sid;
        SetCount(count);
    }

    public PropSample GetSample() { return PropSampleManager.GetInstance().GetSample(sid); }

    public string GetName() { return GetSample().name; }
    public int GetIconId() { return GetSample().iconId; }
    public int GetQuality() { return GetSample().quality; }
    public int GetUseLevel() { return GetSample().levelLimit; }
    public int GetRequiredLevel() { return GetSample().levelLimit; }
    // A box that opens only with its key prop.
    public int GetKeySid() { return GetSample().linkedSid; }
    public bool NeedsKey() { return GetKeySid() != 0; }
    public int GetPropType() { return GetSample().propType; }
    public int GetExpValue() { return GetSample().param9; }
    public int GetSortOrder() { return GetSample().param10; }
    public int GetLinkedPropSid() { return GetSample().linkedSid; }
    public bool HasLinkedProp() { return GetLinkedPropSid() != 0; }

    public string GetDescription() { return GetDescriptionBySid(sid); }

    public static string GetDescriptionBySid(int sid)
    {
        return DescriptionFormatter.ReplaceLineBreaks(PropSampleManager.GetInstance().GetSample(sid).description);
    }

    public bool IsExchangeType() { return GetPropType() == ExchangeType; }

    public bool IsSpecialType()
    {
        int t = GetPropType();
        return t == 7 || t == 8 || t == 9;
    }

    // Props of one sample are one item in the storage.
    public override bool IsSameItem(StorageItem other)
    {
        return other != null && other.sid == sid;
    }

    // Two elements from index on: sample id, count.
    public override void UpdateFromErlArray(int index, ErlArray array)
    {
        int sampleId = ReplyTerms.Int(array.value[index], "prop sample id");
        int count = ReplyTerms.Count(array.value[index + 1], "prop count");
        sid = sampleId;
        SetCount(count);
    }
}
