// The growth fund's page in the activity notice window: the buy page lists
// the fund options with the deadline counting down and buys the chosen one;
// once bought, the award page lists the fund's steps, each claimed alone.
using System;
using NuvraEngine;

public class GrowthFundView : BehaviourBase
{
    public const int BuyPage = 0;
    public const int AwardPage = 1;
    public const long TickMs = 1000;
    public const string BoughtTextKey = "growth_fund_bought";
    public const string FailedTextKey = "growth_fund_failed";

    public GameObject[] pageObjects = new GameObject[0];
    public UIChildLayout optionGrid;
    public GameObject optionRowPrefab;
    public UIChildLayout awardGrid;
    public GameObject awardRowPrefab;
    public ButtonBase buyButton;
    public UITextLabel deadlineLabel;
    [NonSerialized] public int kind;
    [NonSerialized] public NoticeWindow host;
    [NonSerialized] public Notice notice;
    [NonSerialized] public GrowthFundRecord fund;
    [NonSerialized] public GrowthFundOptionRow selected;
    [NonSerialized] public Timer timer;
    [NonSerialized] public int deadline;
    [NonSerialized] public int shownPage = -1;

    // The page shown for a request of page n among count pages.
    public static int ClampPage(int n, int count)
    {
        if (count <= 0) return 0;
        return n < 0 ? 0 : n > count - 1 ? count - 1 : n;
    }

    public void Init(int noticeKind, Notice shown)
    {
        kind = noticeKind;
        notice = shown;
        fund = GrowthFundRecord.Of(shown == null ? 0 : shown.sid);
        if (host != null) host.pageClick = OnClicked;
        if (buyButton != null) buyButton.SetOwnerWindow(host);
        if (fund.IsBought)
        {
            ShowPage(AwardPage);
            FillAwardRows();
            return;
        }
        ShowPage(BuyPage);
        int[] times = shown == null ? null : shown.GetActivityTime();
        deadline = times != null && times.Length >= 2 ? times[1] : fund.deadline;
        StartDeadline();
        RequestOptions(FillOptions);
    }

    // Shows the time left and, while the deadline lies ahead, ticks it down
    // every second on the page's one timer.
    private void StartDeadline()
    {
        UpdateDeadline();
        if (deadline < GameUtil.GetServerTimeSeconds()) return;
        if (timer == null)
        {
            timer = TimerManager.get_Instance().CreateTimer(TickMs);
            timer.SetOnTick(UpdateDeadline);
        }
        timer.Start();
    }

    public void ShowPage(int n)
    {
        StopTimer();
        shownPage = ClampPage(n, pageObjects.Length);
        for (int i = 0; i < pageObjects.Length; i++)
            if (pageObjects[i] != null) pageObjects[i].SetActive(i == shownPage);
    }

    // Counts down to the deadline; past it the timer stops at a duration of
    // 0. A tick after the page has gone stops its timer.
    public void UpdateDeadline()
    {
        if (this == null || deadlineLabel == null)
        {
            StopTimer();
            return;
        }
        int now = GameUtil.GetServerTimeSeconds();
        if (deadline < now)
        {
            StopTimer();
            deadlineLabel.text = TimeKit.FormatDuration(0);
        }
        else deadlineLabel.text = TimeKit.FormatDuration(deadline - now);
    }

    public void RequestOptions(Action then)
    {
        PortRegistry.get_Instance().GetPort<GrowthFundOptionPort>().Access(notice == null ? 0 : notice.sid, then);
    }

    // A fund the reply says is bought shows its awards; else the options,
    // the first selected. The reply's deadline stands when the notice has
    // none of its own.
    public void FillOptions()
    {
        if (this == null) return;
        if (fund.IsBought)
        {
            ShowPage(AwardPage);
            FillAwardRows();
            return;
        }
        int[] times = notice == null ? null : notice.GetActivityTime();
        if (times == null || times.Length < 2)
        {
            deadline = fund.deadline;
            StartDeadline();
        }
        GrowthFundOption[] options = (GrowthFundOption[])fund.options.Clone();
        Array.Sort(options, GrowthFundOption.Compare);
        ClearRows(optionGrid, optionRowPrefab);
        selected = null;
        for (int i = 0; i < options.Length; i++)
        {
            GameObject made = AddRow(optionGrid, optionRowPrefab, i);
            if (made == null) break;
            GrowthFundOptionRow row = made.GetComponent<GrowthFundOptionRow>();
            row.Init(kind, options[i], host);
            row.SetSelected(i == 0);
            if (i == 0) selected = row;
        }
        if (optionGrid != null) optionGrid.Reposition();
        UpdateBuyButton();
    }

