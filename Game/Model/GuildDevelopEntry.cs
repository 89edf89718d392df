// One development line of the guild and its level.
public class GuildDevelopEntry
{
    public string id;
    public int level;

    public GuildDevelopEntry(string id, int level)
    {
        this.id = id;
        this.level = level;
    }
}
