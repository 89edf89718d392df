// A gift box the player holds: a gift-box table sid and a count.
public class GiftBox : StorageItem
{
    // From start on: uid, sid, then the count when the record has one.
    public override void UpdateFromErlArray(int start, ErlArray array)
    {
        ErlTerm[] v = array.value;
        uid = v[start].GetValueText();
        sid = GameUtil.ParseInt(v[start + 1].GetValueText());
        if (start + 2 < v.Length) SetCount(GameUtil.ParseInt(v[start + 2].GetValueText()));
    }
}
