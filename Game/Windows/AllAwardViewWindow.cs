// Shows every award of one result at once, with a one-line tip.
public class AllAwardViewWindow : WindowBase
{
    public PrizeSample[] awards;
    public int valueA;
    public int valueB;
    public string tip;

    public void Init(PrizeSample[] awards, int valueA, int valueB)
    {
        this.awards = awards;
        this.valueA = valueA;
        this.valueB = valueB;
    }

    public void SetTip(string text) { tip = text; }

    // The awards of one kind of result, listed when the window begins.
    public void SetAwards(PrizeSample[] awards, int kind) { Init(awards, kind, 0); }

    public override void OnBegin() { MaskWindow.Unlock(); }
}
