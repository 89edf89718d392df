// The cards of one team beside the star-soul slots: a strip of portraits,
// one per card, and the portrait of the card being dressed. A tap on a
// portrait of the strip selects that card.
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
        }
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
