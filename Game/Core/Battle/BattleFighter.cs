// One fighter of a battle report as the server describes it.
public class BattleFighter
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
}
