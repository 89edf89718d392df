// The outcome of one alchemy batch: a line per use with the gold it gained
// (that use's yield, which grows with the uses made before it, times its
// multiplier) and, for a multiplier above 1, a multiplier line that pops
// in. Closing it lets the alchemy page count the uses.
using System;
using NuvraEngine;

public class AlchemyContentAddWindow : WindowBase
{
    public const string CloseName = "close";
    public const string MultiplierKeyPrefix = "alchemy_multiplier_";
    public const string GainTextKey = "alchemy_gain_gold";
    public const float PopWait = 0.1f;
    public const float PopSpan = 0.3f;
    public const MotionTween.EaseKind PopCurve = (MotionTween.EaseKind)11;

    public UITextLabel[] gainLabels;
    public UITextLabel[] multiplierLabels;
    [NonSerialized] public int[] multipliers = new int[0];
    // The gold each use gained, as shown.
    [NonSerialized] public long[] gains = new long[0];

    // The gold of use i of the batch: its yield after the uses made before
    // it, times its multiplier.
    public static long GainOf(int i, int multiplier)
    {
        return (long)NoticeManager.GetInstance().GetAlchemyYieldAfter(i) * multiplier;
    }

    public void Init(int[] given)
    {
        multipliers = given ?? new int[0];
        gains = new long[multipliers.Length];
        TextTableManager texts = TextTableManager.GetInstance();
        for (int i = 0; i < multipliers.Length; i++)
        {
            gains[i] = GainOf(i, multipliers[i]);
            UITextLabel gain = Item(gainLabels, i);
            if (gain != null) gain.text = texts.GetTextWithOneArg(GainTextKey, gains[i].ToString(System.Globalization.CultureInfo.InvariantCulture));
            UITextLabel multiplier = Item(multiplierLabels, i);
            if (multiplier == null) continue;
            multiplier.text = texts.GetText(MultiplierKeyPrefix + multipliers[i]);
            multiplier.gameObject.SetActive(multipliers[i] > 1);
        }
        // A batch longer than the lines shows the lines it has.
        if (multiplierLabels == null) return;
        foreach (UITextLabel label in multiplierLabels)
            if (label != null)
                MotionTween.SizeToward(label.gameObject, MotionTween.MakeArgs("wait", PopWait, "size", Vector3.one, "curve", PopCurve, "span", PopSpan));
    }

    private static UITextLabel Item(UITextLabel[] labels, int i) { return labels != null && i < labels.Length ? labels[i] : null; }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == CloseName) CloseWindow();
        else MaskWindow.Unlock();
    }
}
