// Mission samples by id: the chapter kind a mission belongs to and the
// candidate values of its random event.
using System.Collections.Generic;

public class MissionSample
{
    public int sid;
    public int chapterKind;
    public int[] candidates = new int[0];
}

public class MissionSampleManager
{
    private readonly Dictionary<int, MissionSample> samples = new Dictionary<int, MissionSample>();

    public static MissionSampleManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("MissionSampleManager") as MissionSampleManager;
    }

    public void Add(MissionSample sample) { samples[sample.sid] = sample; }

    public MissionSample GetSample(int sid)
    {
        MissionSample s;
        return samples.TryGetValue(sid, out s) ? s : null;
    }
}
