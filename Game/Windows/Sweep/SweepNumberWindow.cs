// Where a sweep of a cleared mission is set up: how many times (a slider of
// steps of one), what a sweep costs and how long it takes, and the start,
// which checks the daily times, the PvP cup, the stamina (mission sweeps)
// or the activity chapter's times, then sends the sweep start and opens
// the sweep's progress window, or for a player who may finish at once
// asks for the result at once.
using System;
using NuvraEngine;

public class SweepNumberWindow : WindowBase
{
    public const int MissionKind = 0;
    public const int ActivityKind = 1;
    public const int LimitedType = 3;
    public const int DefaultMaximum = 5;
    public const int TimesPrice = 25;
    // The buy box of chapter times: its item's text key, the second
    // currency and its mode.
    public const string TimesNameKey = "sweep_number_times_name";
    public const int TimesCurrency = 2;
    public const int TimesBuyMode = 2;
    public const string CloseName = "close";
    public const string StartName = "start";
    public const string TitleKey = "sweep_number_title";
    // The stamina a sweep costs, said with its name beside the potion.
    public const string StaminaKey = "sweep_number_stamina";
    public const string ActivityTitleKey = "sweep_number_activity_title";
    public const string ActivityCostKey = "sweep_number_activity_cost";
    public const string NoteKey = "sweep_number_note";
    // The note naming what each sweep wins, and the slider's caption with
    // the counts it runs between.
    public const string PrizesNoteKey = "sweep_number_note_prizes";
    public const string SliderCaptionKey = "sweep_number_slider_range";
    public const string VipKey = "sweep_number_vip";
    // The slider's count, captioned.
    public const string CountKey = "sweep_number_count";
    public const string FewTimesKey = "sweep_number_few_times";
    public const string StaminaLimitKey = "sweep_number_stamina_limit";
    public const string NoBuyKey = "sweep_number_no_buy";
    public const string GemsShortKey = "sweep_number_gems_short";
    public const string BoughtKey = "sweep_number_bought";
    public const string BuyFailedKey = "sweep_number_buy_failed";
    public const string CupKey = "sweep_number_cup";
    public const string ConfirmKey = "mission_detail_confirm";
    public const string CancelKey = "mission_detail_cancel";

    public UITextLabel titleLabel;
    public UITextLabel countLabel;
    public UITextLabel staminaLabel;
    public UITextLabel activityCostLabel;
    public UITextLabel minutesLabel;
    public UITextLabel noteLabel;
    public UITextLabel vipLabel;
    public UITextLabel sliderCaptionLabel;
    public UIProgressMeter slider;
    public ButtonBase startButton;
    public UICheckToggle autoToggle;
    [NonSerialized] public Mission mission;
    [NonSerialized] public int count = 1;
    [NonSerialized] public bool toggleDefault = true;
    [NonSerialized] public int kind;
    [NonSerialized] public int missionType;
    [NonSerialized] public int maximum = DefaultMaximum;
    [NonSerialized] public int missionSid;

    private static FuBenManager Dungeons { get { return FuBenManager.GetInstance(); } }
    private static TextTableManager Texts { get { return TextTableManager.GetInstance(); } }
    private static Player Me { get { return PlayerManager.GetInstance().player; } }

    public override void OnBegin() { }

    public void Init(int sweepKind, int sid, int type)
    {
        kind = sweepKind;
        missionSid = sid;
        missionType = type;
        mission = MissionManager.GetInstance().CreateMission(sid);
        if (kind == MissionKind)
        {
            if (autoToggle != null)
            {
                autoToggle.gameObject.SetActive(true);
                autoToggle.value = toggleDefault;
            }
            FillSweep(true);
        }
        else
        {
            if (autoToggle != null) autoToggle.gameObject.SetActive(false);
            FillSweep(false);
        }
        int chapterKind = mission == null ? 0 : mission.GetChapterKind();
        if (SidListHelper.Contains(chapterKind))
        {
            ActivityChapterRecord info = mission == null ? null : Dungeons.FindFuBenInfo(mission.GetStageId());
            maximum = Math.Min(info == null ? 0 : info.GetRemainingTimes(), DefaultMaximum);
        }
        else maximum = DefaultMaximum;
        // A mission with a daily limit sweeps no more times than the title says are left today.
        maximum = TopCount(maximum, DailyLimitOf(missionSid), Dungeons.GetMissionRemainingTimes(missionSid));
        SetCount(maximum < 1 ? 0 : 1);
        if (sliderCaptionLabel != null) sliderCaptionLabel.text = Texts.GetTextWithOneArg(SliderCaptionKey, Math.Max(maximum, 1));
        if (slider != null)
        {
            if (maximum >= 1) slider.value = 1f / maximum;
            slider.changeCallbacks.Add(new UIEventCallback(OnSliderChanged));
            slider.dragFinishedHandler = SnapSlider;
        }
        MaskWindow.Unlock();
    }

