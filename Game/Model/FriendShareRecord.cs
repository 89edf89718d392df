// One entry of a friend-sharing feed. The second element stays the term the
// server sent, for the sharing windows to read; when it is a line of the
// window (a tuple of five), it is also read as that line.
public class FriendShareRecord
{
    public string text0;
    public ErlTerm term1;
    public string text2;
    public string text3;
    public int read;
    public ShareCondition condition;

    // An entry is an array of at least two elements; the four-value feed's
    // entries carry two more texts. Anything else gives null.
    public static FriendShareRecord Parse(ErlTerm entry, bool fourValues)
    {
        ErlArray a = entry as ErlArray;
        if (a == null || a.value == null || a.value.Length < 2) return null;
        FriendShareRecord r = new FriendShareRecord();
        r.text0 = a.value[0].GetValueText();
        r.term1 = a.value[1];
        r.condition = ShareCondition.Read(a.value[1]);
        if (fourValues)
        {
            r.text2 = a.value.Length > 2 ? a.value[2].GetValueText() : null;
            r.text3 = a.value.Length > 3 ? a.value[3].GetValueText() : null;
        }
        return r;
    }
}
