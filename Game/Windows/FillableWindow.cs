// A feature window that a reply fills with a value and the two arguments the
// window manager passes with the new window. Where its page has a value
// label, the filled value shows in it.
using System;
using System.Globalization;
using NuvraEngine;

public class FillableWindow : WindowBase
{
    public const string ValueKey = "fillable_value";

    public object filledValue;
    public object filledA;
    public object filledB;
    public UITextLabel valueText;

    public void Fill(object value, object a, object b)
    {
        filledValue = value;
        filledA = a;
        filledB = b;
        if (valueText == null) return;
        valueText.text = value == null ? "" : TextTableManager.GetInstance().GetTextWithOneArg(ValueKey, Convert.ToString(value, CultureInfo.InvariantCulture));
    }
}
