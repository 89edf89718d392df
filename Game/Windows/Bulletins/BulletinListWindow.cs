// The bulletin board's windows: the list of bulletins and, after a tap on a
// row, the bulletin's title and text in the detail view of the same window.
// The plain board and the festival boards share this and differ only in
// their layouts.
using System;
using System.Collections.Generic;
using NuvraEngine;

public abstract class BulletinListWindow : TitledWindow
{
    public const string BackButton = "Back";
    // The text a bulletin carries for a line break, and what it becomes.
    public const string EscapedLineBreak = "\\n";
    public const string LineBreak = "\n";

    public BulletinItemContainer bulletinList;
    public UITextLabel titleLabel;
    public UITextLabel contentLabel;
    public GameObject listGroup;
    public GameObject detailGroup;
    public UIProgressMeter detailScroll;
    // What the detail view shows (also without labels).
    [NonSerialized] public string shownTitle = "";
    [NonSerialized] public string shownText = "";
    [NonSerialized] public List<Bulletin> shown;

    public static string WithLineBreaks(string text)
    {
        return string.IsNullOrEmpty(text) ? "" : text.Replace(EscapedLineBreak, LineBreak);
    }

    // The opener calls this once the window is open: the board's bulletins
    // in the list; no board only frees the lock.
    public override void Init()
    {
        base.Init();
        BulletinManager board = BulletinManager.GetInstance();
        if (board == null || !board.HasAnyBulletins())
        {
            shown = null;
            if (bulletinList != null) bulletinList.Fill(new List<Bulletin>(), this);
            MaskWindow.Unlock();
            return;
        }
        shown = board.GetAllBulletins();
        ShowList();
        if (bulletinList != null) bulletinList.Fill(shown, this);
    }

    public void ShowBulletin(Bulletin b)
    {
        if (b == null) return;
        if (listGroup != null) listGroup.SetActive(false);
        if (detailGroup != null) detailGroup.SetActive(true);
        if (detailScroll != null) detailScroll.value = 0f;
        shownTitle = WithLineBreaks(b.title);
        shownText = WithLineBreaks(string.IsNullOrEmpty(b.extraContent) ? b.content : b.content + EscapedLineBreak + b.extraContent);
        if (titleLabel != null) titleLabel.text = shownTitle;
        if (contentLabel != null) contentLabel.text = shownText;
    }

    public void ShowList()
    {
        if (listGroup != null) listGroup.SetActive(true);
        if (detailGroup != null) detailGroup.SetActive(false);
    }

    public bool ShowsDetail { get { return detailGroup != null && detailGroup.activeSelf; } }

    // Leaving the board after the tutorial hands over to the login's notice
    // chain once the board has closed.
    private static readonly Action ContinueNoticeChain = NoticeWindow.FollowStartUp;

    public override void PlayOpenSound()
    {
        base.PlayOpenSound();
        GameController controller = GameController.instance;
        if (controller != null) controller.showBulletins = false;
    }

    public override void ButtonClicked(string name)
    {
        if (name == BackButton)
        {
            ShowList();
            MaskWindow.Unlock();
            return;
        }
        if (name == CloseButton && NoticeWindow.FollowsStartUp() && GuideManager.GetInstance().IsGuideOver()
            && !onClosedCallbacks.Contains(ContinueNoticeChain))
            onClosedCallbacks.Add(ContinueNoticeChain);
        base.ButtonClicked(name);
    }
}
