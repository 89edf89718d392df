// The tasks: name, minimum player level, task type, the condition (its kind,
// then one target per step, comma-separated), the step texts and awards
// ("#"-separated) and two values the task windows read. A row has the id and
// 8 data fields.
public class TaskSample : ConfigSample
{
    public const int DataFields = 8;

    public string name = "";
    public int minLevel;
    public int taskType;
    public string conditionKind = "";
    public int[] targets = new int[0];
    public string[] stepTexts = new string[0];
    public PrizeSample[] awards = new PrizeSample[0];
    public int value7;
    public int value8;

    public override void Parse(int id, string row)
    {
        string[] f = SplitChecked(id, row, DataFields);
        string[] condition = f[4].Split(',');
        int[] t = new int[condition.Length - 1];
        for (int i = 1; i < condition.Length; i++) t[i - 1] = GameUtil.ParseInt(condition[i]);
        name = f[1];
        minLevel = GameUtil.ParseInt(f[2]);
        taskType = GameUtil.ParseInt(f[3]);
        conditionKind = condition[0];
        targets = t;
        stepTexts = f[5].Split('#');
        awards = PrizeSample.ParseList(f[6]);
        value7 = GameUtil.ParseInt(f[7]);
        value8 = GameUtil.ParseInt(f[8]);
    }

    public override void CopyTo(object target)
    {
        TaskSample t = (TaskSample)target;
        t.targets = CopyArray(targets);
        t.stepTexts = CopyArray(stepTexts);
        t.awards = CloneEach(awards);
    }
}

public class TaskSampleManager : SampleManagerBase
{
    public const string TableName = "task";

    private static TaskSampleManager instance;

    public static TaskSampleManager GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new TaskSampleManager());
    }

    public TaskSampleManager()
    {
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
