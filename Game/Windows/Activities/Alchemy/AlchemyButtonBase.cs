// What the alchemy page's two buttons share: after the base click, a use
// count is made at once when the player asked not to be asked again, or
// else after the tip window's confirmation; a use the player cannot pay
// only shows the missing-gems box.
using System;
using NuvraEngine;

public abstract class AlchemyButtonBase : ButtonBase
{
    public const string MissingGemsTextKey = "alchemy_missing_gems";

    [NonSerialized] public AlchemyView view;
    [NonSerialized] public int kind;
    // The gold of one use when the request went out, for the reply's lines.
    [NonSerialized] public int goldPerUse;

    public abstract int UseCount { get; }
    protected abstract bool SkipsConfirm { get; }

    public override void DoClickCallback()
    {
        base.DoClickCallback();
        if (view == null) return;
        if (SkipsConfirm)
        {
            Alchemize(UseCount);
            return;
        }
        WindowManager.get_Instance().OpenPopupWithCallback<AlchemyBuyTipWindow>(OnTipWindowOpened);
    }

    public void OnTipWindowOpened(AlchemyBuyTipWindow w)
    {
        w.confirmCallback = Alchemize;
        w.view = view;
        w.count = UseCount;
        w.Show();
    }

    public void Alchemize(int count)
    {
        int price = view.GetTotalPrice(count);
        if (PlayerManager.GetInstance().player.currency2 < price)
        {
            MaskWindow.Unlock();
            MessageWindow.ShowAltConfirm(TextTableManager.GetInstance().GetText(MissingGemsTextKey));
            return;
        }
        goldPerUse = view.GetGoldPerUse();
        PortRegistry.get_Instance().GetPort<AlchemyPort>().Access(count, OnReply);
    }

    public abstract void OnReply(int[] results);
}
