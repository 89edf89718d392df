// The stamina box: the purchases left today and what the next one costs,
// the stamina potions held and how many the current need calls for, and
// buying stamina with gems, using potions or closing.
using System;
using System.Collections;
using NuvraEngine;

public class TiliMessageWindow : TitledWindow
{
    public const string TitleKey = "title_tili_message";
    public override string TitleTextKey { get { return TitleKey; } }

    public const string BuyButton = "Buy";
    public const string UseButton = "Use";
    public const int StaminaPotionSid = 71001;
    public const int BaseBuys = 4;
    // The VIP privilege item that adds stamina purchases a day.
    public const int ExtraBuysPrivilege = 7;
    public const int SuccessSound = 600017;
    public const float CloseAfterUseSeconds = 0.8f;
    public const int VipGoalLevel = 12;
    public static readonly int[] PurchaseCostTable = { 5, 5, 5, 5, 10, 10, 20, 20, 40, 40 };

    public const string BuyCountKey = "tili_buy_count";
    public const string BuyCountAltKey = "tili_buy_count_alt";
    public const string BuyTextKey = "tili_buy";
    public const string UseTextKey = "tili_use";
    public const string UsedKey = "tili_used";
    public const string NoGemsKey = "tili_no_gems";
    public const string RaiseVipKey = "vip_raise_for_more";
    public const string NoBuysLeftKey = "tili_no_buys_left";
    public const string BoughtKey = "tili_bought";
    public const string NotNeededKey = "tili_not_needed";
    public const string NoPotionsKey = "tili_no_potions";
    public const string UsableSprite = "btn_blue_normal";
    public const string UnusableSprite = "btn_blue_disabled";

    public UITextLabel buyCountLabel;
    public UITextLabel costLabel;
    public UITextLabel costLabel2;
    public UITextLabel useResultLabel;
    public UITextLabel potionCountLabel;
    public UITextLabel potionNeedLabel;
    public Transform anchorTransform;
    public Transform homeTransform;
    public GameObject buyButton;
    public GameObject useButton;

    [NonSerialized] public Mission mission;
    [NonSerialized] public int[] purchaseCosts = (int[])PurchaseCostTable.Clone();
    [NonSerialized] public int times;
    [NonSerialized] public int potionNeed;
    [NonSerialized] public int staminaAtOpen;
    [NonSerialized] public int targetStamina;
    [NonSerialized] public int mode;
    [NonSerialized] public bool alternateTitle;
    // Purchases and potion uses whose reply came back.
    [NonSerialized] public int boughtReplies;
    [NonSerialized] public int usedReplies;

    private static Player Me { get { return PlayerManager.GetInstance().player; } }
    private static string Text(string key) { return TextTableManager.GetInstance().GetText(key); }

    // --- the rules ---------------------------------------------------------------

    // Four a day, and the VIP level's extra purchases from VIP 1.
    public static int BuyLimit(int vipLevel, VipSample vip)
    {
        if (vipLevel < 1 || vip == null) return BaseBuys;
        return BaseBuys + vip.GetPrivilege(ExtraBuysPrivilege);
    }

    // The cost of the purchase after count made today: past the list the
    // last entry; an empty list costs nothing.
    public static int NextCost(int[] costs, int count)
    {
        if (costs == null || costs.Length == 0) return 0;
        return costs[Math.Max(0, Math.Min(count, costs.Length - 1))];
    }

    // The potions a bound mission's use takes: what the need lacks (or the
    // target mode's fixed amount), all held when fewer are held, none when
    // none are held.
    public static int PotionsForMission(int cost, int times, int stamina, int held, bool targetMode, int potionNeed, int staminaAtOpen)
    {
        int need = cost * times > 0 ? cost * times : cost;
        if (stamina >= need) return 0;
        int n = targetMode ? potionNeed - staminaAtOpen : need - stamina;
        if (held >= n) return n;
        return held;
    }

    public static int MissionCost(Mission m)
    {
        MissionSample s = m == null ? null : m.GetSample();
        return s == null ? 0 : s.limitValue;
    }

