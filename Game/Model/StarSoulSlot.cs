// One star-soul slot of a card: the slot position and the star soul's uid.
public class StarSoulSlot
{
    public string uid;
    public int position;

    public StarSoulSlot(string uid, int position)
    {
        this.uid = uid;
        this.position = position;
    }

    // The server sends [position, uid].
    public static StarSoulSlot FromErlArray(ErlArray a)
    {
        return new StarSoulSlot(a.value[1].GetValueText(), GameUtil.ParseInt(a.value[0].GetValueText()));
    }

    public bool IsAt(int pos) { return position == pos; }
    public bool Holds(string soulUid) { return uid == soulUid; }
}
