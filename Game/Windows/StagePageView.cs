// The opened chapters of the main story, one a page, each page's label
// showing the chapter's name.
using NuvraEngine;

public class StagePageView : PagedItemView
{
    public const int StoryKind = 1;

    public override void FillItem(int itemIndex, GameObject page, int childIndex)
    {
        if (page != null) Debug.Log(page.name);
        ShowStage(page);
    }

    public override void SetupItem(GameObject item) { ShowStage(item); }

    private static void ShowStage(GameObject page)
    {
        UITextLabel label = page == null ? null : page.GetComponentInChildren<UITextLabel>();
        if (label == null) return;
        System.Collections.Generic.List<int> open = FuBenManager.GetInstance().GetOpenStageIds(StoryKind);
        int i = System.Math.Max(PageNumber(page) - 1, 0);
        StageSample stage = i < open.Count ? StageSampleManager.GetInstance().FindSample(open[i]) : null;
        label.text = stage == null ? "" : stage.name;
    }
}
