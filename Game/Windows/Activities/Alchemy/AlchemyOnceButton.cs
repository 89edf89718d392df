// One alchemy use: each result shows its message line and effect, then the
// uses are counted and the prices drawn anew.
using System;
using NuvraEngine;

public class AlchemyOnceButton : AlchemyButtonBase
{
    public override int UseCount { get { return 1; } }
    protected override bool SkipsConfirm { get { return NoticeManager.GetInstance().alchemySkipOnce; } }

    public override void OnReply(int[] results)
    {
        foreach (int m in results) ShowResult(m);
        NoticeManager.GetInstance().AddAlchemyCount(results.Length);
        if (view != null) view.RefreshPrices();
        MaskWindow.Unlock();
    }

    public void ShowResult(int m)
    {
        int i = AlchemyView.MultiplierIndex(m);
        if (i < 0 || view == null) return;
        view.RefreshPrices();
        WindowManager.get_Instance().ShowMessageLine(
            TextTableManager.GetInstance().GetTextWithOneArg(AlchemyView.ResultTextKeys[i], goldPerUse * m));
        view.ShowEffect(m, this);
    }
}