    private void FillSweep(bool missionSweep)
    {
        SweepTable config = SweepTable.get_Instance();
        if (missionSweep)
        {
            int stamina = StaminaPerSweep();
            if (SidListHelper.Contains(mission == null ? 0 : mission.GetChapterKind()) && autoToggle != null)
            {
                autoToggle.value = false;
                autoToggle.gameObject.SetActive(false);
            }
            if (titleLabel != null)
                titleLabel.text = Texts.GetTextWithTwoArgs(TitleKey, MissionManager.GetInstance().GetMissionTitle(missionSid, missionType),
                    Dungeons.GetMissionRemainingTimes(missionSid));
            if (staminaLabel != null)
            {
                staminaLabel.gameObject.SetActive(true);
                staminaLabel.text = Texts.GetTextWithOneArg(StaminaKey, stamina);
            }
            if (activityCostLabel != null) activityCostLabel.gameObject.SetActive(false);
            if (minutesLabel != null) minutesLabel.text = MinutesPerSweep(config.mainRunSeconds).ToString();
            if (vipLabel != null) vipLabel.text = Texts.GetTextWithOneArg(VipKey, config.instantVipMain);
            if (stamina < 0) EngineLog.Log("sweep count: a negative stamina cost " + stamina);
        }
        else
        {
            if (titleLabel != null) titleLabel.text = Texts.GetText(ActivityTitleKey);
            if (activityCostLabel != null)
            {
                activityCostLabel.text = Texts.GetText(ActivityCostKey);
                activityCostLabel.gameObject.SetActive(true);
            }
            if (staminaLabel != null) staminaLabel.gameObject.SetActive(false);
            if (minutesLabel != null) minutesLabel.text = MinutesPerSweep(config.activityRunSeconds).ToString();
            if (vipLabel != null) vipLabel.text = Texts.GetTextWithOneArg(VipKey, config.instantVipActivity);
        }
        if (noteLabel != null) noteLabel.text = Note(mission == null ? null : mission.GetSampleAmount());
    }

    // What each sweep wins: the mission's prizes by name and count, and the
    // team's experience; the plain note for a mission without prizes.
    public static string Note(PrizeSample[] prizes)
    {
        string named = PrizeWords.List(prizes);
        return named.Length == 0 ? Texts.GetText(NoteKey) : Texts.GetTextWithOneArg(PrizesNoteKey, named);
    }

    // Whole minutes of a sweep: 90 s is one.
    public static int MinutesPerSweep(int seconds) { return seconds / 60; }

    // A listed chapter kind sweeps without stamina.
    private int StaminaPerSweep()
    {
        if (mission != null && SidListHelper.Contains(mission.GetChapterKind())) return 0;
        return MissionDetailPanel.StaminaCost(MissionSampleManager.GetInstance().GetSample(missionSid));
    }

    // The count a slider value picks: one step a count, a value of 0 taken
    // as one step. A maximum below 1 has no steps and picks nothing.
    public static int CountOfSlider(float value, int maximum)
    {
        if (maximum < 1) return 0;
        float step = 1f / maximum;
        float v = value == 0f ? step : value;
        return Math.Min(maximum, Math.Max(1, (int)Math.Ceiling(v / step - 1e-4f)));
    }

    // Where a drag ends: the next step up, at most the maximum.
    public static float SnapOfSlider(float value, int maximum)
    {
        if (maximum < 1) return 0f;
        float step = 1f / maximum;
        int n = Math.Min(maximum, (int)(value / step + 1e-4f) + 1);
        return n * step;
    }

    public void OnSliderChanged()
    {
        if (slider == null || maximum < 1) return;
        SetCount(CountOfSlider(slider.value, maximum));
    }

