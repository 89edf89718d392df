// The ladder hegemony event's record: the player's standing in the event,
// which ranks the players by their ladder places, so it is the ladder's
// own rank as the player snapshot and the state pushes last set it.
public class LadderHegemonyInfo
{
    private static LadderHegemonyInfo instance;

    public static LadderHegemonyInfo GetInstance()
    {
        if (instance == null) instance = new LadderHegemonyInfo();
        return instance;
    }

    public int standing { get { return LadderManager.GetInstance().ownRank; } }
}
