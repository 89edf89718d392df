// The card collection in four tabs, one per card category, the ordinary
// cards with the first. The lists are
// made once for the window's life; each tab keeps where it was scrolled
// to, which a later visit to the tab brings back. The sort button opens
// the card filter over the tab; a tapped card opens its picture.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class CardCollectionWindow : WindowBase, IItemListOwner
{
    public const string CloseName = "close";
    public const string SortName = "sort";
    public const string BackgroundName = "bg_card";
    public const int Tabs = 4;
    public const int FirstSortKind = 9;
    // Each tab's own sort kind: this plus the tab's index.
    public const int TabSortKindBase = 12;
    public const int SiftType = 0;
    public const float RestoreDelay = 0.05f;

    public CardCollectionListView listView;
    public TabBar tabBar;
    public GameObject itemPrefab;
    [NonSerialized] public List<Card>[] cardLists;
    [NonSerialized] public float[] scrollPositions = new float[Tabs];
    [NonSerialized] public bool firstShow = true;
    [NonSerialized] public int currentTab;

    public GameObject ItemPrefab { get { return itemPrefab; } }

    public void EnsureLists()
    {
        if (cardLists != null) return;
        cardLists = new List<Card>[Tabs];
        for (int i = 0; i < Tabs; i++) cardLists[i] = new List<Card>();
    }

    public override void OnBegin()
    {
        EnsureLists();
        if (firstShow)
        {
            firstShow = false;
            FillAllLists();
            ShowList(currentTab);
            if (tabBar != null && currentTab < tabBar.tabs.Length && tabBar.tabs[currentTab] != null)
            {
                tabBar.listener = this;
                tabBar.SelectTab(tabBar.tabs[currentTab]);
            }
        }
        MaskWindow.Unlock();
    }

    // The tab of a card's category: 1 to 4 each their own, the ordinary
    // cards (category 0) with the first; any other category none (0).
    public static int TabCategory(int category)
    {
        if (category == OrdinaryCategory) return 1;
        return category >= 1 && category <= Tabs ? category : 0;
    }

    public const int OrdinaryCategory = 0;

    // Each card goes to its category's tab in sorted order; a card of a
    // category no tab takes goes to none.
    public static void Distribute(IEnumerable<Card> sorted, List<Card>[] lists, int onlyCategory)
    {
        foreach (Card c in sorted)
        {
            int category = TabCategory(c.GetSampleKind());
            if (category == 0) continue;
            if (onlyCategory > 0 && category != onlyCategory) continue;
            lists[category - 1].Add(c);
        }
    }

    public void FillAllLists()
    {
        SortCondition condition = SortConditionManager.GetInstance().GetCondition(FirstSortKind);
        Distribute(SortManager.GetInstance().SortCards(CardCollectionManager.GetInstance().GetCollection(), condition), cardLists, 0);
    }

    public static int SortKindOf(int tab) { return TabSortKindBase + tab; }

    public void RebuildCurrentTab()
    {
        EnsureLists();
        cardLists[currentTab].Clear();
        SortCondition condition = SortConditionManager.GetInstance().GetCondition(SortKindOf(currentTab));
        Distribute(SortManager.GetInstance().SortCards(CardCollectionManager.GetInstance().GetCollection(), condition), cardLists, currentTab + 1);
    }

    public void ApplySort()
    {
        RebuildCurrentTab();
        ShowList(currentTab);
    }

    private void ShowList(int tab)
    {
        if (listView == null) return;
        listView.ownerWindow = this;
        listView.ShowCards(cardLists[tab]);
    }

    public void SelectTab(int index)
    {
        if (index == currentTab || tabBar == null || index < 0 || index >= tabBar.tabs.Length || tabBar.tabs[index] == null) return;
        tabBar.listener = this;
        tabBar.SelectTab(tabBar.tabs[index]);
    }

    public override void ToggleChanged(GameObject toggle, bool on)
    {
        if (tabBar == null) return;
        for (int i = 0; i < tabBar.tabs.Length && i < Tabs; i++)
        {
            if (tabBar.tabs[i] == null || tabBar.tabs[i].ObjectOrNull != toggle) continue;
            if (on && i != currentTab) SwitchTo(i);
            return;
        }
    }

    // The tab left keeps where it was; the tab shown comes back to its own
    // place a moment later, once its rows are made.
    public void SwitchTo(int tab)
    {
        EnsureLists();
        scrollPositions[currentTab] = ListY();
        currentTab = tab;
        ShowList(tab);
        if (HasObject) StartCoroutine(SceneLoader.DelayCall(RestoreScroll, RestoreDelay));
        else RestoreScroll();
    }

    private float ListY() { return listView == null ? 0f : listView.ContentY; }

    public void RestoreScroll()
    {
        float saved = scrollPositions[currentTab];
        if (saved <= 0f || listView == null) return;
        listView.ContentY = saved;
        if (listView.GetInstanceID() == 0) return;
        listView.transform.localPosition = new Vector3(0f, saved, 0f);
        UIPanel panel = listView.GetComponent<UIPanel>();
        if (panel != null) panel.clipOffset = new Vector2(0f, -saved);
    }

    public override void PlayOpenSound()
    {
        base.PlayOpenSound();
        BackGroundWindow.ChangeTo(BackgroundName);
    }

    public override void ButtonClicked(string name)
    {
        if (name == CloseName) CloseWindow();
        else if (name == SortName)
        {
            CardCollectionWindow self = this;
            int kind = SortKindOf(currentTab);
            WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<SiftCardWindow>(delegate(SiftCardWindow w)
            {
                w.owner = self;
                w.Init(SiftType, kind);
            });
        }
        else MaskWindow.Unlock();
    }

    public void OnCardClicked(RoleView view)
    {
        MaskWindow.Lock();
        if (listView != null && view != null) listView.chosenCard = view.card;
        Card chosen = listView == null || listView.chosenCard == null ? null : CardCollectionManager.GetInstance().GetCard(listView.chosenCard.uid);
        if (chosen == null)
        {
            MaskWindow.Unlock();
            return;
        }
        CardPictureEntry entry = new CardPictureEntry(chosen.sid, chosen.GetName(), chosen.GetLevel(), chosen.GetSurmount());
        WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<CardPictureWindow>(delegate(CardPictureWindow w)
        {
            w.Init(new List<CardPictureEntry> { entry }, 0);
        });
    }
}
