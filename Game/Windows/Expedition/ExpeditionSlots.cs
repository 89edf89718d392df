// What the opponent and supply windows do alike to their card places: a
// portrait's marks and level label moved aside for the HP bar under it, the
// bar itself, an empty place, and the grid laid out again.
using NuvraEngine;

public static class ExpeditionSlots
{
    public const string HpBarName = "HpBar";
    public static readonly Vector3 StarRow = new Vector3(20f, -83f, 0f);
    // In from the place's left edge far enough that a two-digit level at
    // the large size stays inside the place's frame.
    public static readonly Vector3 LevelLabel = new Vector3(-44f, -64f, 0f);
    public const int LevelFontSize = 30;
    public static readonly Vector3 BarPlace = new Vector3(0f, -111f, 0f);
    // An empty place catches a dropped card over its whole frame.
    public static readonly Vector3 DropArea = new Vector3(180f, 230f, 1f);

    public static void Dress(RoleView view)
    {
        if (view.inTeamMark != null) view.inTeamMark.gameObject.SetActive(false);
        if (view.stars != null && view.stars.Length > 0 && view.stars[0] != null && view.stars[0].transform.parent != null)
            view.stars[0].transform.parent.localPosition = StarRow;
        if (view.levelLabel != null)
        {
            view.levelLabel.transform.localPosition = LevelLabel;
            view.levelLabel.fontSize = LevelFontSize;
        }
    }

    public static ExpeditionHpBar AddBar(GameObject slot, GameObject barPrefab, Card card, float fraction, bool showCost)
    {
        if (barPrefab == null) return null;
        GameObject made = UIToolkitUtil.AddChild(slot, barPrefab);
        made.SetActive(true);
        made.name = HpBarName;
        made.transform.localPosition = BarPlace;
        ExpeditionHpBar bar = made.GetComponent<ExpeditionHpBar>();
        if (bar != null) bar.SetCard(card, fraction, showCost);
        return bar;
    }

    public static ExpeditionHpBar BarOf(GameObject slot)
    {
        Transform t = slot == null ? null : slot.transform.Find(HpBarName);
        return t == null ? null : t.GetComponent<ExpeditionHpBar>();
    }

    // An empty place named for its slot, with the quality-0 frame; a drop
    // target gets a collider over its frame.
    public static GameObject AddEmpty(GameObject grid, GameObject emptyPrefab, int slot, Vector3 scale, bool dropTarget)
    {
        if (emptyPrefab == null) return null;
        GameObject empty = UIToolkitUtil.AddChild(grid, emptyPrefab);
        empty.SetActive(true);
        empty.transform.localScale = scale;
        empty.name = slot < 0 ? empty.name : GameUtil.FormatNumber(slot);
        UITextureImage picture = empty.GetComponentInChildren<UITextureImage>();
        if (picture != null) ResourcesManager.get_Instance().LoadBundle(RoleView.FramePrefix + QualityManager.GetQualityCardSprite(0), picture);
        if (dropTarget)
        {
            BoxCollider box = empty.GetComponent<BoxCollider>();
            if (box == null) box = empty.AddComponent<BoxCollider>();
            box.size = DropArea;
        }
        return empty;
    }

    public static void Reposition(GameObject grid)
    {
        UIChildLayout layout = grid == null ? null : grid.GetComponent<UIChildLayout>();
        if (layout != null) layout.Reposition();
    }
}
