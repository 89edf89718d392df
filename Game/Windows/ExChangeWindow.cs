// The exchange shop: three tabs of exchange offers (the cards of kind 1,
// the props of kind 7 and the props of kind 1), each with a badge of the
// offers that can be taken now. An offer's row asks for a count in the buy
// dialog, then for a confirmation naming the whole cost; the exchange goes
// to the server, the tab reloads and a line says so. Cards it brings into
// the hero road open the doors over the window on the card brought.
using System;
using System.Globalization;
using NuvraEngine;

public class ExChangeWindow : WindowBase, IItemListOwner
{
    public const string CloseName = "close";
    public const string BadgeCountName = "Count";
    public const string CostSeparator = " x";
    public const string UnitPrefix = "x";
    public const string ConfirmTextKey = "exchange_confirm";
    public const string ConfirmYesKey = "exchange_confirm_yes";
    public const string ConfirmNoKey = "exchange_confirm_no";
    public const string DoneTextKey = "exchange_done";
    public const int TabGuideStep = 106004000;
    public const int MenuGuideStep = 107001000;
    public const int CardKind = 5;
    // The list kind and item kind of each tab.
    public static readonly int[] TabListKinds = { 1, 7, 1 };
    public static readonly int[] TabItemKinds = { 5, 3, 3 };
    public const float DoorTravel = 150f;
    public const float DoorDelay = 0.3f;
    public const float DoorTime = 0.3f;
    public const float CardTime = 0.2f;
    public const float CardHold = 1.5f;

    public TabBar tabBar;
    public ExchangeListView[] tabLists = new ExchangeListView[3];
    public GameObject[] tabBadges = new GameObject[3];
    public GameObject itemPrefab;
    public GameObject effectRoot;
    public UIImageBase effectFill;
    public Transform doorA;
    public Transform doorB;
    public Transform effectCard;

    [NonSerialized] public MessageHandle pendingEntry;
    [NonSerialized] public Vector3 doorAHome;
    [NonSerialized] public Vector3 doorBHome;
    [NonSerialized] public bool effectPending;
    [NonSerialized] public int tabIndex;
    // The door effect's time since it started, and whether it runs.
    [NonSerialized] public float effectTime = -1f;
    [NonSerialized] private bool begun;

    public GameObject ItemPrefab { get { return itemPrefab; } }

    public void SelectTab(int index) { SelectTabByIndex(index); }

    public void SelectTabByIndex(int n)
    {
        tabIndex = Math.Max(0, Math.Min(2, n));
        if (tabBar != null && tabIndex < tabBar.tabs.Length && tabBar.tabs[tabIndex] != null) tabBar.SelectTab(tabBar.tabs[tabIndex]);
        else ShowTab(tabIndex);
    }

    public override void OnBegin()
    {
        if (doorA != null) doorAHome = doorA.localPosition;
        if (doorB != null) doorBHome = doorB.localPosition;
        if (tabBar != null) tabBar.listener = this;
        foreach (ExchangeListView list in tabLists) if (list != null) list.ownerWindow = this;
        if (!begun)
        {
            begun = true;
            SelectTabByIndex(tabIndex);
            ShowBadges();
        }
        GuideManager guide = GuideManager.GetInstance();
        if (guide.IsCurrentStep(TabGuideStep)) guide.ShowGuide();
        MaskWindow.Unlock();
    }

    public override void Refresh()
    {
        SelectTabByIndex(tabIndex);
        ShowBadges();
    }

    public void ShowTab(int n)
    {
        tabIndex = n;
        for (int i = 0; i < tabLists.Length; i++)
            if (tabLists[i] != null) tabLists[i].gameObject.SetActive(i == n);
        ExchangeListView list = n >= 0 && n < tabLists.Length ? tabLists[n] : null;
        if (list == null) return;
        list.itemKind = TabItemKinds[n];
        list.SetKind(TabListKinds[n]);
        ShowEmptyHint(list);
    }