    public void OnOptionClicked(GrowthFundOptionRow row)
    {
        if (row != selected)
        {
            if (selected != null) selected.SetSelected(false);
            selected = row;
            row.SetSelected(true);
            UpdateBuyButton();
        }
        MaskWindow.Unlock();
    }

    public void UpdateBuyButton()
    {
        if (buyButton == null) return;
        Player me = PlayerManager.GetInstance().player;
        bool allowed = selected != null && selected.option != null
            && selected.option.CheckBuy(me.level, me.vipLevel, me.currency2, fund.value) == GrowthFundOption.Allowed;
        buyButton.SetDisabled(!allowed);
    }

    public void Buy()
    {
        if (selected == null || selected.option == null)
        {
            MaskWindow.Unlock();
            return;
        }
        GrowthFundOption option = selected.option;
        PortRegistry.get_Instance().GetPort<GrowthFundBuyPort>().Access(fund.sid, option.id, delegate(string status) { OnBuyReply(option, status); });
        MaskWindow.Unlock();
    }

    public void OnBuyReply(GrowthFundOption option, string status)
    {
        bool ok = status == ProtocolLiterals.SuccessStatus;
        if (ok)
        {
            fund.RecordPurchase(option, GameUtil.GetServerTimeSeconds());
            if (this != null)
            {
                ShowPage(AwardPage);
                FillAwardRows();
            }
        }
        WindowManager.get_Instance().ShowMessageLine(TextTableManager.GetInstance().GetText(ok ? BoughtTextKey : FailedTextKey));
    }

    public void FillAwardRows()
    {
        ClearRows(awardGrid, awardRowPrefab);
        GrowthFundAward[] awards = fund.Awards;
        for (int i = 0; i < awards.Length; i++)
        {
            GameObject made = AddRow(awardGrid, awardRowPrefab, i);
            if (made == null) break;
            GrowthFundAwardRow row = made.GetComponent<GrowthFundAwardRow>();
            row.Init(kind, fund, awards[i], host);
        }
        if (awardGrid != null) awardGrid.Reposition();
    }

    // The page's buttons reach the notice window, which takes the lock and
    // hands the click here; every path ends by freeing the lock.
    public void OnClicked(GameObject clicked)
    {
        if (buyButton != null && clicked == buyButton.gameObject)
        {
            Buy();
            return;
        }
        GrowthFundOptionRow option = FindUp<GrowthFundOptionRow>(clicked);
        if (option != null)
        {
            if (option.previewButton != null && clicked == option.previewButton.gameObject) option.OpenPreview();
            else OnOptionClicked(option);
            return;
        }
        GrowthFundAwardRow award = FindUp<GrowthFundAwardRow>(clicked);
        if (award != null && award.claimButton != null && clicked == award.claimButton.gameObject)
        {
            award.Claim();
            return;
        }
        MaskWindow.Unlock();
    }

    private static T FindUp<T>(GameObject o) where T : Component
    {
        for (Transform t = o == null ? null : o.transform; t != null; t = t.parent)
        {
            T c = t.GetComponent<T>();
            if (c != null) return c;
        }
        return null;
    }

    // The rows made before, but not the template they are made from.
    private static void ClearRows(UIChildLayout grid, GameObject template)
    {
        if (grid == null) return;
        Transform t = grid.transform;
        for (int i = t.childCount - 1; i >= 0; i--)
        {
            GameObject child = t.GetChild(i).gameObject;
            if (child != template)
            {
                child.transform.parent = null;
                Destroy(child);
            }
        }
    }

    private static GameObject AddRow(UIChildLayout grid, GameObject template, int i)
    {
        if (grid == null || template == null) return null;
        GameObject row = UIToolkitUtil.AddChild(grid.gameObject, template);
        row.name = i.ToString("00");
        row.transform.localScale = Vector3.one;
        row.SetActive(true);
        return row;
    }

    public void StopTimer()
    {
        if (timer == null) return;
        TimerManager.get_Instance().RemoveTimer(timer);
        timer = null;
    }

    void OnDisable() { StopTimer(); }

    void OnDestroy() { StopTimer(); }
}
