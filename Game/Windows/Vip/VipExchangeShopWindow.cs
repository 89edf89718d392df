// The VIP exchange's shop: every entry of the exchange table as a button
// with its name, the gold it gives and its gem price, and the player's gems.
// An entry's tap, once the player's VIP level reaches the table's lowest and
// the gems pay its price, asks first; only the box's confirm sends the
// exchange, whose reply shows the gems left. Reached from the VIP window;
// its close goes back.
using System;
using NuvraEngine;

// One entry of the shop: a titled, counted row, its title the entry's
// name and its count the gem price, whose button is named after the
// entry's id, so that its tap reaches the shop with the id.
public class ExchangeEntryItem : TitledCountRow
{
    public const string GivesKey = "vip_exchange_entry_gives";

    [NonSerialized] public int entryId;

    // The row names what it gives with its amount, so the price beside it
    // reads as what that amount costs.
    public void Init(int id, string nameKey, int price, int amount, WindowBase owner, int buttonId)
    {
        entryId = id;
        Set(id, nameKey, price, owner, buttonId);
        if (titleLabel != null)
            titleLabel.text = TextTableManager.GetInstance().GetTextWithTwoArgs(GivesKey, titleLabel.text, amount.ToString());
    }
}

public class VipExchangeShopWindow : WindowBase
{
    public const string ConfirmKey = "vip_exchange_confirm";
    public const string ConfirmCaptionKey = "vip_exchange_ok";
    public const string CancelCaptionKey = "vip_exchange_cancel";
    public const int Confirmed = 1;

    public GameObject entryGrid;
    public GameObject entryItemPrefab;
    public UITextLabel balanceLabel;
    public ButtonBase closeButton;
    [NonSerialized] public Action exchangedCallback;
    [NonSerialized] public int selectedEntryId;

    public override void OnBegin()
    {
        MaskWindow.Unlock();
        if (closeButton != null) closeButton.clickCallback = delegate { CloseWindow(); };
        FillEntries();
        ShowBalance();
    }

    public void SetExchangedCallback(Action callback) { exchangedCallback = callback; }

    private void ShowBalance()
    {
        if (balanceLabel != null) balanceLabel.text = PlayerManager.GetInstance().player.currency2.ToString();
    }

    // Each showing lists the table's entries once: the items of an earlier
    // showing go first.
    public void FillEntries()
    {
        if (entryGrid == null) return;
        foreach (ExchangeEntryItem old in entryGrid.GetComponentsInChildren<ExchangeEntryItem>())
            if (old.gameObject != entryItemPrefab) DestroyImmediate(old.gameObject);
        VipExchangeConfig config = VipExchangeConfig.GetInstance();
        foreach (int id in config.GetEntryIds())
        {
            VipExchangeEntry entry = config.GetEntry(id);
            GameObject item = UIToolkitUtil.AddChild(entryGrid, entryItemPrefab);
            item.SetActive(true);
            item.GetComponent<ExchangeEntryItem>().Init(entry.id, entry.name, entry.price, entry.amount, this, entry.id);
        }
        UIChildLayout layout = entryGrid.GetComponent<UIChildLayout>();
        if (layout != null) layout.Reposition();
    }

    public const string NeedsVipKey = "vip_exchange_needs_vip";
    public const string NeedsGemsKey = "vip_exchange_needs_gems";

    // Why the entry cannot be exchanged now, in words; null when it can.
    public string RefusalOf(VipExchangeEntry entry)
    {
        Player p = PlayerManager.GetInstance().player;
        int least = VipExchangeConfig.GetInstance().minVipLevel;
        TextTableManager texts = TextTableManager.GetInstance();
        if (p.vipLevel < least) return texts.GetTextWithOneArg(NeedsVipKey, least.ToString());
        if (entry.price > p.currency2) return texts.GetText(NeedsGemsKey);
        return null;
    }

    public bool CanExchange(VipExchangeEntry entry)
    {
        Player p = PlayerManager.GetInstance().player;
        return p.vipLevel >= VipExchangeConfig.GetInstance().minVipLevel && entry.price <= p.currency2;
    }

    public override void ButtonClicked(GameObject clicked)
    {
        VipExchangeEntry entry = clicked == null ? null : VipExchangeConfig.GetInstance().GetEntry(GameUtil.ParseInt(clicked.name));
        if (entry == null)
        {
            MaskWindow.Unlock();
            return;
        }
        // An entry the player cannot take yet says why.
        string refusal = RefusalOf(entry);
        if (refusal != null)
        {
            MaskWindow.Unlock();
            MessageWindow.Show(refusal);
            return;
        }
        selectedEntryId = entry.id;
        TextTableManager texts = TextTableManager.GetInstance();
        string text = texts.GetTextWithTwoArgs(ConfirmKey, entry.price.ToString(), entry.amount.ToString());
        WindowManager.get_Instance().OpenPopupWithCallback<MessageWindow>(delegate(MessageWindow w)
        {
            w.Init(2, texts.GetText(CancelCaptionKey), texts.GetText(ConfirmCaptionKey), text, OnConfirmExchange);
        });
    }

    public void OnConfirmExchange(MessageHandle box)
    {
        if (box == null || box.resultCode != Confirmed) return;
        PortRegistry.get_Instance().GetPort<VipExchangePort>().Exchange(selectedEntryId, OnExchangeReply);
    }

    public void OnExchangeReply()
    {
        if (exchangedCallback != null) exchangedCallback();
        ShowBalance();
        MaskWindow.Unlock();
    }
}
