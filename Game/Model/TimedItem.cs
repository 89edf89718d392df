// An entry of the storage of items held for a limited time: an item of any
// kind, its count and the server second it expires at. The entry id, not the
// item's uid, tells entries apart. The base's flag marks individual items:
// every kind but props.
public class TimedItem : StorageItem
{
    public string entryId = "";
    public string kind = "";
    public int expireTime;

    // [entry id, uid, expiry, sid, kind atom, count] from start.
    public override void UpdateFromErlArray(int start, ErlArray array)
    {
        ErlTerm[] v = ReplyTerms.Tuple(array, start + 6, "timed item");
        ErlAtom kindAtom = v[start + 4] as ErlAtom;
        if (kindAtom == null) throw new ReplyFormatException("timed item kind is no atom");
        int expiry = ReplyTerms.Int(v[start + 2], "timed item expiry");
        int sampleId = ReplyTerms.Int(v[start + 3], "timed item sample id");
        int count = ReplyTerms.Count(v[start + 5], "timed item count");
        entryId = v[start].GetValueText();
        uid = v[start + 1].GetValueText();
        expireTime = expiry;
        sid = sampleId;
        kind = kindAtom.Value;
        SetCount(count);
        if (kind != TimedItemKinds.PropKind) isUnique = true;
    }

    public override bool IsSameItem(StorageItem other)
    {
        TimedItem t = other as TimedItem;
        return t != null && t.entryId == entryId;
    }

    public bool IsExpired()
    {
        return (long)expireTime - GameUtil.GetServerTimeSeconds() <= 0;
    }

    private bool IsCard { get { return kind == TimedItemKinds.CardKind || kind == TimedItemKinds.CardKind2; } }

    // The sample of the entry's table; null for another kind or a sid the
    // table lacks, since the entry comes from the server.
    private ConfigSample Sample()
    {
        try
        {
            if (IsCard) return CardSampleManager.GetInstance().GetSample(sid);
            if (kind == TimedItemKinds.EquipKind) return EquipSampleManager.GetInstance().GetSample(sid);
            if (kind == TimedItemKinds.PropKind) return PropSampleManager.GetInstance().GetSample(sid);
            if (kind == ProtocolLiterals.TimedStarSoulKind) return StarSoulSampleManager.GetInstance().GetSample(sid);
        }
        catch (ConfigException e)
        {
            Log.Warn("timed item " + entryId + ": " + e.Message);
        }
        return null;
    }

    public string GetName()
    {
        ConfigSample s = Sample();
        if (s is CardSample) return ((CardSample)s).name;
        if (s is EquipSample) return ((EquipSample)s).name;
        if (s is PropSample) return ((PropSample)s).name;
        if (s is StarSoulSample) return ((StarSoulSample)s).name;
        return "";
    }

    public int GetIconId()
    {
        ConfigSample s = Sample();
        if (s is CardSample) return ((CardSample)s).iconId;
        if (s is EquipSample) return ((EquipSample)s).iconId;
        if (s is PropSample) return ((PropSample)s).iconId;
        return 0;
    }

    public int GetQuality()
    {
        ConfigSample s = Sample();
        if (s is CardSample) return ((CardSample)s).quality;
        if (s is EquipSample) return ((EquipSample)s).quality;
        return 0;
    }

    // The card column after the maximum level.
    public int GetCardSampleValue()
    {
        CardSample s = Sample() as CardSample;
        return s == null ? 0 : s.number7;
    }
}