    // Over a tab without offers: that it has none, and where they come from.
    public UITextLabel emptyHint;
    public const string EmptyCardsTextKey = "exchange_empty_cards";
    public const string EmptyPropsTextKey = "exchange_empty_props";

    public void ShowEmptyHint(ExchangeListView list)
    {
        if (emptyHint == null) return;
        bool empty = list == null || list.offers == null || list.offers.Count == 0;
        emptyHint.gameObject.SetActive(empty);
        if (empty) emptyHint.text = WindowManager.Text(TabItemKinds[tabIndex] == CardKind ? EmptyCardsTextKey : EmptyPropsTextKey);
    }

    public void ShowBadges()
    {
        ExchangeManager exchanges = ExchangeManager.GetInstance();
        for (int i = 0; i < tabBadges.Length; i++)
        {
            GameObject badge = tabBadges[i];
            if (badge == null) continue;
            int n = exchanges.CountReadyInTab(i);
            badge.SetActive(n >= 1);
            if (n < 1) continue;
            Transform label = badge.transform.Find(BadgeCountName);
            UITextLabel text = label == null ? null : label.GetComponent<UITextLabel>();
            if (text != null) text.text = n.ToString(CultureInfo.InvariantCulture);
        }
    }

    public override void ToggleChanged(GameObject toggle, bool on)
    {
        if (tabBar == null) return;
        for (int i = 0; i < tabBar.tabs.Length && i < tabLists.Length; i++)
        {
            if (tabBar.tabs[i] == null || tabBar.tabs[i].ObjectOrNull != toggle) continue;
            if (!on)
            {
                if (tabLists[i] != null) tabLists[i].ClearItems();
                continue;
            }
            GuideManager guide = GuideManager.GetInstance();
            if (i == 2 && guide.IsCurrentStep(TabGuideStep)) guide.NextGuideStep();
            ShowTab(i);
        }
        MaskWindow.Unlock();
    }

    // The whole cost of the chosen count, line by line, and what it brings.
    public static string CostText(ExchangeSample s, int count)
    {
        string text = "";
        if (s == null || s.costs == null) return text;
        foreach (ExchangeCost c in s.costs)
            if (c != null) text += CostName(c) + CostSeparator + ((long)count * c.num).ToString(CultureInfo.InvariantCulture) + " ";
        return text.TrimEnd();
    }

    // A cost naming an item its table lacks is shown without a name rather
    // than failing the row.
    public static string CostName(ExchangeCost c)
    {
        SampleManagerBase table;
        switch (c.type)
        {
            case PrizeSample.TypeItem: table = PropSampleManager.GetInstance(); break;
            case PrizeSample.TypeEquip: table = EquipSampleManager.GetInstance(); break;
            case PrizeSample.TypeCard: table = CardSampleManager.GetInstance(); break;
            default: table = null; break;
        }
        return table != null && table.IsRowMissing(c.sid) ? "" : c.GetName();
    }

    public void ConfirmExchange(MessageHandle result)
    {
        Exchange offer = result == null ? null : result.payload as Exchange;
        if (result == null || result.dismissed != 0 || offer == null || offer.GetSample() == null)
        {
            MaskWindow.Unlock();
            return;
        }
        ExchangeSample s = offer.GetSample();
        int count = Math.Max(1, result.value);
        string text = TextTableManager.GetInstance().GetTextWithTwoArgs(ConfirmTextKey, CostText(s, count),
            UnitPrefix + ((long)count * Math.Max(1, s.number5)).ToString(CultureInfo.InvariantCulture));
        pendingEntry = result;
        WindowManager.get_Instance().OpenPopupWithCallback<MessageWindow>(delegate(MessageWindow w)
        {
            w.Init(2, WindowManager.Text(ConfirmNoKey), WindowManager.Text(ConfirmYesKey), text, OnExchangeConfirm);
        });
    }