    public void SnapSlider()
    {
        if (slider == null || maximum < 1) return;
        slider.value = SnapOfSlider(slider.value, maximum);
    }

    public void SetCount(int n)
    {
        count = n;
        if (countLabel != null) countLabel.text = Texts.GetTextWithOneArg(CountKey, n);
        if (startButton == null) return;
        bool shut = !CanStart(n, maximum, missionType, Dungeons.GetMissionRemainingTimes(missionSid));
        startButton.SetDisabled(shut);
        // A shut start says why when tapped: too few challenges for the count.
        startButton.offText = shut ? Texts.GetText(FewTimesKey) : null;
    }

    // The slider's top: the window's maximum, or the times left today where the
    // mission has a daily limit.
    public static int TopCount(int maximum, int dailyLimit, int remaining)
    {
        return dailyLimit > 0 ? Math.Max(0, Math.Min(maximum, remaining)) : maximum;
    }

    private static int DailyLimitOf(int sid)
    {
        MissionSample m = MissionSampleManager.GetInstance().GetSample(sid);
        return m == null ? 0 : m.GetDailyLimit();
    }

    // A start needs a count, and a mission of limited times enough of them.
    public static bool CanStart(int n, int maximum, int type, int remaining)
    {
        if (maximum < 1 || n < 1) return false;
        return !(type == LimitedType && remaining < n);
    }

    public override void ButtonClicked(GameObject button)
    {
        string name = button == null ? "" : button.name;
        if (name == CloseName)
        {
            CloseWindow();
            return;
        }
        if (name != StartName || count <= 0)
        {
            MaskWindow.Unlock();
            return;
        }
        if (missionType == LimitedType && Dungeons.GetMissionRemainingTimes(missionSid) < count)
        {
            WindowManager.get_Instance().ShowMessageLine(Texts.GetText(FewTimesKey));
            return;
        }
        if (CheckCupBeforeStart()) StartSweep();
    }

    private bool CheckCupBeforeStart()
    {
        if (kind == ActivityKind || PvpInfoManager.GetInstance().GetRemainingSeconds() <= 0) return true;
        SweepNumberWindow self = this;
        WindowManager.get_Instance().OpenPopupWithCallback<MessageWindow>(w => w.Init(2, Texts.GetText(CancelKey), Texts.GetText(ConfirmKey),
            Texts.GetText(CupKey), delegate(MessageHandle h)
            {
                if (h.resultCode != 1) return;
                PvpInfoManager.GetInstance().Clear();
                self.StartSweep();
            }));
        return false;
    }

    public void StartSweep()
    {
        if (kind == MissionKind ? !CheckStamina() : !CheckActivityTimes()) return;
        Army first = ArmyManager.GetInstance().FirstArmy();
        bool auto = kind == MissionKind && autoToggle != null && autoToggle.value;
        SweepManager.GetInstance().Reset();
        PortRegistry.get_Instance().GetPort<SweepStartPort>().Access(missionSid, missionType, first == null ? 0 : first.id, count, auto ? 1 : 0, OnStartReply);
    }

    // Whether the player's stamina covers the sweeps, and else whether even
    // a full stamina bar would not.
    public enum StaminaCheck { Enough, OverLimit, Short }

    public static StaminaCheck CheckStaminaFor(int stamina, int staminaCap, int cost, int n)
    {
        long need = (long)cost * n;
        if (stamina >= need) return StaminaCheck.Enough;
        return staminaCap < need ? StaminaCheck.OverLimit : StaminaCheck.Short;
    }

    private bool CheckStamina()
    {
        Player me = Me;
        int cost = StaminaPerSweep();
        switch (CheckStaminaFor(me.GetStamina(), me.staminaMax, cost, count))
        {
            case StaminaCheck.Enough:
                return true;
            case StaminaCheck.OverLimit:
                MessageWindow.Show(Texts.GetText(StaminaLimitKey));
                return false;
        }
        onClosedCallbacks.Add(delegate { PortRegistry.get_Instance().GetPort<TeamStatePort>().Access(OpenStaminaWindow); });
        CloseWindow();
        return false;
    }

    // The stamina box as a mission's start opens it.
    public static void OpenStaminaWindow() { MissionDetailPanel.OpenStaminaBox(); }

