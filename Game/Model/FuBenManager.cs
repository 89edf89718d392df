// The dungeon chapters' data: the main story's mission table (mission id,
// value, challenge count), the two special kinds with one shared counter each,
// the per-chapter counters of the configured kinds and the timed record.
using System.Collections.Generic;

public class FuBenManager
{
    public const int MainKind = 1;
    public const int ActivityKind = 501;
    public const int ThirdKind = 502;
    public const int CountedResult = 3;

    // Rows of three ints: mission id, value, count. Null until a reply set it.
    public int[][] normalTable;
    public int[] activityIds;
    public int[] thirdIds;
    public ChapterRecord activityRecord;
    public ChapterRecord thirdRecord;
    public readonly List<ChapterRecord> chapterRecords = new List<ChapterRecord>();

    public bool hasTimedRecord;
    public int timedRecordKey;
    public int timedRecordStart;
    public int timedRecordValue;

    public static FuBenManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("FuBenManager") as FuBenManager;
    }

    public void SetActivityData(int[] ids, int used, int extra, int bought)
    {
        activityIds = ids;
        activityRecord = new ChapterRecord(ActivityKind, ActivityKind) { used = used, extra = extra, bought = bought };
    }

    public void SetThirdKindData(int[] ids, int used)
    {
        thirdIds = ids;
        thirdRecord = new ChapterRecord(ThirdKind, ThirdKind) { used = used };
    }

    public void UpdateChapterRecord(int kind, int used, int value, int[] one, int extra, int bought, bool flag, int[] ids)
    {
        foreach (ChapterRecord r in chapterRecords)
        {
            if (r.kind != kind) continue;
            r.used = used;
            r.extra = extra;
            r.bought = bought;
            r.further = value;
            r.timed = (int[])one.Clone();
            r.timedAt = GameUtil.GetServerTimeSeconds();
            r.flag = flag;
            r.ids = ids;
        }
    }

    // A finished mission uses one challenge of its chapter.
    public void CountChallenge(int missionId, int result)
    {
        MissionSample sample = MissionSampleManager.GetInstance().GetSample(missionId);
        if (sample == null) return;
        int kind = sample.chapterKind;
        if (kind == ActivityKind)
        {
            if (activityRecord != null) activityRecord.used++;
        }
        else if (kind == ThirdKind)
        {
            if (thirdRecord != null) thirdRecord.used++;
        }
        else if (SidListHelper.Contains(kind))
        {
            foreach (ChapterRecord r in chapterRecords)
                if (r.kind == kind) r.used++;
        }
        else if (kind == MainKind && result == CountedResult && normalTable != null)
        {
            foreach (int[] row in normalTable)
                if (row[0] == missionId) row[2]++;
        }
    }

    public void SetTimedRecord(int key, int value)
    {
        if (!hasTimedRecord)
        {
            hasTimedRecord = true;
            timedRecordKey = key;
            timedRecordStart = GameUtil.GetServerTimeSeconds();
        }
        timedRecordValue = value;
    }
}
