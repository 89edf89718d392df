// Restores stamina with the two stamina potions: the full potion (71002)
// fills one whole stamina bar a use, and with none held the window offers
// to buy goods 76005 and uses one at once; the small potion (71001) gives
// what its use returns, up to 99 at a time. It shows the stamina against
// its maximum, the countdown to the next point (every second) and the
// counts held.
using System;
using NuvraEngine;

public class StaminaSupplyWindow : WindowBase
{
    public const int FullPotion = 71002;
    public const int SmallPotion = 71001;
    public const int FullPotionGoods = 76005;
    public const int SmallMost = 99;
    public const int SmallSound = 600017;
    public const int FullSound = 600018;
    public const string FullName = "full";
    public const string SmallName = "small";
    public const string CloseName = "close";
    public const string CountPrefix = "x";
    // None held reads with the count's own mark, as a held count does.
    public const string NoneHeld = CountPrefix + "0";
    public const string Separator = "/";
    public const string IconPrefix = RoleView.IconPrefix;
    public const string UseKey = "stamina_supply_use";
    public const string BuyKey = "stamina_supply_buy";
    public const string BuyPricedKey = "stamina_supply_buy_priced";
    public const string TitleKey = "stamina_supply_title";
    public const string BoughtKey = "stamina_supply_bought";
    public const string LimitKey = "stamina_supply_limit";
    public const string VipLimitKey = "stamina_supply_vip_limit";
    // The buy box names its item by a text key.
    public const string SmallNameKey = "stamina_supply_small_name";
    public const string FullNameKey = "stamina_supply_full_name";
    // The buy box's modes: a count of props to use, goods to buy.
    public const int UseMode = 3;
    public const int BuyMode = 2;

    public UIProgressMeter staminaBar;
    public UITextLabel staminaLabel;
    public UITextLabel countdownLabel;
    public UITextureImage fullIcon;
    public UITextureImage smallIcon;
    public UITextLabel fullCountLabel;
    public UITextLabel smallCountLabel;
    public ButtonBase fullButton;
    public ButtonBase smallButton;
    public UITextLabel fullCaption;
    public UITextLabel hintLabel;
    // What each draught restores, from the prop table.
    public UITextLabel fullEffectLabel;
    public UITextLabel smallEffectLabel;
    [NonSerialized] public Timer timer;
    [NonSerialized] public Goods goods;
    // The uses answered, for the record.
    [NonSerialized] public int smallUses, fullUses;

    private static Player Me { get { return PlayerManager.GetInstance().player; } }
    private static TextTableManager Texts { get { return TextTableManager.GetInstance(); } }
    private static StorageManager Storage { get { return StorageManager.GetInstance(); } }

    public void SetHint(string text) { if (hintLabel != null) hintLabel.text = text; }

    public override void OnBegin()
    {
        RefreshCountdown();
        RefreshAll();
        if (timer == null)
        {
            timer = TimerManager.get_Instance().CreateTimer(1000);
            timer.SetOnTick(OnTick);
            timer.Start();
        }
        if (countdownLabel != null) countdownLabel.gameObject.SetActive(true);
        MaskWindow.Unlock();
    }

    // A tick whose window has gone stops its timer.
    private void OnTick()
    {
        if (this == null || isDestroyed)
        {
            StopTimer();
            return;
        }
        RefreshCountdown();
    }

    public override void OnDeactivated()
    {
        base.OnDeactivated();
        StopTimer();
    }

    public override void OnDestroyHook()
    {
        StopTimer();
        base.OnDestroyHook();
    }

    private void StopTimer()
    {
        if (timer != null) timer.Stop();
        timer = null;
    }

    // The countdown's caption, beside it, says what the clock counts to; with
    // no point pending the clock is empty and its caption goes with it.
    public const string CountdownCaptionName = "Caption";

    public void RefreshCountdown()
    {
        if (countdownLabel != null)
        {
            string clock = PlayerManager.GetInstance().GetStaminaCountdownText();
            countdownLabel.text = clock;
            Transform caption = countdownLabel.transform.Find(CountdownCaptionName);
            if (caption != null) caption.gameObject.SetActive(!string.IsNullOrEmpty(clock));
        }
        RefreshStamina();
    }

    public void RefreshStamina()
    {
        Player me = Me;
        int stamina = me.GetStamina();
        if (staminaBar != null) staminaBar.value = me.staminaMax <= 0 ? 1f : Math.Min(1f, (float)stamina / me.staminaMax);
        if (staminaLabel != null) staminaLabel.text = MissionMainWindow.StaminaText(stamina, me.staminaMax);
    }

