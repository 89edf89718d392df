// The opened chapters of the main story, one a page, each page's stage
// name item showing the chapter's name.
using NuvraEngine;

public class StagePageView : PagedItemView
{
    public const int StoryKind = 1;

    public override void FillItem(int itemIndex, GameObject page, int childIndex)
    {
        ShowStage(page);
    }

    public override void SetupItem(GameObject item) { ShowStage(item); }

    // A page's stage name item shows the opened chapter of its number, and
    // takes its taps for the owner window.
    private void ShowStage(GameObject page)
    {
        StageNameItem item = page == null ? null : page.GetComponentInChildren<StageNameItem>();
        if (item == null) return;
        item.SetOwnerWindow(ownerWindow);
        System.Collections.Generic.List<int> open = FuBenManager.GetInstance().GetOpenStageIds(StoryKind);
        int i = System.Math.Max(PageNumber(page) - 1, 0);
        item.SetStage(i < open.Count ? open[i] : 0);
    }
}
