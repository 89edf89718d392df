// What one line of the sharing window says: its kind code, its value (a
// card's or a piece's sid, a level, a mission id, a list of card sids), the
// time in server seconds as decimal text (0 when unknown), a friend's name
// and a state (1 marks the line: a share waiting). The server sends it as
// a tuple of five texts in that order.
using NuvraEngine;

public class ShareCondition
{
    public string code = "";
    public string value = "";
    public string time = "0";
    public string name = "";
    public int state;

    // A tuple of at least five elements; anything else is no line.
    public static ShareCondition Read(ErlTerm term)
    {
        ErlArray a = term as ErlArray;
        if (a == null || a.value == null || a.value.Length < 5) return null;
        ShareCondition c = new ShareCondition();
        c.code = a.value[0].GetValueText() ?? "";
        c.value = a.value[1].GetValueText() ?? "";
        c.time = a.value[2].GetValueText() ?? "0";
        c.name = a.value[3].GetValueText() ?? "";
        c.state = ReplyTerms.Int(a.value[4], "share line state");
        return c;
    }
}
