// The main menu's shop and growth badges, its experience bar, the new mark of
// the switch-4 entry and the requests of a new server day.
using System;
using NuvraEngine;

public partial class MainMenuWindow
{
    public const int IncreaseGuideStep = 50001000;
    public const int ShopDotGuideStep = 106003000;

    public UITextLabel luckyDrawMarkLabel;
    public GameObject luckyDrawBadge;
    public GameObject strengthBadge;
    public GameObject storeBadge;
    public GameObject increaseButton;
    public UITextLabel increaseCountLabel;
    public GameObject increaseBadge;
    public UITextLabel exchangeCountLabel;
    public GameObject exchangeBadge;

    // The badges of the shop and growth entries, in the order of a refresh.
    private void RefreshShopAndGrowthBadges()
    {
        Guarded(RefreshLuckyDrawBadge);
        Guarded(RefreshStrengthBadge);
        Guarded(RefreshStoreBadge);
        Guarded(RefreshExchangeBadge);
        Guarded(RefreshIncreaseBadge);
    }

    public void RefreshLuckyDrawBadge()
    {
        BadgeView view = MainMenuBadgeRules.Marked(LuckyDrawManager.GetInstance().CountPayableSinglePulls() >= 1);
        if (view.shown) SetActive(shopGroupDot, true);
        ApplyBadge("luckyDraw", view, luckyDrawMarkLabel, luckyDrawBadge);
    }

    public void RefreshStrengthBadge()
    {
        bool on = IncreaseManager.GetInstance().CountSuggestions() > 0;
        badges["strength"] = MainMenuBadgeRules.Marked(on);
        SetActive(strengthBadge, on);
    }

    // The level shop's goods the player's level can buy, and one more while
    // the store can be renewed for free.
    public void RefreshStoreBadge()
    {
        int n = StorageManager.GetInstance().CountBuyableGoods(ShopManager.LevelShopKind, Me.level);
        if (StoreWindow.CanRefreshFree()) n++;
        ApplyBadge("store", MainMenuBadgeRules.Count(n), null, storeBadge);
    }

    public void RefreshExchangeBadge()
    {
        ExchangeManager exchanges = ExchangeManager.GetInstance();
        long n = exchanges.CountAvailable(0) + exchanges.CountAvailable(1) + exchanges.CountAvailable(2);
        if (TimedSwitchManager.GetInstance().IsOpenNow(4) && SwitchFourIsNew()) n++;
        BadgeView view = MainMenuBadgeRules.Count(n > int.MaxValue ? int.MaxValue : (int)n);
        if (view.shown && GuideManager.GetInstance().IsAtOrAfterStep(ShopDotGuideStep)) SetActive(shopGroupDot, true);
        ApplyBadge("exchange", view, exchangeCountLabel, exchangeBadge);
    }

    // Nothing before its tutorial step; below level 35 the entry always
    // shows, from there only with something to improve.
    public void RefreshIncreaseBadge()
    {
        if (GuideManager.GetInstance().IsBeforeStep(IncreaseGuideStep)) return;
        int n = IncreaseManager.GetInstance().CountSuggestions();
        ApplyBadge("increase", MainMenuBadgeRules.Count(n), increaseCountLabel, increaseBadge);
        SetActive(increaseButton, MainMenuBadgeRules.IncreaseButtonShown(Me.level, n));
    }

    public void RefreshExpBar()
    {
        Player me = Me;
        LevelExpSampleManager levels = LevelExpSampleManager.GetInstance();
        float fill = MainMenuBadgeRules.Fill(levels.GetExpIntoLevel(Player.PlayerCurve, me.exp), levels.GetLevelExpSpan(Player.PlayerCurve, me.exp));
        texts["exp"] = MainMenuBadgeRules.Percent(fill);
        if (expBar != null) expBar.value = fill;
    }

    private bool SwitchFourIsNew()
    {
        return GuideManager.GetInstance().GetShowCount(SwitchFourSubGuide) == 0;
    }

