// A four-label row of an activity's rule table: the range or the given
// text, and the row's first two values.
using System;
using NuvraEngine;

public class ActivityInfoRow : MonoBehaviour
{
    public const string RangeTextKey = "activity_info_range";
    public const string TextTextKey = "activity_info_text";
    public const string OneRankTextKey = "activity_info_rank";

    public UITextLabel firstLabel;
    public UITextLabel secondLabel;
    [NonSerialized] public int[] record;
    public UITextLabel thirdLabel;

    // A range of ranks; one whose two ends meet is the one rank it holds.
    public static string RangeText(int from, int to)
    {
        TextTableManager texts = TextTableManager.GetInstance();
        return from == to ? texts.GetTextWithOneArg(OneRankTextKey, from) : texts.GetTextWithTwoArgs(RangeTextKey, from, to);
    }

    // record holds A, B, C and D: a non-zero C shows the range C to D.
    public void Fill(string text, int[] values)
    {
        record = values;
        if (values == null || values.Length < 4) return;
        TextTableManager texts = TextTableManager.GetInstance();
        if (firstLabel != null) firstLabel.text = values[2] != 0 ? RangeText(values[2], values[3]) : texts.GetTextWithOneArg(TextTextKey, text);
        if (secondLabel != null) secondLabel.text = values[0].ToString();
        if (thirdLabel != null) thirdLabel.text = values[1].ToString();
    }
}
