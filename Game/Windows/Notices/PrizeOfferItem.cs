// The prize rows of the entry notices' pages: the prize's icon and name,
// the time the notice has left, and the take button, which asks the server
// for the prize once and shows the page's claimed line on its answer. A
// prize already taken shows so and its button stays off. The festival
// notices' rows also show the notice's text.
using System;
using NuvraEngine;

public class PrizeOfferItem : BehaviourBase
{
    public const string TakeKey = "prize_row_take";
    public const string TakenKey = "prize_row_taken";
    public const string EndsKey = "notice_row_ends";
    public const string RefusedKey = "prize_row_refused";

    [NonSerialized] public NoticeActivityListView content;
    public GameObject iconRoot;
    public GameObject iconPrefab;
    public UITextLabel nameLabel;
    public UITextLabel timeLabel;
    public NoticeAwardClaimButton takeButton;
    public UITextLabel takeLabel;
    [NonSerialized] public PrizeSample entry;
    [NonSerialized] public Notice notice;
    [NonSerialized] public GoodsIconButton icon;

    public WindowBase OwnerWindow()
    {
        return content == null ? null : content.GetComponentInParent<WindowBase>();
    }

    public void Set(PrizeSample prize, Notice shown)
    {
        entry = prize;
        notice = shown;
        if (icon == null && iconPrefab != null && iconRoot != null)
        {
            GameObject made = UIToolkitUtil.AddChild(iconRoot, iconPrefab);
            made.SetActive(true);
            icon = made.GetComponent<GoodsIconButton>();
        }
        if (icon != null)
        {
            icon.SetOwnerWindow(OwnerWindow());
            icon.SetPrize(prize);
        }
        if (nameLabel != null) nameLabel.text = icon != null ? GoodsIconButton.LabelNameOf(prize) : prize == null ? "" : prize.GetName();
        PrizeEntry e = prize as PrizeEntry;
        bool open = e != null && !e.taken;
        if (takeButton != null)
        {
            takeButton.row = this;
            takeButton.SetNotice(shown);
            takeButton.SetOwnerWindow(OwnerWindow());
            takeButton.SetDisabled(!open);
        }
        if (takeLabel != null) takeLabel.text = GetText(e != null && e.taken ? TakenKey : TakeKey);
        Tick();
    }

    // The time the notice has left, while it has an end ahead.
    public void Tick()
    {
        if (timeLabel == null) return;
        int[] times = notice == null ? null : notice.GetActivityTime();
        long left = times == null || times.Length < 2 || times[1] == 0 ? 0 : times[1] - GameUtil.GetServerTimeSeconds();
        timeLabel.text = left > 0 ? GetText(EndsKey, TimeKit.FormatDuration(left)) : "";
    }

    // The take: once, and only while the prize is not taken. The server's
    // yes marks it taken and tells the page; a no says so and changes
    // nothing.
    public bool Take()
    {
        PrizeEntry e = entry as PrizeEntry;
        if (e == null || e.taken)
        {
            MaskWindow.Unlock();
            return false;
        }
        PrizeOfferItem row = this;
        MaskWindow.Lock();
        PortRegistry.get_Instance().GetPort<NoticeEntryPort>().AccessClaim(e.entryId, delegate
        {
            e.taken = true;
            MaskWindow.Unlock();
            if (row == null) return;
            ActivityNoticePanel panel = row.content == null ? null : row.content.ownerPanel as ActivityNoticePanel;
            if (panel != null) panel.OnClaimed();
            else row.Set(e, row.notice);
        }, delegate(string refusal)
        {
            WindowManager.get_Instance().ShowMessageLine(TextTableManager.GetInstance().GetText(RefusedKey), true);
        });
        return true;
    }
}

// A festival notice's row: a prize row with the notice's own text.
public class PrizeActivityItem : PrizeOfferItem
{
    public UITextLabel textLabel;

    public void Set(PrizeSample prize, NoticeSample sample, Notice shown)
    {
        Set(prize, shown);
        if (textLabel != null) textLabel.text = sample == null ? "" : sample.text3;
    }
}

// A prize row's take button: its tap sends the row's claim, with the
// claim's sound.
public class NoticeAwardClaimButton : ButtonBase
{
    public const int ClaimSound = 600014;

    [NonSerialized] public PrizeOfferItem row;
    [NonSerialized] public Notice notice;
    // How many claims the button sent, for whoever checks.
    [NonSerialized] public int claimsSent;

    public void SetNotice(Notice shown) { notice = shown; }

    public override void DoClickCallback()
    {
        base.DoClickCallback();
        if (row == null)
        {
            MaskWindow.Unlock();
            return;
        }
        if (!row.Take()) return;
        claimsSent++;
        SoundManager sounds = SoundManager.GetInstance();
        if (sounds != null) sounds.PlaySound(ClaimSound);
    }
}
