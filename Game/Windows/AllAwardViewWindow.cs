// Shows every award of one result at once, one line an award with its
// count, with a one-line tip; its close button closes it.
using System.Globalization;
using System.Text;

public class AllAwardViewWindow : WindowBase
{
    public const string CloseName = "close";
    public const string CountPrefix = " x";

    public UITextLabel awardsLabel;
    public UITextLabel tipLabel;

    public PrizeSample[] awards;
    public int valueA;
    public int valueB;
    public string tip;

    public void Init(PrizeSample[] awards, int valueA, int valueB)
    {
        this.awards = awards;
        this.valueA = valueA;
        this.valueB = valueB;
        if (awardsLabel != null) awardsLabel.text = AwardLines(awards);
    }

    public void SetTip(string text)
    {
        tip = text;
        if (tipLabel != null) tipLabel.text = text ?? "";
    }

    // The awards of one kind of result, listed when the window begins.
    public void SetAwards(PrizeSample[] awards, int kind) { Init(awards, kind, 0); }

    // One line an award: its name and count.
    public static string AwardLines(PrizeSample[] awards)
    {
        StringBuilder s = new StringBuilder();
        foreach (PrizeSample p in awards ?? new PrizeSample[0])
        {
            if (p == null) continue;
            if (s.Length > 0) s.Append('\n');
            s.Append(AwardManager.GetPrizeName(p)).Append(CountPrefix).Append(p.num.ToString(CultureInfo.InvariantCulture));
        }
        return s.ToString();
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == CloseName) CloseWindow();
        else MaskWindow.Unlock();
    }
}