    // Chapter times cost 25 gems each, whatever the buy window shows.
    public static bool CanPayTimes(int gems, int n) { return gems >= (long)TimesPrice * n; }

    private bool CheckActivityTimes()
    {
        ChapterRecord record = Dungeons.GetActivityChapter();
        int remaining = record == null ? 0 : record.GetRemainingTimes();
        if (remaining >= count) return true;
        int buyable = record == null ? 0 : record.GetRemainingBuyTimes();
        if (buyable <= 0)
        {
            WindowManager.get_Instance().ShowMessage(Texts.GetText(NoBuyKey), null);
            return false;
        }
        int most = Math.Min(buyable, record.GetMaxTimes() - remaining);
        int[] prices = record.GetNextBuyPrices();
        WindowManager.get_Instance().OpenPopupWithCallback<BuyWindow>(
            w => w.Init(BuyItemSpec.Table(TimesNameKey, "", 0, prices), most, 1, TimesCurrency, OnTimesChosen));
        return false;
    }

    // The buy box's count of chapter times: 25 gems each, whatever the box
    // showed; the player starts the sweep again once they are bought.
    public static void OnTimesChosen(MessageHandle result)
    {
        if (result.dismissed == 1) return;
        int n = result.value;
        if (!CanPayTimes(Me.currency2, n))
        {
            MessageWindow.ShowAltConfirm(Texts.GetText(GemsShortKey));
            return;
        }
        PortRegistry.get_Instance().GetPort<ChallengeTimesBuyPort>().Access(OnActivityTimesBought, n);
    }

    public static void OnActivityTimesBought(int n)
    {
        if (n <= 0)
        {
            MessageWindow.Show(Texts.GetText(BuyFailedKey));
            return;
        }
        MessageWindow.Show(Texts.GetTextWithOneArg(BoughtKey, n));
        ChapterRecord record = Dungeons.GetActivityChapter();
        if (record != null) record.boughtTimes += n;
    }

    // The sweep runs: the progress window, or at once the result for a
    // player whose VIP level or level finishes sweeps at once.
    public void OnStartReply(string result)
    {
        SweepManager sweep = SweepManager.GetInstance();
        // A start the server took is shown even where the runs are over by
        // the clock when its reply comes (a clock ahead of the server's):
        // closed as a refusal, the count would leave the player on the
        // menu with a sweep to collect that nothing shows.
        bool started = result == ProtocolLiterals.SuccessStatus && sweep.active && sweep.mode == kind;
        if (sweep.IsRunning(kind) || started)
        {
            int sid = missionSid, type = missionType;
            if (!IsInstant(kind))
            {
                // The progress window takes this one's place as it comes
                // (its open closes this one): closed before it came, this
                // window would go back to the one under the mission
                // windows, the menu, and the sweep would run behind it.
                WindowManager.get_Instance().OpenWindowWithCallback<SweepMainWindow>(delegate(SweepMainWindow w)
                {
                    w.Init(sid, type);
                    GiveWayBelow();
                });
                return;
            }
            sweep.RequestResult();
            GiveWayBelow();
            CloseWindow();
            return;
        }
        if (result == ProtocolLiterals.SweepBusyStatus)
        {
            SweepNumberWindow self = this;
            PortRegistry.get_Instance().GetPort<SweepStatePort>().Access(delegate
            {
                if (SweepManager.GetInstance().IsRunning(self.kind)) self.OnStartReply("");
                else self.CloseWindow();
            });
            return;
        }
        CloseWindow();
    }

    // The entry window and the chapter map it came from give way to the
    // sweep.
    private static void GiveWayBelow()
    {
        CloseIfOpen(WindowManager.get_Instance().FindWindow<MissionJoinWindow>());
        CloseIfOpen(WindowManager.get_Instance().FindWindow<MissionChapterWindow>());
    }

    private static void CloseIfOpen(WindowBase w) { if (w != null && w.IsOpen) w.CloseWindow(); }

    public static bool IsInstant(int sweepKind)
    {
        Player me = Me;
        SweepTable t = SweepTable.get_Instance();
        if (sweepKind == MissionKind) return me.vipLevel >= t.instantVipMain || me.level >= t.instantLevelMain;
        return me.vipLevel >= t.instantVipActivity || me.level >= t.instantLevelActivity;
    }
}
