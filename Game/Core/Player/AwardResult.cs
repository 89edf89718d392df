// The awards of one award group as a push reports them: the items received
// by kind, named 64-bit values and the amounts of the counting kinds. Each
// amount keeps the new total the server sent and its difference to what the
// player had.
using System.Collections.Generic;

public class AwardEntry
{
    public int id;
    public int count;
    public string uid;

    public AwardEntry(int id, int count, string uid)
    {
        this.id = id;
        this.count = count;
        this.uid = uid;
    }
}

public class NamedLong
{
    public string name;
    public long value;

    public NamedLong(string name, long value)
    {
        this.name = name;
        this.value = value;
    }
}

public class AwardResult
{
    public readonly List<NamedLong> namedValues = new List<NamedLong>();
    public List<AwardEntry> props = new List<AwardEntry>();
    public List<AwardEntry> equips = new List<AwardEntry>();
    public readonly List<AwardEntry> starSouls = new List<AwardEntry>();
    public readonly List<AwardEntry> cards = new List<AwardEntry>();
    public readonly List<GiftBox> giftBoxes = new List<GiftBox>();
    public string groupName = "";

    public int amount1;
    public int amount1Gain;
    public int amount2;
    public int amount2Gain;
    public int amount14;
    public int amount16;
    public int amount17;
    public long longAmount;
    public readonly int[] counters = new int[5];

    private static Player Player() { return PlayerManager.GetInstance().player; }

    public void SetAmount1(int value)
    {
        amount1 = value;
        amount1Gain = (int)(value - Player().currency1);
    }

    public void SetAmount2(int value)
    {
        amount2 = value;
        amount2Gain = value - Player().currency2;
    }

    public void SetAmount14(int value) { amount14 = value; }
    public void SetAmount16(int value) { amount16 = value; }
    public void SetAmount17(int value) { amount17 = value; }
    public void SetLongAmount(long value) { longAmount = value; }
    public void SetCounter(int index, int value) { counters[index] = value; }
}
