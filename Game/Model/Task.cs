// One task's state: which step of its chain it stands at and the server's
// progress counter (-1 until sent).
public class Task
{
    public int sid;
    public int step;
    public long progress = -1;

    public Task(int sid)
    {
        this.sid = sid;
    }

    public TaskSample GetSample() { return TaskSampleManager.GetInstance().GetSample(sid); }

    public int GetStepCount() { return GetSample().condition.GetTargets().Length; }

    // Held within 0 and the number of steps.
    public void SetStep(int n)
    {
        int max = GetStepCount();
        step = n > max ? max : (n < 0 ? 0 : n);
    }

    public void SetProgress(long value) { progress = value; }

    // The current step's target; 0 before the first step.
    public int GetTarget()
    {
        int[] t = GetSample().condition.GetTargets();
        return step >= 1 && step <= t.Length ? t[step - 1] : 0;
    }

    public static int GetSampleValue7(int sid) { return TaskSampleManager.GetInstance().GetSample(sid).jumpId; }

    public int GetSampleValue8() { return GetSample().iconNumber; }
}
