// The running sweep of a mission: what the server reported when it started
// and the time its repetitions end.
public class SweepManager
{
    public int firstCounter;
    public int secondsPerRepeat;
    public int costPerRepeat;
    // Set while a sweep runs; the guide waits for it.
    public bool running;
    public int missionId;
    public int valueB;
    public int valueC;
    public int valueD;
    public int repeats;
    public int startTime;
    public long endTime;
    public bool finished;
    // The sweep windows' mode; in mode 1 a closed PvP cup sets the flag so
    // they know the cup went.
    public static int mode;
    public byte cupClosedFlag;

    public static SweepManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("SweepManager") as SweepManager;
    }

    public void Start(int valueC, int missionId, int valueB, int repeats, int startTime, int valueD)
    {
        this.valueC = valueC;
        this.missionId = missionId;
        this.valueB = valueB;
        this.repeats = repeats;
        this.startTime = startTime;
        this.valueD = valueD;
        endTime = startTime + (long)repeats * secondsPerRepeat;
        running = true;
        finished = false;
    }

    // Seconds until the last repetition ends, by the server clock.
    public long GetRemainingSeconds()
    {
        return System.Math.Max(0, endTime - GameUtil.GetServerTimeSeconds());
    }

    public const int RunningState = 0;
    public const int FinishedState = 1;

    // A sweep runs or waits for its collection.
    public bool IsInProgress() { return running || finished; }

    public int GetState() { return running ? RunningState : finished ? FinishedState : -1; }

    public void ResetState()
    {
        firstCounter = secondsPerRepeat = costPerRepeat = 0;
        missionId = valueB = valueC = valueD = repeats = startTime = 0;
        endTime = 0;
        running = finished = false;
    }

    // Nothing was left to collect.
    public void ResetCollected()
    {
        running = false;
        finished = false;
    }

    public void Finished()
    {
        running = false;
        finished = true;
    }
}
