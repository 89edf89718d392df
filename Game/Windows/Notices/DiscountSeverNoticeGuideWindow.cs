// The detail of an activity notice: its title, its body in a panel that
// grows with the text up to a most, its period from start to end date, and
// a jump button for notices that link to a feature. Dates are the server's
// UTC+8 wall clock written with the invariant culture. A link the game has
// no feature for is refused in words and the popup stays.
using System;
using NuvraEngine;

public class DiscountSeverNoticeGuideWindow : WindowBase
{
    public const string CloseName = "close";
    public const string JumpName = "go";
    public const float BodyMargin = 252f;
    public const float PinnedJumpY = -346f;
    public const string DateFormat = "yyyy-MM-dd HH:mm";
    public const string PeriodSeparator = " - ";
    public const string UnknownLinkKey = "notice_link_unknown";

    public UITextLabel titleLabel;
    public UITextLabel periodLabel;
    public UITextLabel bodyLabel;
    public GameObject extraObject;
    public Transform goGroup;
    // The jump's words: where it leads, or the plain word.
    public UITextLabel goLabel;
    [NonSerialized] public Notice noticeA;
    [NonSerialized] public ServerNotice noticeB;
    public UIWidget bodyPanel;
    public int minPanelHeight = 500;
    public int maxPanelHeight = 700;
    [NonSerialized] public int linkId;

    // The panel's height for a body printed this high, and how far the
    // jump group moves down; a long body pins the group (pinned true).
    public static int PanelHeight(float printedHeight, int min, int max, out float jumpDrop, out bool pinned)
    {
        float h = Math.Max(min, printedHeight + BodyMargin);
        pinned = h >= max;
        jumpDrop = pinned ? 0f : h - min;
        return pinned ? max : (int)h;
    }

    public static string Period(long start, long end)
    {
        return TimeKit.FormatDate(start, DateFormat) + PeriodSeparator + TimeKit.FormatDate(end, DateFormat);
    }

    // The feature a notice links to: the server's link and info notices
    // carry one; any other notice links nowhere (0).
    public static int LinkOf(Notice notice)
    {
        LinkServerNotice link = notice as LinkServerNotice;
        if (link != null) return link.linkId;
        InfoServerNotice info = notice as InfoServerNotice;
        return info != null ? info.linkId : 0;
    }

    // A table notice: its sample's name and text, and its activity time.
    public void ShowNoticeA(Notice notice)
    {
        noticeA = notice is ServerNotice ? null : notice;
        noticeB = null;
        if (notice == null) return;
        NoticeSample s = notice.GetSample();
        Layout(s == null ? "" : NoticeTabButton.CaptionOf(s.name), s == null ? "" : s.text3, LinkOf(notice), notice.GetActivityTime());
    }

    // A notice the server announced.
    public void ShowNoticeB(Notice notice)
    {
        noticeB = notice as ServerNotice;
        noticeA = null;
        if (noticeB == null) return;
        NoticeSample s = noticeB.GetSample();
        Layout(s == null ? "" : NoticeTabButton.CaptionOf(s.name), s == null ? "" : s.text3, LinkOf(noticeB), noticeB.GetActivityTime());
    }

    private void Layout(string title, string body, int link, int[] period)
    {
        linkId = link;
        if (titleLabel != null) titleLabel.text = title ?? "";
        if (bodyLabel != null) bodyLabel.text = body ?? "";
        float printed = bodyLabel == null ? 0f : bodyLabel.printedSize.y;
        float drop;
        bool pinned;
        int h = PanelHeight(printed, minPanelHeight, maxPanelHeight, out drop, out pinned);
        if (bodyPanel != null) bodyPanel.height = h;
        if (goGroup != null)
        {
            Vector3 at = goGroup.localPosition;
            goGroup.localPosition = new Vector3(at.x, pinned ? PinnedJumpY : at.y - drop, at.z);
        }
        // A notice open throughout ({0, 0}) has no dates: it says so.
        if (periodLabel != null && period != null && period.Length >= 2)
            periodLabel.text = period[0] == 0 && period[1] == 0 ? TextTableManager.GetInstance().GetText(NoticeBannerItem.NoScheduleKey) : Period(period[0], period[1]);
        if (extraObject != null) extraObject.SetActive(false);
        if (goGroup != null) goGroup.gameObject.SetActive(link != 0);
        // The jump names where it leads when the game has words for it.
        string where = TextSeverNoticeGuideWindow.GoTextKeyPrefix + link;
        if (goLabel != null && link != 0 && TextTableManager.GetInstance().HasText(where)) goLabel.text = TextTableManager.GetInstance().GetText(where);
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void ButtonClicked(string name)
    {
        if (name == JumpName)
        {
            int link = linkId;
            if (!FeatureJump.IsFeature(link))
            {
                MaskWindow.Unlock();
                MessageWindow.Show(TextTableManager.GetInstance().GetText(UnknownLinkKey));
                return;
            }
            onClosedCallbacks.Add(delegate { FeatureJump.Jump(link); });
            CloseWindow();
            return;
        }
        if (name == CloseName) CloseWindow();
        MaskWindow.Unlock();
    }
}
