// The tasks: name, the player level from which a task is offered, its list
// flag, the condition (its key, then one target per step, comma-separated),
// the step texts and prizes ("#"-separated), the go button's jump id and the
// icon number. A row has the id and 8 data fields.
using System.Collections.Generic;

// A task's condition: the key the task manager tells the kinds apart by, and
// targets[k], the value to reach at step k+1. The step count is its length.
public class TaskCondition
{
    public string key = "";
    public int[] targets = new int[0];

    public TaskCondition(string key, int[] targets)
    {
        this.key = key;
        this.targets = targets;
    }

    public int[] GetTargets() { return targets; }
}

public class TaskSample : ConfigSample
{
    public const int DataFields = 8;

    public string name = "";
    public TaskCondition condition = new TaskCondition("", new int[0]);
    public string[] stepTexts = new string[0];
    public List<PrizeSample> prizes = new List<PrizeSample>();
    public int requiredLevel;
    public int listFlag;
    public int jumpId;
    public int iconNumber;

    public override void Parse(int id, string row)
    {
        string[] f = SplitChecked(id, row, DataFields);
        string[] c = f[4].Split(',');
        int[] t = new int[c.Length - 1];
        for (int i = 1; i < c.Length; i++) t[i - 1] = GameUtil.ParseInt(c[i]);
        name = f[1];
        requiredLevel = GameUtil.ParseInt(f[2]);
        listFlag = GameUtil.ParseInt(f[3]);
        condition = new TaskCondition(c[0], t);
        stepTexts = f[5].Split('#');
        prizes = new List<PrizeSample>(PrizeSample.ParseList(f[6]));
        jumpId = GameUtil.ParseInt(f[7]);
        iconNumber = GameUtil.ParseInt(f[8]);
    }

    // The copy has its own step texts, prizes and condition.
    public override void CopyTo(object target)
    {
        TaskSample t = (TaskSample)target;
        if (condition != null) t.condition = new TaskCondition(condition.key, CopyArray(condition.targets));
        t.stepTexts = CopyArray(stepTexts);
        if (prizes == null) return;
        t.prizes = new List<PrizeSample>();
        foreach (PrizeSample p in prizes) t.prizes.Add((PrizeSample)p.Clone());
    }
}

public class TaskSampleManager : SampleManagerBase
{
    public const string TableName = "task";

    private static TaskSampleManager instance;
    private static bool constructLocked = true;

    public static TaskSampleManager GetInstance()
    {
        return TableGetter.Guarded(ref instance, ref constructLocked, () => new TaskSampleManager());
    }

    public TaskSampleManager()
    {
        CheckGuard(constructLocked);
        Load(TableName);
    }

    public override void CreateSample(int id)
    {
        AddParsed(id, new TaskSample());
    }

    public TaskSample GetSample(int sid)
    {
        return GetSampleOf<TaskSample>(sid);
    }
}
