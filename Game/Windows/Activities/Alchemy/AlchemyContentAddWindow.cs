// Lists the results of ten alchemy uses, one line per use with its
// multiplier and gold; closing it lets the alchemy page count the uses.
using System;
using NuvraEngine;

public class AlchemyContentAddWindow : WindowBase
{
    public const string CloseName = "close";
    public const string LineTextKey = "alchemy_result_line";

    public UITextLabel resultsLabel;
    [NonSerialized] public int[] results = new int[0];

    public void Init(int[] results, int goldPerUse)
    {
        this.results = results ?? new int[0];
        System.Text.StringBuilder s = new System.Text.StringBuilder();
        TextTableManager texts = TextTableManager.GetInstance();
        for (int i = 0; i < this.results.Length; i++)
        {
            if (i > 0) s.Append('\n');
            s.Append(texts.GetTextWithThreeArgs(LineTextKey, i + 1, this.results[i], goldPerUse * this.results[i]));
        }
        if (resultsLabel != null) resultsLabel.text = s.ToString();
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void ButtonClicked(string buttonName)
    {
        MaskWindow.Unlock();
        CloseWindow();
    }
}
