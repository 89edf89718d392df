// One PvP opponent as the opponent reply describes it, with the entries of
// its line-up.
public class PvpOppInfoEntry
{
    public int sid;
    public long value;
    public int index;
    public string text = "";
    public int value3;
    public int value4;

    public PvpOppInfoEntry(int sid, long value, int index, string text, int value3, int value4)
    {
        this.sid = sid;
        this.value = value;
        this.index = index;
        this.text = text;
        this.value3 = value3;
        this.value4 = value4;
    }
}

public class PvpOppInfo
{
    public string uid = "";
    public string name = "";
    public string text2 = "";
    public int level;
    public long value4;
    public int value5;
    public int groupValue;
    public int innerValue1;
    public int innerValue2;
    public string innerText = "";
    public PvpOppInfoEntry[] entries = new PvpOppInfoEntry[0];
    public int value7;
    public int value8;
    public int value9;
    public int value10;
    // The player's profile on the login channel's platform, when known.
    public object platformProfile;
    // Three numbers of the arena's player record.
    public int arenaValue1;
    public int arenaValue2;
    public int arenaValue3;

    public PvpOppInfo()
    {
    }

    public PvpOppInfo(string uid, string name, string text2, int level, long value4, int value5, int groupValue,
        int innerValue1, int innerValue2, string innerText, PvpOppInfoEntry[] entries, int value7, int value8, int value9, int value10)
    {
        this.uid = uid;
        this.name = name;
        this.text2 = text2;
        this.level = level;
        this.value4 = value4;
        this.value5 = value5;
        this.groupValue = groupValue;
        this.innerValue1 = innerValue1;
        this.innerValue2 = innerValue2;
        this.innerText = innerText;
        this.entries = entries;
        this.value7 = value7;
        this.value8 = value8;
        this.value9 = value9;
        this.value10 = value10;
    }
}
