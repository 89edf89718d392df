// One line of the secret realm's award allocation list.
public class GuildMijingAllocationData
{
    public int value1;
    public string name;
    public int value2;
}
