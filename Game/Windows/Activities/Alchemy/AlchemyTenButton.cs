// Ten alchemy uses: the effects play, then the results window lists the ten
// multipliers; only when it closes are the uses counted and the prices
// drawn anew. A reply of any other length opens nothing and counts nothing.
using System;
using NuvraEngine;

public class AlchemyTenButton : AlchemyButtonBase
{
    public override int UseCount { get { return AlchemyView.TenUses; } }
    protected override bool SkipsConfirm { get { return NoticeManager.GetInstance().alchemySkipTen; } }

    public override void OnReply(int[] results)
    {
        foreach (int m in results) ShowResult(m);
        if (results.Length != AlchemyView.TenUses)
        {
            EngineLog.LogWarning("alchemy: " + results.Length + " results to a request of " + AlchemyView.TenUses);
            MaskWindow.Unlock();
            return;
        }
        AlchemyView shown = view;
        WindowManager.get_Instance().OpenPopupWithCallback<AlchemyContentAddWindow>(delegate(AlchemyContentAddWindow w)
        {
            w.Init(results);
            w.onClosedCallbacks.Add(delegate
            {
                NoticeManager.GetInstance().AddAlchemyCount(results.Length);
                if (shown != null) shown.RefreshPrices();
            });
        });
    }

    public void ShowResult(int m)
    {
        if (AlchemyView.MultiplierIndex(m) < 0 || view == null) return;
        view.RefreshPrices();
        view.ShowEffect(m, this);
    }
}
