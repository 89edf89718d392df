// The running sweep of a mission, as far as the award push sets it.
public class SweepManager
{
    public int firstCounter;

    public static SweepManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("SweepManager") as SweepManager;
    }
}
