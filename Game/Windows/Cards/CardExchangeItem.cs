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
    public const string RoleViewName = "RoleView";
    public const int CardBookMode = 13;

    public WindowBase ownerWindow;
    public GameObject roleViewPrefab;
    public UITextLabel nameLabel;
    public UITextLabel costLabel;
    public ButtonBase exchangeButton;
    [NonSerialized] public RoleView roleView;
    [NonSerialized] public GameObject roleViewObject;
    [NonSerialized] public CardStoreWindow owner;
    [NonSerialized] public Exchange offer;
    [NonSerialized] public Card card;

    public void Init(Exchange value)
    {
        offer = value;
        ExchangeSample s = CardStoreWindow.SampleOf(value);
        WindowBase host = ownerWindow != null ? ownerWindow : owner;
        card = null;
        if (s != null && s.itemKind == PrizeSample.TypeCard)
        {
            try { card = CardManager.GetInstance().CreateCardBySid(s.itemSid); }
            catch (ConfigException) { card = null; }
        }
        if (nameLabel != null) nameLabel.text = card != null ? card.GetName() : s == null ? "" : s.name;
        if (costLabel != null) costLabel.text = value == null ? "" : CardPropExchangeManager.GetInstance().GetPropRequirementText(value);
        // Off while the offer cannot be paid for once or its times are used
        // up, and outside its time window.
        ExchangeManager exchanges = ExchangeManager.GetInstance();
        bool ready = s != null && exchanges.IsReady(value) && exchanges.GetMaxTakeTimes(value) > 0;
        if (exchangeButton != null)
        {
            exchangeButton.SetOwnerWindow(host);
            exchangeButton.SetDisabled(!ready);
            ExchangeButton exchange = exchangeButton as ExchangeButton;
            if (exchange != null) exchange.SetEntry(value);
        }
        // One portrait a row, made at the first set-up and given each new
        // card after.
        if (roleView == null && roleViewPrefab != null)
        {
            roleViewObject = UIToolkitUtil.AddChild(gameObject, roleViewPrefab);
            roleViewObject.name = RoleViewName;
            roleViewObject.transform.localPosition = roleViewPrefab.transform.localPosition;
            roleViewObject.SetActive(true);
            roleView = roleViewObject.GetComponent<RoleView>();
        }
        if (roleView != null && card != null) roleView.Init(card, host, OnRoleViewTapped);
    }

    public void OnRoleViewTapped(RoleView view)
    {
        if (card != null) CardBookWindow.ShowCard(card, CardBookMode, null);
        else MaskWindow.Unlock();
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
