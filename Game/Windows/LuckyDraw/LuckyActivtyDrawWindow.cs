// The window of a lucky-draw activity: it makes the panel of the activity's
// kind under its panel place and hands the activity to it, and closes by its
// close button. A kind without a panel here leaves the window empty.
using System;
using NuvraEngine;

public class LuckyActivtyDrawWindow : WindowBase
{
    public const string CloseName = "close";
    public const int AwardPanelKind = NoticeWindow.LuckyDrawKind;
    public const int DrawPanelKind = 40;

    public GameObject panelParent;
    // The kind-40 panel's template; this window holds none yet, so a kind-40
    // activity leaves it empty with a log line.
    public GameObject drawPanelPrefab;
    public GameObject awardPanelPrefab;
    // The lucky-draw panel made for a kind-17 activity.
    [NonSerialized] public LuckyDrawActivityPanel panel;
    [NonSerialized] public int shownKind;

    public void Init(Notice notice)
    {
        shownKind = notice == null ? 0 : notice.GetNoticeType();
        switch (shownKind)
        {
            case AwardPanelKind:
                LuckyDrawActivityPanel made = MakeAwardPanel();
                if (made != null) made.Init(notice, this);
                return;
            case DrawPanelKind:
                if (drawPanelPrefab == null) Log.Warn("lucky activity window: no panel for activities of kind " + DrawPanelKind);
                return;
        }
        Log.Warn("lucky activity window: no panel for activities of kind " + shownKind);
    }

    // The kind-17 panel, made once under the panel place from its template.
    public LuckyDrawActivityPanel MakeAwardPanel()
    {
        if (panel != null) return panel;
        if (panelParent == null || awardPanelPrefab == null) return null;
        GameObject made = UIToolkitUtil.AddChild(panelParent, awardPanelPrefab);
        made.SetActive(true);
        panel = made.GetComponent<LuckyDrawActivityPanel>();
        return panel;
    }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == CloseName) CloseWindow();
        MaskWindow.Unlock();
    }
}
