// Level texts for the windows, and the level state the server sends: pairs
// of numbers, level records and the daily window with the time after which
// its reward counts as claimable again.
public class LevelInfoManager
{
    public int[] pairs = new int[0];
    public LevelRecord[] records = new LevelRecord[0];
    public int state;
    public int claimableAfter;
    public int windowStart;
    public int windowEnd;

    public static LevelInfoManager GetInstance()
    {
        return TableGetter.Registry<LevelInfoManager>();
    }

    // A level the table lacks gives empty texts and value 0.
    public LevelInfo CreateLevelInfo(int id)
    {
        LevelRow row = LevelTable.GetInstance().GetRow(id);
        TextTableManager t = TextTableManager.GetInstance();
        LevelInfo info = new LevelInfo { id = id, prefixedId = ModelTexts.LevelIdPrefix + id };
        if (row == null) return info;
        info.value = row.value;
        info.extraText = row.text;
        info.name = t.GetText(row.textKey);
        info.text1 = t.GetText(row.textKey + ModelTexts.LevelText1Suffix);
        info.text2 = t.GetText(row.textKey + ModelTexts.LevelText2Suffix);
        info.text3 = t.GetText(row.textKey + ModelTexts.LevelText3Suffix);
        return info;
    }

    // [state, [[a, b] ...], claimable after, window start, window end]; read
    // whole before anything is stored.
    public void ParseState(ErlTerm reply)
    {
        ErlTerm[] e = ReplyTerms.Tuple(reply, 5, "level state");
        ErlTerm[] list = ReplyTerms.Elements(e[1], "level pairs");
        int[] flat = new int[list.Length * 2];
        for (int i = 0; i < list.Length; i++)
        {
            ErlTerm[] pair = ReplyTerms.Tuple(list[i], 2, "level pair");
            flat[2 * i] = ReplyTerms.Int(pair[0], "level pair");
            flat[2 * i + 1] = ReplyTerms.Int(pair[1], "level pair");
        }
        int stateRead = ReplyTerms.Int(e[0], "level state");
        int after = ReplyTerms.Int(e[2], "level claimable after");
        int start = ReplyTerms.Int(e[3], "level window start");
        int end = ReplyTerms.Int(e[4], "level window end");
        state = stateRead;
        pairs = flat;
        claimableAfter = after;
        windowStart = start;
        windowEnd = end;
    }

    public void ParseRecords(ErlTerm reply, ErlTerm extra)
    {
        ErlTerm[] list = ReplyTerms.Elements(reply, "level records");
        LevelRecord[] parsed = new LevelRecord[list.Length];
        for (int i = 0; i < list.Length; i++)
        {
            ErlTerm[] e = ReplyTerms.Tuple(list[i], 5, "level record");
            LevelRecord r = new LevelRecord { kind = ReplyTerms.Int(e[0], "level record kind") };
            if (r.kind == 1) r.detailRecord = new LevelRecordDetail(e[1]);
            else if (r.kind == 2) r.amount = ReplyTerms.Count(e[1], "level record amount");
            for (int k = 0; k < 3; k++) r.values[k] = ReplyTerms.Int(e[2 + k], "level record value");
            parsed[i] = r;
        }
        int after = extra == null ? claimableAfter : ReplyTerms.Int(extra, "level claimable after");
        records = parsed;
        claimableAfter = after;
    }

    public int[] GetPairs() { return pairs; }
    public LevelRecord[] GetRecords() { return records; }
    public int GetClaimableAfter() { return claimableAfter; }
    public void SetClaimableAfter(int v) { claimableAfter = v; }
    public int GetWindowStart() { return windowStart; }
    public void SetWindowStart(int v) { windowStart = v; }
    public int GetWindowEnd() { return windowEnd; }
    public void SetWindowEnd(int v) { windowEnd = v; }
}
