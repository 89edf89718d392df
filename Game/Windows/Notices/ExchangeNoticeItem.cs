// The offer rows of the exchange notices. A row shows up to three cost
// icons and the result icon, the times the offer may still be taken, its
// time window, and while a condition is unmet the first such condition on a
// button of its own, whose tap shows the offer in detail. Its exchange button is on only while the offer is in
// its time window, affordable and every condition is met; a tap runs the
// exchange button's checks and hands the offer to the hosting window.
using System;
using NuvraEngine;

public class ExchangeNoticeItem : BehaviourBase
{
    public const string TimesPrefixKey = "notice_row_times";
    // The times text of an offer without a limit.
    public const string TimesUnlimitedTextKey = "notice_row_times_unlimited";
    public const string TimesSeparator = ": ";
    public const string TimesLimitSeparator = "/";
    public const string TimesEnd = "";
    public const string StartsKey = "notice_row_starts";
    public const string EndedKey = "notice_row_ended";
    public const string EndsKey = "notice_row_ends";
    public const string RunningKey = "notice_row_running";
    public const string DateFormatKey = "notice_row_date_format";
    public const string LimitReachedKey = "notice_row_limit_reached";
    public const string ExchangeCaptionKey = "notice_row_exchange";

    [NonSerialized] public NoticeActivityListView content;
    public GameObject resultIconRoot;
    public GameObject costIconRoot;
    public GameObject iconPrefab;
    public ExchangeButton exchangeButton;
    public ButtonBase conditionButton;
    [NonSerialized] public Exchange exchange;
    public UITextLabel timesLabel;
    public UITextLabel timeLabel;
    [NonSerialized] public GoodsIconButton[] costIcons;
    [NonSerialized] public GoodsIconButton resultIcon;
    [NonSerialized] public bool inTime;
    [NonSerialized] public bool canExchange;
    [NonSerialized] public bool conditionsMet;
    // The labels of the exchange and condition buttons.
    public UITextLabel exchangeLabel;
    public UITextLabel conditionLabel;
    // The list's entry the row shows: the host confirms the exchange by it.
    [NonSerialized] public ExchangeListEntry entry;

    protected virtual float CostSpacing { get { return 120f; } }
    protected virtual int CostsShown { get { return 3; } }
    protected virtual Vector3 ResultPlace { get { return Vector3.zero; } }
    protected virtual bool HidesIconsOnFirstBind { get { return false; } }

    // The window the row's buttons and icons belong to: the list's host, or
    // the window over the host when the host is a page of one.
    public virtual WindowBase OwnerWindow()
    {
        if (content == null) return null;
        WindowBase direct = content.ownerWindow as WindowBase;
        return direct != null ? direct : content.GetComponentInParent<WindowBase>();
    }

    // The host that opens the count dialog for the offer.
    protected virtual IExchangeCountHost CountHost()
    {
        return content == null ? null : content.prefabHolder as IExchangeCountHost;
    }

    public void Bind(ExchangeListEntry value)
    {
        entry = value;
        Init(value == null ? null : value.record);
    }

    public void Init(Exchange value)
    {
        exchange = value;
        ExchangeSample s = value == null ? null : value.GetSample();
        WindowBase owner = OwnerWindow();
        if (exchangeButton != null)
        {
            exchangeButton.SetOwnerWindow(owner);
            exchangeButton.SetEntry(value);
            exchangeButton.countHost = CountHost();
            // The host's box takes the screen; the tap holds no lock of its own.
            exchangeButton.lockOnClick = false;
        }
        if (s == null)
        {
            // An offer the tables do not know shows nothing and takes no taps.
            ShowCondition(false, "");
            conditionsMet = canExchange = false;
            UpdateExchangeButton();
            return;
        }
        ExchangeManager exchanges = ExchangeManager.GetInstance();
        conditionsMet = exchanges.AreConditionsMet(s);
        ShowCondition(!conditionsMet, conditionsMet ? "" : exchanges.GetFirstFailureText(s));
        canExchange = exchanges.HasEnoughCosts(s) && value.CanTakeMore();
        ShowCosts(s, owner);
        ShowResult(s, owner);
        if (timesLabel != null) timesLabel.text = TimesText(s.limit, value.GetRemainingTimes());
        RefreshTime();
    }

    private void ShowCondition(bool shown, string text)
    {
        if (conditionButton == null) return;
        conditionButton.gameObject.SetActive(shown);
        if (!shown) return;
        conditionButton.SetOwnerWindow(OwnerWindow());
        // A detail button on the condition shows this row's offer.
        ExchangeDetailButton detail = conditionButton as ExchangeDetailButton;
        if (detail != null) detail.entryItem = this;
        if (conditionLabel != null) conditionLabel.text = text;
    }

    protected virtual string TimesPrefix() { return GetText(TimesPrefixKey); }

