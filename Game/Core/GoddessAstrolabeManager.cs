// The goddess astrolabe as far as its push reaches it: the manager reads the
// whole pushed message with its own reply parser.
public class GoddessAstrolabeManager
{
    public ErlKVMessage lastState;
    public int updates;

    public static GoddessAstrolabeManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("GoddessAstrolabeManager") as GoddessAstrolabeManager;
    }

    public void ParseReply(ErlKVMessage message)
    {
        lastState = message;
        updates++;
    }
}
