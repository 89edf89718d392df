// A running sweep and its two stored values.
public class SweepMainWindow : TitledWindow
{
    public const string TitleKey = "title_sweep_main";
    public override string TitleTextKey { get { return TitleKey; } }
    public int valueA;
    public int valueB;

    public void Show(int a, int b)
    {
        valueA = a;
        valueB = b;
    }
}
