// Counters of the "what increased" marks: items, equipment and cards gained
// since the player last looked. The open increase window reads them.
public class IncreaseManager
{
    public readonly int[] counters = new int[6];

    public static IncreaseManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("IncreaseManager") as IncreaseManager;
    }

    // Type 1 clears the first three counters, type 2 the next three.
    public static void ResetCounters(int type)
    {
        IncreaseManager m = GetInstance();
        if (m == null) return;
        int from = type == 1 ? 0 : type == 2 ? 3 : -1;
        if (from < 0) return;
        for (int i = from; i < from + 3; i++) m.counters[i] = 0;
    }
}
