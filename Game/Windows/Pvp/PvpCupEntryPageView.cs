// The cup's entries one a page: page n shows entry n - 1 of the cup's
// player list (its name, level and power); a page past the list shows
// nothing. The page brought into view is told to its window.
using System;
using NuvraEngine;

public class PvpCupEntryPageView : PagedItemView
{
    public const string NameChild = "Name";
    public const string LevelChild = "Level";
    public const string PowerChild = "Power";

    [NonSerialized] public Action<int> onPageShown;

    public override void FillItem(int itemIndex, GameObject page, int childIndex) { ShowEntry(page, EntryOf(itemIndex)); }

    public override void OnPageShown(GameObject page, int pageNumber)
    {
        base.OnPageShown(page, pageNumber);
        if (onPageShown != null) onPageShown(pageNumber);
    }

    public static PvpOppInfo EntryOf(int index)
    {
        PvpCupInfo cup = PvpInfoManager.GetInstance().GetCupInfo();
        PvpOppInfo[] entries = cup == null ? null : cup.contestants;
        return entries == null || index < 0 || index >= entries.Length ? null : entries[index];
    }

    public static void ShowEntry(GameObject page, PvpOppInfo entry)
    {
        if (page == null) return;
        SetChildText(page, NameChild, entry == null ? "" : entry.name);
        SetChildText(page, LevelChild, entry == null ? ""
            : RoleView.LevelPrefix + LevelExpSampleManager.GetInstance().GetLevelForExpFrom(Player.PlayerCurve, entry.value4, 0));
        SetChildText(page, PowerChild, entry == null ? "" : PvpCupFightWindow.PowerText(entry.value7));
    }

    private static void SetChildText(GameObject page, string child, string text)
    {
        Transform t = page.transform.Find(child);
        UITextLabel label = t == null ? null : t.GetComponent<UITextLabel>();
        if (label != null) label.text = text;
    }
}
