// The running sweep of a mission, as far as the award push and the guide
// read it.
public class SweepManager
{
    public int firstCounter;
    // Set while a sweep runs; the guide waits for it.
    public bool running;

    public static SweepManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("SweepManager") as SweepManager;
    }
}
