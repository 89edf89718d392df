// The guild's board: two ints and a 64-bit value with its entries.
using System.Collections.Generic;

public class GuildBoardEntry
{
    public string text1;
    public string text2;
    public long value;

    public GuildBoardEntry(string text1, string text2, long value)
    {
        this.text1 = text1;
        this.text2 = text2;
        this.value = value;
    }
}

public class GuildBoard
{
    public int value1;
    public long value2;
    public int value3;
    public List<GuildBoardEntry> entries;

    public GuildBoard(int value1, long value2, int value3, List<GuildBoardEntry> entries)
    {
        this.value1 = value1;
        this.value2 = value2;
        this.value3 = value3;
        this.entries = entries;
    }
}
