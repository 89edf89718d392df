// Restores the PvP points a cup fight lacks: the full-restore item (71004)
// fills the bar a use, the single-point item (71003) gives a point a unit.
// Each row offers its use when enough are held and the purchase otherwise;
// what was bought may be used at once. Once the points suffice the fight
// goes on through the continuation its opener gave.
using System;
using System.Collections;
using NuvraEngine;

public class PvpUseWindow : WindowBase
{
    public const int FullRestoreProp = 71004;
    public const int FullRestoreGoods = 76007;
    public const int SinglePointProp = 71003;
    public const int SinglePointGoods = 76006;
    public const int FullRestoreSound = 600018;
    public const int SinglePointSound = 600017;
    public const string FullName = "full";
    public const string SingleName = "single";
    public const string CloseName = "close";
    public const string UseKey = "pvp_use_use";
    public const string BuyKey = "pvp_use_buy";
    // A buy names its price, as the shop sells the goods.
    public const string BuyPriceKey = "pvp_use_buy_price";
    public const string BoughtKey = "pvp_use_bought";
    public const string RestoredKey = "pvp_use_restored";
    public const string NextPointKey = "pvp_use_next_point";
    // The bar's figure and each row's held count say what they count.
    public const string PointsKey = "pvp_use_points";
    public const string HeldKey = "pvp_use_held";
    public const string HeldNeededKey = "pvp_use_held_needed";
    public const string ShortColour = GameColors.TagShort;
    public const string ColourEnd = "[-]";
    public const string RewardPrefix = "+";
    public const string RewardTextKey = "pvp_use_points_gained";
    public const string NameSeparator = ": ";
    public const string IconPrefix = RoleView.IconPrefix;
    public const int TickMs = 1000;
    // The buy box's mode of goods bought with a currency.
    public const int BuyMode = 2;
    public const int BuyMost = 99;

    [NonSerialized] public int kind;
    [NonSerialized] public string opponentId;
    [NonSerialized] public Action continuation;
    public ProgressBarBase pointsBar;
    [System.NonSerialized] public bool pointsBarShown;
    public UITextLabel pointsLabel;
    public UITextLabel regenLabel;
    public UITextureImage fullIcon;
    public UITextLabel fullCountLabel;
    public ButtonBase fullButton;
    public UITextLabel fullCaption;
    // Each row names its item and says what it restores, from the prop table.
    public UITextLabel fullNameLabel;
    public UITextLabel fullEffectLabel;
    public UITextureImage singleIcon;
    public UITextLabel singleCountLabel;
    public ButtonBase singleButton;
    public UITextLabel singleCaption;
    public UITextLabel singleNameLabel;
    public UITextLabel singleEffectLabel;
    [NonSerialized] public Timer regenTimer;
    [NonSerialized] public Goods pendingGoods;

    private static Player Me { get { return PlayerManager.GetInstance().player; } }
    private static TextTableManager Texts { get { return TextTableManager.GetInstance(); } }
    private static StorageManager Storage { get { return StorageManager.GetInstance(); } }

    public void Init(int kind, string opponentId, Action continuation)
    {
        this.kind = kind;
        this.opponentId = opponentId;
        this.continuation = continuation;
    }

    public void InitWithoutOpponent(int kind, Action continuation) { Init(kind, null, continuation); }

    public override void PlayOpenSound()
    {
        base.PlayOpenSound();
        SetButtonsEnabled(true);
    }

    public override void OnBegin()
    {
        RefreshPoints();
        LoadIcon(FullRestoreGoods, fullIcon);
        LoadIcon(SinglePointGoods, singleIcon);
        NameRow(FullRestoreProp, fullNameLabel, fullEffectLabel);
        NameRow(SinglePointProp, singleNameLabel, singleEffectLabel);
        RefreshItemRows();
        RefreshRegen();
        if (regenTimer == null)
        {
            regenTimer = TimerManager.get_Instance().CreateTimer(TickMs);
            regenTimer.SetOnTick(RefreshRegen);
            regenTimer.Start();
        }
        if (contentObject != null) contentObject.SetActive(true);
        MaskWindow.Unlock();
    }

    // An item's name and what it does; a prop missing from the table leaves
    // both lines empty.
    public static void NameRow(int prop, UITextLabel name, UITextLabel effect)
    {
        PropSample sample = PropSampleManager.GetInstance().GetSample(prop);
        SetText(name, sample == null ? "" : sample.name);
        SetText(effect, sample == null ? "" : sample.description);
    }

    private static void LoadIcon(int goods, UITextureImage target)
    {
        GoodsSample sample = GoodsSampleManager.GetInstance().GetSample(goods);
        ResourcesManager r = ResourcesManager.get_Instance();
        if (target == null) return;
        if (sample != null && r != null) r.LoadBundle(IconPrefix + sample.iconId, target);
        target.gameObject.SetActive(true);
    }

    public override void Refresh()
    {
        RefreshItemRows();
        RefreshPoints();
        RefreshFightWindows();
    }

