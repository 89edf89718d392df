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
    // As a contestant of the PvP cup: its texts, the formation of its line-up,
    // whether it holds the slot in stages 2 and 3, and the ranking numbers.
    public string text1 = "";
    public string extraText = "";
    public object extraInfo;
    public int value6;
    public int advanced;
    public int formationId;
    public int value13;
    public int value14;
    public int value15;
    public int value16;
    public int value17;
    public int value18;
    public int value19;
    public int rankPosition;
    public int rankValue1;
    public int rankValue2;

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

    // A contestant of the cup reply; its line-up entries carry each card's
    // experience and formation slot. The server names a contestant without a
    // name by a placeholder.
    public static PvpOppInfo Contestant(string uid, string text1, string name, int value4, int value5, int value6,
        int advanced, int formationId, int value9, int value10, string extraText, PvpOppInfoEntry[] cards,
        int value13, int value14, int value15)
    {
        PvpOppInfo o = new PvpOppInfo();
        o.uid = uid;
        o.text1 = text1;
        o.name = name == ProtocolLiterals.PvpNamePlaceholder ? "" : name;
        o.value4 = value4;
        o.value5 = value5;
        o.value6 = value6;
        o.advanced = advanced;
        o.formationId = formationId;
        o.value9 = value9;
        o.value10 = value10;
        o.extraText = extraText;
        o.entries = cards ?? new PvpOppInfoEntry[0];
        o.value13 = value13;
        o.value14 = value14;
        o.value15 = value15;
        return o;
    }

    public static PvpOppInfo Contestant(string uid, string text1, string name, int value4, int value5, int value6,
        int advanced, int formationId, int value9, int value10, string extraText, PvpOppInfoEntry[] cards,
        int value13, int value14, int value15, int value16)
    {
        PvpOppInfo o = Contestant(uid, text1, name, value4, value5, value6, advanced, formationId, value9, value10, extraText, cards, value13, value14, value15);
        o.value16 = value16;
        return o;
    }

    public void ResetContestant()
    {
        uid = text1 = name = extraText = "";
        entries = new PvpOppInfoEntry[0];
        value4 = 0;
        value5 = value6 = advanced = value15 = formationId = value9 = value10 = value13 = 0;
    }
}
