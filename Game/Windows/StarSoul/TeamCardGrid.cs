// The cards of one team beside the star-soul slots: a strip of portraits,
// one per card, and the portrait of the card being dressed. A tap on a
// portrait of the strip selects that card, and so does a portrait dragged
// and let go on the strip.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class TeamCardGrid : BehaviourBase
{
    public const int MainTeam = StarSoulEquipPanel.FirstTeam;
    public const string ShowLine = "star-soul team cards: ";

    public TeamCardStrip grid;
    public GameObject selectedView;
    public GameObject portraitPrefab;
    [NonSerialized] public List<Card> cards = new List<Card>();
    [NonSerialized] public WindowBase owner;
    // Told of the card a tap selects.
    [NonSerialized] public Action<Card> onSelect;

    public void Init(WindowBase data)
    {
        owner = data;
        if (grid != null) grid.owner = data;
        ShowTeam(MainTeam);
    }

    public void ShowTeam(int team)
    {
        cards = StarSoulManager.GetInstance().GetTeamCards(team);
        Debug.Log(ShowLine + team + " " + string.Join(",", cards.ConvertAll(c => c.uid).ToArray()));
        if (grid != null)
        {
            grid.mode = 0;
            grid.selectCallback = OnSelected;
            grid.dropCallback = OnSelected;
            grid.Fill(cards, portraitPrefab);
            grid.Reposition();
        }
        if (selectedView != null && selectedView.transform.childCount == 0 && cards.Count > 0) ShowSelected(cards[0]);
    }

    public void ShowSelected(Card card)
    {
        if (selectedView == null || portraitPrefab == null) return;
        GameObject shown = selectedView.transform.childCount > 0 ? selectedView.transform.GetChild(0).gameObject
            : UIToolkitUtil.AddChild(selectedView, portraitPrefab);
        shown.SetActive(true);
        RoleView view = shown.GetComponent<RoleView>();
        if (view != null) view.Init(card, owner, null);
    }

    private void OnSelected(Card card)
    {
        ShowSelected(card);
        if (onSelect != null) onSelect(card);
        MaskWindow.Unlock();
    }

    public void Clear()
    {
        if (grid != null) grid.Clear();
    }
}

// The strip of a team's portraits, laid out by page as the child grid lays
// its children; a tap selects, a portrait let go on the strip is dropped.
public class TeamCardStrip : ChildGridLayout
{
    [NonSerialized] public int mode;
    [NonSerialized] public Action<Card> selectCallback;
    [NonSerialized] public Action<Card> dropCallback;
    [NonSerialized] public WindowBase owner;

    public void Fill(List<Card> cards, GameObject prefab)
    {
        Clear();
        if (prefab == null) return;
        foreach (Card card in cards)
        {
            GameObject made = UIToolkitUtil.AddChild(gameObject, prefab);
            made.SetActive(true);
            RoleView view = made.GetComponent<RoleView>();
            if (view == null) continue;
            Card held = card;
            view.Init(card, owner, delegate { if (selectCallback != null) selectCallback(held); });
            TeamCardStripItem carried = made.GetComponent<TeamCardStripItem>() ?? made.AddComponent<TeamCardStripItem>();
            carried.strip = this;
            // A portrait let go on another portrait is let go on the strip.
            UIEventRelay.Get(made).onDropped = delegate(GameObject on, GameObject dropped) { OnDrop(dropped); };
        }
    }

    // The toolkit's drop of a dragged object on the strip: a portrait of
    // this strip gives its card to the drop callback; anything else is
    // passed over.
    public void OnDrop(GameObject dropped)
    {
        if (dropped == null || dropped.transform.parent != transform) return;
        RoleView view = dropped.GetComponent<RoleView>();
        if (view != null && view.card != null) OnDropped(view.card);
    }

    public void OnDropped(Card card)
    {
        if (dropCallback != null) dropCallback(card);
    }

    public void Clear()
    {
        for (int i = transform.childCount - 1; i >= 0; i--)
        {
            GameObject child = transform.GetChild(i).gameObject;
            child.transform.parent = null;
            Destroy(child);
        }
    }
}

// A portrait of the strip that the finger carries: let go anywhere, it
// returns to its place on the strip.
public class TeamCardStripItem : WindowCarryItem
{
    [NonSerialized] public TeamCardStrip strip;
    [NonSerialized] public Vector3 home;

    protected override void StartCarrying()
    {
        home = transform.localPosition;
        base.StartCarrying();
    }

    protected override void DropCarried(GameObject surface)
    {
        base.DropCarried(surface);
        if (strip != null && transform.parent != strip.transform) transform.parent = strip.transform;
        transform.localPosition = home;
    }
}
