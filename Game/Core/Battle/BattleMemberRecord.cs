// One fighter of a battle report as the server describes it.
public class BattleMemberRecord
{
    public string name = "";
    public string text2 = "";
    public int side;
    public int number1;
    public int number2;
    public int number3;
    public int number4;
    public int slot;
    public bool leader;
    public bool joined;
    public int lookedUpValue;
    // Named values of the fighter; none when the report gives none.
    public BattleStatusEntry[] values;

    // The value of the first entry of that name, 0 when there is none.
    public int FindValue(string name)
    {
        if (values == null) return 0;
        foreach (BattleStatusEntry e in values)
            if (e != null && e.name == name) return e.value;
        return 0;
    }
}
