// One line of the ranking inside the own guild.
public class GuildInsideRankEntry
{
    public int value1;
    public string name;
    public int value2;

    public GuildInsideRankEntry(int value1, string name, int value2)
    {
        this.value1 = value1;
        this.name = name;
        this.value2 = value2;
    }
}
