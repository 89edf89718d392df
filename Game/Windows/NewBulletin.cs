// One entry of the bulletin list: three texts and four numbers.
public class NewBulletin
{
    public string textA;
    public string textB;
    public string textC;
    public int valueA;
    public int valueB;
    public int valueC;
    public int valueD;

    // The first three numbers, the three texts, then the fourth number.
    public NewBulletin(int a, int b, int c, string ta, string tb, string tc, int d)
    {
        valueA = a;
        valueB = b;
        valueC = c;
        textA = ta;
        textB = tb;
        textC = tc;
        valueD = d;
    }
}
