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
        portraits.Clear();
        if (emptyHint != null) emptyHint.SetActive(cards.Count == 0);
        passObj handle = cards.Count == 0 || listRoot == null ? null : LoadPrefab(PortraitPrefab);
        if (handle == null || handle.prefab == null) return;
        for (int i = 0; i < cards.Count; i++)
        {
            GameObject made = UIToolkitUtil.AddChild(listRoot, handle.prefab);
            made.name = GameUtil.FormatNumber(i + 1);
            made.SetActive(true);
            made.transform.localPosition = new Vector3((i % Columns - (Columns - 1) / 2f) * ColumnSpacing, -(i / Columns) * RowSpacing, 0);
            RoleView view = made.GetComponent<RoleView>();
            if (view == null) continue;
            view.Init(cards[i], this, onTap);
            if (shown != null) shown(view);
            portraits.Add(view);
        }
    }
}