    // The switch-4 entry while its switch is open: its new mark until the
    // entry is first touched. A closed switch hides the entry.
    private void ShowSwitchFourEntry()
    {
        if (!TimedSwitchManager.GetInstance().IsOpenNow(4))
        {
            SetActive(switchFourEntry, false);
            return;
        }
        SetActive(switchFourNewMark, SwitchFourIsNew());
    }

    // A new server day: the three daily data requests, each refreshing its
    // window when that is open; then the dungeon data again and the time
    // activities.
    private void StartDailyRefreshes()
    {
        Ports.GetPort<TaskListPort>().Access(delegate { if (IsLiveAndActive) RefreshTaskBadges(); });
        Ports.GetPort<LuckyDrawListPort>().Access(delegate { RefreshIfOpen(WindowManager.get_Instance().FindWindow<LuckyDrawListWindow>()); });
        Ports.GetPort<BeastEvolveStatePort>().Access(delegate { RefreshIfOpen(WindowManager.get_Instance().FindWindow<IntensifyHallowsWindow>()); });
        FuBenManager.GetInstance().ClearCompletedLists();
        Ports.GetPort<FuBenInfoPort>().Access(delegate
        {
            Ports.GetPort<FuBenInfoPort>().Access(delegate
            {
                Ports.GetPort<TimeActivityListPort>().Access(delegate { if (IsLiveAndActive) RefreshTimeActivityEntry(); });
            }, FuBenManager.ActivityKind);
        }, FuBenManager.MainKind);
    }

    private static void RefreshIfOpen(WindowBase w)
    {
        if (w != null && !w.isDestroyed && w.IsOpen) w.Refresh();
    }

    public void RefreshTimeActivityEntry()
    {
        SetActive(timeActivityEntry, Me.level >= 5);
    }

    // The entry's count: the ladder entries open to the player and the
    // sign-in days that can be taken up to today.
    public void RefreshTimeActivityCount()
    {
        TimeActivityManager t = TimeActivityManager.GetInstance();
        ApplyBadge("timeActivities", MainMenuBadgeRules.TimeActivities(t.CountClaimableEntries(), t.CountClaimableDaily()),
            timeActivityCountLabel, null);
    }

    // The reached and unclaimed period goals, while the online award
    // widget does not cover the place.
    public void RefreshTimeActivityBadge()
    {
        bool widget = onlineAwardWidget != null && onlineAwardWidget.gameObject.activeSelf;
        bool on = MainMenuBadgeRules.TimeActivityBadgeShown(TimeActivityManager.GetInstance().CountClaimablePeriod(), widget);
        badges["timeActivity"] = MainMenuBadgeRules.Marked(on);
        SetActive(timeActivityBadge, on);
    }

    public void RefreshActivityMarker()
    {
        bool on = TimeActivityManager.GetInstance().CountClaimableEntries() > 0;
        badges["activityMarker"] = MainMenuBadgeRules.Marked(on);
        SetActive(activityMarker, on);
    }

    // A card of the first army with a duplicate to break through with, or
    // with better equipment to wear.
    public void RefreshArmyBadge()
    {
        CardManager cards = CardManager.GetInstance();
        bool on = MainMenuBadgeRules.AnyPasses(armyCards, delegate(Card c) { return c.HasDuplicateForRule() || cards.HasBetterEquipment(c); });
        badges["army"] = MainMenuBadgeRules.Marked(on);
        SetActive(armyBadge, on);
    }

    // A card of the first army with a free open slot and a star soul that
    // fits it.
    public void RefreshStarSoulBadge()
    {
        CardManager cards = CardManager.GetInstance();
        bool on = MainMenuBadgeRules.AnyPasses(armyCards, cards.HasStarSoulToEquip);
        badges["starSoul"] = MainMenuBadgeRules.Marked(on);
        SetActive(starSoulBadge, on);
    }
}
