// A gift box the player holds: its instance uid, its gift-box table id and
// the period in which it can be opened, from openStart up to but not
// including openEnd (server seconds).
public class GiftBox : StorageItem
{
    // What CanOpen answers.
    public const int Openable = 0;
    public const int TooPoor = 1;
    public const int NotYet = 2;
    public const int Over = 3;

    public GiftBoxSample sample;
    public int openStart;
    public int openEnd;
    public bool opened;

    public GiftBox()
    {
        count = 1;
    }

    // From start on: uid, sid, then the period as a tuple whose elements 1
    // and 2 are its first and its end second. A record without its period
    // is refused.
    public override void UpdateFromErlArray(int start, ErlArray array)
    {
        ErlTerm[] v = array == null ? null : array.value;
        if (v == null || v.Length < start + 3)
            throw new ReplyFormatException("gift box record needs uid, sid and period, has " + (v == null ? 0 : v.Length - start) + " elements");
        ErlArray period = v[start + 2] as ErlArray;
        if (period == null || period.value == null || period.value.Length < 3)
            throw new ReplyFormatException("gift box period is no tuple of three elements");
        uid = v[start].GetValueText();
        sid = GameUtil.ParseInt(v[start + 1].GetValueText());
        sample = null;
        openStart = GameUtil.ParseInt(period.value[1].GetValueText());
        openEnd = GameUtil.ParseInt(period.value[2].GetValueText());
    }

    public override bool IsSameItem(StorageItem other)
    {
        GiftBox b = other as GiftBox;
        return b != null && b.uid == uid;
    }

    public GiftBoxSample GetSample()
    {
        if (sample == null) sample = GiftBoxSampleManager.GetInstance().GetSample(sid);
        return sample;
    }

    public int CanOpen(Player player)
    {
        int now = GameUtil.GetServerTimeSeconds();
        if (now < openStart) return NotYet;
        if (now >= openEnd) return Over;
        return player.currency2 < GetSample().openCost ? TooPoor : Openable;
    }

    // Whether the opening period is over at that second.
    public bool IsExpired(int now) { return now >= openEnd; }
}
