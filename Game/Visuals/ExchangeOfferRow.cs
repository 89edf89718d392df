// One exchange offer of an exchange list: its conditions line by line, up
// to three cost icons and the result icon with their counts, the times it
// may still be taken and a countdown to its start or end, kept current by a
// timer of its own each second. Its exchange button is on only while the
// offer is open, affordable and unlocked; the button's tap goes to the
// owner window.
using System;
using NuvraEngine;

public class ExchangeOfferRow : BehaviourBase
{
    public const int CostIconsShown = 3;
    public const float CostSpacing = 120f;
    public const int CardType = 5;
    public const int TickMillis = 1000;
    public static readonly Vector3 CountPlace = new Vector3(0f, -60f, 0f);
    public static readonly Vector3 ResultCountPlace = new Vector3(0f, -60f, 1f);
    public static readonly Vector3 MarkPlace = new Vector3(10f, -62f, 0f);
    public const string TimesKey = "exchange_row_times";
    public const string TimesSeparator = " ";
    public const string TimesLimitSeparator = "/";
    public const string TimesEnd = "";
    public const string StartsInKey = "exchange_row_starts_in";
    public const string EndedKey = "exchange_row_ended";
    public const string EndsInKey = "exchange_row_ends_in";
    public const string RunningKey = "exchange_row_running";

    public WindowBase ownerWindow;
    public GameObject resultRoot;
    public GameObject costRoot;
    public GameObject iconPrefab;
    public ExchangeButton exchangeButton;
    public GameObject conditionLabelPrefab;
    [NonSerialized] public Exchange exchange;
    public UITextLabel timesLabel;
    public UITextLabel timeLabel;
    public UIWidget timeIcon;
    public UITextLabel countLabelPrefab;
    public GameObject plusMarkPrefab;
    public UIChildLayout conditionList;
    // Beside an offer's only cost, its name and count in words ("Coins
    // x1000"): the icon alone does not say what it is. Hidden for an offer
    // of more costs, whose icons leave it no room, and for a card.
    public UITextLabel costNameLabel;
    public const string CostNameKey = "exchange_row_cost_name";
    [NonSerialized] public Timer timer;
    [NonSerialized] public GoodsIconButton[] costIcons;
    [NonSerialized] public GoodsIconButton resultIcon;
    [NonSerialized] public bool inTime;
    [NonSerialized] public bool canExchange;
    [NonSerialized] public bool conditionsMet;
    // The count label and the mark made once for each icon, by icon.
    [NonSerialized] public UITextLabel[] costCounts = new UITextLabel[CostIconsShown];
    [NonSerialized] public UITextLabel resultCount;
    [NonSerialized] public bool gone;

    public void Init(Exchange value)
    {
        exchange = value;
        ExchangeSample s = value == null ? null : value.GetSample();
        if (exchangeButton != null)
        {
            exchangeButton.SetOwnerWindow(ownerWindow);
            exchangeButton.SetEntry(value);
        }
        if (s == null)
        {
            // An offer the tables do not know shows nothing and takes no taps.
            ShowConditions(new string[0]);
            conditionsMet = canExchange = false;
            UpdateExchangeButton();
            return;
        }
        ExchangeManager exchanges = ExchangeManager.GetInstance();
        ShowConditions(exchanges.GetConditionTexts(s));
        conditionsMet = exchanges.AreConditionsMet(s);
        canExchange = exchanges.HasEnoughCosts(s);
        ShowCosts(s);
        ShowResult(s);
        if (timesLabel != null) timesLabel.text = TimesText(s.limit, value.GetRemainingTimes());
        RefreshTime();
        if (timer == null)
        {
            timer = TimerManager.get_Instance().CreateTimer(TickMillis);
            timer.SetOnTick(RefreshTime);
            timer.Start();
        }
        UpdateExchangeButton();
    }

    public static string TimesText(int limit, int remaining)
    {
        if (limit <= 0) return "";
        return TextTableManager.GetInstance().GetText(TimesKey) + TimesSeparator + remaining + TimesLimitSeparator + limit + TimesEnd;
    }

