// The guild donation options: one row per way of donating, "id|name|number|
// values by guild level|values by guild level|values by guild level". The
// donation window shows the options of the guild's current level.
using System.Collections.Generic;

public class GuildDonationOption
{
    public string name;
    public int number;
    public int value1;
    public int value2;
    public int value3;
}

public class GuildDonationTable : ConfigManagerBase
{
    public const string TableName = "guild_donation";

    private static GuildDonationTable instance;

    public readonly List<GuildDonationSample> donations = new List<GuildDonationSample>();

    public static GuildDonationTable GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new GuildDonationTable());
    }

    public GuildDonationTable()
    {
        Load(TableName);
    }

    public override void ParseRow(string row)
    {
        GuildDonationSample s = new GuildDonationSample();
        s.Parse(GameUtil.ParseInt(SplitFields(row)[0]), row);
        donations.Add(s);
    }

    // One option per donation in row order, with the values of guild level
    // level (level 1 is the first element of each list). A level beyond a
    // list is an error of the table, named with the donation.
    public GuildDonationOption[] GetOptions(int level)
    {
        GuildDonationOption[] options = new GuildDonationOption[donations.Count];
        for (int i = 0; i < options.Length; i++)
        {
            GuildDonationSample d = donations[i];
            options[i] = new GuildDonationOption
            {
                name = d.name, number = d.number2,
                value1 = AtLevel(d, d.values3, level), value2 = AtLevel(d, d.values4, level), value3 = AtLevel(d, d.values5, level),
            };
        }
        return options;
    }

    private static int AtLevel(GuildDonationSample d, int[] values, int level)
    {
        if (level < 1 || level > values.Length)
            throw new ConfigException("guild donation " + d.sid + " has no values for guild level " + level);
        return values[level - 1];
    }
}
