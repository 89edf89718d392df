// The lucky-draw panel as the activity notice window shows it: the same
// panel with the ends-in countdown text, the card's quality named on a line
// of its own, and windows opened over it without moving its host.
using System;
using NuvraEngine;

public class LuckyDrawActivityPanelAlt : LuckyDrawActivityPanel
{
    public const string QualityNameTextKey = "lucky_panel_quality_name";

    public UITextLabel qualityNameLabel;

    protected override bool Alt { get { return true; } }

    // Only a notice that keeps its own time window binds the panel.
    public void InitAlt(WindowBase owner, Notice shown)
    {
        // The panel's buttons do their own work; the notice window only
        // frees the lock their click took, as the lucky-draw window does.
        NoticeWindow notices = owner as NoticeWindow;
        if (notices != null) notices.pageClick = delegate { MaskWindow.Unlock(); };
        Init(shown is CachedWindowNotice ? shown : null, owner);
    }

    protected override void ShowQualityName()
    {
        if (qualityNameLabel != null)
            qualityNameLabel.text = GetText(QualityNameTextKey, QualityManager.GetQualityLabel(card.GetQuality()) + card.GetName());
    }
}