    // "Left: 2/5"; an offer without a limit (0 or below) reads as such, not
    // as the remaining-times cap over a limit of 0.
    public string TimesText(int limit, int remaining)
    {
        if (limit < 1) return TimesPrefix() + TimesSeparator + GetText(TimesUnlimitedTextKey);
        return TimesPrefix() + TimesSeparator + remaining + TimesLimitSeparator + limit + TimesEnd;
    }

    private GoodsIconButton MakeIcon(GameObject root, Vector3 at, WindowBase owner)
    {
        if (iconPrefab == null || root == null) return null;
        GameObject made = UIToolkitUtil.AddChild(root, iconPrefab);
        made.transform.localPosition = at;
        GoodsIconButton icon = made.GetComponent<GoodsIconButton>();
        if (icon != null) icon.SetOwnerWindow(owner);
        return icon;
    }

    private void ShowCosts(ExchangeSample s, WindowBase owner)
    {
        bool first = costIcons == null;
        if (first)
        {
            costIcons = new GoodsIconButton[3];
            for (int i = 0; i < costIcons.Length; i++)
            {
                costIcons[i] = MakeIcon(costIconRoot, new Vector3(CostSpacing * i, 0f, 0f), owner);
                if (costIcons[i] != null) costIcons[i].gameObject.SetActive(false);
            }
        }
        if (!first || HidesIconsOnFirstBind)
            foreach (GoodsIconButton icon in costIcons)
                if (icon != null) icon.gameObject.SetActive(false);
        ExchangeCost[] costs = s.costs ?? new ExchangeCost[0];
        for (int i = 0; i < costs.Length && i < CostsShown; i++)
        {
            GoodsIconButton icon = costIcons[i];
            if (icon == null || costs[i] == null) continue;
            icon.gameObject.SetActive(true);
            if (!first || HidesIconsOnFirstBind) icon.Reset();
            icon.SetByType(costs[i].type, costs[i].sid, costs[i].num);
        }
    }

    private void ShowResult(ExchangeSample s, WindowBase owner)
    {
        if (resultIcon == null) resultIcon = MakeIcon(resultIconRoot, ResultPlace, owner);
        else resultIcon.Reset();
        if (resultIcon == null) return;
        resultIcon.gameObject.SetActive(true);
        resultIcon.SetByType(s.itemKind, s.itemSid, s.number5);
    }

    private string Date(long seconds)
    {
        return TimeKit.FormatDate(seconds, GetText(DateFormatKey));
    }

    // The time window by the first rule that holds; when the clock stands
    // exactly on the start or the end the row stays as it was.
    public void RefreshTime()
    {
        if (exchange == null) return;
        long now = GameUtil.GetServerTimeSeconds();
        long start = exchange.GetStartTime(), end = exchange.GetEndTime();
        TextTableManager texts = TextTableManager.GetInstance();
        string text;
        bool open;
        if (!ExchangeOfferRow.TimeLine(start, end, now, t => texts.GetTextWithOneArg(StartsKey, Date(t)), texts.GetText(EndedKey),
                t => texts.GetTextWithOneArg(EndsKey, Date(t)), texts.GetText(RunningKey), out text, out open))
            return;
        SetTime(text);
        inTime = open;
        UpdateExchangeButton();
    }

    private void SetTime(string text)
    {
        if (timeLabel != null) timeLabel.text = text;
    }

    protected bool LimitReached()
    {
        ExchangeSample s = exchange == null ? null : exchange.GetSample();
        return s != null && !exchange.IsUnlimited() && exchange.count >= s.limit;
    }

    public virtual void UpdateExchangeButton()
    {
        if (exchangeButton == null) return;
        if (LimitReached() && exchangeLabel != null) exchangeLabel.text = GetText(LimitReachedKey);
        exchangeButton.SetDisabled(!ExchangeOfferRow.ButtonOn(inTime, canExchange, conditionsMet));
    }
}

// An offer row of the activity exchange window: the notice row with its
// icons closer together, at most two costs, no prefix to its times, and the
// exchange caption given back once the limit is no longer used up.
public class ActivityExchangeItem : ExchangeNoticeItem
{
    [NonSerialized] public NoticeActivityExchangeWindow ownerWindow;

    protected override float CostSpacing { get { return 106f; } }
    protected override int CostsShown { get { return 2; } }
    protected override Vector3 ResultPlace { get { return new Vector3(6f, 0f, 0f); } }
    protected override bool HidesIconsOnFirstBind { get { return true; } }

    public override WindowBase OwnerWindow()
    {
        if (ownerWindow == null && content != null) ownerWindow = content.prefabHolder as NoticeActivityExchangeWindow;
        return ownerWindow;
    }

    protected override IExchangeCountHost CountHost() { return OwnerWindow() as IExchangeCountHost; }

    protected override string TimesPrefix() { return ""; }

    public override void UpdateExchangeButton()
    {
        if (exchangeButton == null) return;
        if (exchangeLabel != null) exchangeLabel.text = GetText(LimitReached() ? LimitReachedKey : ExchangeCaptionKey);
        exchangeButton.SetDisabled(!ExchangeOfferRow.ButtonOn(inTime, canExchange, conditionsMet));
    }
}
