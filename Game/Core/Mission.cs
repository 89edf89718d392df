// The mission the player is in: its sample id and step, its chapter kind,
// the detail records, the battle formations and the point states the mission
// scene shows.
using System.Collections.Generic;

public class MissionDetail
{
    public int a;
    public int b;
    public int c;
}

public class Mission
{
    public readonly int sid;
    public readonly int step;
    public readonly int chapterKind;
    public List<MissionDetail> details = new List<MissionDetail>();
    public BattleFormationCard[] ownFormation;
    public BattleFormationCard[] enemyFormation;
    public readonly int[] values = new int[2];
    // The battle background its stage names; 0 when the stage names none.
    public int backgroundNumber;
    public readonly Dictionary<int, int> pointStates = new Dictionary<int, int>();
    // The state the mission pushes keep: a flag, a progress value, the
    // progress pair (new, previous), the remaining count of the current step
    // and the hooks the mission scene sets.
    public int flag;
    public int progressValue;
    public int newProgress;
    public int previousProgress;
    public int stepRemaining;
    // The stamina the player has spent inside this mission.
    public int staminaSpent;
    public bool stepFlag;
    public System.Action<int> progressHook;
    public System.Action stepHook;
    public System.Action<int> resultHook;

    public void StepFinished(bool flag)
    {
        stepRemaining--;
        if (stepHook != null) stepHook();
        stepFlag = flag;
    }

    public Mission(int sid, int step)
    {
        this.sid = sid;
        this.step = step;
        MissionSample sample = MissionSampleManager.GetInstance().GetSample(sid);
        chapterKind = sample == null ? -1 : sample.chapterKind;
    }

    public void SetPointState(int point, int state) { pointStates[point] = state; }

    public void SetDetails(List<MissionDetail> records) { details = records; }

    // The first detail record whose first value is a.
    public MissionDetail FindDetail(int a)
    {
        foreach (MissionDetail d in details) if (d.a == a) return d;
        return null;
    }
}