    private int Limit() { return BuyLimit(Me.vipLevel, VipManager.GetInstance().GetVipSample(Me.vipLevel)); }
    private static int PotionsHeld() { return StorageManager.GetInstance().GetPropCount(StaminaPotionSid); }
    private bool HasMission() { return mission != null && mission.sid != 0; }

    // --- opening -----------------------------------------------------------------

    // Every opener calls this first: the values of an earlier opening go.
    public void HideAndReset()
    {
        if (homeTransform != null && contentObject != null) contentObject.transform.localPosition = homeTransform.localPosition;
        mission = null;
        times = 0;
        potionNeed = 0;
        mode = 0;
        alternateTitle = false;
    }

    public void MoveToAnchor()
    {
        if (anchorTransform != null && contentObject != null) contentObject.transform.localPosition = anchorTransform.localPosition;
    }

    public void SetPotionNeed(int n) { potionNeed = n; }

    // The main screen's form: what is missing to the maximum.
    public void ShowMissing(int missing)
    {
        potionNeed = Math.Max(missing, 0);
        alternateTitle = true;
        MoveToAnchor();
        Refresh();
    }

    public override void Refresh()
    {
        Fill(alternateTitle ? BuyCountAltKey : BuyCountKey, HasMission() ? MissionCost(mission) : potionNeed);
    }

    public void ShowForMission(int missionSid, int times)
    {
        this.times = times;
        mission = missionSid == 0 ? null : MissionManager.GetInstance().CreateMission(missionSid);
        Fill(BuyCountKey, HasMission() ? MissionCost(mission) * times - Me.GetStamina() : potionNeed);
    }

    public void ShowForTarget(int missionSid, int target)
    {
        staminaAtOpen = Me.GetStamina();
        targetStamina = target;
        mode = 1;
        potionNeed = target;
        mission = missionSid == 0 ? null : MissionManager.GetInstance().CreateMission(missionSid);
        Fill(BuyCountKey, HasMission() ? target - staminaAtOpen : potionNeed);
    }

    private void Fill(string countKey, int need)
    {
        Player me = Me;
        TextTableManager texts = TextTableManager.GetInstance();
        SetText(buyCountLabel, texts.GetTextWithTwoArgs(countKey, me.staminaBuyCount.ToString(), Limit().ToString()));
        if (useResultLabel != null) useResultLabel.gameObject.SetActive(false);
        string cost = NextCost(purchaseCosts, me.staminaBuyCount).ToString();
        SetText(costLabel, cost);
        SetText(costLabel2, cost);
        SetText(ChildLabel(buyButton), texts.GetTextWithOneArg(BuyTextKey, me.staminaMax.ToString()));
        SetText(ChildLabel(useButton), Text(UseTextKey));
        int held = PotionsHeld();
        SetText(potionCountLabel, held.ToString());
        int toUse = Math.Max(0, Math.Min(held, need));
        SetText(potionNeedLabel, toUse.ToString());
        // With no potion to use the button greys, and its tap still says why.
        ButtonBase use = useButton == null ? null : useButton.GetComponent<ButtonBase>();
        if (use != null) use.SetSpriteName(toUse > 0 ? UsableSprite : UnusableSprite);
        // The line under the figures says why none is to be used.
        if (toUse == 0 && useResultLabel != null)
        {
            useResultLabel.text = Text(held == 0 ? NoPotionsKey : NotNeededKey);
            useResultLabel.gameObject.SetActive(true);
        }
        MaskWindow.Unlock();
    }

    private static UITextLabel ChildLabel(GameObject button)
    {
        return button == null ? null : button.GetComponentInChildren<UITextLabel>();
    }

    private static void SetText(UITextLabel label, string text) { if (label != null) label.text = text; }

    // --- the buttons -------------------------------------------------------------

    public override void ButtonClicked(string name)
    {
        MaskWindow.Lock();
        if (name == BuyButton) Buy();
        else if (name == UseButton) Use();
        else if (name == CloseButton) CloseWindow();
        else MaskWindow.Unlock();
    }

