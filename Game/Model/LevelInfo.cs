// A level's texts for display, read afresh from the level table and the
// localised texts at every creation.
public class LevelInfo
{
    public string name = "";
    public string text2 = "";
    public string text3 = "";
    public string extraText = "";
    public string text1 = "";
    public string prefixedId = "";
    public int id;
    public int value;

    public string GetName() { return name; }
    public string GetText2() { return text2; }
    public string GetText3() { return text3; }
    public string GetExtraText() { return extraText; }
    public string GetText1() { return text1; }
    public string GetPrefixedId() { return prefixedId; }
    public int GetId() { return id; }
    public int GetValue() { return value; }
}

// The six values of a kind-1 level record: [text, int, text, int, int, int].
public class LevelRecordDetail
{
    public string text0 = "";
    public string text2;
    public int value1;
    public int value3;
    public int value4;
    public int value5;

    public LevelRecordDetail(ErlTerm record)
    {
        ErlTerm[] e = ReplyTerms.Tuple(record, 6, "level record detail");
        text0 = e[0].GetValueText();
        value1 = ReplyTerms.Int(e[1], "level record detail value");
        text2 = e[2].GetValueText();
        value3 = ReplyTerms.Int(e[3], "level record detail value");
        value4 = ReplyTerms.Int(e[4], "level record detail value");
        value5 = ReplyTerms.Int(e[5], "level record detail value");
    }

    public string GetText0() { return text0; }
    public string GetText2() { return text2; }
    public int GetValue1() { return value1; }
    public int GetValue3() { return value3; }
    public int GetValue4() { return value4; }
    public int GetValue5() { return value5; }
}

// One level record of the server: [kind, detail or amount, v, v, v].
public class LevelRecord
{
    public LevelRecordDetail detailRecord;
    public int[] values = new int[3];
    public int kind;
    public int amount;

    public LevelRecordDetail GetDetailRecord() { return detailRecord; }
    public int[] GetValues() { return values; }
    public int GetKind() { return kind; }
    public int GetAmount() { return amount; }
}