    public void RefreshPoints()
    {
        if (pointsBar != null)
        {
            pointsBar.SetValues(Me.resource2, Me.resource2Max);
            // The bar opens at its figure; only a later change eases.
            if (!pointsBarShown) pointsBar.ShowAtOnce();
            pointsBarShown = true;
        }
        SetText(pointsLabel, Texts.GetTextWithTwoArgs(PointsKey, Me.resource2, Me.resource2Max));
    }

    public void RefreshRegen()
    {
        // A tick that outlives its window stops its timer.
        if (isDestroyed)
        {
            StopRegen();
            return;
        }
        RefreshPoints();
        // The clock to the next point under its caption; none at the top.
        string clock = PlayerManager.GetInstance().GetResource2CountdownText();
        if (regenLabel != null) regenLabel.text = clock.Length == 0 ? "" : Texts.GetTextWithOneArg(NextPointKey, clock);
    }

    private void StopRegen()
    {
        if (regenTimer != null) regenTimer.Stop();
        regenTimer = null;
    }

    public override void OnDeactivated()
    {
        base.OnDeactivated();
        StopRegen();
    }

    public override void OnDestroyHook()
    {
        base.OnDestroyHook();
        StopRegen();
    }

    private static int Held(int sid)
    {
        Prop p = Storage.GetProp(sid);
        return p == null ? 0 : p.count;
    }

    // The points the fight still lacks: one for a normal attack, the whole
    // bar for a full one.
    public static int Needed(int kind, int points, int max)
    {
        return kind == PvpInfoManager.NormalAttack ? 1 - points : max - points;
    }

    // The single-point units a tap on its row uses: the rest of the bar for
    // a full attack, one otherwise.
    public static int SingleUseCount(int kind, int points, int max)
    {
        return kind == PvpInfoManager.FullAttack ? max - points : 1;
    }

    // Whether the single-point row's tap uses units rather than buying: it
    // needs something to use and that many held. The row's caption follows
    // the same rule, so it never says use where the tap would buy.
    public static bool SingleRowUses(int kind, int points, int max, int held)
    {
        int count = SingleUseCount(kind, points, max);
        return count >= 1 && held >= count;
    }

    public void RefreshItemRows()
    {
        int full = Held(FullRestoreProp);
        SetText(fullCountLabel, Texts.GetTextWithOneArg(HeldKey, full));
        SetText(fullCaption, full > 0 ? Texts.GetText(UseKey) : BuyCaption(FullRestoreGoods));
        // A bar with the points to spare needs none.
        int needed = Math.Max(0, Needed(kind, Me.resource2, Me.resource2Max));
        int single = Held(SinglePointProp);
        SetText(singleCountLabel, SingleRowText(single, needed));
        SetText(singleCaption, SingleRowUses(kind, Me.resource2, Me.resource2Max, single) ? Texts.GetText(UseKey) : BuyCaption(SinglePointGoods));
    }

    // "Buy: 20 gems", or the bare word when the goods table lacks the goods.
    public static string BuyCaption(int goodsId)
    {
        Goods goods = new Goods(goodsId);
        GoodsSample sample = null;
        try { sample = goods.GetSample(); }
        catch (Exception) { sample = null; }
        if (sample == null) return Texts.GetText(BuyKey);
        string currency = ShopBuyButton.CurrencyName(goods);
        return Texts.GetTextWithTwoArgs(BuyPriceKey, GoodsShopRow.PriceOf(goods), currency);
    }

    // Held against needed; short of it in the warning colour.
    public static string SingleRowText(int held, int needed)
    {
        string text = Texts.GetTextWithTwoArgs(HeldNeededKey, held, needed);
        return held >= needed ? text : ShortColour + text + ColourEnd;
    }

    private static void SetText(UITextLabel label, string text) { if (label != null) label.text = text; }

    private void SetButtonsEnabled(bool on)
    {
        if (fullButton != null) fullButton.SetDisabled(!on);
        if (singleButton != null) singleButton.SetDisabled(!on);
    }

    public override void ButtonClicked(string buttonName)
    {
        switch (buttonName)
        {
            case FullName:
                if (Held(FullRestoreProp) >= 1)
                {
                    SetButtonsEnabled(false);
                    PropManager.GetInstance().SendUseProp(Storage.GetProp(FullRestoreProp), 1, OnFullRestoreUsed);
                }
                else Buy(FullRestoreGoods);
                return;
            case SingleName:
                int count = SingleUseCount(kind, Me.resource2, Me.resource2Max);
                if (SingleRowUses(kind, Me.resource2, Me.resource2Max, Held(SinglePointProp)))
                {
                    SetButtonsEnabled(false);
                    PropManager.GetInstance().SendUseProp(Storage.GetProp(SinglePointProp), count, OnPointsUsed);
                }
                else
                {
                    CloseWindow();
                    Buy(SinglePointGoods);
                }
                return;
            case CloseName:
                CloseWindow();
                return;
        }
        MaskWindow.Unlock();
    }

