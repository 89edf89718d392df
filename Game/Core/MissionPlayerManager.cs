// The other players that the mission map shows walking along it, from the
// last player-list reply.
using System.Collections.Generic;

public class MissionPlayerRecord
{
    public string playerId;
    public string name;
    public int value2;
    public int vipLevel;
    public int modelVariant;
    public string modelKind;
    public int ladderValueA = 1;
    public int ladderValueB = 1;
    // The scene's own state of the figure.
    public int point = -1;
    public int state = -1;
    public object figure;
}

public class MissionPlayerManager
{
    public List<MissionPlayerRecord> records;
    public int figuresRemoved;

    public static MissionPlayerManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("MissionPlayerManager") as MissionPlayerManager;
    }

    public void Clear()
    {
        if (records == null) return;
        foreach (MissionPlayerRecord r in records)
            if (r.figure != null)
            {
                r.figure = null;
                figuresRemoved++;
            }
        records.Clear();
    }

    public void Add(MissionPlayerRecord record)
    {
        if (records == null) records = new List<MissionPlayerRecord>();
        records.Add(record);
    }
}