    private void ShowConditions(string[] texts)
    {
        if (conditionList == null) return;
        Transform list = conditionList.transform;
        for (int i = 0; i < texts.Length; i++)
        {
            GameObject line;
            if (i < list.childCount)
            {
                line = list.GetChild(i).gameObject;
                line.SetActive(true);
                line.transform.localPosition = Vector3.zero;
            }
            else if (conditionLabelPrefab != null) line = UIToolkitUtil.AddChild(conditionList.gameObject, conditionLabelPrefab);
            else break;
            line.SetActive(true);
            UITextLabel label = line.GetComponent<UITextLabel>();
            if (label != null) label.text = texts[i];
        }
        for (int i = texts.Length; i < list.childCount; i++) list.GetChild(i).gameObject.SetActive(false);
        conditionList.Reposition();
    }

    private GoodsIconButton MakeIcon(GameObject root, Vector3 at)
    {
        if (iconPrefab == null || root == null) return null;
        GameObject made = UIToolkitUtil.AddChild(root, iconPrefab);
        made.transform.localPosition = at;
        GoodsIconButton icon = made.GetComponent<GoodsIconButton>();
        if (icon != null) icon.SetOwnerWindow(ownerWindow);
        return icon;
    }

    private void ShowCosts(ExchangeSample s)
    {
        bool first = costIcons == null;
        if (first)
        {
            costIcons = new GoodsIconButton[CostIconsShown];
            for (int i = 0; i < CostIconsShown; i++)
            {
                costIcons[i] = MakeIcon(costRoot, new Vector3(CostSpacing * i, 0f, 0f));
                if (costIcons[i] != null) costIcons[i].gameObject.SetActive(false);
            }
        }
        else
        {
            foreach (GoodsIconButton icon in costIcons)
            {
                if (icon == null) continue;
                icon.Reset();
                icon.gameObject.SetActive(false);
            }
        }
        ExchangeCost[] costs = s.costs ?? new ExchangeCost[0];
        for (int i = 0; i < costs.Length && i < CostIconsShown; i++)
        {
            GoodsIconButton icon = costIcons[i];
            if (icon == null || costs[i] == null) continue;
            icon.gameObject.SetActive(true);
            icon.SetByType(costs[i].type, costs[i].sid, costs[i].num);
            if (costCounts[i] == null) costCounts[i] = MakeCount(icon, CountPlace, first);
            ShowCount(icon, costCounts[i], costs[i].type);
        }
        ShowCostName(costs);
    }

    private void ShowCostName(ExchangeCost[] costs)
    {
        if (costNameLabel == null) return;
        ExchangeCost only = costs.Length == 1 ? costs[0] : null;
        string name = only == null || only.type == CardType ? "" : GoodsIconButton.LabelNameOf(PrizeSample.ConstructFromValues(only.type, only.sid, only.num));
        costNameLabel.gameObject.SetActive(name.Length > 0);
        if (name.Length > 0) costNameLabel.text = TextTableManager.GetInstance().GetTextWithTwoArgs(CostNameKey, name, only.num);
    }

    private void ShowResult(ExchangeSample s)
    {
        bool first = resultIcon == null;
        if (first) resultIcon = MakeIcon(resultRoot, Vector3.zero);
        else resultIcon.ClearContent();
        if (resultIcon == null) return;
        resultIcon.gameObject.SetActive(true);
        resultIcon.SetByType(s.itemKind, s.itemSid, Math.Max(1, s.number5));
        if (resultCount == null) resultCount = MakeCount(resultIcon, ResultCountPlace, first);
        ShowCount(resultIcon, resultCount, s.itemKind);
    }

    // The count label under an icon, and on the first bind the mark beside
    // it.
    private UITextLabel MakeCount(GoodsIconButton icon, Vector3 at, bool withMark)
    {
        UITextLabel count = null;
        if (countLabelPrefab != null)
        {
            GameObject made = UIToolkitUtil.AddChild(icon.gameObject, countLabelPrefab.gameObject);
            made.transform.localPosition = at;
            count = made.GetComponent<UITextLabel>();
        }
        if (withMark && plusMarkPrefab != null)
        {
            GameObject mark = UIToolkitUtil.AddChild(icon.gameObject, plusMarkPrefab);
            mark.transform.localPosition = MarkPlace;
            mark.SetActive(true);
        }
        return count;
    }

