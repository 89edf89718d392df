// The player's ladder standing: the one value that pushes overwrite and the
// ladder windows show.
public class LadderManager
{
    public int value;
    // The ladder count the arena entrance asks for.
    public int ladderCount;

    public static LadderManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("LadderManager") as LadderManager;
    }
}
