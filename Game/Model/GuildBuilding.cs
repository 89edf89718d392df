// A guild building: its key (the building table's sample id as text) and
// level.
public class GuildBuilding
{
    public string key;
    public int level;

    public GuildBuilding(string key, int level)
    {
        this.key = key;
        this.level = level;
    }
}
