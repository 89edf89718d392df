// The expedition's current record and the settings that list its dungeon
// entrance, as far as the dungeon manager reads them.
public class ExpeditionManager
{
    private static ExpeditionManager instance;

    public int currentValue;
    // Lists the mine entrance among the dungeon entrances.
    public bool featureOn;

    public static ExpeditionManager get_Instance()
    {
        if (instance == null) instance = new ExpeditionManager();
        return instance;
    }
}