    public void RefreshAll()
    {
        RefreshStamina();
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (resources != null)
        {
            PropSample small = PropSampleManager.GetInstance().GetSample(SmallPotion);
            if (smallEffectLabel != null) smallEffectLabel.text = small == null ? "" : small.description;
            if (smallIcon != null && small != null) resources.LoadBundle(IconPrefix + small.iconId, smallIcon);
            // The full draught as the shop sells it, else as the bag holds it.
            GoodsSample sample = GoodsSampleManager.GetInstance().GetSample(FullPotionGoods);
            PropSample full = PropSampleManager.GetInstance().GetSample(FullPotion);
            if (fullEffectLabel != null) fullEffectLabel.text = full == null ? "" : full.description;
            if (fullIcon != null && sample != null) resources.LoadBundle(IconPrefix + sample.iconId, fullIcon);
            else if (fullIcon != null && full != null) resources.LoadBundle(IconPrefix + full.iconId, fullIcon);
        }
        if (smallIcon != null) smallIcon.gameObject.SetActive(true);
        if (fullIcon != null) fullIcon.gameObject.SetActive(true);
        RefreshCounts();
    }

    private static int Held(int sid)
    {
        Prop p = Storage.GetProp(sid);
        return p == null ? 0 : p.count;
    }

    public void RefreshCounts()
    {
        int full = Held(FullPotion), small = Held(SmallPotion);
        if (fullCountLabel != null) fullCountLabel.text = full > 0 ? CountPrefix + full : NoneHeld;
        if (fullCaption != null) fullCaption.text = full > 0 ? Texts.GetText(UseKey) : BuyCaption(GoodsSampleManager.GetInstance().GetSample(FullPotionGoods));
        if (fullButton != null) fullButton.SetDisabled(false);
        if (smallCountLabel != null) smallCountLabel.text = small > 0 ? CountPrefix + small : NoneHeld;
        if (smallButton != null) smallButton.SetDisabled(small <= 0);
    }

    // With none held the button buys one: it says what that costs ("Buy:
    // 30 Gems"), or only "Buy" for goods the tables do not price.
    public static string BuyCaption(GoodsSample sample)
    {
        object[] row = sample == null || sample.unitPrice <= 0 ? null : BuyWindow.CurrencyRow(sample.costType);
        if (row == null) return Texts.GetText(BuyKey);
        return Texts.GetTextWithTwoArgs(BuyPricedKey, sample.unitPrice, Texts.GetText((string)row[1]));
    }

    // The small potions one use may take.
    public static int SmallUseCeiling(int held) { return Math.Min(held, SmallMost); }

    // One full potion a use fills a whole bar, so two may pass the maximum.
    public static int AfterFullPotions(int stamina, int max, int used) { return stamina + used * max; }

    public override void ButtonClicked(string name)
    {
        switch (name)
        {
            case FullName:
                if (Storage.HasPropCount(FullPotion, 1)) PropManager.GetInstance().SendUseProp(Storage.GetProp(FullPotion), 1, OnFullPotionUsed);
                else PortRegistry.get_Instance().GetPort<ShopListPort>().Access(OnShopListReady);
                return;
            case SmallName:
                if (smallButton != null) smallButton.SetDisabled(true);
                int most = SmallUseCeiling(Held(SmallPotion));
                WindowManager.get_Instance().OpenPopupWithCallback<BuyWindow>(
                    w => w.Init(Storage.GetProp(SmallPotion) ?? PropManager.GetInstance().CreatePropBySidCount(SmallPotion, 0), most, 1, UseMode,
                        OnSmallPotionCount));
                return;
            case CloseName:
                CloseWindow();
                return;
        }
        MaskWindow.Unlock();
    }

    // Goods 76005 from the shops' lists, or a new entry when no list holds it.
    public static Goods FindFullPotionGoods()
    {
        ShopManager shops = ShopManager.GetInstance();
        foreach (int kind in new[] { 1, 3, 5, 6, 7, 9, 10, 18 })
        {
            System.Collections.Generic.List<Goods> list = shops.GetGoods(kind);
            if (list == null) continue;
            foreach (Goods g in list) if (g != null && g.sid == FullPotionGoods) return g;
        }
        return new Goods(FullPotionGoods);
    }

