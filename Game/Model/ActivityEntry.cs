// One entry of the dungeon manager's activity list.
public class ActivityEntry
{
    public int kind;
    public int id;
    private int value1;
    private int value2;
    private int value3;
    private int extra;

    public ActivityEntry(int kind, int id) : this(kind, id, 1, 50, 100000)
    {
    }

    public ActivityEntry(int kind, int id, int value1, int value2, int value3)
    {
        this.kind = kind;
        this.id = id;
        this.value1 = value1;
        this.value2 = value2;
        this.value3 = value3;
    }

    public int GetId() { return id; }
    public int GetValue1() { return value1; }
    public int GetValue2() { return value2; }
    public int GetValue3() { return value3; }
    public int GetExtra() { return extra; }
    public void SetExtra(int v) { extra = v; }
}
