// The VIP window as the pushes touch it: its level display, the items marked
// as held and its two page buttons; it opens on the list of gift packages
// of the levels shown.
using System.Collections.Generic;

public class VipWindow : WindowBase
{
    public const string CloseName = "close";

    // The page the next opened VIP window shows.
    public static int selectedTab;
    public int tab;
    public int levelRefreshes;
    public int pageButtonRefreshes;
    public readonly List<string> markedIds = new List<string>();
    public VipGiftPackageList giftList;

    public void RefreshLevel() { levelRefreshes++; }
    public void SelectTab(int page) { tab = page; }
    public void MarkItem(string id) { markedIds.Add(id); }
    public void RefreshPageButtons() { pageButtonRefreshes++; }

    public void ShowGifts()
    {
        if (giftList == null) return;
        giftList.ownerWindow = this;
        giftList.SetPackages(VipManager.GetInstance().GetShownSamples());
    }

    public override void OnBegin()
    {
        ShowGifts();
        MaskWindow.Unlock();
    }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == CloseName) CloseWindow();
        else MaskWindow.Unlock();
    }
}
