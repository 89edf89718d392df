// A window that lists cards as tappable portraits in rows of four under its
// list root, with a hint shown instead when there is none.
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

    // Replaces the shown portraits by one for each card, in order; each new
    // portrait is handed to `shown` once it is set up.
    protected void ShowPortraits(List<Card> cards, Action<RoleView> onTap, Action<RoleView> shown)
    {
        foreach (RoleView v in portraits) if (v != null) Destroy(v.gameObject);
        portraits = LayOutCards<RoleView>(cards, PortraitPrefab, delegate(RoleView view, Card card)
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
        passObj handle = cards.Count == 0 || listRoot == null ? null : LoadPrefab(prefab);
        if (handle == null || handle.prefab == null) return made;
        for (int i = 0; i < cards.Count; i++)
        {
            GameObject o = UIToolkitUtil.AddChild(listRoot, handle.prefab);
            o.name = GameUtil.FormatNumber(i + 1);
            o.SetActive(true);
            o.transform.localPosition = new Vector3((i % Columns - (Columns - 1) / 2f) * ColumnSpacing, -(i / Columns) * RowSpacing, 0);
            T part = o.GetComponent<T>();
            if (part == null) continue;
            setUp(part, cards[i]);
            made.Add(part);
        }
        return made;
    }
}
