// One draw of the lucky draw list: its banner, then either its opening or
// closing time (with the special prize of a showcase draw), or its price
// with what the player holds of the price's currency, a badge of the
// draws that pays for (or of the free draws left) and the countdown to its
// next free draw. The list window refreshes the countdown each second. A
// tap opens the draw, or the activity notice the draw belongs to.
using System;
using NuvraEngine;

public class LuckyDrawEntryButton : ButtonBase
{
    public const string BannerPrefix = "Textures/lucky_draw_banner_";
    public const string PriceIconPrefix = "Textures/lucky_draw_price_";
    public const string CardIconPrefix = ListItemButton.IconPrefix;
    public const string OwnedPrefix = "";
    public const string OwnedTextKey = "lucky_draw_owned";
    public const string PriceTextKey = "lucky_draw_price";
    public const string FreeCountdownTextKey = "lucky_draw_free_in";
    public const string NotOpenTextKey = "lucky_draw_not_open";
    public const string FreeBadgeTextKey = "lucky_draw_free_badge";
    // The badge's counts, each with its words: the draws the holdings pay
    // for (one draw in words of its own), the free draws left.
    public const string AffordableBadgeTextKey = "lucky_draw_affordable_badge";
    public const string OneAffordableBadgeTextKey = "lucky_draw_affordable_badge_one";
    public const string FreePullsBadgeTextKey = "lucky_draw_free_pulls_badge";
    public const int SpecialPrizeKind = 7;
    public const int FreeTimerCurrency = 2;

    public GameObject countBadge;
    public UITextLabel countBadgeLabel;
    public UITextLabel timeLabel;
    public UITextLabel ownedLabel;
    public UITextLabel priceLabel;
    public UITextureImage bannerImage;
    public UITextureImage ownedIcon;
    public UITextureImage priceIcon;
    public UIWidget priceBackground;
    public UITextLabel freeLabel;
    public UIWidget freeMark;
    [NonSerialized] public LuckyDraw draw;
    public UITextureImage specialIcon;
    public UITextLabel specialName;

    private static TextTableManager Texts { get { return TextTableManager.GetInstance(); } }

    private static void Show(Component c, bool on) { if (c != null) c.gameObject.SetActive(on); }

    // A label and the group it stands in (a row shown before as a priced
    // draw had the group hidden).
    private static void ShowWithParent(Component c)
    {
        ShowParent(c, true);
        Show(c, true);
    }

    private static void ShowParent(Component c, bool on)
    {
        if (c != null && c.transform.parent != null) c.transform.parent.gameObject.SetActive(on);
    }

    private static void Load(string bundle, UITextureImage target)
    {
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (resources != null && target != null) resources.LoadBundle(bundle, target);
    }

    private int FirstCurrency { get { return draw.options == null || draw.options.Length == 0 ? 0 : draw.options[0].GetCostCurrency(); } }

    public void Init(LuckyDraw value)
    {
        draw = value;
        if (value == null) return;
        LuckyDrawSample sample = value.GetSample();
        Show(specialIcon, false);
        Show(specialName, false);
        Load(BannerPrefix + sample.value2, bannerImage);

        string time = value.GetTimeText();
        if (!string.IsNullOrEmpty(time))
        {
            if (timeLabel != null) timeLabel.text = time;
            ShowWithParent(timeLabel);
            Show(freeLabel, false);
            ShowPrices(false);
            if (sample.value2 == SpecialPrizeKind) ShowSpecialPrize(value);
        }
        else if (FirstCurrency == FreeTimerCurrency)
        {
            if (freeLabel != null) freeLabel.text = FreeCountdownText(value);
            Show(timeLabel, false);
            ShowWithParent(freeLabel);
            ShowPrices(true);
        }
        else
        {
            ShowParent(timeLabel, false);
            ShowParent(freeLabel, false);
            ShowPrices(true);
        }

        long owned = value.GetOwnedCurrency();
        // Each figure says what it is: what the player holds of the draw's
        // currency and what one draw costs (free draws say so themselves).
        if (ownedLabel != null) ownedLabel.text = Texts.GetTextWithOneArg(OwnedTextKey, OwnedPrefix + owned);
        if (priceLabel != null)
            priceLabel.text = value.HasFreePulls() ? value.GetFirstCostText() : Texts.GetTextWithOneArg(PriceTextKey, value.GetFirstCostText());
        Load(PriceIconPrefix + FirstCurrency, ownedIcon);
        Load(PriceIconPrefix + FirstCurrency, priceIcon);
        ShowBadge(value, owned);
    }

