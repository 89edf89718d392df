// Plays one talk at a time for the talk window, line after line.
public class TalkManager
{
    public TalkLineSample[] lines;
    public int position = -1;
    public int talkId;

    public static TalkManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("TalkManager") as TalkManager;
    }

    // Loads the talk's lines; the position stays where it was. A talk the
    // table does not hold is told and has no lines, so its window ends.
    public void Start(int talkId, object unused)
    {
        this.talkId = talkId;
        TalkSampleManager table = TalkSampleManager.GetInstance();
        TalkSample talk = table.IsRowMissing(talkId) ? null : table.GetSample(talkId);
        if (talk == null)
        {
            EngineLog.LogError("talk: no talk " + talkId + " in the talk table");
            lines = new TalkLineSample[0];
            return;
        }
        int[] ids = talk.lineIds;
        TalkLineSample[] loaded = new TalkLineSample[ids.Length];
        for (int i = 0; i < ids.Length; i++) loaded[i] = TalkLineSampleManager.GetInstance().GetSample(ids[i]);
        lines = loaded;
    }

    // The next line; past the last one the manager goes idle and answers null.
    public TalkLineSample Next()
    {
        if (lines == null) return null;
        position++;
        if (position < lines.Length) return lines[position];
        Reset();
        return null;
    }

    public void Reset()
    {
        lines = null;
        talkId = 0;
        position = -1;
    }
}
