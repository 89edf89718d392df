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
    // The kind-40 panel's template.
    public GameObject drawPanelPrefab;
    public GameObject awardPanelPrefab;
    // The lucky-draw panel made for a kind-17 activity: its two counters,
    // its guaranteed prizes and its ranking's ticker.
    [NonSerialized] public LuckyDrawPanel panel;
    // The entry panel made for a kind-40 activity.
    [NonSerialized] public LuckyDrawEntryPanel entryPanel;
    [NonSerialized] public int shownKind;

    public void Init(Notice notice)
    {
        shownKind = notice == null ? 0 : notice.GetNoticeType();
        switch (shownKind)
        {
            case AwardPanelKind:
                LuckyDrawPanel made = MakeAwardPanel();
                if (made != null) made.Init(notice, this);
                return;
            case DrawPanelKind:
                LuckyDrawEntryPanel entry = MakeEntryPanel();
                if (entry != null) entry.Init(notice, this);
                else Log.Warn("lucky activity window: no panel for activities of kind " + DrawPanelKind);
                return;
        }
        Log.Warn("lucky activity window: no panel for activities of kind " + shownKind);
    }

    // The kind-17 panel, made once under the panel place from its template.
    public LuckyDrawPanel MakeAwardPanel()
    {
        if (panel != null) return panel;
        if (panelParent == null || awardPanelPrefab == null) return null;
        GameObject made = UIToolkitUtil.AddChild(panelParent, awardPanelPrefab);
        made.SetActive(true);
        panel = made.GetComponent<LuckyDrawPanel>();
        return panel;
    }

    // The kind-40 panel, made once under the panel place from its template.
    public LuckyDrawEntryPanel MakeEntryPanel()
    {
        if (entryPanel != null) return entryPanel;
        if (panelParent == null || drawPanelPrefab == null) return null;
        GameObject made = UIToolkitUtil.AddChild(panelParent, drawPanelPrefab);
        made.SetActive(true);
        entryPanel = made.GetComponent<LuckyDrawEntryPanel>();
        return entryPanel;
    }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == CloseName) CloseWindow();
        MaskWindow.Unlock();
    }
}
