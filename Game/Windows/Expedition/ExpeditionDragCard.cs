// A card place of the supply window that the player drags onto another
// place. While carried its HP bar hides and the window's placeholder holds
// its place; dropped on another place the two exchange, unless that would
// move the main card out of the line-up.
using System;
using NuvraEngine;

public class ExpeditionDragCard : WindowCarryItem
{
    public const string MainCardOutKey = "expedition_main_card_stays";
    public const int LineUpSlots = 5;
    public const int SlotCount = 10;

    [NonSerialized] public ExpeditionSupplyWindow window;
    [NonSerialized] public GameObject hpContent;

    protected override void Start()
    {
        base.Start();
        ExpeditionHpBar bar = ExpeditionSlots.BarOf(gameObject);
        if (GetComponent<RoleView>() != null && bar != null) hpContent = bar.gameObject;
    }

    protected override void StartCarrying()
    {
        base.StartCarrying();
        // Without a carry layer the card would stay in the grid, which
        // would lay it out beside the placeholder under the finger: it is
        // carried over the grid instead.
        if (window != null && window.slotGrid != null && transform.parent == window.slotGrid.transform)
            transform.parent = window.slotGrid.transform.parent;
        if (hpContent != null) hpContent.SetActive(false);
        if (window != null) window.HoldPlace(gameObject.name);
    }

    // The place dropped on is the one under the carried card's centre,
    // taken before the card goes back into the grid: the raycast's target
    // of the release may be a place the grid has since moved.
    protected override void DropCarried(GameObject surface)
    {
        GameObject under = window == null ? null : PlaceUnder(window.slotGrid, transform.position, gameObject, window.placeholder);
        base.DropCarried(surface);
        if (window != null) window.ReleasePlace();
        if (hpContent != null) hpContent.SetActive(true);
        ExpeditionSlots.Reposition(window == null ? null : window.slotGrid);
        if (under == null || !IsSlotName(under.name) || under.name == gameObject.name) return;
        if (!CanSwap(gameObject, under))
        {
            WindowManager.get_Instance().ShowMessageLine(TextTableManager.GetInstance().GetText(MainCardOutKey));
            return;
        }
        window.Exchange(gameObject, under);
    }

    // The grid's active child whose cell holds the point, none outside
    // every cell.
    public static GameObject PlaceUnder(GameObject grid, Vector3 worldPoint, GameObject except, GameObject placeholder)
    {
        UIChildLayout layout = grid == null ? null : grid.GetComponent<UIChildLayout>();
        if (layout == null) return null;
        Vector3 p = grid.transform.InverseTransformPoint(worldPoint);
        for (int i = 0; i < grid.transform.childCount; i++)
        {
            Transform c = grid.transform.GetChild(i);
            if (c.gameObject == except || c.gameObject == placeholder || !c.gameObject.activeInHierarchy) continue;
            Vector3 q = c.localPosition;
            if (Mathf.Abs(p.x - q.x) <= layout.cellWidth / 2 && Mathf.Abs(p.y - q.y) <= layout.cellHeight / 2) return c.gameObject;
        }
        return null;
    }

    public static bool IsSlotName(string name)
    {
        for (int i = 0; i < SlotCount; i++) if (name == GameUtil.FormatNumber(i)) return true;
        return false;
    }

    private static bool HoldsMainCard(GameObject o)
    {
        RoleView view = o == null ? null : o.GetComponent<RoleView>();
        return view != null && view.card != null && (view.card.IsMainCard() || view.card.uid == PlayerManager.GetInstance().player.mainCardUid);
    }

    // The main card never leaves the line-up: it is not dragged onto a
    // substitute's place, nor is a substitute dragged onto its place.
    public static bool CanSwap(GameObject dragged, GameObject target)
    {
        return CanSwap(HoldsMainCard(dragged), GameUtil.ParseInt(dragged.name), HoldsMainCard(target), GameUtil.ParseInt(target.name));
    }

    public static bool CanSwap(bool draggedIsMain, int draggedSlot, bool targetIsMain, int targetSlot)
    {
        if (draggedIsMain && targetSlot >= LineUpSlots) return false;
        if (targetIsMain && draggedSlot >= LineUpSlots) return false;
        return true;
    }
}
