// One entrance of the dungeon screen.
public class FuBenEntrance
{
    public int kind;
    public int value;
    public int number1 = 1;
    public int number2 = 50;
    public int number3 = 100000;

    public FuBenEntrance(int kind, int value)
    {
        this.kind = kind;
        this.value = value;
    }
}
