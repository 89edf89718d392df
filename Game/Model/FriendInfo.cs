// One player as the friend screens show him: uid, portrait, name, a further
// text, experience (the level on curve 1) and a second experience (curve 3).
public class FriendInfo
{
    public const string PlaceholderText = "nil";
    public const string PlaceholderTextKey = "friend_no_text";
    public const int RecordLength = 7;

    public string uid = "";
    public string portraitId = "";
    public string name = "";
    public string extraText = "";
    public object avatar;
    public long exp;
    public int secondExp;
    public int mark;
    public int value6;

    public FriendInfo(string uid, string portraitId, string name, long exp, int secondExp, string extraText, int value6)
    {
        this.uid = uid;
        this.portraitId = portraitId;
        this.name = name;
        this.exp = exp;
        this.secondExp = secondExp;
        this.extraText = extraText == PlaceholderText ? TextTableManager.GetInstance().GetText(PlaceholderTextKey) : extraText;
        this.value6 = value6;
    }

    public int GetLevel() { return LevelExpSampleManager.GetInstance().GetLevelForExp(1, exp); }
    public int GetSecondLevel() { return LevelExpSampleManager.GetInstance().GetLevelForExp(3, secondExp); }

    public static FriendInfo Parse(ErlArray a)
    {
        ErlTerm[] v = a.value;
        if (v.Length < RecordLength) throw new System.FormatException("friend record has " + v.Length + " elements, needs " + RecordLength);
        return new FriendInfo(v[0].GetValueText(), v[1].GetValueText(), v[2].GetValueText(),
            ReplyTerms.Count(v[3], "friend experience"), ReplyTerms.Count(v[4], "friend second experience"), v[5].GetValueText(),
            ReplyTerms.Int(v[6], "friend record value"));
    }

    // Null for an absent or empty list.
    public static FriendInfo[] ParseList(ErlArray list)
    {
        if (list == null || list.value == null || list.value.Length == 0) return null;
        FriendInfo[] result = new FriendInfo[list.value.Length];
        for (int i = 0; i < result.Length; i++)
        {
            ErlArray record = list.value[i] as ErlArray;
            if (record == null) throw new System.FormatException("friend list element " + i + " is not a record");
            result[i] = Parse(record);
        }
        return result;
    }
}