    public void OnExchangeConfirm(MessageHandle answer)
    {
        MessageHandle entry = pendingEntry;
        if (answer == null || answer.resultCode != 1 || entry == null)
        {
            pendingEntry = null;
            MaskWindow.Unlock();
            return;
        }
        Exchange offer = (Exchange)entry.payload;
        PortRegistry.get_Instance().GetPort<StoreExchangePort>().Access(offer.sid, Math.Max(1, entry.value), OnExchangeReply);
    }

    public void OnExchangeReply()
    {
        MessageHandle entry = pendingEntry;
        pendingEntry = null;
        if (isDestroyed) return;
        bool newRoad = false;
        Exchange offer = entry == null ? null : entry.payload as Exchange;
        ExchangeSample s = offer == null ? null : offer.GetSample();
        Card card = null;
        if (s != null && s.itemKind == CardKind)
        {
            card = CardManager.GetInstance().CreateCardBySid(s.itemSid);
            for (int i = 0; card != null && i < Math.Max(1, entry.value); i++)
                if (HeroRoadManager.GetInstance().AddCard(card)) newRoad = true;
        }
        // The card the doors open on is the one the exchange brought.
        RoleChangeView shown = effectCard == null ? null : effectCard.GetComponent<RoleChangeView>();
        if (newRoad && shown != null) shown.SetCard(card, this, null);
        ShowBadges();
        if (tabBar != null) tabBar.Deselect();
        SelectTabByIndex(tabIndex);
        WindowManager.get_Instance().ShowMessageLine(WindowManager.Text(DoneTextKey), !newRoad);
        if (newRoad) PlayDoorEffect();
    }

    // The doors open over the window and the card grows in; the screen
    // stays locked until the card has been seen.
    public void PlayDoorEffect()
    {
        MaskWindow.Lock();
        effectPending = true;
        if (effectFill != null) effectFill.fillAmount = 0.2f;
        if (doorA != null) doorA.localPosition = doorAHome;
        if (doorB != null) doorB.localPosition = doorBHome;
        if (effectCard != null) effectCard.localScale = new Vector3(2, 2, 2);
    }

    public void Update()
    {
        if (effectPending)
        {
            effectPending = false;
            if (effectRoot != null) effectRoot.SetActive(true);
            effectTime = 0f;
        }
        if (effectTime < 0f) return;
        effectTime += Time.deltaTime;
        StepDoorEffect(effectTime);
    }

    // The effect at a time since its start: the doors from the delay on,
    // then the card, then the hold; past the hold it ends.
    public void StepDoorEffect(float t)
    {
        float doors = Mathf.Clamp01((t - DoorDelay) / DoorTime);
        float x = 0.2f + 0.8f * doors;
        if (effectFill != null) effectFill.fillAmount = x;
        if (doorA != null) doorA.localPosition = new Vector3(DoorTravel * x, doorAHome.y, doorAHome.z);
        if (doorB != null) doorB.localPosition = new Vector3(-DoorTravel * x, doorBHome.y, doorBHome.z);
        float opened = DoorDelay + DoorTime;
        if (t < opened) return;
        float grow = Mathf.Clamp01((t - opened) / CardTime);
        if (effectCard != null)
        {
            effectCard.gameObject.SetActive(true);
            float k = 2f - grow;
            effectCard.localScale = new Vector3(k, k, k);
        }
        if (t >= opened + CardTime + CardHold) OnEffectDone();
    }

    public void OnEffectDone()
    {
        effectTime = -1f;
        if (effectRoot != null) effectRoot.SetActive(false);
        if (effectCard != null) effectCard.gameObject.SetActive(false);
        MaskWindow.Unlock();
    }

    public override void ButtonClicked(string name)
    {
        if (name != CloseName && name != TitledWindow.CloseButton)
        {
            MaskWindow.Unlock();
            return;
        }
        GuideManager guide = GuideManager.GetInstance();
        guide.NextGuideStep();
        if (guide.IsCurrentStep(MenuGuideStep)) WindowManager.get_Instance().OpenMainWindow();
        else CloseWindow();
    }

    public override void OnDestroyHook()
    {
        if (effectTime >= 0f) OnEffectDone();
        base.OnDestroyHook();
    }
}
