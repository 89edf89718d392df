// The card storage's exchange list and its rows: each row an offer that
// turns a prop into a card, with the card's name, the prop it costs against
// what the player holds, and the exchange button.
using System;
using NuvraEngine;

public class CardExchangeList : ScrollItemContainer
{
    // Makes or refills the row of an offer: (the row to reuse or null,
    // the offer's index) to the row.
    [NonSerialized] public Func<GameObject, int, GameObject> createItem;

    public override void CreateItem(int i)
    {
        if (createItem == null) return;
        if (items == null) items = new System.Collections.Generic.List<GameObject>();
        while (items.Count <= i) items.Add(null);
        GameObject made = createItem(items[i], i);
        if (made != null) made.name = GameUtil.FormatNumber(i + 1);
        items[i] = made;
    }

    public override void FillItem(GameObject item, int dataIndex)
    {
        if (createItem != null) createItem(item, dataIndex);
    }
}

public class CardExchangeItem : BehaviourBase
{
    public const string ExchangeName = "exchange";
    public const string CostSeparator = "/";

    public UITextLabel nameLabel;
    public UITextLabel costLabel;
    public ButtonBase exchangeButton;
    [NonSerialized] public CardStoreWindow owner;
    [NonSerialized] public Exchange offer;
    [NonSerialized] public Card card;

    public void Init(Exchange value)
    {
        offer = value;
        ExchangeSample s = CardStoreWindow.SampleOf(value);
        card = null;
        if (s != null && s.itemKind == PrizeSample.TypeCard)
        {
            try { card = CardManager.GetInstance().CreateCardBySid(s.itemSid); }
            catch (ConfigException) { card = null; }
        }
        if (nameLabel != null) nameLabel.text = card != null ? card.GetName() : s == null ? "" : s.name;
        if (costLabel != null) costLabel.text = value == null ? "" : CardPropExchangeManager.GetInstance().GetPropRequirementText(value);
        bool ready = s != null && ExchangeManager.GetInstance().IsReady(value) && ExchangeManager.GetInstance().HasEnoughCosts(s);
        if (exchangeButton != null)
        {
            exchangeButton.SetOwnerWindow(owner);
            exchangeButton.SetDisabled(!ready);
            ExchangeButton exchange = exchangeButton as ExchangeButton;
            if (exchange != null) exchange.SetEntry(value);
        }
    }

    // The exchange button: an offer that cannot be made now says so and
    // sends nothing.
    public void Click()
    {
        ExchangeSample s = CardStoreWindow.SampleOf(offer);
        if (owner == null || s == null)
        {
            MaskWindow.Unlock();
            return;
        }
        ExchangeManager exchanges = ExchangeManager.GetInstance();
        if (!exchanges.IsReady(offer) || !exchanges.HasEnoughCosts(s))
        {
            string why = exchanges.GetFirstFailureText(s);
            WindowManager.get_Instance().ShowMessageLine(string.IsNullOrEmpty(why) ? WindowManager.Text(CardStoreWindow.NotReadyKey) : why);
            MaskWindow.Unlock();
            return;
        }
        owner.Exchange(offer, card);
    }
}
