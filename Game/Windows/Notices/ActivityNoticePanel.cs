// The page of an activity notice's awards: the notice's period and its
// list. The offer notices (kinds 100 and 200) ask for their activity's data
// first; a claim's success line scrolls the list back to its top and
// rebuilds it.
using System;
using NuvraEngine;

public class ActivityNoticePanel : BehaviourBase
{
    public const string ClaimedKey = "notice_panel_claimed";

    public NoticeActivityListView list;
    [NonSerialized] public Notice notice;
    public UITextLabel periodLabel;
    [NonSerialized] public int holder;
    // The rows of the two entry notices' prizes.
    public GameObject offerItemPrefab;
    public GameObject activityItemPrefab;

    public void Init(Notice notice, int holder)
    {
        this.notice = notice;
        this.holder = holder;
        int kind = notice == null ? 0 : notice.GetNoticeType();
        if (kind != NoticeActivityListView.PrizeOfferKind && kind != NoticeActivityListView.PrizeActivityKind)
        {
            FillList();
            ShowPeriod();
            return;
        }
        PortRegistry.get_Instance().GetPort<NoticeDataPort>().Access(notice.sid, delegate
        {
            if (this == null) return;
            FillList();
            ShowPeriod();
        });
    }

    public void Reinit() { Init(notice, holder); }

    public void FillList()
    {
        if (list == null) return;
        list.Init(notice, this, this);
        list.Reload();
    }

    public void ShowPeriod() { ExchangeNoticePanel.ShowPeriod(periodLabel, notice); }

    public void OnClaimed()
    {
        WindowManager.get_Instance().OpenPopupWithCallback<MessageLineWindow>(delegate(MessageLineWindow w)
        {
            w.AddMessage(TextTableManager.GetInstance().GetText(ClaimedKey));
            ResetAndRebuild();
        });
    }

    public void ResetAndRebuild()
    {
        if (this == null || list == null) return;
        UIDragScroller drag = list.GetComponent<UIDragScroller>();
        if (drag != null)
        {
            drag.ResetPosition();
            drag.SetScrollFraction(0f, 0f, false);
        }
        list.Rebuild();
    }
}
