// A four-label row of an activity's rule table: the range or the given
// text, and the row's first two values.
using System;
using NuvraEngine;

public class ActivityInfoRow : MonoBehaviour
{
    public const string RangeTextKey = "activity_info_range";
    public const string TextTextKey = "activity_info_text";

    public UITextLabel firstLabel;
    public UITextLabel secondLabel;
    [NonSerialized] public int[] record;
    public UITextLabel thirdLabel;

    // record holds A, B, C and D: a non-zero C shows the range C to D.
    public void Fill(string text, int[] values)
    {
        record = values;
        if (values == null || values.Length < 4) return;
        TextTableManager texts = TextTableManager.GetInstance();
        if (firstLabel != null)
            firstLabel.text = values[2] != 0 ? texts.GetTextWithTwoArgs(RangeTextKey, values[2], values[3]) : texts.GetTextWithOneArg(TextTextKey, text);
        if (secondLabel != null) secondLabel.text = values[0].ToString();
        if (thirdLabel != null) thirdLabel.text = values[1].ToString();
    }
}
