// One tab of the notice window's strip: the notice's name, the icon of its
// kind, a selected or normal background and a red mark (with a count for
// some kinds) when something can be claimed or done in that activity.
using NuvraEngine;

public class NoticeTabButton : ButtonBase
{
    public const int ExchangeKind = 2;
    public const int HappySundayKind = 7;
    public const int AlchemyKind = 8;
    public const int VipExchangeKind = 11;
    public const int LevelRewardKind = 12;
    public const int QuizKind = 15;
    public const int QuizFinalKind = 16;
    public const int PendingKind = 19;
    public const int GrowthFundKind = 31;
    // The two tabs the window adds without a notice of their own.
    public const int GrowUpAwardsKind = 10000;
    public const int NoticeDataKind = 10001;
    // The announcements' tab carries the notice data's kind and its mark.
    public const int AnnouncementsKind = NoticeDataKind;

    public const string IconPicturePrefix = "noticeTabs/";
    public const string DefaultIcon = "tab_default";
    public const string SelectedBackgroundBundle = "noticeTabs/tab_selected";
    public const string NormalBackgroundBundle = "noticeTabs/tab_normal";

    public UITextureImage iconImage;
    public UITextureImage backgroundImage;
    public GameObject markObject;
    public UITextLabel markCountLabel;
    public Notice notice;
    public NoticeSample sample;
    public int kind;
    public int value;
    public bool selected;

    // The mark's text of a daily pack with nothing to count.
    public const string GrowthFundMarkText = "!";

    // What a refresh does to the mark.
    public enum Mark { Unchanged, Shown, Hidden }

    public void Init(Notice shown)
    {
        SetSelected(false);
        SetNotice(shown);
        SetCaption(sample == null ? "" : CaptionOf(sample.name));
        LoadIcon();
    }

    // A notice the server defines names its tab by a text key.
    public static string CaptionOf(string name)
    {
        TextTableManager texts = TextTableManager.GetInstance();
        return name != null && texts.HasText(name) ? texts.GetText(name) : name ?? "";
    }

    public void InitSpecial(int tabKind, string caption, int tabValue)
    {
        SetSelected(false);
        kind = tabKind;
        value = tabValue;
        SetCaption(caption ?? "");
        LoadIcon();
    }

    // The button's text label is its child "Label".
    private void SetCaption(string text)
    {
        if (textLabel == null && HasObject)
        {
            Transform child = transform.Find(LabelName);
            if (child != null) textLabel = child.GetComponent<UITextLabel>();
        }
        if (textLabel != null) textLabel.text = text;
    }

    public const string LabelName = "Label";

    public void SetNotice(Notice shown)
    {
        notice = shown;
        sample = shown == null ? null : shown.GetSample();
        kind = sample == null ? 0 : sample.noticeType;
        value = sample == null ? 0 : sample.sid;
    }

    public void SetSelected(bool on)
    {
        selected = on;
        Load(on ? SelectedBackgroundBundle : NormalBackgroundBundle, backgroundImage);
    }

    public Notice GetNotice() { return notice; }
    public bool IsSelected() { return selected; }
    public int GetKind() { return kind; }
    public int GetValue() { return value; }

    private void LoadIcon() { Load(IconPicturePrefix + GetIconName(kind), iconImage); }

    private static void Load(string path, UITextureImage holder)
    {
        if (holder == null) return;
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (resources != null) resources.LoadBundle(path, holder);
    }

    public static string GetIconName(int tabKind)
    {
        switch (tabKind)
        {
            case ExchangeKind: return "tab_exchange";
            case HappySundayKind: return "tab_sunday";
            case AlchemyKind: return "tab_alchemy";
            case 10: return "tab_10";
            case VipExchangeKind: return VipExchangeTableName;
            case LevelRewardKind: return "tab_level";
            case QuizKind:
            case QuizFinalKind: return "tab_quiz";
            case PendingKind: return "tab_pending";
            case 30: return "tab_30";
            case GrowUpAwardsKind: return "tab_growup";
            case NoticeDataKind: return "tab_notices";
            default: return DefaultIcon;
        }
    }

