// One star soul a card wears: its uid and the slot it sits in.
public class StarSoulSlot
{
    public const string UidLabel = "star soul ";
    public const string SlotLabel = " in slot ";

    public string uid;
    public int slot;

    public StarSoulSlot()
    {
    }

    public StarSoulSlot(string uid, int slot)
    {
        this.uid = uid;
        this.slot = slot;
    }

    // [slot, uid] from element i on.
    public void ReadFrom(int i, ErlArray data)
    {
        slot = ReplyTerms.Int(data.value[i], "star soul slot");
        uid = data.value[i + 1].GetValueText();
    }

    public bool IsSlot(int n) { return slot == n; }
    public bool IsUid(string text) { return uid == text; }
    public int GetSlot() { return slot; }
    public string GetUid() { return uid; }
    public void SetUid(string value) { uid = value; }

    public string ToText() { return UidLabel + uid + SlotLabel + slot; }
}