    private void Buy(int goodsId)
    {
        Goods goods = new Goods(goodsId);
        WindowManager.get_Instance().OpenPopupWithCallback<BuyWindow>(w => w.Init(goods, BuyMost, 1, BuyMode,
            delegate(MessageHandle h) { OnBought(h, goods); }));
    }

    public void OnFullRestoreUsed(int used)
    {
        if (used == UsePropPort.Exhausted)
        {
            SetButtonsEnabled(true);
            MaskWindow.Unlock();
            return;
        }
        SoundManager.GetInstance().PlaySound(FullRestoreSound);
        // The picture message tells the points the banner gave back.
        AfterUse(FullRestoreGoods, Me.AddResource2(Me.resource2Max));
    }

    public void OnPointsUsed(int n)
    {
        if (n == UsePropPort.Exhausted)
        {
            SetButtonsEnabled(true);
            MaskWindow.Unlock();
            return;
        }
        SoundManager.GetInstance().PlaySound(SinglePointSound);
        AfterUse(SinglePointGoods, Me.AddResource2(n));
    }

    private void AfterUse(int goods, int count)
    {
        RefreshItemRows();
        RefreshPoints();
        if (HasObject) StartCoroutine(ShowReward(goods, count));
        RefreshFightWindows();
        CloseWindow();
        RunContinuation();
    }

    public void RunContinuation()
    {
        Action c = continuation;
        continuation = null;
        if (c != null) c();
    }

    // What the use gave, in words: the thing used and the points it gave.
    public static string RewardText(GoodsSample used, int points)
    {
        string gained = TextTableManager.GetInstance().GetTextWithOneArg(RewardTextKey, RewardPrefix + points);
        return used == null || string.IsNullOrEmpty(used.name) ? gained : used.name + NameSeparator + gained;
    }

    public IEnumerator ShowReward(int goods, int count)
    {
        GoodsSample sample = GoodsSampleManager.GetInstance().GetSample(goods);
        WindowManager.get_Instance().ShowMessageTexture(sample == null ? "" : IconPrefix + sample.iconId, RewardText(sample, count));
        yield return new WaitForSeconds(0.1f);
        if (kind == PvpInfoManager.FullAttack && Me.resource2 < 3) SetButtonsEnabled(true);
    }

    // A purchase the box did not cancel is sent; its reply offers to use
    // what was bought.
    public void OnBought(MessageHandle result, Goods goods)
    {
        if (result.dismissed == 1) return;
        pendingGoods = goods;
        PortRegistry.get_Instance().GetPort<BuyCountPort>().Access(goods.sid, result.value, delegate(int id, int n) { OnBuyReply(n); });
    }

    public void OnBuyReply(int count)
    {
        Goods goods = pendingGoods;
        if (goods == null) return;
        goods.boughtCount += count;
        string text = Texts.GetTextWithTwoArgs(BoughtKey, goods.GetName(), count);
        WindowManager.get_Instance().OpenPopupWithCallback<MessageWindow>(w => w.Init(2, Texts.GetText(MissionDetailPanel.CancelKey),
            Texts.GetText(MissionDetailPanel.ConfirmKey), text, delegate(MessageHandle h)
            {
                if (h.resultCode != 0) UseBought(goods, count);
                CloseWindow();
                MaskWindow.Unlock();
            }));
    }

    private void UseBought(Goods goods, int count)
    {
        if (goods.sid == SinglePointGoods)
        {
            SoundManager.GetInstance().PlaySound(SinglePointSound);
            int n = Math.Min(count, Me.resource2Max - Me.resource2);
            PropManager.GetInstance().SendUseProp(Storage.GetProp(SinglePointProp), n, delegate(int used)
            {
                if (used == UsePropPort.Exhausted) return;
                Me.AddResource2(used);
                RefreshFightWindows();
                if ((kind == PvpInfoManager.NormalAttack && Me.resource2 >= 1) || (kind == PvpInfoManager.FullAttack && Me.resource2 >= 3))
                    RunContinuation();
                MessageWindow.Show(Texts.GetText(RestoredKey));
            });
        }
        else if (goods.sid == FullRestoreGoods)
        {
            SoundManager.GetInstance().PlaySound(FullRestoreSound);
            PropManager.GetInstance().SendUseProp(Storage.GetProp(FullRestoreProp), 1, delegate(int used)
            {
                if (used == UsePropPort.Exhausted) return;
                Me.AddResource2(Me.resource2Max);
                RefreshFightWindows();
            });
        }
    }

    // The fight window or the opponents under this one show the new points.
    public void RefreshFightWindows()
    {
        WindowBase under = GetPreviousWindow();
        PvpCupFightWindow fight = under as PvpCupFightWindow;
        if (fight != null) fight.RefreshPoints();
        PvpCupOpponentsWindow opponents = under as PvpCupOpponentsWindow;
        if (opponents != null) opponents.RefreshPoints();
    }
}