    // A card shows the icon's extra mark in place of a count. The count is
    // written once, under the icon: the icon's own label only lends it its
    // text.
    private static void ShowCount(GoodsIconButton icon, UITextLabel count, int type)
    {
        bool card = type == CardType;
        icon.SetMarkVisible(card);
        if (count == null) return;
        count.gameObject.SetActive(!card);
        if (!card) count.text = icon.countLabel == null ? "" : icon.countLabel.text;
        icon.SetCountVisible(false);
    }

    // Whether the offer is open now and which text says so, by the first
    // rule that holds; Unchanged when the clock stands exactly on the start
    // or the end, which keeps the row as it was until the next tick.
    public enum TimeState { Open, OpenEnding, NotYet, Ended, Running, Unchanged }

    public static TimeState StateAt(long start, long end, long now)
    {
        if (start == 0 && end == 0) return TimeState.Open;
        if (start > now && start > 0) return TimeState.NotYet;
        if (end < now && end > 0) return TimeState.Ended;
        if (start == 0 && end > 0 && now < end) return TimeState.OpenEnding;
        if (start > 0 && end == 0 && now > start) return TimeState.Running;
        if (start > 0 && end > 0 && start < now && now < end) return TimeState.OpenEnding;
        return TimeState.Unchanged;
    }

    // The time line of an offer and whether it is open, from its state: the
    // four texts the row shows for a start to come, an end passed, an end to
    // come and an open start. False when the state is Unchanged.
    public static bool TimeLine(long start, long end, long now, Func<long, string> startsText, string endedText,
        Func<long, string> endsText, string runningText, out string text, out bool open)
    {
        text = "";
        open = false;
        switch (StateAt(start, end, now))
        {
            case TimeState.Open: open = true; return true;
            case TimeState.NotYet: text = startsText(start); return true;
            case TimeState.Ended: text = endedText; return true;
            case TimeState.OpenEnding: text = endsText(end); open = true; return true;
            case TimeState.Running: text = runningText; open = true; return true;
            default: return false;
        }
    }

    public void RefreshTime()
    {
        // A tick that outlives its row does nothing.
        if (gone || exchange == null) return;
        long now = GameUtil.GetServerTimeSeconds();
        long start = exchange.GetStartTime(), end = exchange.GetEndTime();
        TextTableManager texts = TextTableManager.GetInstance();
        string text;
        bool open;
        if (!TimeLine(start, end, now, t => texts.GetTextWithOneArg(StartsInKey, FormatDuration(t - now)), texts.GetText(EndedKey),
                t => texts.GetTextWithOneArg(EndsInKey, FormatDuration(t - now)), texts.GetText(RunningKey), out text, out open))
            return;
        SetTime(text);
        // An offer open for good has no time to show.
        if (timeIcon != null && StateAt(start, end, now) == TimeState.Open) timeIcon.gameObject.SetActive(false);
        inTime = open;
        UpdateExchangeButton();
    }

    private void SetTime(string text)
    {
        if (timeLabel != null) timeLabel.text = text;
    }

    public static string FormatDuration(double seconds) { return NoticeTimeLabels.FormatSpan((long)seconds); }

    public static bool ButtonOn(bool inTime, bool canExchange, bool conditionsMet) { return inTime && canExchange && conditionsMet; }

    public void UpdateExchangeButton()
    {
        if (exchangeButton != null) exchangeButton.SetDisabled(!ButtonOn(inTime, canExchange, conditionsMet));
    }

    public void StopTimer()
    {
        if (timer != null) timer.Stop();
        timer = null;
    }

    // The timer is the row's own: a row that goes stops it, so no tick
    // outlives it.
    public void OnDestroy()
    {
        gone = true;
        StopTimer();
    }
}