    private void Buy()
    {
        Player me = Me;
        if (me.staminaBuyCount >= Limit())
        {
            if (me.vipLevel < VipGoalLevel) MessageWindow.ShowAltConfirm(Text(RaiseVipKey));
            else MessageWindow.Show(Text(NoBuysLeftKey));
            CloseWindow();
            return;
        }
        if (me.currency2 < NextCost(purchaseCosts, me.staminaBuyCount))
        {
            MessageWindow.ShowAltConfirm(Text(NoGemsKey));
            CloseWindow();
            return;
        }
        WindowBase beneath = WindowManager.get_Instance().GetTopWindow();
        TiliMessageWindow self = this;
        PortRegistry.get_Instance().GetPort<StaminaBuyPort>().Access(this, beneath, delegate
        {
            self.boughtReplies++;
            OnStaminaBought();
        });
    }

    // The port has added the stamina the server granted and closes this
    // box; the purchase counts and the bought message follows.
    public static void OnStaminaBought()
    {
        SoundManager.GetInstance().PlaySound(SuccessSound);
        Me.staminaBuyCount++;
        bool onMap = MissionSceneController.instance != null;
        WindowManager.get_Instance().OpenPopupWithCallback<MessageWindow>(delegate(MessageWindow w)
        {
            w.Init(1, WindowManager.Text(WindowManager.ConfirmTextKey), null, Text(BoughtKey), null);
            if (onMap) w.onClosedCallbacks.Add(ResumeMission);
        });
    }

    private void Use()
    {
        int held = PotionsHeld();
        if (!HasMission())
        {
            if (potionNeed < 1) ShowLine(NotNeededKey);
            else if (held >= potionNeed) UsePotions(potionNeed, true);
            else UseAllPotions();
            return;
        }
        int cost = MissionCost(mission);
        int need = cost * times > 0 ? cost * times : cost;
        int stamina = Me.GetStamina();
        if (stamina >= need)
        {
            ShowLine(NotNeededKey);
            return;
        }
        int n = PotionsForMission(cost, times, stamina, held, mode == 1, potionNeed, staminaAtOpen);
        if (n < 1) ShowLine(NoPotionsKey);
        else UsePotions(n, false);
    }

    private void UseAllPotions()
    {
        int held = PotionsHeld();
        if (held < 1) ShowLine(NoPotionsKey);
        else UsePotions(held, true);
        MaskWindow.Unlock();
    }

    private void UsePotions(int n, bool showLine)
    {
        Prop potion = PropManager.GetInstance().CreatePropBySidCount(StaminaPotionSid, n);
        PropManager.GetInstance().SendUseProp(potion, n, OnPotionsUsed);
        if (showLine && useResultLabel != null)
        {
            useResultLabel.text = TextTableManager.GetInstance().GetTextWithOneArg(UsedKey, n.ToString());
            useResultLabel.gameObject.SetActive(true);
        }
    }

    private static void ShowLine(string key) { WindowManager.get_Instance().ShowMessageLine(Text(key)); }

    public void OnPotionsUsed(int n)
    {
        usedReplies++;
        SoundManager.GetInstance().PlaySound(SuccessSound);
        Me.AddStamina(n);
        if (useResultLabel != null)
        {
            useResultLabel.text = TextTableManager.GetInstance().GetTextWithOneArg(UsedKey, n.ToString());
            useResultLabel.gameObject.SetActive(true);
        }
        SetText(potionCountLabel, PotionsHeld().ToString());
        SetText(potionNeedLabel, HasMission() ? "0" : "");
        if (HasObject) StartCoroutine(SceneLoader.DelayCall(CloseAfterUse, CloseAfterUseSeconds));
        MaskWindow.Unlock();
    }

    private void CloseAfterUse()
    {
        if (isDestroyed) return;
        if (MissionSceneController.instance != null && !onClosedCallbacks.Contains(ResumeMission)) onClosedCallbacks.Add(ResumeMission);
        CloseWindow();
    }

    // Back on the mission map: the step that stopped for stamina goes on.
    public static void ResumeMission()
    {
        if (MissionSceneController.instance != null) MissionSceneController.instance.ContinueRoad();
    }

    // The mission the box was opened for and the way it was opened (1: a
    // mission row without stamina).
    [System.NonSerialized] public int missionSid;
    [System.NonSerialized] public int openMode;

    public void Init(int mission, int mode)
    {
        missionSid = mission;
        openMode = mode;
    }
}
