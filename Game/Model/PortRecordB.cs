// A record that port readers fill: the first value starts at 1, the fourth
// at -1 (unset).
public class PortRecordB
{
    public int value1;
    public int value2;
    public int value3;
    public int value4;

    public PortRecordB()
    {
        value1 = 1;
        value4 = -1;
    }
}