    // The table name of the VIP exchange entries, which its tab's icon shares.
    public const string VipExchangeTableName = "vip_exchange";

    public void RefreshMarker()
    {
        if (markObject == null) return;
        int count;
        Mark mark = MarkOf(out count);
        if (mark == Mark.Unchanged) return;
        bool shown = mark == Mark.Shown;
        if (markObject.activeSelf != shown) markObject.SetActive(shown);
        if (markCountLabel == null) return;
        switch (kind)
        {
            case GrowUpAwardsKind:
            case NoticeDataKind: markCountLabel.text = count.ToString(); break;
            // The count is written only with the mark shown.
            case ExchangeKind: if (shown) markCountLabel.text = count.ToString(); break;
            case PendingKind: if (markObject.activeSelf) markCountLabel.text = count.ToString(); break;
            case GrowthFundKind: markCountLabel.text = count > 0 ? count.ToString() : GrowthFundMarkText; break;
        }
    }

    // The mark's state for the tab's kind now. Kinds whose state this game
    // keeps no record of leave the mark as it is.
    public Mark MarkOf(out int count) { return MarkFor(kind, sample, notice, out count); }

    // The same for any notice of a kind, with or without its tab.
    public static Mark MarkFor(int kind, NoticeSample sample, Notice notice, out int count)
    {
        count = 0;
        if (sample == null && kind != GrowUpAwardsKind && kind != NoticeDataKind) return Mark.Unchanged;
        int now = GameUtil.GetServerTimeSeconds();
        int secondOfDay = GameUtil.GetSecondOfDay();
        switch (kind)
        {
            case LevelRewardKind:
                LevelInfoManager levels = LevelInfoManager.GetInstance();
                bool open = PlayerManager.GetInstance().player.level >= sample.number5
                    && levels.windowStart < secondOfDay && secondOfDay < levels.windowEnd && now > levels.claimableAfter;
                return open ? Mark.Shown : Mark.Hidden;
            case AlchemyKind:
                return NoticeManager.GetInstance().GetAlchemyCount() <= 0 ? Mark.Shown : Mark.Hidden;
            case GrowUpAwardsKind:
                count = GrowUpAwardManager.GetInstance().CountClaimableAwards();
                return count > 0 ? Mark.Shown : Mark.Hidden;
            case NoticeDataKind:
                count = NoticeDataManager.GetInstance().CountClaimable();
                return count > 0 ? Mark.Shown : Mark.Hidden;
            case ExchangeKind:
                ExchangeOfferState state = ExchangeManager.GetInstance().FindOfferState(IdListContent.IdsOf(sample), kind, now);
                if (state == null || state.count == 0) return Mark.Hidden;
                count = state.count;
                return Mark.Shown;
            case HappySundayKind:
                return NoticeManager.GetInstance().IsTimedEntryOpen(now) ? Mark.Shown : Mark.Hidden;
            case VipExchangeKind:
                return NoticeManager.GetInstance().GetSwitchState() == 0 ? Mark.Shown : Mark.Hidden;
            case PendingKind:
                count = WeekdayRewardManager.GetInstance().CountClaimableKnown();
                return count > 0 ? Mark.Shown : Mark.Hidden;
            case GrowthFundKind:
                DailyPackNotice pack = notice as DailyPackNotice;
                count = pack == null ? 0 : pack.GetClaimableCount();
                return pack != null && pack.IsClaimable() ? Mark.Shown : Mark.Hidden;
            case QuizKind:
            case QuizFinalKind:
                ProgressEventNotice quiz = notice as ProgressEventNotice;
                return quiz != null && quiz.HasClaimable() ? Mark.Shown : Mark.Hidden;
            default:
                return Mark.Unchanged;
        }
    }
}
