// The buy button of a goods row: it carries the goods and the row's answer
// to the buy box, which it opens at up to the purchases left (or at the
// box's hundred for goods without a limit). The box frees the screen.
using System;
using NuvraEngine;

public class ShopBuyButton : ButtonBase
{
    // The caption, which the base's label stands for.
    public UITextLabel caption;
    [NonSerialized] public Goods goods;
    [NonSerialized] public Action<MessageHandle> onConfirmed;

    public override void OnButtonFound()
    {
        base.OnButtonFound();
        if (textLabel == null) textLabel = caption;
    }

    public void SetGoods(Goods value, Action<MessageHandle> confirmed)
    {
        goods = value;
        onConfirmed = confirmed;
    }

    public override void DoClickCallback()
    {
        base.DoClickCallback();
        Goods shown = goods;
        Action<MessageHandle> confirmed = onConfirmed;
        if (shown == null)
        {
            MaskWindow.Unlock();
            return;
        }
        int left = shown.GetRemainingBuyCount();
        WindowManager.get_Instance().OpenPopupWithCallback<BuyWindow>(delegate(BuyWindow w)
        {
            if (left < 0) w.InitDefault(shown, shown.GetCostType(), confirmed);
            else w.Init(shown, left, 1, shown.GetCostType(), confirmed);
        });
    }
}
