// One goods of an activity notice's shop: its name, its price, what the
// player may still buy of it and the button that buys one. After the buy it
// asks its window to reload, so every row shows the server's counts.
using System;
using NuvraEngine;

public class NoticeGoodsRow : MonoBehaviour
{
    public const string RemainingFormat = "{0}/{1}";
    public const string BoughtTextKey = "notice_goods_bought";

    public UITextLabel nameLabel;
    public UITextLabel priceLabel;
    public UITextLabel remainingLabel;
    public ButtonBase buyButton;
    // The window the row reloads after its buy.
    [NonSerialized] public HappySundayWindow owner;
    [NonSerialized] public NoticeGoods entry;
    [NonSerialized] public NoticeSample sample;

    // A goods without a personal limit stays on; one bought up to its limit,
    // or dearer than the player's gems, is off.
    public static bool IsBuyable(NoticeGoods goods, int balance)
    {
        if (goods == null || goods.GetSample() == null) return false;
        if (goods.personalLimit > 0 && goods.GetPersonalRemaining() <= 0) return false;
        return balance >= goods.GetUnitPrice();
    }

    public void Fill(NoticeGoods shown, NoticeSample notice)
    {
        entry = shown;
        sample = notice;
        bool known = shown != null && shown.GetSample() != null;
        if (nameLabel != null) nameLabel.text = known ? shown.GetName() : "";
        if (priceLabel != null) priceLabel.text = known ? shown.GetUnitPrice().ToString() : "";
        if (remainingLabel != null)
        {
            remainingLabel.gameObject.SetActive(known && shown.personalLimit > 0);
            if (known) remainingLabel.text = string.Format(RemainingFormat, Math.Max(0, shown.GetPersonalRemaining()), shown.personalLimit);
        }
        if (buyButton == null) return;
        buyButton.SetOwnerWindow(owner);
        buyButton.lockOnClick = false;
        buyButton.SetDisabled(!IsBuyable(shown, PlayerManager.GetInstance().player.currency2));
        buyButton.clickCallback = delegate { Buy(); };
    }

    public void Buy()
    {
        NoticeGoods goods = entry;
        if (goods == null || buyButton == null || buyButton.disabled) { MaskWindow.Unlock(); return; }
        PortRegistry.get_Instance().GetPort<BuyCountPort>().Access(goods.sid, 1, delegate(int id, int count)
        {
            WindowManager.get_Instance().ShowMessageLine(BehaviourBase.GetText(BoughtTextKey, goods.GetName()));
            if (owner != null) owner.Reload();
        });
        MaskWindow.Unlock();
    }
}
