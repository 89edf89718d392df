// The repeated clearing of a mission; the guide waits while it runs.
public class SweepManager
{
    public bool running;

    public static SweepManager GetInstance()
    {
        return TableGetter.Registry<SweepManager>();
    }
}
