// A window that lists cards as tappable portraits in rows of four under its
// list root, with a hint shown instead when there is none. A list root that
// is a clipped, draggable panel scrolls: each portrait passes its drags on
// to the panel, and a new list starts at its first row.
using System;
using System.Collections.Generic;
using NuvraEngine;

public abstract class CardPortraitListWindow : WindowBase
{
    public const string PortraitPrefab = "Common/roleView";
    public const int Columns = 4;
    public const int ColumnSpacing = 110;
    public const int RowSpacing = 150;

    public GameObject listRoot;
    public GameObject emptyHint;
    [NonSerialized] public List<RoleView> portraits = new List<RoleView>();
    // Where the list root stood before any drag moved it.
    [NonSerialized] private Vector3 listHome;
    [NonSerialized] private bool listHomeKept;

    // Replaces the shown portraits by one for each card, in order; each new
    // portrait is handed to `shown` once it is set up.
    protected void ShowPortraits(List<Card> cards, Action<RoleView> onTap, Action<RoleView> shown, string prefab = PortraitPrefab)
    {
        foreach (RoleView v in portraits) if (v != null) Destroy(v.gameObject);
        portraits = LayOutCards<RoleView>(cards, prefab, delegate(RoleView view, Card card)
        {
            view.Init(card, this, onTap);
            if (shown != null) shown(view);
        });
    }

    // One object of the prefab for each card, in order, in rows of four
    // under the list root, named by their places; each made object's T is
    // set up for its card. The hint shows instead when there is none.
    protected List<T> LayOutCards<T>(List<Card> cards, string prefab, Action<T, Card> setUp) where T : Component
    {
        List<T> made = new List<T>();
        if (emptyHint != null) emptyHint.SetActive(cards.Count == 0);
        UIDragScroller scroller = listRoot == null ? null : listRoot.GetComponent<UIDragScroller>();
        if (scroller != null) ScrollListToTop(scroller);
        passObj handle = cards.Count == 0 || listRoot == null ? null : LoadPrefab(prefab);
        if (handle == null || handle.prefab == null) return made;
        for (int i = 0; i < cards.Count; i++)
        {
            GameObject o = UIToolkitUtil.AddChild(listRoot, handle.prefab);
            o.name = GameUtil.FormatNumber(i + 1);
            o.SetActive(true);
            o.transform.localPosition = new Vector3((i % Columns - (Columns - 1) / 2f) * ColumnSpacing, -(i / Columns) * RowSpacing, 0);
            if (scroller != null && o.GetComponent<UIDragScrollForwarder>() == null) o.AddComponent<UIDragScrollForwarder>();
            T part = o.GetComponent<T>();
            if (part == null) continue;
            setUp(part, cards[i]);
            made.Add(part);
        }
        if (scroller != null) scroller.MarkBoundsDirty();
        return made;
    }

    // The list root back at its place with its clip unmoved, so that a list
    // built again after a drag shows its first row, not the old offset.
    private void ScrollListToTop(UIDragScroller scroller)
    {
        scroller.StopSpring();
        scroller.momentum = Vector3.zero;
        Transform root = listRoot.transform;
        if (!listHomeKept)
        {
            listHome = root.localPosition;
            listHomeKept = true;
        }
        root.localPosition = listHome;
        UIPanel panel = listRoot.GetComponent<UIPanel>();
        if (panel != null) panel.clipOffset = Vector2.zero;
    }
}
