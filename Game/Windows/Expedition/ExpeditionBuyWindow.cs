// One goods of the expedition shop in detail: price, icon, name and
// description, for an exchange prop how many are held (and how many its
// exchange needs); Buy buys one unit for expedition coins.
using System;
using NuvraEngine;

public class ExpeditionBuyWindow : WindowBase
{
    public const string CloseName = "close";
    public const string BuyName = "buy";
    public const string CoinsShortKey = "expedition_coins_short";
    public const string BoughtKey = "expedition_bought";
    public const string HeldSeparator = "/";
    public const int PropGoods = 3;
    public const int EquipGoods = 4;
    public const int BoughtSound = 600016;

    public UITextLabel priceLabel;
    public GoodsIconButton icon;
    public UITextLabel nameLabel;
    public UITextLabel descriptionLabel;
    public UITextLabel ownedLabel;
    public ButtonBase buyButton;
    // Why the Buy is shut, beside it while it is.
    public UITextLabel refusalLabel;

    [NonSerialized] public Goods goods;

    private static ExpeditionManager Expedition { get { return ExpeditionManager.get_Instance(); } }

    public void Init(Goods value)
    {
        goods = value;
        Refresh();
    }

    // The held count of an exchange prop, with what its exchange needs of
    // it when the exchange table says.
    public static string HeldText(int held, int propSid)
    {
        ExchangeSampleManager exchanges = ExchangeSampleManager.GetInstance();
        ExchangeSample sample = exchanges.HasSample(propSid) ? exchanges.GetSample(propSid) : null;
        if (sample != null)
            foreach (ExchangeCost c in sample.costs)
                if (c != null && c.type == PropGoods) return held + HeldSeparator + c.num;
        return held.ToString();
    }

    public override void Refresh()
    {
        if (goods == null) return;
        int price = goods.GetUnitPrice();
        if (priceLabel != null) priceLabel.text = price.ToString();
        if (nameLabel != null) nameLabel.text = goods.GetName();
        if (icon != null) icon.SetPrize(PrizeSample.ConstructFromValues(goods.GetGoodsType(), goods.GetPropSid(), goods.GetItemCount()));
        bool affordable = Expedition.HasCoins(price);
        if (buyButton != null)
        {
            buyButton.SetOwnerWindow(this);
            buyButton.SetDisabled(!affordable);
        }
        RefusalCaption.Show(refusalLabel, affordable ? null : TextTableManager.GetInstance().GetText(CoinsShortKey));
        if (ownedLabel != null) ownedLabel.gameObject.SetActive(false);
        if (descriptionLabel == null) return;
        int type = goods.GetGoodsType();
        if (type == EquipGoods)
        {
            EquipSample equip = EquipSampleManager.GetInstance().GetSample(goods.GetPropSid());
            if (equip != null) descriptionLabel.text = equip.name;
        }
        else if (type == PropGoods)
        {
            PropSample prop = PropSampleManager.GetInstance().GetSample(goods.GetPropSid());
            descriptionLabel.text = prop == null ? "" : (prop.description ?? "").Replace("~", "\n");
            if (goods.IsSpecialPropGoods() && ownedLabel != null)
            {
                Prop held = StorageManager.GetInstance().GetProp(goods.GetPropSid());
                ownedLabel.text = HeldText(held == null ? 0 : held.count, goods.GetPropSid());
                ownedLabel.gameObject.SetActive(true);
            }
        }
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void ButtonClicked(string buttonName)
    {
        switch (buttonName)
        {
            case CloseName:
                CloseWindow();
                return;
            case BuyName:
                Buy();
                return;
            default:
                MaskWindow.Unlock();
                return;
        }
    }

    // Coins exactly the price are enough.
    private void Buy()
    {
        if (goods == null || !Expedition.HasCoins(goods.GetUnitPrice()))
        {
            MessageWindow.Show(TextTableManager.GetInstance().GetText(CoinsShortKey));
            return;
        }
        ExpeditionBuyWindow self = this;
        PortRegistry.get_Instance().GetPort<BuyCountPort>().Access(goods.sid, 1, delegate(int id, int count) { self.OnBought(); });
    }

    public void OnBought()
    {
        SoundManager.GetInstance().PlaySound(BoughtSound);
        MessageWindow.Show(TextTableManager.GetInstance().GetText(BoughtKey));
        goods.boughtCount++;
        Expedition.SpendCoins(goods.GetUnitPrice());
        ExpeditionShopWindow shop = WindowManager.get_Instance().FindWindow<ExpeditionShopWindow>();
        if (shop != null) shop.RefreshList();
        if (!isDestroyed) CloseWindow();
    }
}
