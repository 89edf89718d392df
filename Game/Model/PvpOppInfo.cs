// One contestant of the PvP cup, as the cup reply describes it.
using System.Collections.Generic;

public class PvpOppInfo
{
    public string uid = "";
    public string text1 = "";
    public string name = "";
    public string extraText = "";
    public List<PvpCardEntry> cards;
    public object extraInfo;
    public int value4;
    public int value5;
    public int value6;
    // 1 marks the contestant who holds the slot in stages 2 and 3.
    public int advanced;
    public int value15;
    public int formationId;
    public int value9;
    public long value10;
    public int value13;
    public int value14;
    public int value17;
    public int value18;
    public int value19;
    public int rankPosition;
    public int rankValue1;
    public int rankValue2;
    public int value16;

    public PvpOppInfo()
    {
    }

    public PvpOppInfo(string uid, string text1, string name, int value4, int value5, int value6, int advanced,
        int formationId, int value9, int value10, string extraText, List<PvpCardEntry> cards,
        int value13, int value14, int value15)
    {
        this.uid = uid;
        this.text1 = text1;
        // The server names a contestant without a name by a placeholder.
        this.name = name == ProtocolLiterals.PvpNamePlaceholder ? "" : name;
        this.value4 = value4;
        this.value5 = value5;
        this.value6 = value6;
        this.advanced = advanced;
        this.formationId = formationId;
        this.value9 = value9;
        this.value10 = value10;
        this.extraText = extraText;
        this.cards = cards;
        this.value13 = value13;
        this.value14 = value14;
        this.value15 = value15;
    }

    public PvpOppInfo(string uid, string text1, string name, int value4, int value5, int value6, int advanced,
        int formationId, int value9, int value10, string extraText, List<PvpCardEntry> cards,
        int value13, int value14, int value15, int value16)
        : this(uid, text1, name, value4, value5, value6, advanced, formationId, value9, value10, extraText, cards, value13, value14, value15)
    {
        this.value16 = value16;
    }

    public void Reset()
    {
        uid = text1 = name = extraText = "";
        cards = null;
        value4 = value5 = value6 = advanced = value15 = formationId = value9 = value13 = 0;
        value10 = 0;
    }
}