    private void ShowPrices(bool on)
    {
        ShowParent(ownedLabel, on);
        ShowParent(priceLabel, on);
        Show(priceBackground, on);
    }

    private void ShowSpecialPrize(LuckyDraw value)
    {
        CardSample card = null;
        try { card = value.GetShowcaseCardSample(); }
        catch (ConfigException e) { Log.Warn("lucky draw " + value.sid + ": " + e.Message); }
        if (card == null) return;
        Show(specialIcon, true);
        Show(specialName, true);
        Load(CardIconPrefix + card.iconId, specialIcon);
        if (specialName != null) specialName.text = card.name;
    }

    // While no free draw waits, the time to the next one; once one does,
    // nothing. A draw without a free timer has no free draw to count down
    // to, so it shows nothing either.
    public static string FreeCountdownText(LuckyDraw value)
    {
        if (value.GetNextFreeTime() == -1 || value.IsFreeTimeReached()) return "";
        long left = Math.Max(0, (long)value.GetNextFreeTime() - GameUtil.GetServerTimeSeconds());
        return Texts.GetTextWithOneArg(FreeCountdownTextKey, TimeKit.FormatClock(left * 1000.0));
    }

    private void ShowBadge(LuckyDraw value, long owned)
    {
        if (value.HasFreePulls())
        {
            bool started = value.HasStarted();
            if (countBadge != null) countBadge.SetActive(started);
            if (started && countBadgeLabel != null) countBadgeLabel.text = Texts.GetTextWithOneArg(FreePullsBadgeTextKey, value.GetFreePulls());
            return;
        }
        if (value.GetNextFreeTime() != -1 && value.IsFreeTimeReached())
        {
            Show(freeMark, true);
            return;
        }
        Show(freeMark, false);
        long affordable = Affordable(owned, value.GetFirstCost());
        if (countBadge != null) countBadge.SetActive(affordable > 0);
        if (affordable > 0 && countBadgeLabel != null)
            countBadgeLabel.text = FirstCurrency == FreeTimerCurrency ? Texts.GetText(FreeBadgeTextKey)
                : affordable == 1 ? Texts.GetText(OneAffordableBadgeTextKey) : Texts.GetTextWithOneArg(AffordableBadgeTextKey, affordable);
    }

    // How many draws the amount pays for; a draw that costs nothing (or a
    // price that does not read) pays for none, so no badge shows.
    public static long Affordable(long owned, int cost)
    {
        if (cost <= 0 || owned <= 0) return 0;
        return owned / cost;
    }

    // The list's second tick: the free countdown of a draw not tied to a
    // notice, else the draw's time text.
    public void RefreshCountdown()
    {
        if (this == null || draw == null) return;
        if (draw.GetNoticeId() == 0 && FirstCurrency == FreeTimerCurrency)
        {
            if (!draw.IsFreeTimeReached())
            {
                if (freeLabel != null) freeLabel.text = FreeCountdownText(draw);
            }
            else
            {
                if (freeLabel != null) freeLabel.text = "";
                Show(freeMark, true);
            }
            return;
        }
        string time = draw.GetTimeText();
        if (!string.IsNullOrEmpty(time) && timeLabel != null) timeLabel.text = time;
    }

    public override void DoClickCallback()
    {
        base.DoClickCallback();
        if (draw == null)
        {
            MaskWindow.Unlock();
            return;
        }
        LuckyDraw shown = draw;
        WindowManager windows = WindowManager.get_Instance();
        int noticeId = shown.GetNoticeId();
        if (noticeId != 0)
        {
            Notice notice = NoticeManager.GetInstance().FindNotice(noticeId);
            if (notice == null)
            {
                MaskWindow.Unlock();
                return;
            }
            windows.OpenWindowHidePreviousWithCallback<LuckyActivtyDrawWindow>(delegate(LuckyActivtyDrawWindow w) { w.Init(notice); });
            return;
        }
        if (!shown.HasStarted())
        {
            MessageWindow.Show(Texts.GetText(NotOpenTextKey));
            return;
        }
        // The prize wheel's draw plays on its wheel.
        if (shown.sid == LuckyWheelWindow.WheelDrawSid)
        {
            LuckyWheelWindow.Open(shown);
            return;
        }
        GuideManager.GetInstance().NextGuideStep();
        windows.OpenWindowHidePreviousWithCallback<LuckyDrawDetailWindow>(delegate(LuckyDrawDetailWindow w) { w.Init(shown); });
    }
}
