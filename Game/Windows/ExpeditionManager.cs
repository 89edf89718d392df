// The expedition's current record and the settings that list its dungeon
// entrance, as far as the dungeon manager reads them.
public class ExpeditionManager
{
    private static ExpeditionManager instance;

    public int currentValue;
    // Lists the mine entrance among the dungeon entrances.
    public bool featureOn;

    // The expedition state as the server last sent it; none when the reply
    // was no list.
    public ErlTerm[] state;

    public static ExpeditionManager get_Instance()
    {
        if (instance == null) instance = new ExpeditionManager();
        return instance;
    }

    public void ReadExpedition(ErlList list)
    {
        state = list == null ? null : list.value ?? new ErlTerm[0];
    }
}