    public void OnShopListReady()
    {
        Goods found = FindFullPotionGoods();
        goods = found;
        onClosedCallbacks.Add(delegate
        {
            int limit = found.GetBuyLimit();
            int most = limit > 0 ? limit - found.boughtCount : SmallMost;
            WindowManager.get_Instance().OpenPopupWithCallback<BuyWindow>(w => w.Init(found, most, 1, BuyMode,
                delegate(MessageHandle h) { OnBuyDialogResult(found, h); }));
        });
        CloseWindow();
    }

    public static void OnBuyDialogResult(Goods bought, MessageHandle result)
    {
        int count = result.value;
        if (result.dismissed == 1)
        {
            PortRegistry.get_Instance().GetPort<TeamStatePort>().Access(MissionDetailPanel.OpenStaminaBox);
            return;
        }
        PortRegistry.get_Instance().GetPort<BuyCountPort>().Access(bought.sid, count, delegate(int id, int n) { OnFullPotionBought(bought, n); });
    }

    public static void OnFullPotionBought(Goods bought, int n)
    {
        bought.boughtCount += n;
        string text = Texts.GetTextWithTwoArgs(BoughtKey, bought.GetName(), bought.GetItemCount() * n);
        WindowManager.get_Instance().OpenPopupWithCallback<MessageWindow>(w => w.Init(1, Texts.GetText(MissionDetailPanel.ConfirmKey), null, text,
            delegate
            {
                PropManager.GetInstance().SendUseProp(Storage.GetProp(FullPotion), 1, delegate(int used)
                {
                    if (used == UsePropPort.Exhausted) MessageWindow.Show(GetUseLimitText());
                    else
                    {
                        SoundManager.GetInstance().PlaySound(FullSound);
                        Me.stamina += Me.staminaMax;
                        RefreshOpenerStamina();
                    }
                    MaskWindow.Unlock();
                });
            }));
    }

    public void OnFullPotionUsed(int n)
    {
        if (n == UsePropPort.Exhausted) MessageWindow.Show(GetUseLimitText());
        else
        {
            fullUses += n;
            SoundManager.GetInstance().PlaySound(FullSound);
            Me.stamina = AfterFullPotions(Me.stamina, Me.staminaMax, n);
            RefreshCounts();
            RefreshStamina();
            RefreshOpenerStamina();
        }
        CloseWindow();
        MaskWindow.Unlock();
    }

    public void OnSmallPotionCount(MessageHandle result)
    {
        int count = result.value;
        if (result.dismissed == 1)
        {
            if (smallButton != null) smallButton.SetDisabled(false);
            return;
        }
        PropManager.GetInstance().SendUseProp(Storage.GetProp(SmallPotion), count, OnSmallPotionUsed);
    }

    public void OnSmallPotionUsed(int gained)
    {
        smallUses++;
        SoundManager.GetInstance().PlaySound(SmallSound);
        if (gained > 0) Me.stamina += gained;
        RefreshCounts();
        RefreshStamina();
        RefreshOpenerStamina();
        MaskWindow.Unlock();
    }

    // The full potion's uses a day: its sample's seventh value, shown with
    // the VIP level above VIP 0, which adds its level's extra uses to a
    // limit there is.
    public static string GetUseLimitText()
    {
        PropSample sample = PropSampleManager.GetInstance().GetSample(FullPotion);
        int vip = Me.vipLevel;
        VipSample level = vip > 0 ? VipManager.GetInstance().GetVipSample(vip) : null;
        int limit = UseLimit(sample == null ? 0 : sample.param7, vip, level == null ? 0 : level.GetPrivilege(VipExtraUsesItem));
        if (vip <= 0) return Texts.GetTextWithOneArg(LimitKey, limit);
        return Texts.GetTextWithTwoArgs(VipLimitKey, vip, limit);
    }

    // The VIP privilege of the full potion's extra purchases and uses a day.
    public const int VipExtraUsesItem = Goods.VipExtraBuysItem;

    public static int UseLimit(int baseLimit, int vipLevel, int vipExtra)
    {
        return baseLimit > 0 && vipLevel > 0 ? baseLimit + vipExtra : baseLimit;
    }

    // The screens under this window show the stamina again: the chapter's
    // map and the road's window.
    public static void RefreshOpenerStamina()
    {
        WindowManager windows = WindowManager.get_Instance();
        if (windows == null) return;
        MissionChapterWindow chapter = windows.FindWindow<MissionChapterWindow>();
        if (chapter != null && chapter.HasObject) chapter.RefreshStamina();
        MissionMainWindow road = windows.FindWindow<MissionMainWindow>();
        if (road != null && road.HasObject) road.RefreshResourceBars();
    }
}
